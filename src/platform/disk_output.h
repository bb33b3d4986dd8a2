#ifndef KELPRAN_PLATFORM_DISK_OUTPUT_H_
#define KELPRAN_PLATFORM_DISK_OUTPUT_H_

#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

#include "platform/temporary_files.h"
#include "platform/text_file.h"

namespace kelpran {

class DiskFileSystem;

/// A file of the disk written line by line. Lines are gathered in a block
/// of its own and written a block at a time: a translated program is
/// written line by line and can be large. A failed write is reported by
/// the line that fills the block, or by the close.
///
/// An output to a temporary file hands it, closed whole, to the file
/// system, which renames it when the outputs are settled; an output left
/// unclosed removes it.
class DiskOutput : public TextOutput {
 public:
  /// Writes `f`, which is the file `temporary` (null when `f` is the output
  /// itself), to take the place of `target` once it is closed.
  DiskOutput(std::FILE* f, std::unique_ptr<TemporaryFile> temporary,
             std::string target, std::string name, DiskFileSystem* files);
  ~DiskOutput() override;

  FileStatus WriteLine(std::string_view line) override;
  /// A text larger than the room left in the block is written at once,
  /// after the block, instead of copied through it.
  FileStatus WriteLines(std::string_view lines) override;
  FileStatus Close() override;

 private:
  bool Flush();
  bool Write(const char* data, std::size_t n);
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

}  // namespace kelpran

#endif  // KELPRAN_PLATFORM_DISK_OUTPUT_H_
