#!/usr/bin/env bash
# Builds the teacher's program as released into build-release/, warnings as errors, and starts
# it once to see its dock; then builds Quillon with AddressSanitizer and UBSan into build-test/
# and runs every test offscreen (the test run's summary is the last thing it prints).
# QUILLON_JOBS caps the parallel jobs of the build and the run (the machine's processors unless set).
set -euo pipefail
cd "$(dirname "$0")"
tools/install-deps.sh
cmake -S . -B build-release -DCMAKE_BUILD_TYPE=Release -DQUILLON_TESTS=OFF -DQUILLON_BENCH=OFF -DQUILLON_WERROR=ON
cmake --build build-release -j"${QUILLON_JOBS:-$(nproc)}"
tools/dock-check.sh build-release
tools/test-build.sh
export QT_QPA_PLATFORM=offscreen
# The toolkit keeps some allocations for the life of the process; leaks are not what these runs look for.
export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# Each run keeps its temporary files to itself, so two runs at once never meet.
TMPDIR=$(mktemp -d)
export TMPDIR
trap 'rm -rf "$TMPDIR"' EXIT
ctest --test-dir build-test --output-on-failure -j"${QUILLON_JOBS:-$(nproc)}"
