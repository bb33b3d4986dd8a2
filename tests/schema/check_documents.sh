#!/usr/bin/env bash
# The check of the cross-reference documents the tests hand in (to the
# folder KELPRAN_XREF_DOCUMENTS names for them):
#   check_documents.sh clear FOLDER        empties the folder before the tests
#   check_documents.sh check SOURCE_DIR FOLDER...
#                                          validates every document there
#                                          against docs/xref-schema.json
# The check fails naming each invalid document, and fails when there is no
# document at all. Where node or the validator's packages (npm ci in
# tests/schema) are missing it is skipped (exit 77), except in CI
# (CI=true), where that is a failure.
set -euo pipefail

if [ "${1:-}" = clear ]; then
  rm -rf "$2"
  mkdir -p "$2"
  exit 0
fi
[ "${1:-}" = check ] || { echo "usage: $0 clear FOLDER | check SOURCE_DIR FOLDER..." >&2; exit 2; }
source_dir=$2
shift 2
checker=$source_dir/tests/schema

missing() {
  if [ "${CI:-}" = true ]; then
    echo "failed: $1; CI must validate the documents"
    exit 1
  fi
  echo "skipped: $1"
  exit 77
}
command -v node >/dev/null || missing "node is not installed (Debian package nodejs)"
[ -d "$checker/node_modules/ajv" ] ||
  missing "the validator's packages are not installed (npm ci in tests/schema)"

status=0
node "$checker/validate_documents.mjs" "$source_dir/docs/xref-schema.json" "$@" ||
  status=$?
for folder in "$@"; do
  if [ "$status" != 0 ] && [ -z "$(ls -A "$folder" 2>/dev/null)" ]; then
    echo "(a run of tests that write no document leaves this check out:" \
      "ctest -R PATTERN -FA XrefDocuments)"
    break
  fi
done
exit "$status"
