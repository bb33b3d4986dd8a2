#ifndef KELPRAN_PLATFORM_TEXT_FILE_H_
#define KELPRAN_PLATFORM_TEXT_FILE_H_

#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/file_status.h"

namespace kelpran {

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

/// What a record read stored.
struct RecordRead {
  /// The characters stored.
  std::size_t length = 0;
  /// False when the input knows that the stored characters hold no tab,
  /// which it can tell once for a whole block: then the reader need not
  /// look for one.
  bool may_hold_tab = true;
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
  /// The same line into the `width` characters at `record`, with `*read`
  /// telling how many were stored; the characters after them are left as
  /// they were, and so is the record when the read fails. An input that
  /// holds the line in a buffer of its own copies it from there; any other
  /// reads it into `scratch` first.
  virtual FileStatus ReadRecord(char* record, std::size_t width,
                                RecordRead* read, std::string* scratch);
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
  /// The regular files in the folder `name`, by their names within it:
  /// links, folders and other kinds of file are left out. A folder that is
  /// not there holds none. Here: none, for files that need no folders.
  virtual FileStatus ListFiles(const std::string& name,
                               std::vector<std::string>* files);
  /// Lets every closed output take the place of the file of its name, in
  /// the order they were closed. Returns the first failure, with the
  /// output's name in `*failed`; the others are settled all the same.
  /// Here: nothing to do, for outputs that take their place when closed.
  virtual FileStatus SettleOutputs(std::string* failed);
  /// Drops what was written to the output `name` and is not yet settled:
  /// the file of that name stays as it was. Here: nothing to do.
  virtual void Discard(const std::string& name);
  /// Drops every closed output that is not yet settled: the files of
  /// their names stay as they were. Here: nothing to do.
  virtual void DiscardOutputs();
};

}  // namespace kelpran

#endif  // KELPRAN_PLATFORM_TEXT_FILE_H_
