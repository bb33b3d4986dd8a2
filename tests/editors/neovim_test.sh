#!/usr/bin/env bash
# kelpran --lsp in Neovim 0.7, headless (neovim/diagnostics.lua).
#   neovim_test.sh KELPRAN SOURCE_DIR
# Exits 77 (skipped) where nvim is missing; in CI (CI=true) that fails
# instead.
set -euo pipefail
kelpran=$(realpath "${KELPRAN_EXECUTABLE:-$1}")
source_dir=$(realpath "$2")

if ! command -v nvim >/dev/null; then
  if [ "${CI:-}" = true ]; then
    echo "failed: nvim is not installed (Debian package neovim), which CI must have"
    exit 1
  fi
  echo "skipped: nvim is not installed (Debian package neovim)"
  exit 77
fi
work=$(mktemp -d "${TMPDIR:-/tmp}/kelpran-neovim.XXXXXX")
trap 'rm -rf "$work"' EXIT
cp -r "$source_dir/tests/editors/workspace" "$work/workspace"
# Neovim keeps its state under these; none of the user's is read.
export XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data \
  XDG_STATE_HOME=$work/state XDG_CACHE_HOME=$work/cache
KELPRAN=$kelpran WORKSPACE=$work/workspace timeout 120 \
  nvim --headless -u NONE -i NONE -n \
  -c "luafile $source_dir/tests/editors/neovim/diagnostics.lua"
