#ifndef KELPRAN_PLATFORM_DISK_INPUT_H_
#define KELPRAN_PLATFORM_DISK_INPUT_H_

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

#include "platform/text_file.h"

namespace kelpran {

/// A file of the disk read a block at a time, its lines split out of the
/// block: no allocation per line once the line string has grown to the
/// longest kept length.
class DiskInput : public TextInput {
 public:
  static constexpr std::size_t kBlockSize = 1 << 16;

  /// Takes over `f` and `block`, into which the first `filled` characters
  /// of the file have been read (with `failed` when that read failed).
  DiskInput(std::FILE* f, std::unique_ptr<char[]> block, std::size_t filled,
            bool failed);
  ~DiskInput() override;

  FileStatus ReadLine(std::string* line, std::size_t keep) override;
  FileStatus ReadRecord(char* record, std::size_t width, RecordRead* read,
                        std::string* scratch) override;
  FileStatus Close() override;

 private:
  /// Takes the next line when it lies whole in the block: its first
  /// `keep` characters into `*kept`, and whether they may hold a tab.
  bool WholeLine(std::size_t keep, std::string_view* kept, bool* tab);
  bool Fill();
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
  // The first tab of the block at or after the one before it; end_ when
  // there is none.
  std::size_t next_tab_ = 0;
  bool failed_ = false;
  int error_ = EIO;
};

}  // namespace kelpran

#endif  // KELPRAN_PLATFORM_DISK_INPUT_H_
