#include "lsp/workspace_files.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>

#include "platform/memory_input.h"

namespace kelpran::lsp {

namespace {

// Output that goes nowhere: the server leaves the files as they are.
class DroppedOutput : public TextOutput {
 public:
  FileStatus WriteLine(std::string_view) override { return FileStatus::Ok(); }
  FileStatus WriteLines(std::string_view) override { return FileStatus::Ok(); }
  FileStatus Close() override { return FileStatus::Ok(); }
};

FileStatus ReadDiskFile(const std::string& path, std::size_t most,
                        std::string* text) {
  struct stat about;
  if (::stat(path.c_str(), &about) != 0) return StatusFromErrno(errno);
  if (S_ISDIR(about.st_mode)) return StatusFromErrno(EISDIR);
  // Only regular files are read: a device or a pipe could block the
  // server.
  if (!S_ISREG(about.st_mode)) return StatusFromErrno(EACCES);
  const auto size = static_cast<std::size_t>(about.st_size);
  if (size > most) return StatusFromErrno(EFBIG);
  text->clear();
  // A file that says it is empty is not read: the files of the kernel
  // (/proc) say so, and some of them wait for data that never comes.
  if (size == 0) return FileStatus::Ok();
  most = size;
  errno = 0;
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (f == nullptr) return StatusFromErrno(errno);
  char block[65536];
  std::size_t n;
  // A file that grew since is read as far as its size was.
  while (text->size() < most &&
         (n = std::fread(block, 1, std::min(sizeof block, most - text->size()),
                         f)) > 0)
    text->append(block, n);
  const bool failed = std::ferror(f) != 0;
  std::fclose(f);
  if (failed) return StatusFromErrno(EIO);
  return FileStatus::Ok();
}

}  // namespace

std::string WorkspaceFiles::Resolve(const std::string& name) const {
  if (name.empty() || name.front() == '/' || root_.empty()) return name;
  if (root_.back() == '/') return root_ + name;
  return root_ + "/" + name;
}

FileStatus WorkspaceFiles::ReadWhole(const std::string& name,
                                     std::string* text) const {
  const std::string path = Resolve(name);
  if (path.empty()) return FileStatus::NotFound();
  const OpenDocument* open = documents_.FindByPath(path);
  if (open != nullptr) {
    *text = open->text;
    return FileStatus::Ok();
  }
  return ReadDiskFile(path, kMostFileBytes, text);
}

FileStatus WorkspaceFiles::OpenInput(const std::string& name,
                                     std::unique_ptr<TextInput>* file) {
  std::string text;
  const FileStatus status = ReadWhole(name, &text);
  if (!status.ok()) return status;
  *file = TextInputOf(std::move(text));
  return FileStatus::Ok();
}

FileStatus WorkspaceFiles::OpenOutput(const std::string& /*name*/,
                                      std::unique_ptr<TextOutput>* file) {
  *file = std::make_unique<DroppedOutput>();
  return FileStatus::Ok();
}

FileStatus WorkspaceFiles::Remove(const std::string& /*name*/) {
  return FileStatus::Ok();
}

FileIdentity WorkspaceFiles::IdentityOf(const std::string& name) {
  FileIdentity identity;
  identity.path = Resolve(name);
  struct stat about;
  if (documents_.FindByPath(identity.path) != nullptr ||
      (::stat(identity.path.c_str(), &about) == 0 && S_ISREG(about.st_mode)))
    identity.kind = FileIdentity::Kind::kRegular;
  return identity;
}

FileStatus WorkspaceFiles::MakeFolder(const std::string& /*name*/) {
  return FileStatus::Ok();
}

}  // namespace kelpran::lsp
