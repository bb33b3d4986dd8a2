#ifndef KELPRAN_PLATFORM_FILE_REPLACEMENT_H_
#define KELPRAN_PLATFORM_FILE_REPLACEMENT_H_

#include <sys/stat.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "platform/file_status.h"
#include "platform/temporary_files.h"

namespace kelpran {

// An output is written under a temporary name beside the file it replaces
// and renamed when the outputs are settled: two runs writing the same file
// leave the whole file of one of them, and a run that fails or stops
// before it settles leaves the files that were there before.

/// An output closed whole, waiting to take the place of `target`.
struct Replacement {
  std::unique_ptr<TemporaryFile> temporary;
  std::string target;
  // The name the output was opened by.
  std::string name;
};

/// The outputs closed whole and not yet settled: one for each file they
/// replace, in the order the first output of each was closed.
class Replacements {
 public:
  bool empty() const { return waiting_.empty(); }
  /// Takes `replacement` in, in place of an earlier one for the same file.
  void Add(Replacement replacement);
  /// The temporary file that holds what was written for `target` and not
  /// yet settled, or null when nothing waits for it.
  const TemporaryFile* WrittenFor(const std::string& target) const;
  /// Drops what waits for `target`: the file stays as it is.
  void Drop(const std::string& target);
  /// Renames every temporary file to its target, in order. Returns the
  /// first failure, with the output's name in `*failed`; the others are
  /// settled all the same.
  FileStatus Settle(std::string* failed);
  /// Drops all that waits: the files stay as they were.
  void Discard() { waiting_.clear(); }

 private:
  std::vector<Replacement> waiting_;
};

/// The file a name leads to when the links it is are followed (a name that
/// is no link leads to itself). The folders on the way are not followed.
std::string LinkTarget(const std::string& name);

/// Creates the temporary file for `target` in the target's folder, named
/// after it and unique to this run, with the permissions of `old` (the
/// file it replaces; null when there is none) or else those a new file
/// gets; `*temporary` receives it. A name too long to take the suffix gets
/// a short one in the same folder. Returns null, with errno set, when no
/// file can be made.
std::FILE* CreateTemporary(const std::string& target, const struct stat* old,
                           std::unique_ptr<TemporaryFile>* temporary);

}  // namespace kelpran

#endif  // KELPRAN_PLATFORM_FILE_REPLACEMENT_H_
