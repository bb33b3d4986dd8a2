#!/usr/bin/env bash
# Builds KELPRAN and runs every test (unit and end-to-end).
#   ./run_tests.sh              the release build, in build/
#   ./run_tests.sh --sanitize   with address and undefined-behaviour
#                               sanitizers, in build-sanitize/
set -euo pipefail
cd "$(dirname "$0")"
dir=build
flags=(-DCMAKE_BUILD_TYPE=Release)
if [ "${1:-}" = "--sanitize" ]; then
  dir=build-sanitize
  flags=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DKELPRAN_SANITIZE=ON)
  export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
  export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
fi
cmake -S . -B "$dir" -G Ninja "${flags[@]}" >/dev/null
ninja -C "$dir"
ctest --test-dir "$dir" --output-on-failure -j "$(nproc)"
