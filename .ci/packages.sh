# The Debian packages the builds and the tests need, named once for
# ./run_tests.sh and for .ci/run. Sourced, not run.

# What ./run_tests.sh needs: the build, GoogleTest, and the JSON library
# the tests read the cross-reference documents with.
test_packages=(cmake ninja-build g++ libgtest-dev nlohmann-json3-dev)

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
