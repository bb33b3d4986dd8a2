#ifndef KELPRAN_DRIVER_DEPENDENCY_FILE_H_
#define KELPRAN_DRIVER_DEPENDENCY_FILE_H_

#include <optional>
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

/// Where a name stands in a make rule: make reads `%`, `|` and tabs
/// differently before the colon and after it.
enum class MakeRole { kTarget, kPrerequisite };

/// Why make cannot read `path` as that file's name in `role`, or an empty
/// text when it can.
std::string_view MakeUnreadable(std::string_view path, MakeRole role);

/// `path` as make reads it back in `role`; for a name MakeUnreadable
/// accepts.
std::string MakeEscaped(std::string_view path, MakeRole role);

/// A make rule in the form compilers write for -MD -MF: the targets, a
/// colon and the prerequisites, one to a continued line, then a rule of its
/// own without a recipe for every prerequisite after the first, so that
/// make neither stops at one that is missing nor at one that was removed.
/// When make cannot read one of the names there is no rule, and `refusal`
/// names it and says why.
std::optional<std::string> DependencyRule(
    const std::vector<std::string>& targets,
    const std::vector<std::string>& prerequisites, std::string* refusal);

}  // namespace kelpran

#endif  // KELPRAN_DRIVER_DEPENDENCY_FILE_H_
