#!/usr/bin/env bash
# The teacher's copy as a normal user installs it, in a scratch HOME: into a fresh folder, then
# again after the teacher has worked in it (the teacher's files stay, the program's own are
# replaced); ./run.sh with a folder it may not make, with a copy running during an upgrade,
# without a display, started apart from its terminal, for two folders and a folder with a % in
# its path; tools/install-deps.sh with a package missing and no sudo.
# Run as root, it goes on as a normal user of its own.
#   install_test.sh BUILD_DIR
set -euo pipefail
build=$(realpath "$1")
checkout=$(realpath "$(dirname "$0")/..")
tester=quillon-tester

if [ "$(id -u)" -eq 0 ]; then
  id -u "$tester" > /dev/null 2>&1 || useradd --system --no-create-home --shell /usr/sbin/nologin "$tester" \
    || id -u "$tester" > /dev/null
  work=$(mktemp -d /tmp/quillon-install-test.XXXXXX)
  trap 'rm -rf "$work"' EXIT
  chown "$tester:" "$work"
  setpriv --reuid="$tester" --regid="$tester" --init-groups test -r "$build/cmake_install.cmake" -a -x "$checkout/run.sh" \
    || { echo "FAIL: $tester cannot read $build and $checkout" >&2; exit 1; }
  # The install lists what it wrote in the build folder, which is root's.
  touch "$build/install_manifest.txt"
  chown "$tester" "$build/install_manifest.txt"
  status=0
  setpriv --reuid="$tester" --regid="$tester" --init-groups \
    env -i PATH="$PATH" LANG=C.UTF-8 QUILLON_TEST_WORK="$work" \
    ASAN_OPTIONS="${ASAN_OPTIONS-}" UBSAN_OPTIONS="${UBSAN_OPTIONS-}" "$0" "$build" || status=$?
  exit "$status"
fi

work=${QUILLON_TEST_WORK:-$(mktemp -d)}
[ -n "${QUILLON_TEST_WORK-}" ] || trap 'rm -rf "$work"' EXIT
mkdir -p "$work/home" "$work/share" "$work/tmp" "$work/run" "$work/bin"
chmod 700 "$work/run"
export HOME="$work/home" XDG_DATA_HOME="$work/share" XDG_RUNTIME_DIR="$work/run" TMPDIR="$work/tmp"
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM QUILLON_HOME
me=$(id -un 2> /dev/null || id -u)
applications="$XDG_DATA_HOME/applications"

# Every program this test starts, ended when it ends.
programs() { find /proc -mindepth 2 -maxdepth 2 -name exe -printf '%h %l\n' 2> /dev/null || true; }
endStarted() {
  local process program
  programs | while read -r process program; do
    case "$program" in
      "$work"/*/quillon | "$work"/*/quillon" (deleted)") kill "${process#/proc/}" 2> /dev/null || true ;;
    esac
  done
}
trap 'endStarted; [ -n "${QUILLON_TEST_WORK-}" ] || rm -rf "$work"' EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }
install() { cmake --install "$build" --prefix "$prefix" > "$work/install.log" || { cat "$work/install.log"; fail "install"; }; }
launcherOf() { grep -lxF "TryExec=${1//\\/\\\\}/quillon" "$applications"/*.desktop 2> /dev/null || true; }

# ---- The install itself, into a folder whose name holds a space and a quote.
prefix="$work/Mrs O'Neil's class/Quillon"
install
grep -qE 'Program folder .*: [1-9][0-9]* pictures and sounds copied, 0 already up to date' "$work/install.log" \
  || fail "the first install does not say it copied the pictures: $(grep 'Program folder' "$work/install.log")"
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
grep -qE 'Program folder .*: 1 pictures and sounds copied, [1-9][0-9]* already up to date' "$work/install.log" \
  || fail "the upgrade does not say what it replaced: $(grep 'Program folder' "$work/install.log")"
grep -q Grace "$prefix/$roster" || fail "an upgrade overwrote the teacher's roster"
[ -f "$prefix/$day" ] || fail "an upgrade lost a saved day"
cmp -s "$build/Quillon/$picture" "$prefix/$picture" || fail "an upgrade kept an old picture"
[ "$(head -c 4 "$prefix/quillon" | od -An -c | tr -d ' ')" = '177ELF' ] || fail "an upgrade kept the old program"

launcher=$(launcherOf "$prefix")
[ -n "$launcher" ] || fail "no launcher starts $prefix"
desktop-file-validate "$launcher" || fail "the launcher does not validate"
grep -qxF "Exec=\"$prefix/quillon\"" "$launcher" || fail "the launcher does not start the installed copy: $(grep ^Exec= "$launcher")"
grep -qxF "Name=Quillon ($prefix)" "$launcher" || fail "the launcher's name does not say its folder: $(grep ^Name= "$launcher")"
[ "$(head -c 8 "$XDG_DATA_HOME/icons/hicolor/256x256/apps/quillon.png" | od -An -c | tr -d ' ')" = '211PNG\r\n032\n' ] \
  || fail "the launcher's icon is missing"

# ---- ./run.sh, its build steps the test build's own: they are logged, and its install is real.
cat > "$work/bin/cmake" << EOF
#!/bin/sh
if [ "\$1" = --install ]; then shift 2; exec $(command -v cmake) --install "$build" "\$@"; fi
echo "cmake \$*" >> "$work/cmake.log"
EOF
# Every package is installed, except those QUILLON_TEST_MISSING names.
cat > "$work/bin/dpkg-query" << 'EOF'
#!/bin/sh
for package; do :; done
case " ${QUILLON_TEST_MISSING-} " in *" $package "*) exit 1 ;; esac
echo "install ok installed"
EOF
chmod +x "$work/bin/cmake" "$work/bin/dpkg-query"
export PATH="$work/bin:$PATH"
runSh() { rm -f "$work/cmake.log"; timeout 300 "$checkout/run.sh" "$@" > "$work/run.out" 2>&1; }
# run.sh as from a terminal, which `script` gives it and takes away when run.sh ends.
runShInTerminal() { rm -f "$work/cmake.log"; timeout 300 script -qec "$checkout/run.sh $*" /dev/null > "$work/run.out" 2>&1; }
built() { [ -s "$work/cmake.log" ]; }
said() { grep -qF -- "$1" "$work/run.out" || fail "run.sh did not say \"$1\": $(cat "$work/run.out")"; }
runningPid() { sed -n 's/.*Quillon is running (process \([0-9]*\)).*/\1/p' "$work/run.out" | tail -1; }
exeOf() { readlink "/proc/$1/exe" 2> /dev/null || true; }
pidsOf() {
  local process program
  programs | while read -r process program; do
    if [ "$program" = "$1" ]; then echo "${process#/proc/}"; fi
  done
}

# A folder it may not make, and one it may not write in: it says so in one line, before building.
mkdir -p "$work/srv" "$work/locked"
chmod 555 "$work/srv" "$work/locked"
for case in "$work/srv/class|install -d -o $me $work/srv/class" "$work/locked|chown -R $me $work/locked"; do
  folder=${case%%|*}
  status=0
  QUILLON_HOME=$folder runSh || status=$?
  [ "$status" -eq 1 ] || fail "run.sh into $folder ended with $status: $(cat "$work/run.out")"
  said "${case#*|}"
  [ "$(wc -l < "$work/run.out")" -eq 1 ] || fail "run.sh said more than one line: $(cat "$work/run.out")"
  ! built || fail "run.sh built for a folder it may not write in"
done
chmod 755 "$work/srv" "$work/locked"

# Without a display it installs, says the program is ready in the menu, and ends well.
home="$HOME/Quillon"
runSh || fail "run.sh without a display ended with $?: $(cat "$work/run.out")"
said "ready to start from the desktop's menu"
built || fail "run.sh did not build"
[ -x "$home/quillon" ] || fail "run.sh did not install into ~/Quillon"
grep -qxF "Name=Quillon" "$applications/quillon.desktop" || fail "the default folder's launcher is not \"Quillon\""
grep -qxF "Exec=\"$home/quillon\"" "$applications/quillon.desktop" || fail "\"Quillon\" does not start ~/Quillon"

# Started from a terminal: run.sh gives it back while Quillon runs on, in a session of its own,
# past the terminal's end.
export QT_QPA_PLATFORM=offscreen
runShInTerminal || fail "run.sh ended with $?: $(cat "$work/run.out")"
first=$(runningPid)
[ -n "$first" ] || fail "run.sh did not say Quillon is running: $(cat "$work/run.out")"
sleep 1
[ "$(exeOf "$first")" = "$home/quillon" ] || fail "Quillon did not outlive its terminal"
read -r -a stat < <(sed 's/.*) //' "/proc/$first/stat")
[ "${stat[3]}" = "$first" ] && [ "${stat[4]}" = 0 ] || fail "Quillon is in its terminal's session (${stat[*]:3:2})"
said "$home/quillon.log"

# An upgrade while it runs: from no terminal, it stops before building and says how to go on.
status=0
runSh < /dev/null || status=$?
[ "$status" -eq 1 ] || fail "run.sh over a running copy ended with $status: $(cat "$work/run.out")"
said "Quillon is open on $home (process $first): close it"
! built || fail "run.sh built while a copy ran"
[ "$(exeOf "$first")" = "$home/quillon" ] || fail "the running copy was replaced under it: $(exeOf "$first")"
# From a terminal, it waits for the copy to close, then upgrades and starts the new program.
runShInTerminal & upgrade=$!
for _ in $(seq 100); do grep -qF "the upgrade goes on" "$work/run.out" 2> /dev/null && break; sleep 0.1; done
said "the upgrade goes on"
! built || fail "run.sh built before the running copy closed"
kill "$first"
wait "$upgrade" || fail "the upgrade after closing ended with $?: $(cat "$work/run.out")"
second=$(runningPid)
[ -n "$second" ] && [ "$second" != "$first" ] || fail "the upgrade did not start the new program: $(cat "$work/run.out")"
[ "$(exeOf "$second")" = "$home/quillon" ] || fail "the program started is not the installed one: $(exeOf "$second")"
kill "$second"

# A second folder, with a % in its path, gets a launcher of its own; "Quillon" keeps the first.
other="$HOME/Classes/5B 100%"
QUILLON_HOME=$other runSh --no-start || fail "run.sh into $other ended with $?: $(cat "$work/run.out")"
said "ready to start from the desktop's menu"
grep -qxF "Exec=\"$home/quillon\"" "$applications/quillon.desktop" || fail "the second folder took the \"Quillon\" launcher"
launcher=$(launcherOf "$other")
[ -n "$launcher" ] && [ "$launcher" != "$applications/quillon.desktop" ] || fail "the second folder has no launcher of its own"
grep -qxF "Name=Quillon (~/Classes/5B 100%)" "$launcher" || fail "the second launcher's name: $(grep ^Name= "$launcher")"
for entry in "$applications/quillon.desktop" "$launcher"; do
  ! command -v desktop-file-validate > /dev/null || desktop-file-validate "$entry" || fail "$entry does not validate"
done
if command -v gio > /dev/null; then
  gio launch "$launcher" > "$work/gio.out" 2>&1 || fail "gio cannot launch $launcher: $(cat "$work/gio.out")"
  for _ in $(seq 100); do
    started=$(pidsOf "$other/quillon")
    [ -n "$started" ] && break
    sleep 0.1
  done
  [ -n "$started" ] || fail "the launcher of $other did not start its program"
fi
endStarted

# The class moved to another machine: the folder copied into that HOME, then run.sh there.
printf 'Ada\r\nGrace\r\n' > "$home/$roster"
cp -a "$home" "$work/usb"
mkdir -p "$work/other-home"
cp -a "$work/usb" "$work/other-home/Quillon"
HOME="$work/other-home" XDG_DATA_HOME="$work/other-home/.local/share" runSh --no-start \
  || fail "run.sh on the other machine ended with $?: $(cat "$work/run.out")"
grep -q Grace "$work/other-home/Quillon/$roster" || fail "run.sh on the other machine overwrote the class"
[ -f "$work/other-home/.local/share/applications/quillon.desktop" ] || fail "the other machine has no launcher"

# ---- A package missing and no sudo: the script names the packages and the command for root.
mkdir -p "$work/nosudo"
for tool in bash env grep id cat; do ln -s "$(command -v "$tool")" "$work/nosudo/$tool"; done
ln -s "$work/bin/dpkg-query" "$work/nosudo/dpkg-query"
printf '#!/bin/sh\necho "apt-get $*" >> "%s/apt.log"\n' "$work" > "$work/nosudo/apt-get"
chmod +x "$work/nosudo/apt-get"
status=0
PATH="$work/nosudo" QUILLON_TEST_MISSING="sox festival" "$checkout/tools/install-deps.sh" > "$work/deps.out" 2>&1 || status=$?
[ "$status" -eq 1 ] || fail "install-deps.sh without sudo ended with $status: $(cat "$work/deps.out")"
grep -qF "apt-get update && apt-get install -y --no-install-recommends festival sox" "$work/deps.out" \
  || fail "install-deps.sh did not give the command for root: $(cat "$work/deps.out")"
grep -qF "as root" "$work/deps.out" || fail "install-deps.sh did not say the command is root's: $(cat "$work/deps.out")"
[ ! -e "$work/apt.log" ] || fail "install-deps.sh ran apt-get as a normal user"
PATH="$work/nosudo" "$checkout/tools/install-deps.sh" > "$work/deps.out" 2>&1 \
  || fail "install-deps.sh with nothing missing ended with $?: $(cat "$work/deps.out")"

echo "installed, upgraded, started and launched as $me"
