#ifndef KELPRAN_DRIVER_COPYBOOK_OPTIONS_H_
#define KELPRAN_DRIVER_COPYBOOK_OPTIONS_H_

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace kelpran {

/// Where copybooks are looked for, and whether those of the PROCEDURE
/// DIVISION are expanded: what -I DIR, -IDIR and --expand-copy ask for.
struct CopybookOptions {
  /// The folders of -I, in their order.
  std::vector<std::string> folders;
  bool expand_copy = false;
};

/// How an argument was taken by TakeCopybookOption.
enum class CopybookOptionUse { kNotOne, kTaken, kFailed };

/// Takes the copybook option at `arguments[*at]`, and the folder after a
/// lone "-I"; leaves `*at` on the last argument taken. An option that
/// needs a folder it lacks is kFailed with the usage error in `error`.
CopybookOptionUse TakeCopybookOption(const std::vector<std::string>& arguments,
                                     std::size_t* at, CopybookOptions* options,
                                     std::string* error);

/// The folders copybooks are looked for in after the source's own: those
/// given, then those of the COBCPY list (separated by colons), as the
/// compiler takes them.
std::vector<std::string> CopybookFolders(std::vector<std::string> given,
                                         std::string_view cobcpy);

}  // namespace kelpran

#endif  // KELPRAN_DRIVER_COPYBOOK_OPTIONS_H_
