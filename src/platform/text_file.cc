#include "platform/text_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>

#include "base/digits.h"
#include "base/fixed_text.h"

namespace kelpran {

FileStatus TextInput::ReadRecord(char* record, std::size_t width,
                                 std::size_t* length, std::string* scratch) {
  FileStatus status = ReadLine(scratch, width);
  if (!status.ok()) return status;
  *length = std::min(scratch->size(), width);
  std::memcpy(record, scratch->data(), *length);
  return status;
}

std::string StatusCode(FileStatus status) {
  return std::string(1, status.first) + " " +
         Digits(static_cast<unsigned char>(status.second), 2);
}

std::string FailureMessage(FileStatus status, std::string_view phrase,
                           std::string_view name) {
  std::string message = "Error " + StatusCode(status);
  message.append(phrase);
  message.append(name);
  return message;
}

std::string_view FailureText(FileStatus status) {
  if (status.error != 0) return std::strerror(status.error);
  if (status.not_found()) return "No such file or directory";
  if (status == FileStatus::NoPermission())
    return "Permission denied or not a file";
  return "Input/output error";
}

std::string FileFailureLine(std::string_view operation, std::string_view name,
                            FileStatus status) {
  return "kelpran: cannot " + std::string(operation) + " '" +
         std::string(name) + "': " + std::string(FailureText(status));
}

namespace {

FileStatus StatusFromErrno(int error) {
  FileStatus status = FileStatus::Failed();
  switch (error) {
    case ENOENT:
    case ENOTDIR:
      status = FileStatus::NotFound();
      break;
    case EACCES:
    case EPERM:
    case EISDIR:
    case EROFS:
      status = FileStatus::NoPermission();
      break;
    default:
      break;
  }
  status.error = error;
  return status;
}

// A line ends at a newline, at a carriage return and newline together, or
// at a carriage return that no newline follows; a carriage return at the
// very end of the text ends the last line. Nearly every text ends its lines
// with newlines alone: the readers look for the newline, and for carriage
// returns of their own only in a stretch of text that holds one.

// A carriage return right before the newline belongs to the terminator:
// the length of `line`'s text without it.
std::size_t TextLength(std::string_view line, bool newline) {
  return newline && !line.empty() && line.back() == '\r' ? line.size() - 1
                                                         : line.size();
}

// The offset in the `n` characters at `text` of the first carriage return
// at or after `from` that no newline follows, or `n` when there is none. A
// carriage return that is the last of the `n` counts as one: what follows
// it is not there.
std::size_t LoneReturn(const char* text, std::size_t n, std::size_t from) {
  while (from < n) {
    const void* cr = std::memchr(text + from, '\r', n - from);
    if (cr == nullptr) return n;
    const std::size_t at =
        static_cast<std::size_t>(static_cast<const char*>(cr) - text);
    if (at + 1 == n || text[at + 1] != '\n') return at;
    from = at + 2;
  }
  return n;
}

// The offset of the first newline or carriage return in the `n` characters
// at `text`, or `n` when there is neither.
std::size_t LineEnd(const char* text, std::size_t n) {
  const void* nl = std::memchr(text, '\n', n);
  const std::size_t end =
      nl == nullptr
          ? n
          : static_cast<std::size_t>(static_cast<const char*>(nl) - text);
  const void* cr = std::memchr(text, '\r', end);
  return cr == nullptr
             ? end
             : static_cast<std::size_t>(static_cast<const char*>(cr) - text);
}

// Splits lines out of a block buffer: no allocation per line once the line
// string has grown to the longest kept length.
class DiskInput : public TextInput {
 public:
  static constexpr std::size_t kBlockSize = 1 << 16;

  // Takes over `block`, into which the first `filled` characters of the
  // file have been read (with `failed` when that read failed).
  DiskInput(std::FILE* f, std::unique_ptr<char[]> block, std::size_t filled,
            bool failed)
      : file_(f),
        buffer_(std::move(block)),
        end_(filled),
        lone_return_(LoneReturn(buffer_.get(), filled, 0)),
        failed_(failed) {}
  ~DiskInput() override {
    if (file_ != nullptr) std::fclose(file_);
  }

  // A line that does not lie whole in the block is gathered block by block;
  // its end may be a carriage return at the end of one block and a newline
  // at the start of the next.
  FileStatus ReadLine(std::string* line, std::size_t keep) override {
    if (Read() > limit()) return FileStatus::TooLarge();
    std::string_view whole;
    if (WholeLine(keep, &whole)) {
      if (Read() > limit()) return FileStatus::TooLarge();
      line->assign(whole);
      return FileStatus::Ok();
    }
    line->clear();
    std::size_t total = 0;
    bool any = false;
    for (;;) {
      if (pos_ == end_ && !Fill()) {
        if (failed_) return StatusFromErrno(error_);
        if (!any) return FileStatus::EndOfFile();
        break;
      }
      any = true;
      const char* start = buffer_.get() + pos_;
      const std::size_t n = LineEnd(start, end_ - pos_);
      if (total < keep)
        line->append(start, n < keep - total ? n : keep - total);
      total += n;
      pos_ += n;
      // A line without end (a device of zeros) stops at the limit too.
      if (Read() > limit()) return FileStatus::TooLarge();
      if (pos_ == end_) continue;
      const bool carriage_return = buffer_[pos_] == '\r';
      ++pos_;
      if (carriage_return && (pos_ < end_ || Fill()) && buffer_[pos_] == '\n')
        ++pos_;
      if (Read() > limit()) return FileStatus::TooLarge();
      break;
    }
    return FileStatus::Ok();
  }

  FileStatus ReadRecord(char* record, std::size_t width, std::size_t* length,
                        std::string* scratch) override {
    if (Read() > limit()) return FileStatus::TooLarge();
    std::string_view whole;
    if (!WholeLine(width, &whole))
      return TextInput::ReadRecord(record, width, length, scratch);
    if (Read() > limit()) return FileStatus::TooLarge();
    std::memcpy(record, whole.data(), whole.size());
    *length = whole.size();
    return FileStatus::Ok();
  }

  FileStatus Close() override {
    std::FILE* f = file_;
    file_ = nullptr;
    return f != nullptr && std::fclose(f) == 0 ? FileStatus::Ok()
                                               : FileStatus::Failed();
  }

 private:
  // Nearly every line lies whole in the block read last: then its first
  // `keep` characters are taken from there in one step, and true returned.
  bool WholeLine(std::size_t keep, std::string_view* kept) {
    if (pos_ == end_) return false;
    if (lone_return_ < pos_)
      lone_return_ = LoneReturn(buffer_.get(), end_, pos_);
    // A newline ends the line only before the next carriage return of its
    // own, if there is one.
    const char* start = buffer_.get() + pos_;
    const void* nl = std::memchr(start, '\n', lone_return_ - pos_);
    std::size_t n;
    if (nl == nullptr) {
      // At the end of the block a carriage return may yet be followed by a
      // newline in the next one.
      if (lone_return_ + 1 >= end_) return false;
      n = lone_return_ - pos_;
      pos_ = lone_return_ + 1;
      *kept = std::string_view(start, n < keep ? n : keep);
      return true;
    }
    n = static_cast<std::size_t>(static_cast<const char*>(nl) - start);
    pos_ += n + 1;
    n = TextLength(std::string_view(start, n), true);
    *kept = std::string_view(start, n < keep ? n : keep);
    return true;
  }

  bool Fill() {
    if (file_ == nullptr) return false;
    std::size_t n = std::fread(buffer_.get(), 1, kBlockSize, file_);
    if (n == 0) {
      if (std::ferror(file_)) {
        failed_ = true;
        error_ = errno;
      }
      return false;
    }
    before_ += end_;
    pos_ = 0;
    end_ = n;
    lone_return_ = LoneReturn(buffer_.get(), end_, 0);
    return true;
  }

  // The characters of the file taken by the reads so far.
  std::uint64_t Read() const { return before_ + pos_; }

  std::FILE* file_;
  std::unique_ptr<char[]> buffer_;
  // The characters of the blocks before the one in the buffer.
  std::uint64_t before_ = 0;
  std::size_t pos_ = 0;
  std::size_t end_ = 0;
  // The first carriage return of the block at or after the one before it
  // that no newline follows; end_ when there is none.
  std::size_t lone_return_ = 0;
  bool failed_ = false;
  int error_ = EIO;
};

// Lines are gathered in a block of its own and written a block at a time:
// a translated program is written line by line and can be large. A failed
// write is reported by the line that fills the block, or by the close.
//
// An output to a temporary file hands it, closed whole, to the file system,
// which renames it when the outputs are settled; an output left unclosed
// removes it.
class DiskOutput : public TextOutput {
 public:
  // Writes `f`, which is the file `temporary` (null when `f` is the output
  // itself), to take the place of `target` once it is closed.
  DiskOutput(std::FILE* f, std::unique_ptr<TemporaryFile> temporary,
             std::string target, std::string name, DiskFileSystem* files)
      : file_(f),
        buffer_(std::make_unique_for_overwrite<char[]>(kBlockSize)),
        temporary_(std::move(temporary)),
        target_(std::move(target)),
        name_(std::move(name)),
        files_(files) {
    std::setvbuf(file_, nullptr, _IONBF, 0);
  }
  ~DiskOutput() override {
    if (file_ == nullptr) return;
    if (temporary_ == nullptr) Flush();
    std::fclose(file_);
  }
  FileStatus WriteLine(std::string_view line) override {
    if (file_ == nullptr || failed_) return Failure();
    if (used_ + line.size() + 1 > kBlockSize) {
      if (!Flush()) return Failure();
      // A line longer than the block goes out by itself.
      if (line.size() + 1 > kBlockSize) {
        if (!Write(line.data(), line.size()) || !Write("\n", 1))
          return Failure();
        return FileStatus::Ok();
      }
    }
    std::memcpy(buffer_.get() + used_, line.data(), line.size());
    used_ += line.size();
    buffer_[used_++] = '\n';
    return FileStatus::Ok();
  }
  // A text larger than the room left in the block is written at once,
  // after the block, instead of copied through it.
  FileStatus WriteLines(std::string_view lines) override {
    if (file_ == nullptr || failed_) return Failure();
    if (used_ + lines.size() > kBlockSize) {
      if (!Flush() || !Write(lines.data(), lines.size())) return Failure();
      return FileStatus::Ok();
    }
    std::memcpy(buffer_.get() + used_, lines.data(), lines.size());
    used_ += lines.size();
    return FileStatus::Ok();
  }
  FileStatus Close() override {
    std::FILE* f = file_;
    if (f == nullptr) return Failure();
    const bool flushed = Flush();
    file_ = nullptr;
    if (std::fclose(f) != 0 && !failed_) {
      failed_ = true;
      error_ = errno;
    }
    if (!flushed || failed_) {
      temporary_.reset();
      return Failure();
    }
    if (temporary_ != nullptr)
      files_->AddReplacement(
          {std::move(temporary_), std::move(target_), std::move(name_)});
    return FileStatus::Ok();
  }

 private:
  bool Flush() {
    const std::size_t n = used_;
    used_ = 0;
    if (n > 0) Write(buffer_.get(), n);
    return !failed_;
  }
  bool Write(const char* data, std::size_t n) {
    if (!failed_ && std::fwrite(data, 1, n, file_) != n) {
      failed_ = true;
      error_ = errno;
    }
    return !failed_;
  }

  FileStatus Failure() const { return StatusFromErrno(error_); }

  static constexpr std::size_t kBlockSize = 1 << 16;

  std::FILE* file_;
  std::unique_ptr<char[]> buffer_;
  std::size_t used_ = 0;
  bool failed_ = false;
  std::unique_ptr<TemporaryFile> temporary_;
  std::string target_;
  std::string name_;
  DiskFileSystem* files_;
  int error_ = EIO;
};

// The permissions a file created by `open` would get: those of the file it
// replaces, or the usual ones less the process's mask.
mode_t NewFileMode(const struct stat* replaced) {
  if (replaced != nullptr) return replaced->st_mode & 07777;
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

// Creates the temporary file for `target` in the target's folder, named
// after it and unique to this run; `*temporary` receives it. A name too
// long to take the suffix gets a short one in the same folder.
std::FILE* CreateTemporary(const std::string& target, const struct stat* old,
                           std::unique_ptr<TemporaryFile>* temporary) {
  std::string name = target + ".tmpXXXXXX";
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
    const int error = errno;
    ::close(fd);
    temporary->reset();
    errno = error;
  }
  return f;
}

// Lines of a text held in memory, which it shares with whoever keeps it.
class MemoryInput : public TextInput {
 public:
  explicit MemoryInput(std::shared_ptr<const std::string> content)
      : content_(std::move(content)),
        lone_return_(LoneReturn(content_->data(), content_->size(), 0)) {}
  FileStatus ReadLine(std::string* line, std::size_t keep) override {
    if (pos_ > limit()) return FileStatus::TooLarge();
    std::string_view kept;
    if (!NextLine(keep, &kept)) {
      line->clear();
      return FileStatus::EndOfFile();
    }
    if (pos_ > limit()) return FileStatus::TooLarge();
    line->assign(kept);
    return FileStatus::Ok();
  }
  FileStatus ReadRecord(char* record, std::size_t width, std::size_t* length,
                        std::string*) override {
    if (pos_ > limit()) return FileStatus::TooLarge();
    std::string_view kept;
    if (!NextLine(width, &kept)) return FileStatus::EndOfFile();
    if (pos_ > limit()) return FileStatus::TooLarge();
    std::memcpy(record, kept.data(), kept.size());
    *length = kept.size();
    return FileStatus::Ok();
  }
  FileStatus Close() override { return FileStatus::Ok(); }

 private:
  bool NextLine(std::size_t keep, std::string_view* kept) {
    const std::string& text = *content_;
    if (pos_ >= text.size()) return false;
    if (lone_return_ < pos_)
      lone_return_ = LoneReturn(text.data(), text.size(), pos_);
    // A newline ends the line only before the next carriage return of its
    // own, if there is one.
    const void* found =
        std::memchr(text.data() + pos_, '\n', lone_return_ - pos_);
    if (found == nullptr && lone_return_ < text.size()) {
      const std::size_t n = lone_return_ - pos_;
      *kept = std::string_view(text).substr(pos_, n < keep ? n : keep);
      pos_ = lone_return_ + 1;
      return true;
    }
    const std::size_t nl =
        found == nullptr ? std::string::npos
                         : static_cast<std::size_t>(
                               static_cast<const char*>(found) - text.data());
    std::size_t end = nl == std::string::npos ? text.size() : nl;
    std::size_t n = end - pos_;
    n = TextLength(std::string_view(text).substr(pos_, n),
                   nl != std::string::npos);
    *kept = std::string_view(text).substr(pos_, n < keep ? n : keep);
    pos_ = nl == std::string::npos ? text.size() : nl + 1;
    return true;
  }

  std::shared_ptr<const std::string> content_;
  std::size_t pos_ = 0;
  // The first carriage return at or after the one before it that no
  // newline follows; the text's size when there is none.
  std::size_t lone_return_;
};

class MemoryOutput : public TextOutput {
 public:
  MemoryOutput(std::map<std::string, std::string>* files, std::string name)
      : files_(files), name_(std::move(name)) {}
  FileStatus WriteLine(std::string_view line) override {
    content_.append(line);
    content_.push_back('\n');
    return FileStatus::Ok();
  }
  FileStatus WriteLines(std::string_view lines) override {
    content_.append(lines);
    return FileStatus::Ok();
  }
  FileStatus Close() override {
    (*files_)[name_] = content_;
    return FileStatus::Ok();
  }

 private:
  std::map<std::string, std::string>* files_;
  std::string name_;
  std::string content_;
};

}  // namespace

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
  std::string opened = name;
  if (!replacements_.empty()) {
    const std::string target = LinkTarget(name);
    for (const Replacement& replacement : replacements_)
      if (replacement.target == target) opened = replacement.temporary->name();
  }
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

// Each line of the text by itself.
FileStatus TextOutput::WriteLines(std::string_view lines) {
  FileStatus status = FileStatus::Ok();
  for (std::size_t start = 0; start < lines.size();) {
    std::size_t end = lines.find('\n', start);
    if (end == std::string_view::npos) end = lines.size();
    if (status.ok()) status = WriteLine(lines.substr(start, end - start));
    start = end + 1;
  }
  return status;
}

std::string LinkTarget(const std::string& name) {
  // As many links as the system itself follows.
  constexpr int kMostLinks = 40;
  std::filesystem::path path = name;
  for (int link = 0; link < kMostLinks; ++link) {
    struct stat about;
    if (::lstat(path.c_str(), &about) != 0 || !S_ISLNK(about.st_mode)) break;
    std::error_code ec;
    const std::filesystem::path to = std::filesystem::read_symlink(path, ec);
    if (ec) break;
    path = to.is_absolute() ? to : path.parent_path() / to;
  }
  return path.string();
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
  *file = std::make_unique<DiskOutput>(f, std::move(temporary), target, name,
                                       this);
  return FileStatus::Ok();
}

DiskFileSystem::DiskFileSystem() = default;

DiskFileSystem::~DiskFileSystem() = default;

void DiskFileSystem::AddReplacement(Replacement replacement) {
  Forget(replacement.name);
  Forget(replacement.target);
  for (Replacement& earlier : replacements_) {
    if (earlier.target == replacement.target) {
      earlier = std::move(replacement);
      return;
    }
  }
  replacements_.push_back(std::move(replacement));
}

FileStatus DiskFileSystem::SettleOutputs(std::string* failed) {
  FileStatus first = FileStatus::Ok();
  for (Replacement& replacement : replacements_) {
    const int error = replacement.temporary->MoveTo(replacement.target);
    if (error == 0 || !first.ok()) continue;
    first = StatusFromErrno(error);
    *failed = replacement.name;
  }
  replacements_.clear();
  return first;
}

void DiskFileSystem::DiscardOutputs() { replacements_.clear(); }

FileStatus DiskFileSystem::Remove(const std::string& name) {
  Forget(name);
  const std::string target = LinkTarget(name);
  Forget(target);
  std::erase_if(replacements_, [&target](const Replacement& replacement) {
    return replacement.target == target;
  });
  struct stat about;
  if (::lstat(target.c_str(), &about) != 0 || !S_ISREG(about.st_mode))
    return FileStatus::Ok();
  errno = 0;
  if (::unlink(target.c_str()) == 0 || errno == ENOENT)
    return FileStatus::Ok();
  return StatusFromErrno(errno);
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

FileStatus FileSystem::MakeFolder(const std::string&) {
  return FileStatus::Ok();
}

FileIdentity FileSystem::IdentityOf(const std::string& name) {
  FileIdentity identity;
  identity.path = std::filesystem::path(name).lexically_normal().string();
  std::unique_ptr<TextInput> input;
  if (OpenInput(name, &input).ok()) identity.kind = FileIdentity::Kind::kRegular;
  return identity;
}

FileStatus FileSystem::SettleOutputs(std::string*) { return FileStatus::Ok(); }

void FileSystem::DiscardOutputs() {}

std::unique_ptr<TextInput> TextInputOf(std::string text) {
  return std::make_unique<MemoryInput>(
      std::make_shared<const std::string>(std::move(text)));
}

FileStatus MemoryFileSystem::OpenInput(const std::string& name,
                                       std::unique_ptr<TextInput>* file) {
  auto failing = failing_.find(name);
  if (failing != failing_.end()) return failing->second;
  auto it = files_.find(name);
  if (it == files_.end()) return FileStatus::NotFound();
  *file = std::make_unique<MemoryInput>(
      std::make_shared<const std::string>(it->second));
  return FileStatus::Ok();
}

FileStatus MemoryFileSystem::OpenOutput(const std::string& name,
                                        std::unique_ptr<TextOutput>* file) {
  auto failing = failing_.find(name);
  if (failing != failing_.end()) return failing->second;
  *file = std::make_unique<MemoryOutput>(&files_, name);
  return FileStatus::Ok();
}

FileStatus MemoryFileSystem::Remove(const std::string& name) {
  auto failing = failing_.find(name);
  if (failing != failing_.end()) return failing->second;
  files_.erase(name);
  return FileStatus::Ok();
}

}  // namespace kelpran
