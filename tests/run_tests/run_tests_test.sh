#!/usr/bin/env bash
# ./run_tests.sh on a machine that lacks a package it needs, with dpkg, id,
# apt-get and cmake stood in for by scripts that record their calls: as
# another user it stops before building and names the apt-get line; as root
# it installs the package and then builds. ./run_example.sh needs the same
# library for the program itself, and stops or installs the same way.
#   run_tests_test.sh SOURCE_DIR
set -euo pipefail
source=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/bin"
# The scripts run from a copy of their own, so nothing they go on to run can
# write into the source tree.
mkdir -p "$work/tree/.ci"
cp "$source/run_tests.sh" "$source/run_example.sh" "$work/tree/"
cp "$source/.ci/packages.sh" "$work/tree/.ci/"
fail() { echo "$*"; exit 1; }

# dpkg knows every package but the JSON library's.
cat >"$work/bin/dpkg" <<'SCRIPT'
#!/bin/sh
[ "$2" != nlohmann-json3-dev ]
SCRIPT
# id -u answers what FAKE_UID says.
cat >"$work/bin/id" <<'SCRIPT'
#!/bin/sh
echo "$FAKE_UID"
SCRIPT
for tool in apt-get cmake; do
  cat >"$work/bin/$tool" <<SCRIPT
#!/bin/sh
echo "$tool \$*" >>"$work/calls"
SCRIPT
done
chmod +x "$work/bin/"*

run() {
  : >"$work/calls"
  set +e
  FAKE_UID=$1 PATH="$work/bin:$PATH" bash "$work/tree/${2:-run_tests.sh}" \
    >"$work/out" 2>"$work/err"
  status=$?
  set -e
}

run 1000
[ "$status" -eq 1 ] || fail "as another user: exit status $status, not 1"
expected_message='run_tests.sh: missing packages: nlohmann-json3-dev
install them, then run this again:
  sudo apt-get install -y nlohmann-json3-dev'
[ "$(cat "$work/err")" = "$expected_message" ] ||
  fail "as another user, standard error was: $(cat "$work/err")"
[ ! -s "$work/calls" ] || fail "as another user it ran: $(cat "$work/calls")"

run 0
[ "$status" -eq 0 ] || fail "as root: exit status $status, not 0"
expected='apt-get update
apt-get install -y nlohmann-json3-dev
cmake --workflow --preset dev'
[ "$(cat "$work/calls")" = "$expected" ] ||
  fail "as root it ran: $(cat "$work/calls")"

run 1000 run_example.sh
[ "$status" -eq 1 ] || fail "run_example.sh as another user: exit $status"
[ "$(cat "$work/err")" = "${expected_message//run_tests.sh/run_example.sh}" ] ||
  fail "run_example.sh as another user, standard error was: $(cat "$work/err")"
[ ! -s "$work/calls" ] ||
  fail "run_example.sh as another user ran: $(cat "$work/calls")"

# As root it installs the library before it configures the release build
# (the stand-in cmake builds nothing and the copy has no example, so the run
# itself then fails).
run 0 run_example.sh
expected='apt-get update
apt-get install -y nlohmann-json3-dev
cmake --preset release
cmake --build --preset release --target kelpran'
[ "$(cat "$work/calls")" = "$expected" ] ||
  fail "run_example.sh as root ran: $(cat "$work/calls")"
echo "run_tests.sh and run_example.sh install or name what is missing"
