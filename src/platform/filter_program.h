#ifndef KELPRAN_PLATFORM_FILTER_PROGRAM_H_
#define KELPRAN_PLATFORM_FILTER_PROGRAM_H_

#include <string>
#include <string_view>
#include <vector>

namespace kelpran {

/// What became of a run of another program.
struct FilterResult {
  enum class Outcome {
    kDone,      // it ran and exited with status 0
    kNotFound,  // no such program on PATH
    kFailed,    // it could not be started, or exited otherwise than 0
    kTimedOut,  // it did not finish in time and was stopped
  };
  Outcome outcome = Outcome::kNotFound;
  /// Its standard output and standard error, as far as it got.
  std::string output;
  std::string error;
};

/// Runs other programs as filters: input on their standard input, output
/// from their standard output.
class FilterRunner {
 public:
  virtual ~FilterRunner() = default;
  /// The full name of the program `name` as found on PATH; empty when it
  /// is not there.
  virtual std::string Find(std::string_view name) = 0;
  /// Runs the program `program` (a full name) with `arguments` after its
  /// name, hands it `input` and collects what it writes, for at most
  /// `seconds`.
  virtual FilterResult Run(const std::string& program,
                           const std::vector<std::string>& arguments,
                           std::string_view input, int seconds) = 0;
};

/// This machine's programs. A program is started directly from its
/// argument vector, never through a shell, so no text of the input can
/// become a command; it inherits the environment and nothing else that is
/// open. It runs in a process group of its own: when it has not ended in
/// its time it is killed (SIGKILL, which it cannot ignore) with every
/// process it started, and no process of the group outlives the run.
class SystemFilterRunner : public FilterRunner {
 public:
  std::string Find(std::string_view name) override;
  FilterResult Run(const std::string& program,
                   const std::vector<std::string>& arguments,
                   std::string_view input, int seconds) override;
};

/// The full name of `name` in the folders of `path` (a PATH value, folders
/// parted by colons, an empty one meaning the current folder): the first
/// that names an executable regular file. Empty when none does.
std::string FindOnPath(std::string_view name, std::string_view path);

}  // namespace kelpran

#endif  // KELPRAN_PLATFORM_FILTER_PROGRAM_H_
