#!/usr/bin/env bash
# Builds the release KELPRAN in build/, optimised by a profile of its own
# runs, and any other targets named (all of them when none is).
#
#   ./build.sh [TARGET...]
#
# First a kelpran that records where its time goes is built in
# build-profile/ and run on generated plain and structured programs and on
# the example, with the default parameters, with -o and with DIAG=3; its record then guides
# the optimisation of the program in build/. The record is made again only
# when the recording kelpran has changed since, and build/ is compiled again
# whenever a new record is made. Set KELPRAN_PROFILE=off in the environment
# to build without a profile (any compiler); a profile needs GCC.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
cd "$root"

if [ "${KELPRAN_PROFILE:-}" = "off" ]; then
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DKELPRAN_PROFILE= \
    >/dev/null
  exec ninja -C build "$@"
fi

record=$root/build-profile/record
cmake -S . -B build-profile -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DBUILD_TESTING=OFF -DKELPRAN_PROFILE=generate \
  -DKELPRAN_PROFILE_DIR="$record" >/dev/null
ninja -C build-profile kelpran kelpran_generate

# The stamp is the record's time: build/ depends on it.
stamp=$record/trained.stamp
if [ ! -e "$stamp" ] || [ build-profile/kelpran -nt "$stamp" ]; then
  echo "Recording a profile of kelpran"
  rm -rf "$record"
  mkdir -p "$record"
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
  (
    cd "$work"
    kelpran=$root/build-profile/kelpran
    "$root/build-profile/kelpran_generate" plain 20000 PLAIN.CBL
    "$root/build-profile/kelpran_generate" structured 20000 STRUCT.CBL
    cp "$root/examples/PAYROLL.CBL" .
    # Plain COBOL is read with STR=Y, as a user runs it.
    for run in "PLAIN STR=Y" "STRUCT" "PAYROLL"; do
      read -r -a run <<<"$run"
      "$kelpran" "${run[@]}" >/dev/null 2>&1 || true
      "$kelpran" -o "${run[0]}.COB" "${run[@]}" >/dev/null 2>&1 || true
      "$kelpran" "${run[@]}" DIAG=3 >/dev/null 2>&1 || true
    done
  )
  touch "$stamp"
fi

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DKELPRAN_PROFILE=use -DKELPRAN_PROFILE_DIR="$record" >/dev/null
ninja -C build "$@"
