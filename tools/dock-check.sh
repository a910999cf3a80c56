#!/usr/bin/env bash
# Installs the program of a build into a scratch folder and starts it under its own Xvfb: it
# passes when the dock shows at the right edge of the screen, and the program is then ended.
#   tools/dock-check.sh BUILD_DIR
set -euo pipefail
build=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export HOME="$work/home" XDG_DATA_HOME="$work/share"
cmake --install "$build" --prefix "$work/Quillon" > "$work/install.log" || { cat "$work/install.log"; exit 1; }

cat > "$work/check.sh" << 'EOF'
set -euo pipefail
unset QT_QPA_PLATFORM
"$1/quillon" > "$1/quillon.log" 2>&1 &
pid=$!
status=0
dock=$(timeout 60 xdotool search --sync --onlyvisible --name '^Quillon$' | head -1) || status=1
if [ "$status" -eq 0 ]; then
  eval "$(xdotool getwindowgeometry --shell "$dock")"
  screen=$(xdotool getdisplaygeometry | cut -d' ' -f1)
  [ $((X + WIDTH)) -eq "$screen" ] || { echo "the window shown is not the dock at the right edge: ${WIDTH}x$HEIGHT at $X,$Y" >&2; status=1; }
fi
if kill "$pid" 2> /dev/null; then
  wait "$pid" || true
else
  echo "the program ended by itself" >&2
  status=1
fi
[ "$status" -eq 0 ] || cat "$1/quillon.log" >&2
exit "$status"
EOF
xvfb-run -a -s '-screen 0 1366x768x24' bash "$work/check.sh" "$work/Quillon" \
  || { echo "FAIL: the program of $build did not show its dock" >&2; exit 1; }
echo "the program of $build showed its dock"
