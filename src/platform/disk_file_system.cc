#include "platform/disk_file_system.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>

#include "platform/disk_input.h"
#include "platform/disk_output.h"
#include "platform/memory_input.h"

namespace kelpran {

DiskFileSystem::DiskFileSystem() = default;

DiskFileSystem::~DiskFileSystem() = default;

FileStatus DiskFileSystem::OpenInput(const std::string& name,
                                     std::unique_ptr<TextInput>* file) {
  auto kept = kept_.find(name);
  if (kept != kept_.end()) {
    *file = std::make_unique<MemoryInput>(kept->second);
    return FileStatus::Ok();
  }
  std::error_code ec;
  if (std::filesystem::is_directory(name, ec)) return StatusFromErrno(EISDIR);
  // What the run wrote and has not yet settled is what the name reads.
  const TemporaryFile* written =
      replacements_.empty() ? nullptr
                            : replacements_.WrittenFor(LinkTarget(name));
  const std::string& opened = written != nullptr ? written->name() : name;
  errno = 0;
  std::FILE* f = std::fopen(opened.c_str(), "rb");
  if (f == nullptr) return StatusFromErrno(errno);
  // The first block is read here: a file that ends within it is small
  // enough to keep, and is then read from memory.
  auto block = std::make_unique_for_overwrite<char[]>(DiskInput::kBlockSize);
  const std::size_t n = std::fread(block.get(), 1, DiskInput::kBlockSize, f);
  const bool failed = std::ferror(f) != 0;
  const bool whole = !failed && std::feof(f) != 0;
  if (whole && kept_bytes_ + n <= kKeptLimit) {
    std::fclose(f);
    auto content = std::make_shared<const std::string>(block.get(), n);
    kept_bytes_ += n;
    kept_.emplace(name, content);
    *file = std::make_unique<MemoryInput>(std::move(content));
    return FileStatus::Ok();
  }
  *file = std::make_unique<DiskInput>(f, std::move(block), n, failed);
  return FileStatus::Ok();
}

FileStatus DiskFileSystem::OpenOutput(const std::string& name,
                                      std::unique_ptr<TextOutput>* file) {
  // A file written now is read again from the disk.
  Forget(name);
  struct stat old;
  const bool exists = ::stat(name.c_str(), &old) == 0;
  // A folder is not replaced: the failure is that of writing it.
  if (exists && S_ISDIR(old.st_mode)) return StatusFromErrno(EISDIR);
  errno = 0;
  // A device, a pipe or a socket (the console, /dev/null) cannot be
  // replaced: it is written as it is.
  if (exists && !S_ISREG(old.st_mode)) {
    std::FILE* f = std::fopen(name.c_str(), "wb");
    if (f == nullptr) return StatusFromErrno(errno);
    *file = std::make_unique<DiskOutput>(f, nullptr, "", name, this);
    return FileStatus::Ok();
  }
  const std::string target = LinkTarget(name);
  Forget(target);
  // A file that may not be written is not replaced either.
  if (exists && ::access(target.c_str(), W_OK) != 0)
    return StatusFromErrno(errno);
  std::unique_ptr<TemporaryFile> temporary;
  std::FILE* f = CreateTemporary(target, exists ? &old : nullptr, &temporary);
  if (f == nullptr) return StatusFromErrno(errno);
  *file =
      std::make_unique<DiskOutput>(f, std::move(temporary), target, name, this);
  return FileStatus::Ok();
}

void DiskFileSystem::AddReplacement(Replacement replacement) {
  Forget(replacement.name);
  Forget(replacement.target);
  replacements_.Add(std::move(replacement));
}

FileStatus DiskFileSystem::SettleOutputs(std::string* failed) {
  return replacements_.Settle(failed);
}

void DiskFileSystem::DiscardOutputs() { replacements_.Discard(); }

FileStatus DiskFileSystem::Remove(const std::string& name) {
  Forget(name);
  const std::string target = LinkTarget(name);
  Forget(target);
  replacements_.Drop(target);
  struct stat about;
  if (::lstat(target.c_str(), &about) != 0 || !S_ISREG(about.st_mode))
    return FileStatus::Ok();
  errno = 0;
  if (::unlink(target.c_str()) == 0 || errno == ENOENT) return FileStatus::Ok();
  return StatusFromErrno(errno);
}

void DiskFileSystem::Discard(const std::string& name) {
  Forget(name);
  const std::string target = LinkTarget(name);
  Forget(target);
  replacements_.Drop(target);
}

void DiskFileSystem::Forget(const std::string& name) {
  auto kept = kept_.find(name);
  if (kept == kept_.end()) return;
  kept_bytes_ -= kept->second->size();
  kept_.erase(kept);
}

FileIdentity DiskFileSystem::IdentityOf(const std::string& name) {
  FileIdentity identity;
  std::error_code ec;
  struct stat about;
  if (::stat(name.c_str(), &about) == 0) {
    identity.numbered = true;
    identity.device = about.st_dev;
    identity.number = about.st_ino;
    identity.kind = S_ISREG(about.st_mode)   ? FileIdentity::Kind::kRegular
                    : S_ISDIR(about.st_mode) ? FileIdentity::Kind::kFolder
                    : S_ISCHR(about.st_mode) ? FileIdentity::Kind::kDevice
                                             : FileIdentity::Kind::kOther;
    identity.path = std::filesystem::weakly_canonical(name, ec).string();
    return identity;
  }
  // Where nothing is yet, the place is told by its folder's real path.
  const std::filesystem::path target =
      std::filesystem::absolute(LinkTarget(name), ec);
  identity.path = std::filesystem::weakly_canonical(target, ec).string();
  if (ec) identity.path = target.lexically_normal().string();
  return identity;
}

FileStatus DiskFileSystem::MakeFolder(const std::string& name) {
  std::error_code ec;
  std::filesystem::create_directories(name, ec);
  if (ec) return StatusFromErrno(ec.value());
  // A file of that name is no folder.
  if (!std::filesystem::is_directory(name, ec)) return StatusFromErrno(ENOTDIR);
  return FileStatus::Ok();
}

FileStatus DiskFileSystem::ListFiles(const std::string& name,
                                     std::vector<std::string>* files) {
  files->clear();
  std::error_code ec;
  std::filesystem::directory_iterator entries(name, ec);
  if (ec) {
    if (ec == std::errc::no_such_file_or_directory) return FileStatus::Ok();
    return StatusFromErrno(ec.value());
  }
  for (const std::filesystem::directory_entry& entry : entries) {
    // The entry's own kind: a link is not followed.
    if (entry.is_regular_file(ec) && !entry.is_symlink(ec))
      files->push_back(entry.path().filename().string());
  }
  return FileStatus::Ok();
}

}  // namespace kelpran
