#!/usr/bin/env bash
# Builds KELPRAN and runs it on the bundled example program: the console shows
# the run, examples/KELPRAN.LST receives the cross-reference listing and
# examples/PAYROLL.COB the translated program.
set -euo pipefail
cd "$(dirname "$0")"
./build.sh kelpran
cd examples
../build/kelpran -o PAYROLL.COB PAYROLL "$@"
