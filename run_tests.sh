#!/usr/bin/env bash
# Builds KELPRAN and runs every test (unit and end-to-end).
#   ./run_tests.sh              the release build, in build/ (build.sh)
#   ./run_tests.sh --sanitize   with address and undefined-behaviour
#                               sanitizers, in build-sanitize/
set -euo pipefail
cd "$(dirname "$0")"
if [ "${1:-}" = "--sanitize" ]; then
  dir=build-sanitize
  export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
  export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
  cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DKELPRAN_SANITIZE=ON >/dev/null
  ninja -C "$dir"
else
  dir=build
  ./build.sh
fi
ctest --test-dir "$dir" --output-on-failure -j "$(nproc)"
