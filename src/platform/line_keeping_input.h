#ifndef KELPRAN_PLATFORM_LINE_KEEPING_INPUT_H_
#define KELPRAN_PLATFORM_LINE_KEEPING_INPUT_H_

#include <cstddef>
#include <memory>
#include <string>

#include "base/kept_lines.h"
#include "platform/text_file.h"

namespace kelpran {

/// An input that keeps every line read through it, up to `kept_width`
/// characters each, for a report that shows the file as it was read. The
/// reader of the input gets the lines as the file gives them.
class LineKeepingInput : public TextInput {
 public:
  LineKeepingInput(std::unique_ptr<TextInput> file, std::size_t kept_width)
      : file_(std::move(file)), kept_width_(kept_width) {}

  FileStatus ReadLine(std::string* line, std::size_t keep) override;
  FileStatus Close() override { return file_->Close(); }

  /// Reads the lines not read yet, up to the end of the file or the first
  /// failure, keeping them too.
  void ReadRest();
  /// The lines read so far, up to the first failure.
  const KeptLines& lines() const { return lines_; }

 private:
  std::unique_ptr<TextInput> file_;
  const std::size_t kept_width_;
  std::string whole_;
  KeptLines lines_;
  // A failure or the end of the file ends what is kept.
  bool ended_ = false;
};

}  // namespace kelpran

#endif  // KELPRAN_PLATFORM_LINE_KEEPING_INPUT_H_
