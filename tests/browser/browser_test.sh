#!/usr/bin/env bash
# The --html report checked in headless Chromium: the bundled example and a
# 3,000-line program, each with the call graph laid out by dot (where dot is
# installed) and as the nested list (dot kept off PATH), a program with
# tabs, whose words must stand at the translator's columns, and a
# 20,000-line program with every name, whose table's rows are pages of
# their own.
#   browser_test.sh KELPRAN KELPRAN_GENERATE SOURCE_DIR
# Exits 77 (skipped) where chromium, node or the checker's packages
# (npm ci in tests/browser) are missing.
set -euo pipefail
kelpran=$(realpath "$1")
generate=$(realpath "$2")
source_dir=$(realpath "$3")
checker=$source_dir/tests/browser

skip() {
  echo "skipped: $1"
  exit 77
}
command -v chromium >/dev/null || skip "chromium is not installed (Debian package chromium)"
command -v node >/dev/null || skip "node is not installed (Debian package nodejs)"
[ -d "$checker/node_modules/puppeteer-core" ] ||
  skip "the checker's packages are not installed (npm ci in tests/browser)"

work=$(mktemp -d "${TMPDIR:-/tmp}/kelpran-browser.XXXXXX")
trap 'rm -rf "$work"' EXIT
cp "$source_dir/examples/PAYROLL.CBL" "$checker/TABS.CBL" "$work/"
"$generate" structured 3000 "$work/LARGE.CBL" >/dev/null
"$generate" structured 20000 "$work/NAMES.CBL" >/dev/null

status=0
run_case() {  # PROGRAM FORM [CHECKER OPTION] [KELPRAN OPTION]
  local program=$1 form=$2 option=${3:-} limits=${4:-} report
  report=$work/$program-$form
  echo "== $program, call graph as a $form"
  if [ "$form" = picture ]; then
    (cd "$work" && "$kelpran" -q $limits -o "$program.COB" \
        --xref-json="$program.json" --html="$report" "$program") || true
  else
    # No dot on PATH: nothing kelpran runs is found.
    (cd "$work" && PATH=$work/no-programs "$kelpran" -q $limits \
        -o "$program.COB" --xref-json="$program.json" --html="$report" \
        "$program") || true
  fi
  node "$checker/check_report.mjs" "$report" "$work/$program.json" "$form" \
    $option || status=1
}
for program in PAYROLL LARGE; do
  if command -v dot >/dev/null; then
    run_case "$program" picture
  else
    echo "== $program: dot is not installed (Debian package graphviz), the picture is not checked"
  fi
  run_case "$program" list
done
run_case TABS list "--source=$work/TABS.CBL"
run_case NAMES list "" --xref-limits=99999999,99999999
exit $status
