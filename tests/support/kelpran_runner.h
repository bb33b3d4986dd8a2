#ifndef KELPRAN_TESTS_SUPPORT_KELPRAN_RUNNER_H_
#define KELPRAN_TESTS_SUPPORT_KELPRAN_RUNNER_H_

// The one way the tests run the real kelpran: in a folder of its own, with
// the arguments a shell would split, a console input and a fixed date, and
// what it showed kept beside the folder.

#include <sys/wait.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <regex>
#include <string>

#include "support/disk_files.h"
#include "support/xref_documents.h"

namespace kelpran::testing_support {

/// One run of kelpran.
struct KelpranCall {
  /// The arguments, as a shell splits them.
  std::string args;
  /// What the console gives; a run without input reads end of input.
  std::string console_input;
  /// A run that has not ended by then is stopped and counts as hung.
  int timeout_seconds = 60;
  /// Where standard output goes instead of the file kept for `out`, as a
  /// shell redirection (">/dev/full", ">&-"); `out` is then empty.
  std::string standard_output;
  /// Variables set for the run after the fixed date, as shell assignments
  /// ("SOURCE_DATE_EPOCH=x PATH=/bin"); a later one wins.
  std::string environment;
};

/// What a run left besides its files.
struct KelpranOutcome {
  /// The exit status; -1 when the run did not exit.
  int status = -1;
  std::string out;
  std::string err;
  double seconds = 0;
};

/// The date every run sees, so that dated output is the same on every day.
inline constexpr const char* kFixedDate = "1766361600";

/// Runs kelpran in `work` (which must exist). The console input and the
/// standard output and error files stand beside `work`, not in it, so that
/// the folder holds exactly the files of the run; they are removed again.
/// The cross-reference document the run writes is handed in for the check
/// against the schema.
inline KelpranOutcome RunKelpran(const std::filesystem::path& work,
                                 const KelpranCall& call) {
  namespace fs = std::filesystem;
  const fs::path base = work.parent_path() / work.filename();
  const fs::path in = base.string() + ".in";
  const fs::path out = base.string() + ".out";
  const fs::path err = base.string() + ".err";
  disk_files::WriteFile(in, call.console_input);
  const std::string command =
      "cd '" + work.string() + "' && SOURCE_DATE_EPOCH=" + kFixedDate + " " +
      call.environment + " timeout " + std::to_string(call.timeout_seconds) +
      " '" + disk_files::KelpranExecutable() + "' " + call.args + " < '" +
      in.string() + "' " +
      (call.standard_output.empty() ? "> '" + out.string() + "'"
                                    : call.standard_output) +
      " 2> '" + err.string() + "'";
  const XrefDocumentWatch document(work, call.args);
  const auto start = std::chrono::steady_clock::now();
  const int raw = std::system(command.c_str());
  KelpranOutcome outcome;
  outcome.seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start)
          .count();
  outcome.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  outcome.out = disk_files::ReadFile(out);
  outcome.err = disk_files::ReadFile(err);
  fs::remove(in);
  fs::remove(out);
  fs::remove(err);
  document.HandIn();
  return outcome;
}

/// Runs kelpran in `work` with `args` and no console input.
inline KelpranOutcome RunKelpran(const std::filesystem::path& work,
                                 const std::string& args) {
  KelpranCall call;
  call.args = args;
  return RunKelpran(work, call);
}

/// `text` with the figures of the two statistics lines that change from
/// run to run, the elapsed time and the lines per second, masked; nothing
/// else changes.
inline std::string MaskTimings(const std::string& text) {
  static const std::regex elapsed("Elapsed time: [ 0-9]{4}\\.[0-9]{2} seconds");
  static const std::regex rate("(^|\\n)[ 0-9]+\\.00  lines per second");
  const std::string masked =
      std::regex_replace(text, elapsed, "Elapsed time: ####.## seconds");
  return std::regex_replace(masked, rate, "$1####.00  lines per second");
}

}  // namespace kelpran::testing_support

#endif  // KELPRAN_TESTS_SUPPORT_KELPRAN_RUNNER_H_
