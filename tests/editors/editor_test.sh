#!/usr/bin/env bash
# kelpran --lsp driven by a real client, headless, on a copy of
# tests/editors/workspace:
#   node    a client on the protocol's own library (npm's
#           vscode-languageserver-protocol and vscode-jsonrpc): every check
#           file in node/checks, run by node's test runner
#   neovim  Neovim 0.7 (neovim/diagnostics.lua)
#   emacs   Emacs with eglot (emacs/diagnostics.el)
#
#   editor_test.sh CLIENT KELPRAN SOURCE_DIR
#
# KELPRAN_EXECUTABLE, when set, names the kelpran to run instead. Exits 77
# (skipped) where the client is missing; in CI (CI=true) that fails instead.
set -euo pipefail
client=$1
kelpran=$(realpath "${KELPRAN_EXECUTABLE:-$2}")
source_dir=$(realpath "$3")
editors=$source_dir/tests/editors

skip() {
  if [ "${CI:-}" = true ]; then
    echo "failed: $1, which CI must have"
    exit 1
  fi
  echo "skipped: $1"
  exit 77
}

work=$(mktemp -d "${TMPDIR:-/tmp}/kelpran-editor.XXXXXX")
trap 'rm -rf "$work"' EXIT
cp -r "$editors/workspace" "$work/workspace"
# The editors keep their state under these; none of the user's is read.
export HOME=$work/home XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data \
  XDG_STATE_HOME=$work/state XDG_CACHE_HOME=$work/cache
mkdir -p "$HOME"

case "$client" in
  node)
    command -v node >/dev/null || skip "node is not installed (Debian package nodejs)"
    [ -d "$editors/node/node_modules/vscode-languageserver-protocol" ] ||
      skip "the client's packages are not installed (npm ci in tests/editors/node)"
    cd "$editors/node"
    KELPRAN=$kelpran exec node --test --test-reporter=tap checks/*.test.mjs
    ;;
  neovim)
    command -v nvim >/dev/null || skip "nvim is not installed (Debian package neovim)"
    KELPRAN=$kelpran WORKSPACE=$work/workspace timeout 120 \
      nvim --headless -u NONE -i NONE -n \
      -c "luafile $editors/neovim/diagnostics.lua"
    ;;
  emacs)
    command -v emacs >/dev/null || skip "emacs is not installed (Debian package emacs-nox)"
    ls -d /usr/share/emacs/site-lisp/elpa/eglot-* >/dev/null 2>&1 ||
      skip "eglot is not installed (Debian package elpa-eglot)"
    KELPRAN=$kelpran WORKSPACE=$work/workspace timeout 120 \
      emacs --batch -Q -l "$editors/emacs/diagnostics.el"
    ;;
  *)
    echo "editor_test.sh: no client '$client' (node, neovim or emacs)" >&2
    exit 2
    ;;
esac
