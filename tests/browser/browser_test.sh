#!/usr/bin/env bash
# The --html report checked in headless Chromium: the bundled example, a
# 3,000-line program and a program whose data are in a copybook found with
# -I, each with the call graph laid out by dot (where dot is installed) and
# as the nested list (dot kept off PATH), a program with tabs, whose words
# must stand at the translator's columns, and a 20,000-line program with
# every name, whose table's rows are pages of their own.
#   browser_test.sh KELPRAN KELPRAN_GENERATE SOURCE_DIR [graph]
# With "graph", the view of the call graph instead (check_graph.mjs): the
# example's and a program's with ambiguous arrows as one picture, the large
# program's as a picture per section and procedure; this needs dot.
# Exits 77 (skipped) where chromium, node or the checker's packages
# (npm ci in tests/browser), or for "graph" dot, are missing.
set -euo pipefail
kelpran=$(realpath "$1")
generate=$(realpath "$2")
source_dir=$(realpath "$3")
check=${4:-report}
checker=$source_dir/tests/browser

skip() {
  echo "skipped: $1"
  exit 77
}
command -v chromium >/dev/null || skip "chromium is not installed (Debian package chromium)"
command -v node >/dev/null || skip "node is not installed (Debian package nodejs)"
[ -d "$checker/node_modules/puppeteer-core" ] ||
  skip "the checker's packages are not installed (npm ci in tests/browser)"
[ "$check" = report ] || command -v dot >/dev/null ||
  skip "dot is not installed (Debian package graphviz)"

work=$(mktemp -d "${TMPDIR:-/tmp}/kelpran-browser.XXXXXX")
trap 'rm -rf "$work"' EXIT
cp "$source_dir/examples/PAYROLL.CBL" "$checker/SECTIONS.CBL" \
  "$checker/TABS.CBL" "$work/"
"$generate" structured 3000 "$work/LARGE.CBL" >/dev/null
"$generate" structured 20000 "$work/NAMES.CBL" >/dev/null
cp "$source_dir/tests/cobol/cases/copybook_data/PROG.CBL" "$work/COPIED.CBL"
cp -r "$source_dir/tests/cobol/cases/copybook_data/cpy" "$work/"

status=0
# The form the graph of each program takes where dot lays it out.
declare -A laid_out=([PAYROLL]=picture [SECTIONS]=picture [LARGE]=split
                      [COPIED]=picture)
run_case() {  # PROGRAM FORM CHECKER_OPTION [KELPRAN_OPTION ...]
  local program=$1 form=$2 option=$3 report
  shift 3
  report=$work/$program-$form
  echo "== $program, call graph as a $form"
  if [ "$form" != list ]; then
    (cd "$work" && "$kelpran" -q -o "$program.COB" --xref-json="$program.json" \
        --html="$report" "$@" "$program") || true
  else
    # No dot on PATH: nothing kelpran runs is found.
    (cd "$work" && PATH=$work/no-programs "$kelpran" -q -o "$program.COB" \
        --xref-json="$program.json" --html="$report" "$@" "$program") || true
  fi
  if [ "$check" = graph ]; then
    node "$checker/check_graph.mjs" "$report" "$work/$program.json" "$form" ||
      status=1
  else
    node "$checker/check_report.mjs" "$report" "$work/$program.json" "$form" \
      $option || status=1
  fi
  # The document goes to the check against the schema too.
  if [ -n "${KELPRAN_XREF_DOCUMENTS:-}" ] && [ -f "$work/$program.json" ]; then
    mkdir -p "$KELPRAN_XREF_DOCUMENTS"
    local test_name=BrowserReport
    [ "$check" = graph ] && test_name=BrowserGraph
    cp "$work/$program.json" "$KELPRAN_XREF_DOCUMENTS/$test_name-$program-$form.json"
  fi
}
if [ "$check" = graph ]; then
  for program in PAYROLL SECTIONS LARGE; do
    run_case "$program" "${laid_out[$program]}" ""
  done
  exit $status
fi
for program in PAYROLL LARGE COPIED; do
  options=()
  [ "$program" = COPIED ] && options=(-I cpy)
  if command -v dot >/dev/null; then
    run_case "$program" "${laid_out[$program]}" "" "${options[@]}"
  else
    echo "== $program: dot is not installed (Debian package graphviz), the picture is not checked"
  fi
  run_case "$program" list "" "${options[@]}"
done
run_case TABS list "--source=$work/TABS.CBL"
run_case NAMES list "" --xref-limits=99999999,99999999
exit $status
