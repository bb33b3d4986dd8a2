#!/usr/bin/env bash
# The check of the cross-reference documents against the schema, checked:
# documents of real runs pass it; a folder without a document fails it; and
# each broken document fails it, named with the member that is wrong.
#   schema_check_test.sh KELPRAN SOURCE_DIR
# Skipped (exit 77) where node or the validator's packages are missing,
# except in CI (CI=true), as the check itself is.
set -euo pipefail
kelpran=$(realpath "$1")
source_dir=$(realpath "$2")
check=$source_dir/tests/schema/check_documents.sh

work=$(mktemp -d "${TMPDIR:-/tmp}/kelpran-schema.XXXXXX")
trap 'rm -rf "$work"' EXIT
status=0
fail() {
  echo "FAILED: $1"
  status=1
}

# Runs the check on the folders named; its output goes to $work/said.
run_check() {
  local code=0
  bash "$check" check "$source_dir" "$@" >"$work/said" 2>&1 || code=$?
  if [ "$code" = 77 ]; then
    cat "$work/said"
    exit 77
  fi
  return "$code"
}

# Real documents: the example with -o, and a program with a macro call,
# sections, a THRU range and a diagnostic, without -o.
mkdir -p "$work/run" "$work/good"
cp "$source_dir/examples/PAYROLL.CBL" "$work/run/"
cat >"$work/run/SHOW.DEF" <<'COBOL'
       MACRO FIELD
       MACBEGIN
           DISPLAY 'SHOWN: ' &FIELD
       MACEND
COBOL
cat >"$work/run/MAC.CBL" <<'COBOL'
       IDENTIFICATION DIVISION.
       PROGRAM-ID. MAC.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01  N PIC 99.
       PROCEDURE DIVISION.
       S-ONE SECTION.
       MAIN-PARA.
           PERFORM P-A THRU P-B OF S-ONE
           !SHOW N
           GO TO P-A P-B DEPENDING ON N
           STOP RUN.
       P-A.
           DISPLAY 'A'.
       P-B.
           DISPLAY 'B'.
           WHILE N < 3
             ADD 1 TO N
           FI
COBOL
(cd "$work/run" && "$kelpran" -q -o PAYROLL.COB --xref-json=../good/PAYROLL.json PAYROLL) ||
  fail "kelpran did not translate the example"
(cd "$work/run" && "$kelpran" -q --xref-json=../good/MAC.json MAC >/dev/null 2>&1) || true
[ -f "$work/good/MAC.json" ] || fail "kelpran wrote no document of MAC"

if run_check "$work/good"; then
  grep -qx "2 of 2 documents valid" "$work/said" || fail "the count of valid documents: $(cat "$work/said")"
else
  fail "the documents of real runs are invalid: $(cat "$work/said")"
fi

# No document at all is no pass: an empty folder, and one that is not there.
mkdir -p "$work/empty"
for folder in "$work/empty" "$work/not-there"; do
  if run_check "$folder"; then
    fail "the check passed on $folder, which holds no document"
  fi
  grep -q "^no document in $folder" "$work/said" || fail "no document in $folder: $(cat "$work/said")"
done

# Broken documents, each made from the example's by one change: its name,
# the change (JavaScript on the document d) and the place the check names.
cases=(
  "schema-3|d.schema = 3|/schema"
  "extra-member|d.program.compiler = 'cobc'|/program"
  "missing-member|delete d.diagnostics|/"
  "unknown-class|d.names[0].class = 'thing'|/names/0/class"
  "unknown-kind|d.names[0].occurrences[0][2] = 'read'|/names/0/occurrences/0/2"
  "short-occurrence|d.names[0].occurrences[0].length = 6|/names/0/occurrences/0"
  "line-as-text|d.names[0].occurrences[0][0] = '35'|/names/0/occurrences/0/0"
  "unknown-severity|d.diagnostics.push({severity: 'fatal', code: null, line: 1, text: 'x'})|/diagnostics/0/severity"
  "thru-unresolved|d.paragraphs[1].edges[0].thru = 'SUM-PAY'|/paragraphs/1/edges/0"
  "negative-index|d.paragraphs[0].edges[0].to = -1|/paragraphs/0/edges/0/to"
  "unknown-usage|d.data[0].usage = 'COMPUTATIONAL'|/data/0/usage"
)
for entry in "${cases[@]}"; do
  IFS='|' read -r name change place <<<"$entry"
  mkdir -p "$work/broken-$name"
  node -e '
    const fs = require("fs");
    const d = JSON.parse(fs.readFileSync(process.argv[1], "utf8"));
    '"$change"';
    fs.writeFileSync(process.argv[2], JSON.stringify(d));
  ' "$work/good/PAYROLL.json" "$work/broken-$name/$name.json"
  if run_check "$work/broken-$name"; then
    fail "$name: the check passed a broken document"
    continue
  fi
  grep -q "^$work/broken-$name/$name.json: invalid$" "$work/said" ||
    fail "$name: the document is not named: $(cat "$work/said")"
  grep -q "^  $place: " "$work/said" ||
    fail "$name: $place is not named: $(cat "$work/said")"
done

# A document that is not JSON, beside a good one: the bad one alone is named.
mkdir -p "$work/mixed"
cp "$work/good/PAYROLL.json" "$work/mixed/good.json"
head -c 200 "$work/good/PAYROLL.json" >"$work/mixed/cut.json"
if run_check "$work/mixed"; then
  fail "the check passed a document cut short"
fi
grep -q "^$work/mixed/cut.json: invalid$" "$work/said" || fail "cut.json is not named: $(cat "$work/said")"
grep -q "good.json" "$work/said" && fail "good.json is named: $(cat "$work/said")"
grep -qx "1 of 2 documents valid" "$work/said" || fail "the count: $(cat "$work/said")"

[ "$status" = 0 ] && echo "the check passes real documents and fails broken ones"
exit "$status"
