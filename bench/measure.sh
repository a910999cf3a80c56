#!/usr/bin/env bash
# The program against a bare Qt window, under a display (Xvfb at 1366x768 when none is set),
# run in turn for ROUNDS rounds so a drift of the machine's speed touches both alike:
#  - each window's first opening in a process and its repeated opening (quillon_open_probe
#    against bare_window --probe), the figure being the median of the pairs' ratios; and the
#    first opening's processor time in the thread that opens it, steadier than the clock where
#    the machine or the display server is busy; and the first opening until the display server
#    has drawn it (a round trip after the paint), which counts the server's work on either side
#    alike, wherever the system ran it;
#  - the start to the first window's map, and memory (Rss, Pss) then and 3 s after start
#    (startwatch on the program against bare_window).
# Usage: bench/measure.sh BUILD_DIR [ROUNDS] [OPENING ...]   (a RelWithDebInfo build with
# -DQUILLON_BENCH=ON; with no OPENING, every one of quillon_open_probe --list)
# The Xvfb it starts has no window manager. There, a first paint that runs past the system's
# time slice (by default 3 ms on a machine of eight processors or more) can be preempted as it
# hands its drawing over, by the display server drawing it, and the clock at the paint then
# counts that work too, where the bare window's shorter paint returns first: the figure until
# the server has drawn it counts it on both sides alike.
# To measure as a classroom desktop runs, set DISPLAY to a display with one (openbox).
set -euo pipefail
if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s '-screen 0 1366x768x24' "$0" "$@"
fi
build=$(cd "${1:?usage: bench/measure.sh BUILD_DIR [ROUNDS] [OPENING ...]}" && pwd)
rounds=${2:-9}
shift $(( $# < 2 ? $# : 2 ))
openings=("$@")
[ ${#openings[@]} -gt 0 ] || mapfile -t openings < <("$build/bench/quillon_open_probe" --list)
probe="$build/bench/quillon_open_probe"
bare="$build/bench/bare_window"
watch="$build/bench/startwatch"

# The program started from a folder of its own: the executable copied (it finds its data beside
# itself), everything else linked from the build.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/Quillon"
cp -rs "$build/Quillon/." "$work/Quillon/"
rm "$work/Quillon/quillon" && cp "$build/Quillon/quillon" "$work/Quillon/quillon"
results="$work/results"

field() { sed -n "s/.*\b$1=\([0-9.-]*\).*/\1/p" <<<"$2"; }

for ((round = 1; round <= rounds; round++)); do
  for opening in "${openings[@]}"; do
    ours=$("$probe" "$opening" 5 2>/dev/null | tail -1) || true
    floor=$("$bare" --probe 5 2>/dev/null | tail -1) || true
    {
      echo "first $opening $(field first_ms "$ours") $(field first_ms "$floor")"
      echo "repeat $opening $(field repeat_ms "$ours") $(field repeat_ms "$floor")"
      echo "cpu $opening $(field first_cpu_ms "$ours") $(field first_cpu_ms "$floor")"
      echo "screen $opening $(field first_screen_ms "$ours") $(field first_screen_ms "$floor")"
    } >>"$results"
  done
  ours=$("$watch" 3 "$work/Quillon/quillon" 2>/dev/null) || true
  floor=$("$watch" 3 "$bare" 2>/dev/null) || true
  for f in map_ms rss_map_kib pss_map_kib rss_late_kib pss_late_kib; do
    echo "start $f $(field $f "$ours") $(field $f "$floor")" >>"$results"
  done
  echo "round $round of $rounds done" >&2
done

median() { sort -g | awk '{ v[NR] = $1 } END { if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

summary() { # kind name: median ours, median floor, median of the pairs' ratios (or differences)
  local rows
  rows=$(awk -v k="$1" -v n="$2" '$1 == k && $2 == n && $3 != "" && $4 != ""' "$results")
  local a b r
  a=$(awk '{ print $3 }' <<<"$rows" | median)
  b=$(awk '{ print $4 }' <<<"$rows" | median)
  if [[ $2 == *kib ]]; then
    r=$(awk '{ printf "%.1f\n", ($3 - $4) / 1024 }' <<<"$rows" | median)
  else
    r=$(awk '{ printf "%.3f\n", $3 / $4 }' <<<"$rows" | median)
  fi
  printf '%s\t%s\t%s\n' "$a" "$b" "$r"
}

echo
echo "Openings, ms (median of $rounds rounds; ratio: median of the pairs' ratios)"
row='%-14s %10s %10s %7s %10s %10s %7s %10s %10s %7s %10s %10s %7s\n'
# shellcheck disable=SC2059 # the row's format, one for the heading and the rows
printf "$row" window first bare ratio repeat bare ratio first_cpu bare ratio on_screen bare ratio
for opening in "${openings[@]}"; do
  IFS=$'\t' read -r fa fb fr < <(summary first "$opening")
  IFS=$'\t' read -r ra rb rr < <(summary repeat "$opening")
  IFS=$'\t' read -r ca cb cr < <(summary cpu "$opening")
  IFS=$'\t' read -r sa sb sr < <(summary screen "$opening")
  # shellcheck disable=SC2059
  printf "$row" "$opening" "$fa" "$fb" "$fr" "$ra" "$rb" "$rr" "$ca" "$cb" "$cr" "$sa" "$sb" "$sr"
done
echo
echo "Start to the first window's map, ms; memory in KiB (difference in MiB)"
printf '%-14s %10s %10s %10s\n' figure quillon bare "ratio/diff"
for f in map_ms rss_map_kib pss_map_kib rss_late_kib pss_late_kib; do
  IFS=$'\t' read -r a b r < <(summary start "$f")
  printf '%-14s %10s %10s %10s\n' "$f" "$a" "$b" "$r"
done
