#!/usr/bin/env bash
# Builds KELPRAN and runs every test (unit, end-to-end, compile-and-run).
#   ./run_tests.sh              the quick build (the dev preset, in build/dev/)
#   ./run_tests.sh --sanitize   with address and undefined-behaviour
#                               sanitizers (the sanitize preset, build/sanitize/)
set -euo pipefail
cd "$(dirname "$0")"
preset=dev
[ "${1:-}" = "--sanitize" ] && preset=sanitize
exec cmake --workflow --preset "$preset"
