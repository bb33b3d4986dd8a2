#!/usr/bin/env bash
# The floor program on a small program: the words it records, their lines and
# the order of the listing, within the limits and beyond them.
#
#   floor_test.sh KELPRAN_FLOOR
set -euo pipefail
floor=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

printf '%s\n' \
  ' MOVE                          V' \
  ' TO                            R' >TABLE.TXT
printf '%s\n' \
  '000100 IDENTIFICATION DIVISION.' \
  '000200* A COMMENT WITH NAME-X' \
  "000300     MOVE A-ONE TO B-TWO.                                         IDENTAREA" \
  "000400     MOVE 'LIT A-ONE' TO A-ONE, B-TWO" >PROG.CBL

failed=0
expect() {  # expect NAME EXPECTED ACTUAL
  if [ "$2" != "$3" ]; then
    echo "$1 differs:"; diff <(printf '%s\n' "$2") <(printf '%s\n' "$3") || true
    failed=1
  fi
}

# Every word but the keywords, the comment line, the literal and what lies
# past column 72; full stops and commas are no part of a word.
counts=$("$floor" TABLE.TXT PROG.CBL FULL.LST)
expect counts "4 lines, 10 words, 4 names, 6 references" "$counts"
expect listing "$(printf '%-30s%10s%6s%6s\n' A-ONE '' 3 4 B-TWO '' 3 4 \
                          DIVISION '' 1 '' IDENTIFICATION '' 1 '' |
                  sed 's/ *$//')" "$(sed 's/ *$//' FULL.LST)"

# Past the limits nothing more is recorded: two names, and no reference of
# a name met once the references are used up.
"$floor" TABLE.TXT PROG.CBL SMALL.LST --xref-limits=2,1 >/dev/null
expect "listing at the limits" "$(printf '%-30s%10s\n%-30s%10s%6s\n' \
                                    DIVISION '' IDENTIFICATION '' 1 |
                                  sed 's/ *$//')" "$(sed 's/ *$//' SMALL.LST)"

# A missing source is an error.
if "$floor" TABLE.TXT MISSING.CBL X.LST 2>/dev/null; then
  echo "a missing source gave no error"; failed=1
fi
exit $failed
