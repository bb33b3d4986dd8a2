/*
 * Cuts lines out of one shared text, moving pos_ past each terminator. ReadLine and ReadRecord
 * both go through NextLine, whose view into the text they copy out. The next lone carriage return
 * and the next tab are remembered and sought again only once pos_ has passed them, which spares a
 * search on every line.
 */
#include "platform/memory_input.h"

#include <cstring>
#include <string_view>

#include "platform/line_ends.h"

namespace kelpran {

// The content must not be null, and content_ must stay declared before the two offsets, whose
// first values are read through it.
MemoryInput::MemoryInput(std::shared_ptr<const std::string> content)
    : content_(std::move(content)),
      lone_return_(LoneReturn(content_->data(), content_->size(), 0)),
      next_tab_(NextTab(content_->data(), content_->size(), 0)) {}

FileStatus MemoryInput::ReadLine(std::string* line, std::size_t keep) {
  if (pos_ > limit()) return FileStatus::TooLarge();
  std::string_view kept;
  if (!NextLine(keep, &kept)) {
    line->clear();
    return FileStatus::EndOfFile();
  }
  // A line that carries pos_, terminator included, past the limit is refused and not handed over.
  if (pos_ > limit()) return FileStatus::TooLarge();
  line->assign(kept);
  return FileStatus::Ok();
}

// The text's tabs are looked for once each, not on every line.
FileStatus MemoryInput::ReadRecord(char* record, std::size_t width,
                                   RecordRead* read, std::string*) {
  if (pos_ > limit()) return FileStatus::TooLarge();
  const std::string& text = *content_;
  if (next_tab_ < pos_) next_tab_ = NextTab(text.data(), text.size(), pos_);
  const std::size_t line_start = pos_;
  std::string_view kept;
  if (!NextLine(width, &kept)) return FileStatus::EndOfFile();
  if (pos_ > limit()) return FileStatus::TooLarge();
  std::memcpy(record, kept.data(), kept.size());
  read->length = kept.size();
  // A tab beyond the kept part does not count: for a line at 100 kept to 80 characters, a tab at
  // 190 gives false.
  read->may_hold_tab = next_tab_ < line_start + kept.size();
  return FileStatus::Ok();
}

// In "a\rb\r\nc" the first call stops at the lone return at 1, the second finds the newline at 4
// and drops the return before it, and the third runs to the end at 6.
bool MemoryInput::NextLine(std::size_t keep, std::string_view* kept) {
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

std::unique_ptr<TextInput> TextInputOf(std::string text) {
  return std::make_unique<MemoryInput>(
      std::make_shared<const std::string>(std::move(text)));
}

}  // namespace kelpran
