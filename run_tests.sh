#!/usr/bin/env bash
# Builds KELPRAN and runs every test (unit and end-to-end).
set -euo pipefail
cd "$(dirname "$0")"
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
ninja -C build
ctest --test-dir build --output-on-failure -j "$(nproc)"
