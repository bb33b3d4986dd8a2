#include "platform/disk_input.h"

#include <cerrno>
#include <cstring>

#include "platform/line_ends.h"

namespace kelpran {

DiskInput::DiskInput(std::FILE* f, std::unique_ptr<char[]> block,
                     std::size_t filled, bool failed)
    : file_(f),
      buffer_(std::move(block)),
      end_(filled),
      lone_return_(LoneReturn(buffer_.get(), filled, 0)),
      next_tab_(NextTab(buffer_.get(), filled, 0)),
      failed_(failed) {}

DiskInput::~DiskInput() {
  if (file_ != nullptr) std::fclose(file_);
}

// A line that does not lie whole in the block is gathered block by block;
// its end may be a carriage return at the end of one block and a newline
// at the start of the next.
FileStatus DiskInput::ReadLine(std::string* line, std::size_t keep) {
  if (Read() > limit()) return FileStatus::TooLarge();
  std::string_view whole;
  bool tab = false;
  if (WholeLine(keep, &whole, &tab)) {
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
    if (total < keep) line->append(start, n < keep - total ? n : keep - total);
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

FileStatus DiskInput::ReadRecord(char* record, std::size_t width,
                                 RecordRead* read, std::string* scratch) {
  if (Read() > limit()) return FileStatus::TooLarge();
  std::string_view whole;
  bool tab = false;
  if (!WholeLine(width, &whole, &tab))
    return TextInput::ReadRecord(record, width, read, scratch);
  if (Read() > limit()) return FileStatus::TooLarge();
  std::memcpy(record, whole.data(), whole.size());
  read->length = whole.size();
  read->may_hold_tab = tab;
  return FileStatus::Ok();
}

FileStatus DiskInput::Close() {
  std::FILE* f = file_;
  file_ = nullptr;
  return f != nullptr && std::fclose(f) == 0 ? FileStatus::Ok()
                                             : FileStatus::Failed();
}

// Nearly every line lies whole in the block read last: then its first
// `keep` characters are taken from there in one step, and true returned.
// The block's carriage returns and tabs are looked for once each, not on
// every line: a line holds one only when the next one found lies in it.
bool DiskInput::WholeLine(std::size_t keep, std::string_view* kept, bool* tab) {
  if (pos_ == end_) return false;
  if (lone_return_ < pos_) lone_return_ = LoneReturn(buffer_.get(), end_, pos_);
  if (next_tab_ < pos_) next_tab_ = NextTab(buffer_.get(), end_, pos_);
  const std::size_t line_start = pos_;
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
  } else {
    n = static_cast<std::size_t>(static_cast<const char*>(nl) - start);
    pos_ += n + 1;
    n = TextLength(std::string_view(start, n), true);
  }
  *kept = std::string_view(start, n < keep ? n : keep);
  *tab = next_tab_ < line_start + kept->size();
  return true;
}

bool DiskInput::Fill() {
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
  next_tab_ = NextTab(buffer_.get(), end_, 0);
  return true;
}

}  // namespace kelpran
