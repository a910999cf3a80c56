#!/usr/bin/env bash
# Every window from the click until it is drawn on the screen, against a bare Qt window of 31
# labels opened by a click, run in turn for ROUNDS rounds so a drift of the machine's speed
# touches both alike; and the start to the first window's map, and memory then and 3 s after
# start.
#  - Click to screen: clickwatch starts the probe (quillon_open_probe OPENING, or bare_window
#    --probe), which brings up what the window is clicked from (untimed) and names the button;
#    clickwatch clicks it through the display server (XTest) and takes the last drawing inside
#    the new window's frame (XDamage on the root window) before 300 ms without any. Medians of
#    the rounds, and the median of the pairs' ratios.
#  - startwatch on the program against bare_window: the first window's map, Rss and Pss then and
#    3 s after start.
# Usage: bench/measure.sh BUILD_DIR [ROUNDS] [OPENING ...]   (a RelWithDebInfo build with
# -DQUILLON_BENCH=ON; 3 rounds unless told; with no OPENING, every one of quillon_open_probe --list)
# With DISPLAY unset it runs as a classroom desktop does: its own Xvfb at 1366x768 with openbox.
# With DISPLAY set, on that display as it is (its window manager, or none: the drawing is timed
# alike without one, but the classroom's figure is under openbox).
# QUILLON_BENCH_SHOTS=DIR keeps the screen as each measure ends (DIR/<round>-<window>.ppm and
# <round>-<window>-bare.ppm), to check the window was drawn whole.
set -euo pipefail
if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s '-screen 0 1366x768x24' env QUILLON_BENCH_OPENBOX=1 "$0" "$@"
fi
build=$(cd "${1:?usage: bench/measure.sh BUILD_DIR [ROUNDS] [OPENING ...]}" && pwd)
rounds=${2:-3}
shift $(( $# < 2 ? $# : 2 ))
openings=("$@")
[ ${#openings[@]} -gt 0 ] || mapfile -t openings < <("$build/bench/quillon_open_probe" --list)
probe="$build/bench/quillon_open_probe"
bare="$build/bench/bare_window"
click="$build/bench/clickwatch"
start="$build/bench/startwatch"
shots=${QUILLON_BENCH_SHOTS:-}

work=$(mktemp -d)
wm=
trap 'rm -rf "$work"; [ -z "$wm" ] || kill "$wm"' EXIT
log="$work/log"
results="$work/results"

if [ -n "${QUILLON_BENCH_OPENBOX:-}" ]; then
  openbox --sm-disable >>"$log" 2>&1 &
  wm=$!
  for ((tries = 0; ; tries++)); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    [ "$tries" -lt 100 ] || { echo "openbox did not start" >&2; exit 1; }
    sleep 0.1
  done
fi

# The program started from a folder of its own: the executable copied (it finds its data beside
# itself), everything else linked from the build.
mkdir "$work/Quillon"
cp -rs "$build/Quillon/." "$work/Quillon/"
rm "$work/Quillon/quillon" && cp "$build/Quillon/quillon" "$work/Quillon/quillon"

field() { sed -n "s/.*\b$1=\([0-9.-]*\).*/\1/p" <<<"$2"; }

# shot-name probe [arguments]: its click-to-screen ms, or "-" when it failed.
clicked() {
  local shot=() out
  [ -z "$shots" ] || shot=(--shot "$shots/$1.ppm")
  out=$("$click" "${shot[@]}" "${@:2}" 2>"$work/err") || true
  cat "$work/err" >>"$log"
  out=$(field screen_ms "$out")
  [ -n "$out" ] || echo "$1: no figure ($(grep '^clickwatch:' "$work/err"))" >&2
  echo "${out:--}"
}

[ -z "$shots" ] || mkdir -p "$shots"
echo "load before: $(cut -d' ' -f1-3 /proc/loadavg)" >&2
starts=(map_ms rss_map_kib pss_map_kib rss_late_kib pss_late_kib)
for ((round = 1; round <= rounds; round++)); do
  for opening in "${openings[@]}"; do
    ours=$(clicked "$round-$opening" "$probe" "$opening")
    floor=$(clicked "$round-$opening-bare" "$bare" --probe)
    echo "screen $opening $ours $floor" >>"$results"
    printf 'round %d  %-14s %8s %8s\n' "$round" "$opening" "$ours" "$floor" >&2
  done
  ours=$("$start" 3 "$work/Quillon/quillon" 2>>"$log") || true
  floor=$("$start" 3 "$bare" 2>>"$log") || true
  for f in "${starts[@]}"; do
    echo "start $f $(field "$f" "$ours") $(field "$f" "$floor")" >>"$results"
  done
done
echo "load after: $(cut -d' ' -f1-3 /proc/loadavg)" >&2

median() { sort -g | awk '{ v[NR] = $1 } END { if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# kind name: median ours, median bare, median of the pairs' ratios; memory in MiB, and the
# median of the pairs' differences.
summary() {
  local rows a b r
  rows=$(awk -v k="$1" -v n="$2" '$1 == k && $2 == n && $3 ~ /^[0-9.]+$/ && $4 ~ /^[0-9.]+$/' "$results")
  [ -n "$rows" ] || { printf -- '-\t-\t-\n'; return; }
  if [[ $2 == *kib ]]; then
    a=$(awk '{ printf "%.1f\n", $3 / 1024 }' <<<"$rows" | median)
    b=$(awk '{ printf "%.1f\n", $4 / 1024 }' <<<"$rows" | median)
    r=$(awk '{ printf "%.1f\n", ($3 - $4) / 1024 }' <<<"$rows" | median)
  else
    a=$(awk '{ print $3 }' <<<"$rows" | median)
    b=$(awk '{ print $4 }' <<<"$rows" | median)
    r=$(awk '{ printf "%.3f\n", $3 / $4 }' <<<"$rows" | median)
  fi
  printf '%s\t%s\t%s\n' "$a" "$b" "$r"
}
above() { awk -v v="$1" -v limit="$2" 'BEGIN { exit !(v != "-" && v > limit) }'; }

echo
echo "From the click until the window is drawn on the screen, ms (median of $rounds rounds;"
echo "ratio: median of the pairs' ratios)"
printf '%-14s %8s %8s %7s\n' window ours bare ratio
over=()
for opening in "${openings[@]}"; do
  IFS=$'\t' read -r a b r < <(summary screen "$opening")
  printf '%-14s %8s %8s %7s\n' "$opening" "$a" "$b" "$r"
  if above "$r" 1.5; then over+=("$opening"); fi
done
echo "Above 1.5 times the bare window: ${over[*]:-none}"

echo
echo "The start (startwatch, median of $rounds rounds): ms, memory in MiB"
printf '%-26s %8s %8s %10s\n' figure quillon bare "ratio/diff"
late=-
names=("first window mapped, ms" "Rss at the map" "Pss at the map" "Rss 3 s after start" "Pss 3 s after start")
for i in "${!starts[@]}"; do
  IFS=$'\t' read -r a b r < <(summary start "${starts[i]}")
  printf '%-26s %8s %8s %10s\n' "${names[i]}" "$a" "$b" "$r"
  [ "${starts[i]}" != rss_late_kib ] || late=$r
done
if [ "$late" = - ]; then verdict="not measured"
elif above "$late" 12; then verdict="more than 12 MiB"
else verdict="within 12 MiB"; fi
echo "Rss 3 s after start, the program minus the bare window: $late MiB, $verdict"
