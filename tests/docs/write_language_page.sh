#!/usr/bin/env bash
# Writes docs/language.md from real runs: builds kelpran and the page writer
# in the build folder (the dev preset's unless one is named) and runs the
# writer, which puts the translation, displays and diagnostics of every
# example into the page. The language page test then checks the page.
#
#   tests/docs/write_language_page.sh [BUILD-FOLDER]
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-$root/build/dev}
cmake --build "$build" --target kelpran kelpran_write_language_page
"$build/kelpran_write_language_page" "$root/docs/language.md"
