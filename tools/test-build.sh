#!/usr/bin/env bash
# Configures and builds the sanitized test build in build-test/ (AddressSanitizer and UBSan),
# all of it or the targets named.
#   tools/test-build.sh [TARGET...]
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build-test -DCMAKE_BUILD_TYPE=Debug -DQUILLON_SANITIZE=ON -DQUILLON_TESTS=ON -DQUILLON_BENCH=ON
targets=()
for target in "$@"; do targets+=(--target "$target"); done
cmake --build build-test -j"${QUILLON_JOBS:-$(nproc)}" "${targets[@]}"
