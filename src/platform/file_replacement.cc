/*
 * Carries an output from its temporary file to the place of the file it replaces. LinkTarget
 * resolves the name first, so the temporary file lies in the real file's own folder; once closed,
 * the output waits in Replacements until it is settled or dropped. Targets are compared as plain
 * text, so callers pass what LinkTarget returned for the name.
 */
#include "platform/file_replacement.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>

namespace kelpran {

void Replacements::Add(Replacement replacement) {
  for (Replacement& earlier : waiting_) {
    if (earlier.target == replacement.target) {
      // The new output takes over the earlier one's place in the order, and the earlier
      // TemporaryFile is destroyed.
      earlier = std::move(replacement);
      return;
    }
  }
  waiting_.push_back(std::move(replacement));
}

const TemporaryFile* Replacements::WrittenFor(const std::string& target) const {
  for (const Replacement& replacement : waiting_)
    if (replacement.target == target) return replacement.temporary.get();
  return nullptr;
}

void Replacements::Drop(const std::string& target) {
  std::erase_if(waiting_, [&target](const Replacement& replacement) {
    return replacement.target == target;
  });
}

FileStatus Replacements::Settle(std::string* failed) {
  FileStatus first = FileStatus::Ok();
  for (Replacement& replacement : waiting_) {
    const int error = replacement.temporary->MoveTo(replacement.target);
    if (error == 0 || !first.ok()) continue;
    first = StatusFromErrno(error);
    *failed = replacement.name;
  }
  // Entries whose move failed go too: a second Settle does not try them again.
  waiting_.clear();
  return first;
}

std::string LinkTarget(const std::string& name) {
  // As many links as the system itself follows.
  constexpr int kMostLinks = 40;
  std::filesystem::path path = name;
  for (int link = 0; link < kMostLinks; ++link) {
    struct stat about;
    // A missing file also ends the walk, so a dangling link leads to the file it names, which can
    // then be created.
    if (::lstat(path.c_str(), &about) != 0 || !S_ISLNK(about.st_mode)) break;
    std::error_code ec;
    const std::filesystem::path to = std::filesystem::read_symlink(path, ec);
    if (ec) break;
    // A relative link counts from the folder that holds it: a/b pointing to ../c becomes a/../c.
    path = to.is_absolute() ? to : path.parent_path() / to;
  }
  return path.string();
}

namespace {

// The permissions a file created by `open` would get: those of the file it
// replaces, or the usual ones less the process's mask.
mode_t NewFileMode(const struct stat* replaced) {
  if (replaced != nullptr) return replaced->st_mode & 07777;
  // The mask can only be read by setting it, so it is put back at once. A mask of 022 gives 0644.
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

}  // namespace

std::FILE* CreateTemporary(const std::string& target, const struct stat* old,
                           std::unique_ptr<TemporaryFile>* temporary) {
  std::string name = target + ".tmpXXXXXX";
  // mkstemp writes the chosen characters over the X's in name and opens the file for its owner
  // only, hence the change of mode below.
  int fd = ::mkstemp(name.data());
  if (fd < 0 && errno == ENAMETOOLONG) {
    const std::filesystem::path folder =
        std::filesystem::path(target).parent_path();
    name = (folder / "kelpran.tmpXXXXXX").string();
    fd = ::mkstemp(name.data());
  }
  if (fd < 0) return nullptr;
  *temporary = std::make_unique<TemporaryFile>(name);
  ::fchmod(fd, NewFileMode(old));
  std::FILE* f = ::fdopen(fd, "wb");
  if (f == nullptr) {
    // The cleanup may change errno, from which the caller takes the reason.
    const int error = errno;
    ::close(fd);
    temporary->reset();
    errno = error;
  }
  return f;
}

}  // namespace kelpran
