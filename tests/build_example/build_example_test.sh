#!/usr/bin/env bash
# The build example: examples/build/ copied into a clean folder and built
# with make -j4, then, for each macro file in turn, the file touched and the
# build run again: exactly the programs that call it are translated again.
#   build_example_test.sh SOURCE_DIR KELPRAN
# KELPRAN_EXECUTABLE, when set, names the kelpran to run instead.
# Where cobc is missing only the translations are made and checked.
set -euo pipefail
source=$(realpath "$1") kelpran=$(realpath "${KELPRAN_EXECUTABLE:-$2}")
command -v make >/dev/null || { echo "make not on PATH: skipped"; exit 77; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -r "$source/examples/build/." "$work/"
rm -rf "$work/build"
cd "$work"

goal=all
command -v cobc >/dev/null || goal=translate
fail() { echo "$*"; exit 1; }

make -j4 KELPRAN="$kelpran" "$goal" >make.out 2>&1 || { cat make.out; fail "make failed"; }
for program in COUNTER ORDERS STOCK; do
  for file in "$program.cob" "$program.lst" "$program.d"; do
    [ -s "build/$file" ] || fail "build/$file not made"
  done
done
expected_rule='build/ORDERS.cob build/ORDERS.lst: src/ORDERS.CBL \
 macros/BANNER.DEF \
 macros/TOTAL.DEF

macros/BANNER.DEF:

macros/TOTAL.DEF:'
[ "$(cat build/ORDERS.d)" = "$expected_rule" ] ||
  { cat build/ORDERS.d; fail "build/ORDERS.d is not the rule expected"; }

if [ "$goal" = all ]; then
  expected_output='*** ORDERS ***
RUNNING TOTAL 00120
RUNNING TOTAL 00470
RUNNING TOTAL 00540'
  [ "$(build/ORDERS)" = "$expected_output" ] || fail "build/ORDERS printed otherwise"
fi

# The programs that a build after touching FILE translates, from make -n and
# from the times of the translated files.
translated_after_touching() {
  touch -d '2000-01-01' src/* macros/* build/*
  touch "$1"
  make -n KELPRAN=kelpran "$goal" | sed -n 's|^kelpran -o build/\([A-Z]*\)\.cob .*|\1|p' |
    sort | tr '\n' ' ' >planned
  make -j4 KELPRAN="$kelpran" "$goal" >make.out 2>&1 || { cat make.out; fail "make failed"; }
  find build -name '*.cob' -newer src/ORDERS.CBL | sed 's|build/\(.*\)\.cob|\1|' |
    sort | tr '\n' ' ' >remade
  cmp -s planned remade || fail "make -n planned $(cat planned), make remade $(cat remade)"
  cat remade
}
for case in "macros/TOTAL.DEF:ORDERS " "macros/BANNER.DEF:ORDERS STOCK " \
    "src/COUNTER.CBL:COUNTER " "Makefile:"; do
  file=${case%%:*} expected=${case#*:}
  got=$(translated_after_touching "$file")
  [ "$got" = "$expected" ] || fail "touching $file translated '$got', not '$expected'"
done
make -n KELPRAN=kelpran "$goal" | grep -q "Nothing to be done" ||
  fail "a build after the last one still has work to do"
echo "build example: built with -j4, each touched file translated again what uses it"
