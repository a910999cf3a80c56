#!/usr/bin/env bash
# Builds Quillon into build/, installs the teacher's copy (the program folder, with a launcher in
# the desktop's menu) and starts it from there. The copy lives in $QUILLON_HOME, ~/Quillon unless
# set; an upgrade replaces the program, its pictures and sounds, and keeps the teacher's data.
set -euo pipefail
home=$(realpath -m "${QUILLON_HOME:-$HOME/Quillon}")
cd "$(dirname "$0")"
tools/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUILLON_TESTS=OFF -DQUILLON_BENCH=OFF
cmake --build build -j"${QUILLON_JOBS:-$(nproc)}"
cmake --install build --prefix "$home"
exec "$home/quillon" "$@"
