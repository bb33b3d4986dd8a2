#!/usr/bin/env bash
# Times KELPRAN side by side with the COBOL compiler, with the floor program
# (bench/floor.cpp: the least work a cross-referencer must do) and with the
# least that reading and splitting the text costs, on generated programs of
# 10,000, 100,000 and 1,000,000 lines, and prints the medians, the
# throughput ratios and the targets; then the language server
# (kelpran_lsp_bench).
#
#   bench/run.sh [--reps N] [--sizes "10000 100000"] [--build DIR] [--keep DIR]
#                [--cobc-structured-max LINES]
#
# The targets are checked at 1,000,000 lines (the report page's at 100,000);
# the other sizes are shown for comparison. The time of cobc -fsyntax-only on the translated structured
# program grows with the square of its size (its labels come round again
# every 36 procedures, and cobc's time grows with the square of the number
# of paragraphs of one name): past --cobc-structured-max translated lines
# (150000 unless given) it is not timed, which at 1,000,000 lines would
# take hours.
#
# Needs the bench preset's build (cmake --workflow --preset bench: the
# release program, the generator, the floor program and the in-process
# benchmarks, in build/bench/; --build build/release times the release
# build without the in-process benchmarks), awk, wc and GNU time
# (/usr/bin/time). Without GnuCOBOL's cobc the compiler is not timed and
# its ratios are left out, with a message.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=$root/build/bench
reps=5
sizes="10000 100000 1000000"
keep=""
# The time targets hold for the plain program of this size; the DIAG=3
# target for the one of diag_target_size lines.
target_size=1000000
diag_target_size=100000
# The report page's targets (time and memory) at this size.
html_target_size=100000
cobc_structured_max=150000
while [ $# -gt 0 ]; do
  case "$1" in
    --reps) reps=$2; shift 2 ;;
    --sizes) sizes=$2; shift 2 ;;
    --build) build=$(cd "$2" && pwd); shift 2 ;;
    --keep) keep=$2; shift 2 ;;
    --cobc-structured-max) cobc_structured_max=$2; shift 2 ;;
    -h|--help) sed -n '2,25p' "$0"; exit 0 ;;
    *) echo "bench/run.sh: unknown option $1" >&2; exit 2 ;;
  esac
done

if [ -z "${EPOCHREALTIME:-}" ]; then
  echo "bench/run.sh: needs bash 5 or later (EPOCHREALTIME)" >&2
  exit 1
fi

kelpran=$build/kelpran
generate=$build/kelpran_generate
floor=$build/kelpran_floor
table=$root/share/STRTABLE.TXT
for program in "$kelpran" "$generate" "$floor"; do
  if [ ! -x "$program" ]; then
    echo "bench/run.sh: $program is missing; build first:" >&2
    echo "  cmake --workflow --preset bench" >&2
    exit 1
  fi
done
missing=()
have_cobc=yes
if ! command -v cobc >/dev/null; then
  have_cobc=no
  echo "bench/run.sh: cobc is missing (apt-get install gnucobol3): the compiler" >&2
  echo "  is not timed, and the ratios to it are left out" >&2
fi
command -v awk >/dev/null || missing+=(gawk)
[ -x /usr/bin/time ] || missing+=(time)
if [ "${#missing[@]}" -gt 0 ]; then
  echo "bench/run.sh: missing tools; install them with" >&2
  echo "  apt-get install ${missing[*]}" >&2
  exit 1
fi

if [ -n "$keep" ]; then
  mkdir -p "$keep"
  work=$(cd "$keep" && pwd)
else
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
fi

# Seconds as a decimal from bash's microsecond clock.
now() { echo "${EPOCHREALTIME/,/.}"; }

# The limits that hold every name and reference of the largest program,
# for the runs with the cross-reference document: a document of a listing
# that lacks names says little.
all_names=--xref-limits=99999999,99999999

# The command of a label, into the array `cmd`. Each runs in the size's
# directory; the listing and the -o file are written as in real use, the
# console output goes to /dev/null.
set_command() {
  case "$1" in
    kelpran-plain)        cmd=("$kelpran" BENCHP STR=Y) ;;
    kelpran-plain-diag3)  cmd=("$kelpran" BENCHP STR=Y DIAG=3) ;;
    kelpran-plain-o)      cmd=("$kelpran" --keep-output -o BENCHP.COB BENCHP STR=Y) ;;
    kelpran-plain-json)   cmd=("$kelpran" "$all_names" --xref-json=BENCHP.JSON BENCHP STR=Y) ;;
    kelpran-struct)       cmd=("$kelpran" BENCHS) ;;
    kelpran-struct-diag3) cmd=("$kelpran" BENCHS DIAG=3) ;;
    kelpran-struct-o)     cmd=("$kelpran" --keep-output -o BENCHS.COB BENCHS) ;;
    kelpran-struct-json)  cmd=("$kelpran" "$all_names" --xref-json=BENCHS.JSON BENCHS) ;;
    floor-plain)          cmd=("$floor" "$table" BENCHP.CBL FLOORP.LST) ;;
    floor-struct)         cmd=("$floor" "$table" BENCHS.CBL FLOORS.LST) ;;
    kelpran-start)        cmd=("$kelpran" ONE) ;;
    kelpran-struct-html)  cmd=("$kelpran" --html=REPORT BENCHS) ;;
    kelpran-struct-o-html) cmd=("$kelpran" --keep-output -o BENCHS.COB --html=REPORT-O BENCHS) ;;
    cobc-syntax-plain)    cmd=(cobc -fsyntax-only BENCHP.CBL) ;;
    cobc-E-plain)         cmd=(cobc -E BENCHP.CBL) ;;
    cobc-syntax-struct)   cmd=(cobc -fsyntax-only BENCHS.COB) ;;
    cobc-E-struct)        cmd=(cobc -E BENCHS.COB) ;;
    wc-plain)             cmd=(wc -l BENCHP.CBL) ;;
    awk-plain)            cmd=(awk '{n+=NF} END{print n}' BENCHP.CBL) ;;
    wc-struct)            cmd=(wc -l BENCHS.CBL) ;;
    awk-struct)           cmd=(awk '{n+=NF} END{print n}' BENCHS.CBL) ;;
  esac
}

labels=(kelpran-plain kelpran-plain-diag3 kelpran-plain-o kelpran-plain-json
        floor-plain cobc-syntax-plain cobc-E-plain wc-plain awk-plain
        kelpran-struct kelpran-struct-diag3 kelpran-struct-o kelpran-struct-json
        floor-struct kelpran-struct-html kelpran-struct-o-html
        cobc-syntax-struct cobc-E-struct wc-struct awk-struct
        kelpran-start)
# A one-line program, run this many times in a row per repetition: its
# time per run is the start-up.
start_runs=20

declare -A median rss

# The median of the numbers on standard input.
median_of() { sort -g | awk '{v[NR]=$1} END{ if (NR%2) print v[(NR+1)/2];
                                             else print (v[NR/2]+v[NR/2+1])/2 }'; }

echo "KELPRAN benchmark: $(nproc) CPUs, $(lscpu | sed -n 's/^Model name: *//p' | head -1)"
cobc_version="no cobc"
[ "$have_cobc" = yes ] && cobc_version=$(cobc --version | head -1)
echo "kelpran: $kelpran; $cobc_version; repetitions: $reps (medians)"
echo "The targets are checked on the 1,000,000-line plain program; smaller"
echo "sizes show the same ratios for comparison (start-up weighs more there)."

for size in $sizes; do
  dir=$work/$size
  mkdir -p "$dir"
  "$generate" plain "$size" "$dir/BENCHP.CBL"
  "$generate" structured "$size" "$dir/BENCHS.CBL"
  printf '000100 IDENTIFICATION DIVISION.\n' >"$dir/ONE.CBL"
  cd "$dir"
  # The translated structured program is what cobc gets in place of the
  # source it cannot read. The larger programs overflow the cross-reference,
  # which ends the run with status 1: the translated program is kept anyway.
  "$kelpran" --keep-output -o BENCHS.COB BENCHS >/dev/null 2>&1 || true
  [ -f BENCHS.COB ] || : >BENCHS.COB
  lines_cob=$(wc -l <BENCHS.COB)
  cobc_structured=yes
  [ "$lines_cob" -gt "$cobc_structured_max" ] && cobc_structured=no

  declare -A times=()
  for ((rep = 1; rep <= reps; rep++)); do
    # Interleaved: every tool once per round, so that a slow spell of the
    # machine falls on all of them alike.
    for label in "${labels[@]}"; do
      case "$label" in
        cobc-syntax-struct) [ "$cobc_structured" = yes ] || continue ;;
      esac
      case "$label" in
        cobc-*) [ "$have_cobc" = yes ] || continue ;;
      esac
      set_command "$label"
      runs=1
      [ "$label" = kelpran-start ] && runs=$start_runs
      start=$(now)
      for ((run = 0; run < runs; run++)); do
        "${cmd[@]}" </dev/null >/dev/null 2>&1 || true
      done
      end=$(now)
      times[$label]+="$(awk -v a="$start" -v b="$end" -v n="$runs" 'BEGIN{printf "%.6f", (b-a)/n}') "
    done
  done
  for label in "${labels[@]}"; do
    median[$size,$label]=""
    [ -n "${times[$label]:-}" ] &&
      median[$size,$label]=$(tr ' ' '\n' <<<"${times[$label]}" | grep . | median_of)
  done
  for label in kelpran-plain kelpran-plain-diag3 kelpran-plain-o \
               kelpran-plain-json kelpran-struct kelpran-struct-diag3 \
               kelpran-struct-o kelpran-struct-json kelpran-struct-html \
               kelpran-struct-o-html; do
    set_command "$label"
    /usr/bin/time -f %M -o "$dir/rss" "${cmd[@]}" >/dev/null 2>&1 || true
    rss[$size,$label]=$(tail -1 "$dir/rss")
  done
  lines_plain=$(wc -l <BENCHP.CBL)
  lines_struct=$(wc -l <BENCHS.CBL)
  lines_cob=$(wc -l <BENCHS.COB)
  cd "$root"

  echo
  printf '%s lines (plain %s bytes, structured %s bytes, translated %s lines)\n' \
    "$size" "$(stat -c %s "$dir/BENCHP.CBL")" "$(stat -c %s "$dir/BENCHS.CBL")" \
    "$lines_cob"
  printf '  %-34s %10s %14s %10s\n' "command" "median s" "lines/s" "peak KB"
  for label in "${labels[@]}"; do
    case "$label" in
      *struct*) n=$lines_struct ;;
      *) n=$lines_plain ;;
    esac
    case "$label" in
      kelpran-plain)        text="kelpran STR=Y" ;;
      kelpran-plain-diag3)  text="kelpran STR=Y DIAG=3 >/dev/null" ;;
      kelpran-plain-o)      text="kelpran -o BENCHP.COB STR=Y" ;;
      kelpran-plain-json)   text="kelpran --xref-json STR=Y (1)" ;;
      cobc-syntax-plain)    text="cobc -fsyntax-only" ;;
      cobc-E-plain)         text="cobc -E" ;;
      wc-plain|wc-struct)   text="wc -l" ;;
      awk-plain|awk-struct) text="awk '{n+=NF} END{print n}'" ;;
      kelpran-struct)       text="kelpran" ;;
      kelpran-struct-diag3) text="kelpran DIAG=3 >/dev/null" ;;
      kelpran-struct-o)     text="kelpran -o BENCHS.COB" ;;
      kelpran-struct-json)  text="kelpran --xref-json (1)" ;;
      floor-plain|floor-struct) text="floor program" ;;
      kelpran-start)        text="kelpran, a one-line program" ;;
      kelpran-struct-html)  text="kelpran --html" ;;
      kelpran-struct-o-html) text="kelpran -o BENCHS.COB --html" ;;
      cobc-syntax-struct)   text="cobc -fsyntax-only BENCHS.COB"; n=$lines_cob ;;
      cobc-E-struct)        text="cobc -E BENCHS.COB"; n=$lines_cob ;;
    esac
    [ "$label" = kelpran-struct ] && echo "  structured:"
    [ "$label" = kelpran-plain ] && echo "  plain:"
    [ "$label" = kelpran-start ] && echo "  start-up (time per run of $start_runs in a row):"
    t=${median[$size,$label]}
    if [ -z "$t" ] && [ "$have_cobc" = no ] && [[ "$label" == cobc-* ]]; then
      printf '  %-34s %s\n' "$text" "not timed: no cobc"
      continue
    fi
    if [ -z "$t" ]; then
      printf '  %-34s %s\n' "$text" \
        "not timed: over $cobc_structured_max translated lines (see --help)"
      continue
    fi
    [ "$label" = kelpran-start ] && n=1
    printf '  %-34s %10.4f %14.0f %10s\n' "$text" "$t" \
      "$(awk -v n="$n" -v t="$t" 'BEGIN{print (t > 0 ? n / t : 0)}')" \
      "${rss[$size,$label]:-}"
  done

  ratio() { awk -v a="${median[$size,$1]:-}" -v b="${median[$size,$2]:-}" \
              'BEGIN{ if (a != "" && b > 0) printf "%.4f", a / b; else printf "-" }'; }
  # "(target <= LIMIT: met)" at the size the target is checked at, the
  # limit alone at the others.
  verdict() {
    if [ "$1" = - ]; then
      printf '(target <= %s: not timed)' "$2"
    elif [ "$size" = "$3" ]; then
      awk -v r="$1" -v limit="$2" \
        'BEGIN{printf "(target <= %s: %s)", limit, (r <= limit ? "met" : "MISSED")}'
    else
      printf '(target <= %s at %s lines)' "$2" "$3"
    fi
  }
  r_syntax=$(ratio kelpran-plain cobc-syntax-plain)
  r_e=$(ratio kelpran-plain cobc-E-plain)
  r_awk=$(ratio kelpran-plain awk-plain)
  r_diag=$(ratio kelpran-plain-diag3 cobc-syntax-plain)
  r_json=$(ratio kelpran-plain-json kelpran-plain)
  r_json_s=$(ratio kelpran-struct-json kelpran-struct)
  r_syntax_s=$(ratio kelpran-struct cobc-syntax-struct)
  r_e_s=$(ratio kelpran-struct cobc-E-struct)
  r_awk_s=$(ratio kelpran-struct awk-struct)
  r_floor=$(ratio kelpran-plain floor-plain)
  r_floor_s=$(ratio kelpran-struct floor-struct)
  r_struct=$(ratio kelpran-struct kelpran-plain)
  r_o=$(ratio kelpran-plain-o kelpran-plain)
  r_o_s=$(ratio kelpran-struct-o kelpran-struct)
  # Lines per second against the compiler's lines per second: the plain
  # program is what both read; the structured one the compiler gets
  # translated, which has more lines.
  r_line=$(ratio cobc-syntax-plain kelpran-plain)
  r_line_s=$(awk -v k="${median[$size,kelpran-struct]:-}" \
      -v c="${median[$size,cobc-syntax-struct]:-}" -v nk="$lines_struct" \
      -v nc="$lines_cob" 'BEGIN{ if (k > 0 && c > 0) printf "%.4f", (nk / k) / (nc / c);
                                  else printf "-" }')
  # "(target >= LIMIT: met)", for the ratios that must be large.
  at_least() {
    if [ "$1" = - ]; then
      printf '(target >= %s: not timed)' "$2"
    elif [ "$size" = "$3" ]; then
      awk -v r="$1" -v limit="$2" \
        'BEGIN{printf "(target >= %s: %s)", limit, (r >= limit ? "met" : "MISSED")}'
    else
      printf '(target >= %s at %s lines)' "$2" "$3"
    fi
  }
  peak=0
  for label in kelpran-plain kelpran-plain-diag3 kelpran-plain-o \
               kelpran-struct kelpran-struct-diag3 kelpran-struct-o; do
    [ "${rss[$size,$label]:-0}" -gt "$peak" ] && peak=${rss[$size,$label]}
  done
  echo "  ratios (time):"
  printf '    plain       kelpran/floor program            %8s  %s\n' \
    "$r_floor" "$(verdict "$r_floor" 1.2 "$target_size")"
  printf '    structured  kelpran/floor program            %8s\n' "$r_floor_s"
  printf '    structured  kelpran/kelpran plain            %8s  %s\n' \
    "$r_struct" "$(verdict "$r_struct" 1.6 "$target_size")"
  printf '    plain       kelpran -o/kelpran               %8s  %s\n' \
    "$r_o" "$(verdict "$r_o" 1.3 "$target_size")"
  printf '    structured  kelpran -o/kelpran               %8s  %s\n' \
    "$r_o_s" "$(verdict "$r_o_s" 1.3 "$target_size")"
  printf '    plain       per line, times cobc-fsyntax-only %7s  %s\n' \
    "$r_line" "$(at_least "$r_line" 45 "$target_size")"
  printf '    structured  per line, times cobc-fsyntax-only %7s\n' "$r_line_s"
  printf '    plain       kelpran/cobc-fsyntax-only        %8s  %s\n' \
    "$r_syntax" "$(verdict "$r_syntax" 0.0333 "$target_size")"
  printf '    plain       kelpran/cobc-E                   %8s  %s\n' \
    "$r_e" "$(verdict "$r_e" 0.1 "$target_size")"
  printf '    plain       kelpran/awk                      %8s  %s\n' \
    "$r_awk" "$(verdict "$r_awk" 3 "$target_size")"
  printf '    plain       kelpran DIAG=3/cobc-fsyntax-only %8s  %s\n' \
    "$r_diag" "$(verdict "$r_diag" 0.2 "$diag_target_size")"
  printf '    plain       kelpran --xref-json (1)/kelpran  %8s  %s\n' \
    "$r_json" "$(verdict "$r_json" 2 "$target_size")"
  printf '    structured  kelpran/cobc-fsyntax-only %8s  kelpran/cobc-E %s  kelpran/awk %s\n' \
    "$r_syntax_s" "$r_e_s" "$r_awk_s"
  printf '    structured  kelpran --xref-json (1)/kelpran  %8s\n' "$r_json_s"
  r_html=$(ratio kelpran-struct-html kelpran-struct)
  r_html_o=$(ratio kelpran-struct-o-html kelpran-struct-o)
  printf '    structured  kelpran --html/kelpran           %8s  %s\n' \
    "$r_html" "$(verdict "$r_html" 3 "$html_target_size")"
  printf '    structured  kelpran -o --html/kelpran -o     %8s  %s\n' \
    "$r_html_o" "$(verdict "$r_html_o" 3 "$html_target_size")"
  echo "  (1) with $all_names, so that the listing and the document hold every name"
  printf '  kelpran peak resident memory at the default limits: %s KB  (target < 8192 KB: %s)\n' \
    "$peak" "$(awk -v p="$peak" 'BEGIN{print (p < 8192 ? "met" : "MISSED")}')"
  html_peak=${rss[$size,kelpran-struct-o-html]:-0}
  printf '  kelpran -o --html peak resident memory: %s KB  %s\n' "$html_peak" \
    "$(if [ "$size" = "$html_target_size" ]; then
         awk -v p="$html_peak" 'BEGIN{printf "(target < 65536 KB: %s)", (p < 65536 ? "met" : "MISSED")}'
       else
         printf '(target < 65536 KB at %s lines)' "$html_target_size"
       fi)"
done

# The language server through its standard input: a change of the
# 10,000-line structured program to its published diagnostics, beside a
# command-line run, and the server's memory over 1,000 edits.
lsp_bench=$build/kelpran_lsp_bench
echo
if [ -x "$lsp_bench" ]; then
  "$lsp_bench" "$kelpran" --lines 10000 --changes $((reps * 10 + 10)) --edits 1000
else
  echo "Language server benchmark: $lsp_bench is not built"
fi

micro=$build/kelpran_bench
echo
if [ -x "$micro" ]; then
  echo "In-process benchmarks ($micro):"
  "$micro" --benchmark_min_time=0.2
else
  echo "In-process benchmarks: not built. With libbenchmark-dev installed"
  echo "(apt-get install libbenchmark-dev):"
  echo "  cmake --workflow --preset bench"
fi
