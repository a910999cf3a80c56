#!/usr/bin/env bash
# Writes every picture docs/ holds afresh into FOLDER (docs/ unless given): the windows, from
# quillon_docshots, and the contact sheet of the generated art. Written anywhere else, the
# pictures are then held against docs/: any name or size that differs is listed, and the run fails.
# Given LONG_NAMES_FOLDER too, every window of the tour on a class with the longest names, on
# three screens, goes there (too many pictures for docs/).
#   tools/docshots.sh [FOLDER [LONG_NAMES_FOLDER]]
set -euo pipefail
folder=$(realpath -m "${1:-$(dirname "$0")/../docs}")
long_names=()
[ -n "${2:-}" ] && long_names=("$(realpath -m "$2")")
cd "$(dirname "$0")/.."
tools/install-deps.sh
tools/test-build.sh quillon_docshots quillon_assetgen program_folder
ASAN_OPTIONS=detect_leaks=0 build-test/tests/docshots/quillon_docshots "$folder" "${long_names[@]}"
# shellcheck disable=SC2046 # one picture path per line
build-test/assets/quillon_assetgen --manifest assets/manifest --out build-test/Quillon \
    --stage build-test/assets/design-stage --sheet "$folder/contact-sheet.png" $(cat assets/contact-sheet.txt)

[ "$folder" = "$(realpath docs)" ] && exit 0
differ=0
size() { identify -format '%wx%h' "$1"; }
for shown in docs/*.png; do
    made="$folder/$(basename "$shown")"
    if [ ! -f "$made" ]; then
        echo "not written: $(basename "$shown")"; differ=1
    elif [ "$(size "$shown")" != "$(size "$made")" ]; then
        echo "$(basename "$shown"): $(size "$made") here, $(size "$shown") in docs/"; differ=1
    fi
done
for made in "$folder"/*.png; do
    [ -f "docs/$(basename "$made")" ] || { echo "not in docs/: $(basename "$made")"; differ=1; }
done
[ "$differ" = 0 ] && echo "every picture of docs/ written, at its size, into $folder"
exit "$differ"
