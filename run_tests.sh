#!/usr/bin/env bash
# Builds KELPRAN and runs every test (unit, end-to-end, compile-and-run).
#   ./run_tests.sh              the quick build (the dev preset, in build/dev/)
#   ./run_tests.sh --sanitize   with address and undefined-behaviour
#                               sanitizers (the sanitize preset, build/sanitize/)
# The packages the build and the tests need are installed first when they
# are missing and this runs as root; otherwise it stops before building and
# names the command that installs them.
set -euo pipefail
cd "$(dirname "$0")"
source .ci/packages.sh
require_packages run_tests.sh "${test_packages[@]}"
preset=dev
[ "${1:-}" = "--sanitize" ] && preset=sanitize
exec cmake --workflow --preset "$preset"
