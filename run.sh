#!/usr/bin/env bash
# Builds Quillon into build/ and starts it from build/Quillon/.
set -euo pipefail
cd "$(dirname "$0")"
tools/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUILLON_TESTS=OFF -DQUILLON_BENCH=OFF
cmake --build build -j"$(nproc)"
exec build/Quillon/quillon "$@"
