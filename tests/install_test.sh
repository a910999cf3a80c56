#!/usr/bin/env bash
# The teacher's copy: installed into a fresh folder, then installed again after the teacher has
# worked in it. The teacher's files stay as they were, the program's own files are replaced, and
# the launcher is valid and starts the installed copy.
#   install_test.sh BUILD_DIR
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# A folder name with a space and a quote: the launcher must still start it.
prefix="$work/Mrs O'Neil's class/Quillon"
export HOME="$work/home" XDG_DATA_HOME="$work/share"

fail() { echo "FAIL: $*" >&2; exit 1; }
install() { cmake --install "$build" --prefix "$prefix" > "$work/install.log" || { cat "$work/install.log"; fail "install"; }; }

install
roster="StudentRosters/Roster1/Roster1.txt"
day="StudentRosters/Roster1/AbsentLists/3-16-2026.txt"
picture="ResourceFiles/DockWendle/ExitButton.bmp"
[ -x "$prefix/quillon" ] || fail "no program in the installed folder"
cmp -s "$build/Quillon/$roster" "$prefix/$roster" || fail "the shipped roster was not installed"
cmp -s "$build/Quillon/$picture" "$prefix/$picture" || fail "the pictures were not installed"
[ -d "$prefix/TrackerSettings/Roster6/SavedTrackerCharts" ] || fail "an empty folder of the tree is missing"

# The teacher types a roster and saves a day; the program's own files are older than the build's.
printf 'Ada\r\nGrace\r\n' > "$prefix/$roster"
printf 'Ada\r\n' > "$prefix/$day"
printf 'old picture' > "$prefix/$picture"
printf 'old program' > "$prefix/quillon"
install
grep -q Grace "$prefix/$roster" || fail "an upgrade overwrote the teacher's roster"
[ -f "$prefix/$day" ] || fail "an upgrade lost a saved day"
cmp -s "$build/Quillon/$picture" "$prefix/$picture" || fail "an upgrade kept an old picture"
[ "$(head -c 4 "$prefix/quillon" | od -An -c | tr -d ' ')" = '177ELF' ] || fail "an upgrade kept the old program"

launcher="$XDG_DATA_HOME/applications/quillon.desktop"
desktop-file-validate "$launcher" || fail "the launcher does not validate"
grep -qxF "Exec=\"$prefix/quillon\"" "$launcher" || fail "the launcher does not start the installed copy: $(grep ^Exec= "$launcher")"
[ "$(head -c 8 "$XDG_DATA_HOME/icons/hicolor/256x256/apps/quillon.png" | od -An -c | tr -d ' ')" = '211PNG\r\n032\n' ] \
    || fail "the launcher's icon is missing"
echo "installed, upgraded and launched from $prefix"
