#!/usr/bin/env bash
# The installed program: `cmake --install BUILD --prefix DIR` gives
# DIR/bin/kelpran, which translates the example in an empty folder with its
# built-in table exactly as the built program does with the shipped table
# file; and a PATH=Y program compiles against DIR/share/kelpran and prints
# its path trace.
#   install_test.sh BUILD_DIR SOURCE_DIR KELPRAN
# Exit status 77 (skipped) where cobc is missing, after the parts that need
# no compiler.
set -euo pipefail
build=$(realpath "$1") source=$(realpath "$2") kelpran=$(realpath "$3")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix

cmake --install "$build" --prefix "$prefix" >/dev/null
for file in bin/kelpran share/kelpran/STRTABLE.TXT share/kelpran/VALMPATH.cpy \
    share/kelpran/VALMTRACE.cpy share/doc/kelpran/README.md \
    share/doc/kelpran/language.md share/doc/kelpran/xref-schema.json \
    share/man/man1/kelpran.1; do
  [ -f "$prefix/$file" ] || { echo "not installed: $file"; exit 1; }
done

# The installed program in an empty folder: the built-in table serves.
mkdir "$work/installed" "$work/built"
cp "$source/examples/PAYROLL.CBL" "$work/installed/"
(cd "$work/installed" && "$prefix/bin/kelpran" -o PAYROLL.COB PAYROLL \
   </dev/null >console 2>&1) || { echo "installed kelpran failed"; exit 1; }
grep -q '^Built-in format table used$' "$work/installed/console" ||
  { echo "the built-in table was not used"; exit 1; }

# The built program with the table file gives the same files.
cp "$source/examples/PAYROLL.CBL" "$source/share/STRTABLE.TXT" "$work/built/"
(cd "$work/built" && "$kelpran" -o PAYROLL.COB PAYROLL </dev/null >console 2>&1)
for file in KELPRAN.LST PAYROLL.COB; do
  cmp "$work/installed/$file" "$work/built/$file" ||
    { echo "$file differs from the built program's"; exit 1; }
done

command -v cobc >/dev/null || { echo "cobc not on PATH: compile skipped"; exit 77; }

# A PATH=Y program finds the trace area and paragraph in the installation.
case=$source/tests/cobol/cases/path_trace
mkdir "$work/traced"
cp "$case/PROG.CBL" "$work/traced/"
cd "$work/traced"
"$prefix/bin/kelpran" -o PROG.COB PROG $(cat "$case/args") </dev/null >console 2>&1
cobc -x -I "$prefix/share/kelpran" PROG.COB -o prog
./prog >output
diff "$case/expected" output || { echo "the path trace differs"; exit 1; }
echo "installed kelpran: example translated, PATH=Y program compiled and run"
