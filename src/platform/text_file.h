#ifndef KELPRAN_PLATFORM_TEXT_FILE_H_
#define KELPRAN_PLATFORM_TEXT_FILE_H_

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/temporary_files.h"

namespace kelpran {

/// The two-character status of a file operation: "00" success, "1x" end of
/// file, "35" no such file, "37" no permission (or not a file), "34" a read
/// past the most characters the reader takes, "30" any other failure.
struct FileStatus {
  char first = '0';
  char second = '0';
  /// The system's own error number behind a failure, 0 when none is known.
  int error = 0;

  static constexpr FileStatus Ok() { return {'0', '0'}; }
  static constexpr FileStatus EndOfFile() { return {'1', '0'}; }
  static constexpr FileStatus NotFound() { return {'3', '5'}; }
  static constexpr FileStatus NoPermission() { return {'3', '7'}; }
  static constexpr FileStatus Failed() { return {'3', '0'}; }
  static constexpr FileStatus TooLarge() { return {'3', '4', EFBIG}; }

  bool ok() const { return first == '0' && second == '0'; }
  bool end_of_file() const { return first == '1'; }
  bool not_found() const { return first == '3' && second == '5'; }
  std::string Text() const { return {first, second}; }
  friend bool operator==(FileStatus a, FileStatus b) {
    return a.first == b.first && a.second == b.second;
  }
};

/// The part of a failure message that names a status: the first status
/// character, a space, and the character code of the second one as two
/// decimal digits ("35" gives "3 53").
std::string StatusCode(FileStatus status);

/// The console line of a failed file operation: "Error ", the status code,
/// the phrase (" in opening input file ", one space either side) and the
/// file name.
std::string FailureMessage(FileStatus status, std::string_view phrase,
                           std::string_view name);

/// What a failure status means, for a message: the system's own reason when
/// it is known ("Is a directory"), else what the status says ("No such file
/// or directory" for "35").
std::string_view FailureText(FileStatus status);

/// The line that tells standard error of a failed file operation, in the
/// system's words: "kelpran: cannot open 'GRADES.CBL': No such file or
/// directory". `operation` is the verb: open, read, write, close, remove.
std::string FileFailureLine(std::string_view operation, std::string_view name,
                            FileStatus status);

/// What a name stands for once its links are followed: an existing file,
/// known by its device and number however it is spelt, or, where nothing
/// is, the full path at which a file of that name would be made.
struct FileIdentity {
  enum class Kind { kNothing, kRegular, kFolder, kDevice, kOther };
  Kind kind = Kind::kNothing;
  /// True when `device` and `number` tell the file; else `path` does.
  bool numbered = false;
  std::uint64_t device = 0;
  std::uint64_t number = 0;
  std::string path;

  bool exists() const { return kind != Kind::kNothing; }
  /// True when the two names lead to one file, or to one place where a
  /// file would be made.
  bool SameAs(const FileIdentity& other) const {
    if (exists() != other.exists()) return false;
    if (numbered && other.numbered)
      return device == other.device && number == other.number;
    return path == other.path;
  }
};

/// A text file opened for reading, line by line.
class TextInput {
 public:
  virtual ~TextInput() = default;
  /// Reads the next line into `line` without its terminator: "\n",
  /// "\r\n", or a "\r" that no "\n" follows (at the end of the file too).
  /// Only the first `keep` characters are stored; the rest of a longer line
  /// is skipped. Returns Ok, EndOfFile or a failure.
  virtual FileStatus ReadLine(std::string* line, std::size_t keep) = 0;
  /// The same line into the `width` characters at `record`, with
  /// `*length` set to how many were stored; the characters after them are
  /// left as they were, and so is the record when the read fails. An input
  /// that holds the line in a buffer of its own copies it from there; any
  /// other reads it into `scratch` first.
  virtual FileStatus ReadRecord(char* record, std::size_t width,
                                std::size_t* length, std::string* scratch);
  virtual FileStatus Close() = 0;
  /// Reads no further than the first `characters` characters of the file,
  /// line ends counted: the read that would pass them fails with TooLarge,
  /// and so does every read after it. A file without end (a device) then
  /// ends too.
  void LimitTo(std::uint64_t characters) { limit_ = characters; }

 protected:
  /// The most characters the reads may take.
  std::uint64_t limit() const { return limit_; }

 private:
  std::uint64_t limit_ = std::numeric_limits<std::uint64_t>::max();
};

/// Reads `text` line by line, as a file that holds it is read.
std::unique_ptr<TextInput> TextInputOf(std::string text);

/// A text file opened for writing, line by line.
class TextOutput {
 public:
  virtual ~TextOutput() = default;
  virtual FileStatus WriteLine(std::string_view line) = 0;
  /// Writes `lines`, each ended by "\n" (the last one too), as WriteLine
  /// would write them one by one; a large text goes out in one piece.
  virtual FileStatus WriteLines(std::string_view lines);
  virtual FileStatus Close() = 0;
};

/// Where the run's files live.
class FileSystem {
 public:
  virtual ~FileSystem() = default;
  virtual FileStatus OpenInput(const std::string& name,
                               std::unique_ptr<TextInput>* file) = 0;
  /// Opens `name` for writing. What is written takes the place of the file
  /// of that name once the output is closed and the outputs are settled
  /// (SettleOutputs), and only then; until then an input of that name
  /// reads what was written.
  virtual FileStatus OpenOutput(const std::string& name,
                                std::unique_ptr<TextOutput>* file) = 0;
  /// Removes the output `name`: what was written to it and not yet settled
  /// is dropped, and a regular file of that name is removed. A name that
  /// names no file gives Ok: what was asked for holds.
  virtual FileStatus Remove(const std::string& name) = 0;
  /// What `name` stands for. Here: the path spelt plainly, which exists
  /// when it can be opened.
  virtual FileIdentity IdentityOf(const std::string& name);
  /// Makes the folder `name` and the folders it lies in, where missing.
  /// Here: nothing, for files that need no folders.
  virtual FileStatus MakeFolder(const std::string& name);
  /// Lets every closed output take the place of the file of its name, in
  /// the order they were closed. Returns the first failure, with the
  /// output's name in `*failed`; the others are settled all the same.
  /// Here: nothing to do, for outputs that take their place when closed.
  virtual FileStatus SettleOutputs(std::string* failed);
  /// Drops every closed output that is not yet settled: the files of
  /// their names stay as they were. Here: nothing to do.
  virtual void DiscardOutputs();
};

/// The machine's own files. A small file read once is kept in memory and
/// read from there when it is opened again, as a macro file is for every
/// call of its macro: within a run a file reads the same each time it is
/// opened, until the run writes it. What is kept is bounded.
///
/// An output is written under a temporary name beside the file it replaces
/// and renamed when it is settled: two runs writing the same file leave the
/// whole file of one of them, and a run that fails or stops before it
/// settles leaves the files that were there before. A name that is a link
/// leads to the file it names, which is the one replaced; the link stays.
/// A device, a pipe or a socket is written as it is, never replaced.
class DiskFileSystem : public FileSystem {
 public:
  /// The most characters kept of all small files together.
  static constexpr std::size_t kKeptLimit = 1 << 20;

  DiskFileSystem();
  /// Outputs not settled by then are dropped.
  ~DiskFileSystem() override;

  FileStatus OpenInput(const std::string& name,
                       std::unique_ptr<TextInput>* file) override;
  FileStatus OpenOutput(const std::string& name,
                        std::unique_ptr<TextOutput>* file) override;
  /// A device, a pipe, a folder or a link is never removed: only the
  /// regular file a name leads to.
  FileStatus Remove(const std::string& name) override;
  FileIdentity IdentityOf(const std::string& name) override;
  FileStatus MakeFolder(const std::string& name) override;
  FileStatus SettleOutputs(std::string* failed) override;
  void DiscardOutputs() override;

  /// An output closed whole, waiting to take the place of `target`.
  struct Replacement {
    std::unique_ptr<TemporaryFile> temporary;
    std::string target;
    // The name the output was opened by.
    std::string name;
  };

  /// Takes `replacement` in among the outputs to settle, in place of an
  /// earlier one for the same file.
  void AddReplacement(Replacement replacement);

 private:
  /// Forgets what is kept of `name`: it is about to change.
  void Forget(const std::string& name);

  std::map<std::string, std::shared_ptr<const std::string>> kept_;
  std::size_t kept_bytes_ = 0;
  std::vector<Replacement> replacements_;
};

/// The file a name leads to when the links it is are followed (a name that
/// is no link leads to itself). The folders on the way are not followed.
std::string LinkTarget(const std::string& name);

/// Files held in memory, for tests and in-process runs. A name that is not
/// present does not exist; written files appear under their name when they
/// are closed.
class MemoryFileSystem : public FileSystem {
 public:
  void Add(const std::string& name, std::string content) {
    files_[name] = std::move(content);
  }
  /// Makes every later open of `name` fail with `status`.
  void FailOpen(const std::string& name, FileStatus status) {
    failing_[name] = status;
  }
  bool Has(const std::string& name) const { return files_.count(name) > 0; }
  const std::string& Content(const std::string& name) const {
    return files_.at(name);
  }
  FileStatus OpenInput(const std::string& name,
                       std::unique_ptr<TextInput>* file) override;
  FileStatus OpenOutput(const std::string& name,
                        std::unique_ptr<TextOutput>* file) override;
  FileStatus Remove(const std::string& name) override;

 private:
  std::map<std::string, std::string> files_;
  std::map<std::string, FileStatus> failing_;
};

}  // namespace kelpran

#endif  // KELPRAN_PLATFORM_TEXT_FILE_H_
