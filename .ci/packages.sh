# The Debian packages the builds and the tests need, named once for
# ./run_tests.sh and for .ci/run. Sourced, not run.

# What ./run_example.sh needs: the build and the JSON library the language
# server reads and writes its messages with (header-only).
program_packages=(cmake ninja-build g++ nlohmann-json3-dev)

# What ./run_tests.sh needs besides: GoogleTest.
test_packages=("${program_packages[@]}" libgtest-dev)

# What CI needs besides: the benchmarks, GnuCOBOL for the compile-and-run
# tests, clang with its runtime for the fuzz targets, GNU time, and the
# editors that drive the language server headless (Neovim, Emacs with
# eglot).
ci_packages=(libbenchmark-dev gnucobol3 clang-14 libclang-rt-14-dev time
             neovim emacs-nox elpa-eglot)

# Prints those of the named packages that are not installed, one a line.
# Without dpkg (not a Debian machine) nothing can be told: none is printed.
missing_packages() {
  command -v dpkg >/dev/null 2>&1 || return 0
  local package
  for package in "$@"; do
    dpkg -s "$package" >/dev/null 2>&1 || echo "$package"
  done
}

# Installs the named packages; needs root.
install_packages() {
  [ "$#" -gt 0 ] || return 0
  export DEBIAN_FRONTEND=noninteractive
  apt-get update
  apt-get install -y "$@"
}

# Makes sure the named packages are there before SCRIPT builds: installs the
# missing ones when it runs as root; otherwise names them and the command
# that installs them, and ends the script with status 1.
require_packages() {
  local script=$1
  shift
  local missing
  mapfile -t missing < <(missing_packages "$@")
  [ "${#missing[@]}" -gt 0 ] || return 0
  if [ "$(id -u)" -eq 0 ]; then
    install_packages "${missing[@]}"
  else
    echo "$script: missing packages: ${missing[*]}" >&2
    echo "install them, then run this again:" >&2
    echo "  sudo apt-get install -y ${missing[*]}" >&2
    exit 1
  fi
}
