#!/usr/bin/env bash
# Builds one fuzz target with clang's libFuzzer (the fuzz preset, in
# build/fuzz/) and runs it.
#   fuzz/run.sh TARGET SECONDS     TARGET: source, table, macro, command_line, lsp
# The corpus grows in build/fuzz/corpus/TARGET, seeded from fuzz/seeds/TARGET
# and the project's own test sources. Exits non-zero on any finding.
set -euo pipefail
cd "$(dirname "$0")/.."
target=${1:?target: source, table, macro, command_line or lsp}
seconds=${2:-60}
build=build/fuzz
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz --target "fuzz_$target" >/dev/null
corpus=$build/corpus/$target
mkdir -p "$corpus"
seeds=()
[ -d "fuzz/seeds/$target" ] && seeds+=("fuzz/seeds/$target")
if [ "$target" = source ] || [ "$target" = macro ]; then
  mkdir -p "$build/seeds-sources"
  find tests examples -type f \( -name '*.CBL' -o -name '*.DEF' -o -name '*.cbl' \) \
    -exec cp {} "$build/seeds-sources/" \; 2>/dev/null || true
  seeds+=("$build/seeds-sources")
fi
if [ "$target" = table ]; then
  mkdir -p "$build/seeds-tables"
  cp share/STRTABLE.TXT "$build/seeds-tables/"
  seeds+=("$build/seeds-tables")
fi
export ASAN_OPTIONS=detect_leaks=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
"./$build/fuzz_$target" -max_total_time="$seconds" -timeout=5 -rss_limit_mb=2048 \
  -max_len=65536 -print_final_stats=1 -artifact_prefix="$build/$target-" \
  "$corpus" "${seeds[@]}"
