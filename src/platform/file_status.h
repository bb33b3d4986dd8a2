#ifndef KELPRAN_PLATFORM_FILE_STATUS_H_
#define KELPRAN_PLATFORM_FILE_STATUS_H_

#include <cerrno>
#include <string>
#include <string_view>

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

/// The status of a failure the system gave `error` for, which it keeps: no
/// such file or folder gives "35", a file that may not be touched (or is a
/// folder, or on a disk that takes no writes) "37", anything else "30".
FileStatus StatusFromErrno(int error);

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

}  // namespace kelpran

#endif  // KELPRAN_PLATFORM_FILE_STATUS_H_
