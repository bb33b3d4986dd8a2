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
mapfile -t missing < <(missing_packages "${test_packages[@]}")
if [ "${#missing[@]}" -gt 0 ]; then
  if [ "$(id -u)" -eq 0 ]; then
    install_packages "${missing[@]}"
  else
    echo "run_tests.sh: missing packages: ${missing[*]}" >&2
    echo "install them, then run this again:" >&2
    echo "  sudo apt-get install -y ${missing[*]}" >&2
    exit 1
  fi
fi
preset=dev
[ "${1:-}" = "--sanitize" ] && preset=sanitize
exec cmake --workflow --preset "$preset"
