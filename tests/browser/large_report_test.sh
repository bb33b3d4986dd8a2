#!/usr/bin/env bash
# The --html report of a 1,000,000-line structured program, with its
# translation, opened in headless Chromium: its first view must show, and
# a line far down must be reached by its anchor. It takes a minute or so,
# so it is run by .ci/run, not by ctest.
#   large_report_test.sh KELPRAN KELPRAN_GENERATE [LINES]
# Exits 77 (skipped) where chromium, node or the checker's packages
# (npm ci in tests/browser) are missing.
set -euo pipefail
kelpran=$(realpath "$1")
generate=$(realpath "$2")
lines=${3:-1000000}
checker=$(cd "$(dirname "$0")" && pwd)

skip() {
  echo "skipped: $1"
  exit 77
}
command -v chromium >/dev/null || skip "chromium is not installed (Debian package chromium)"
command -v node >/dev/null || skip "node is not installed (Debian package nodejs)"
[ -d "$checker/node_modules/puppeteer-core" ] ||
  skip "the checker's packages are not installed (npm ci in tests/browser)"

work=$(mktemp -d "${TMPDIR:-/tmp}/kelpran-large-report.XXXXXX")
trap 'rm -rf "$work"' EXIT
"$generate" structured "$lines" "$work/BIG.CBL" >/dev/null
# The default limits leave names out of the listing, which fails the run;
# the report is written all the same.
(cd "$work" && "$kelpran" -q --keep-output -o BIG.COB --html=report BIG \
   >/dev/null 2>&1) || true
[ -f "$work/report/index.html" ] || { echo "no report written"; exit 1; }
echo "report: $(du -sh "$work/report" | cut -f1), index.html $(du -h "$work/report/index.html" | cut -f1)"
node "$checker/check_first_view.mjs" "$work/report" "$work/BIG.CBL"
