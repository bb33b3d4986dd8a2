/*
 * Turns a copybook's name into the path of an existing file. The constructor fixes the folder
 * order once, the source's own folder first, and Find walks it, trying the bare name and then each
 * extension before moving to the next folder. The result also carries what was tried, so that a
 * caller can report a failed search.
 */
#include "source/copybook_search.h"

#include <array>

namespace kelpran {

namespace {

// Tried after the name as written, in this order.
constexpr std::array<std::string_view, 6> kCopybookExtensions = {
    ".cpy", ".CPY", ".cob", ".COB", ".cbl", ".CBL"};

// `name` in `folder`; a name in the current folder stays as it is.
std::string InFolder(std::string_view folder, std::string_view name) {
  if (folder.empty()) return std::string(name);
  std::string path(folder);
  // The root folder already ends in its slash, so "/" and "CUST" give "/CUST".
  if (path.back() != '/') path.push_back('/');
  path.append(name);
  return path;
}

bool IsAbsolute(std::string_view name) {
  return !name.empty() && name.front() == '/';
}

}  // namespace

std::vector<std::string> SplitFolderList(std::string_view list) {
  std::vector<std::string> folders;
  std::size_t start = 0;
  // The bound includes list.size(), where find gives npos and the empty last entry is skipped:
  // "a::b:" yields "a" and "b".
  while (start <= list.size()) {
    std::size_t end = list.find(':', start);
    if (end == std::string_view::npos) end = list.size();
    if (end > start) folders.emplace_back(list.substr(start, end - start));
    start = end + 1;
  }
  return folders;
}

std::string FolderOf(std::string_view name) {
  const std::size_t slash = name.rfind('/');
  if (slash == std::string_view::npos) return "";
  if (slash == 0) return "/";
  return std::string(name.substr(0, slash));
}

CopybookSearch::CopybookSearch(FileSystem& files, std::string_view source_name,
                               const std::vector<std::string>& folders)
    : files_(files) {
  folders_.push_back(FolderOf(source_name));
  // Only repeats of the source's own folder are dropped; the order given is otherwise kept, since
  // the first match wins.
  for (const std::string& folder : folders)
    if (folder != folders_.front()) folders_.push_back(folder);
}

CopybookPlace CopybookSearch::Find(std::string_view name,
                                   std::string_view library) const {
  CopybookPlace place;
  std::string written(name);
  if (!library.empty()) written = InFolder(library, name);
  // A name that gives its whole path is looked for there alone.
  const std::vector<std::string> absolute{""};
  const std::vector<std::string>& folders =
      IsAbsolute(written) ? absolute : folders_;
  for (const std::string& folder : folders) {
    place.folders.push_back(folder.empty() ? "." : folder);
    const std::string base = InFolder(folder, written);
    if (place.first_tried.empty()) place.first_tried = base;
    // Anything that exists and is not a folder counts, so a folder named like the copybook does
    // not stop the search.
    auto is_file = [this](const std::string& candidate) {
      const FileIdentity identity = files_.IdentityOf(candidate);
      return identity.exists() && identity.kind != FileIdentity::Kind::kFolder;
    };
    if (is_file(base)) {
      place.file = base;
      return place;
    }
    for (std::string_view extension : kCopybookExtensions) {
      std::string candidate = base + std::string(extension);
      if (is_file(candidate)) {
        place.file = std::move(candidate);
        return place;
      }
    }
  }
  return place;
}

}  // namespace kelpran
