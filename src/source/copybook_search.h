#ifndef KELPRAN_SOURCE_COPYBOOK_SEARCH_H_
#define KELPRAN_SOURCE_COPYBOOK_SEARCH_H_

#include <string>
#include <string_view>
#include <vector>

#include "platform/text_file.h"

namespace kelpran {

/// Where a copybook was looked for, and where it was found.
struct CopybookPlace {
  /// The file found; empty when none was.
  std::string file;
  /// The first file name tried: the one a missing copybook is listed as.
  std::string first_tried;
  /// The folders searched, in order ("." for the current folder).
  std::vector<std::string> folders;

  bool found() const { return !file.empty(); }
};

/// Finds the file of a copybook as the compiler does: in the source's own
/// folder, then in each of the folders given, in their order; in each, the
/// name as written and then with each of the extensions copybooks have. A
/// library names a folder below each of them. Asks the file system
/// whether a file is there without opening it, so that a platform in
/// memory serves as well as the disk.
class CopybookSearch {
 public:
  /// `source_name` is the source file's name, whose folder comes first.
  CopybookSearch(FileSystem& files, std::string_view source_name,
                 const std::vector<std::string>& folders);

  /// The place of the copybook `name` (of the library `library`, none when
  /// empty).
  CopybookPlace Find(std::string_view name, std::string_view library) const;

  /// The folders searched, in order.
  const std::vector<std::string>& folders() const { return folders_; }

 private:
  FileSystem& files_;
  std::vector<std::string> folders_;
};

/// The folders of a list separated by colons, as COBCPY gives them; empty
/// entries are left out.
std::vector<std::string> SplitFolderList(std::string_view list);

/// The folder part of the file name `name`, without its last slash; empty
/// for a name without one.
std::string FolderOf(std::string_view name);

}  // namespace kelpran

#endif  // KELPRAN_SOURCE_COPYBOOK_SEARCH_H_
