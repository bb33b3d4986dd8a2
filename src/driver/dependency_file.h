#ifndef KELPRAN_DRIVER_DEPENDENCY_FILE_H_
#define KELPRAN_DRIVER_DEPENDENCY_FILE_H_

#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "platform/observed_files.h"

namespace kelpran {

/// The files a run opened for reading, each once, in the order of their
/// first opening. A file that was not there is kept too: a macro file that
/// appears later changes the translation.
class DependencyRecorder : public InputListener {
 public:
  void InputOpened(const std::string& name, FileStatus status) override;

  const std::vector<std::string>& files() const { return files_; }

 private:
  std::vector<std::string> files_;
  std::unordered_set<std::string> seen_;
};

/// `path` as make reads it in a rule: a space or `#` behind a backslash,
/// a `$` doubled.
std::string MakeEscaped(std::string_view path);

/// A make rule in the form compilers write for -MD -MF: the targets, a
/// colon and the prerequisites, one to a continued line, then a rule of its
/// own without a recipe for every prerequisite after the first, so that
/// make neither stops at one that is missing nor at one that was removed.
std::string DependencyRule(const std::vector<std::string>& targets,
                           const std::vector<std::string>& prerequisites);

}  // namespace kelpran

#endif  // KELPRAN_DRIVER_DEPENDENCY_FILE_H_
