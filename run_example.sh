#!/usr/bin/env bash
# Builds the release KELPRAN (the release preset, in build/release/) and runs
# it on the bundled example program: the console shows the run,
# examples/KELPRAN.LST receives the cross-reference listing and
# examples/PAYROLL.COB the translated program.
set -euo pipefail
cd "$(dirname "$0")"
# The packages the build needs: installed when missing and run as root,
# else named with the command that installs them.
source .ci/packages.sh
require_packages run_example.sh "${program_packages[@]}"
cmake --preset release >/dev/null
cmake --build --preset release --target kelpran
cd examples
../build/release/kelpran -o PAYROLL.COB PAYROLL "$@"
