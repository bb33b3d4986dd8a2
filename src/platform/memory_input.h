#ifndef KELPRAN_PLATFORM_MEMORY_INPUT_H_
#define KELPRAN_PLATFORM_MEMORY_INPUT_H_

#include <cstddef>
#include <memory>
#include <string>

#include "platform/text_file.h"

namespace kelpran {

/// Lines of a text held in memory, which it shares with whoever keeps it.
class MemoryInput : public TextInput {
 public:
  explicit MemoryInput(std::shared_ptr<const std::string> content);

  FileStatus ReadLine(std::string* line, std::size_t keep) override;
  FileStatus ReadRecord(char* record, std::size_t width, RecordRead* read,
                        std::string* scratch) override;
  FileStatus Close() override { return FileStatus::Ok(); }

 private:
  bool NextLine(std::size_t keep, std::string_view* kept);

  std::shared_ptr<const std::string> content_;
  std::size_t pos_ = 0;
  // The first carriage return at or after the one before it that no
  // newline follows; the text's size when there is none.
  std::size_t lone_return_;
  // The first tab at or after the one before it; the text's size when
  // there is none.
  std::size_t next_tab_;
};

/// Reads `text` line by line, as a file that holds it is read.
std::unique_ptr<TextInput> TextInputOf(std::string text);

}  // namespace kelpran

#endif  // KELPRAN_PLATFORM_MEMORY_INPUT_H_
