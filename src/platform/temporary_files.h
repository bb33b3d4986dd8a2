#ifndef KELPRAN_PLATFORM_TEMPORARY_FILES_H_
#define KELPRAN_PLATFORM_TEMPORARY_FILES_H_

#include <cstddef>
#include <string>

namespace kelpran {

/// A file the run writes under a temporary name before it takes its own.
/// It is removed when it is destroyed, unless it has taken its own name by
/// then. While it exists it is known to the signal handlers, so that a run
/// ended by a signal removes it before it dies.
class TemporaryFile {
 public:
  /// The most temporary files known at once; a run has one an output.
  static constexpr std::size_t kSlots = 32;
  /// The longest name kept for the handlers; a longer one is written all
  /// the same, but left behind by a signal.
  static constexpr std::size_t kLongestName = 4095;

  explicit TemporaryFile(std::string name);
  ~TemporaryFile();
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;

  const std::string& name() const { return name_; }
  /// Renames the file `target`; returns 0, or the system's error number
  /// (the file is still there then).
  int MoveTo(const std::string& target);

 private:
  void Forget();

  std::string name_;
  bool moved_ = false;
  // The slot it holds, or kSlots when it holds none.
  std::size_t slot_;
};

/// Makes SIGINT, SIGTERM, SIGHUP and SIGPIPE remove every temporary file
/// known at that moment and then end the process as the signal would have
/// ended it (its status is the signal's). A signal the process was started
/// with ignored stays ignored, as it is under nohup.
void RemoveTemporariesOnSignals();

/// How many temporary files are known now.
std::size_t KnownTemporaryCount();

}  // namespace kelpran

#endif  // KELPRAN_PLATFORM_TEMPORARY_FILES_H_
