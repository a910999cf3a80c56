#!/usr/bin/env bash
# Builds Quillon into build/, installs the teacher's copy (the program folder, with a launcher in
# the desktop's menu) and starts it from there, apart from the terminal. The copy lives in
# $QUILLON_HOME, ~/Quillon unless set; an upgrade replaces the program, its pictures and sounds,
# and keeps the teacher's data.
#   ./run.sh [--no-start]
set -euo pipefail
home=$(realpath -m "${QUILLON_HOME:-$HOME/Quillon}")
cd "$(dirname "$0")"
start=yes
if [ "${1-}" = --no-start ]; then
  start=no
  shift
fi
me=$(id -un 2> /dev/null || id -u)
root() { if command -v sudo > /dev/null; then echo "sudo $*"; else echo "as root: $*"; fi; }
shown=$(printf %q "$home")

# The folder must be this user's to make or to write in, or the build would be for nothing.
if [ -e "$home" ] && [ ! -d "$home" ]; then
  echo "Quillon cannot be installed in $home: it is a file, not a folder. Name another folder with QUILLON_HOME." >&2
  exit 1
elif [ -d "$home" ]; then
  locked=$(find "$home" -type d ! \( -readable -writable -executable \) -print -quit 2> /dev/null || true)
  if [ -n "$locked" ]; then
    echo "Quillon cannot be installed in $home: $me may not write in $locked. Make the folder yours first: $(root chown -R "$me" "$shown")" >&2
    exit 1
  fi
else
  above=$(dirname "$home")
  while [ ! -e "$above" ]; do above=$(dirname "$above"); done
  if [ ! -d "$above" ] || [ ! -w "$above" ] || [ ! -x "$above" ]; then
    echo "Quillon cannot make $home: $me may not write in $above. Make the folder first, as yours: $(root install -d -o "$me" "$shown")" >&2
    exit 1
  fi
fi

# The running copy holds a lock on Quillon.lock in its folder; an earlier version may run
# without one, so its program is looked for too.
running() {
  if [ -e "$home/Quillon.lock" ]; then
    local status=0
    flock -n -E 75 "$home/Quillon.lock" true 2> /dev/null || status=$?
    [ "$status" -eq 75 ] && return 0
  fi
  [ -n "$(copies)" ]
}
copies() {
  local process program
  { find /proc -mindepth 2 -maxdepth 2 -name exe -printf '%h %l\n' 2> /dev/null || true; } | while read -r process program; do
    case "$program" in
      "$home/quillon" | "$home/quillon (deleted)") printf '%s ' "${process#/proc/}" ;;
    esac
  done
}
# An upgrade under a running copy would leave the old program in front as if it were the new one.
untilClosed() {
  running || return 0
  local which
  which=$(copies)
  which=${which:+ (process ${which% })}
  if [ ! -t 0 ]; then
    echo "Quillon is open on $home$which: close it (Exit on its dock), then run ./run.sh again. Nothing was installed." >&2
    exit 1
  fi
  echo "Quillon is open on $home$which: close it (Exit on its dock) and the upgrade goes on (Ctrl+C stops it)."
  while running; do sleep 1; done
}

untilClosed
tools/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUILLON_TESTS=OFF -DQUILLON_BENCH=OFF
cmake --build build -j"${QUILLON_JOBS:-$(nproc)}"
untilClosed
cmake --install build --prefix "$home"

ready="Quillon is installed in $home, ready to start from the desktop's menu (Education)."
if [ "$start" = no ]; then
  echo "$ready"
  exit 0
fi
if [ -z "${DISPLAY-}" ] && [ -z "${WAYLAND_DISPLAY-}" ] && [ -z "${QT_QPA_PLATFORM-}" ]; then
  echo "$ready There is no display here to start it on."
  exit 0
fi

# Its own session: the terminal is given back, and closing it does not end Quillon.
log="$home/quillon.log"
from=$(($(stat -c %s "$log" 2> /dev/null || echo 0) + 1))
echo "--- $(date '+%F %T') started by run.sh" >> "$log"
setsid "$home/quillon" "$@" < /dev/null >> "$log" 2>&1 &
pid=$!
# A start that fails does so at once: its messages are shown here, not left in the log.
for _ in 1 2 3 4 5 6 7 8 9 10; do
  kill -0 "$pid" 2> /dev/null || break
  sleep 0.2
done
if ! kill -0 "$pid" 2> /dev/null; then
  status=0
  wait "$pid" || status=$?
  tail -c +"$from" "$log" >&2
  echo "Quillon stopped as it started (status $status); its messages are above and in $log." >&2
  exit 1
fi
echo "Quillon is running (process $pid); its messages go to $log."
