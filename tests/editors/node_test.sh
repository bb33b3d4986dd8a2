#!/usr/bin/env bash
# kelpran --lsp driven by a client on the protocol's own library (npm's
# vscode-languageserver-protocol and vscode-jsonrpc): every check file in
# tests/editors/node/checks, run by node's test runner.
#   node_test.sh KELPRAN SOURCE_DIR
# Exits 77 (skipped) where node or the client's packages (npm ci in
# tests/editors/node) are missing; in CI (CI=true) that fails instead.
set -euo pipefail
kelpran=$(realpath "${KELPRAN_EXECUTABLE:-$1}")
source_dir=$(realpath "$2")
client=$source_dir/tests/editors/node

skip() {
  if [ "${CI:-}" = true ]; then
    echo "failed: $1, which CI must have"
    exit 1
  fi
  echo "skipped: $1"
  exit 77
}
command -v node >/dev/null || skip "node is not installed (Debian package nodejs)"
[ -d "$client/node_modules/vscode-languageserver-protocol" ] ||
  skip "the client's packages are not installed (npm ci in tests/editors/node)"

cd "$client"
KELPRAN=$kelpran exec node --test --test-reporter=spec checks/*.test.mjs
