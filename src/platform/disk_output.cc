/*
 * Text is gathered in one block and handed to an unbuffered stdio stream, so a full block costs
 * one fwrite. The first failed write is remembered with its errno, and later writes are refused
 * with that same error. Only a close where nothing has failed gives the temporary file to the
 * DiskFileSystem, which must still be alive then.
 */
#include "platform/disk_output.h"

#include <cerrno>
#include <cstring>

#include "platform/disk_file_system.h"

namespace kelpran {

DiskOutput::DiskOutput(std::FILE* f, std::unique_ptr<TemporaryFile> temporary,
                       std::string target, std::string name,
                       DiskFileSystem* files)
    : file_(f),
      buffer_(std::make_unique_for_overwrite<char[]>(kBlockSize)),
      temporary_(std::move(temporary)),
      target_(std::move(target)),
      name_(std::move(name)),
      files_(files) {
  std::setvbuf(file_, nullptr, _IONBF, 0);
}

DiskOutput::~DiskOutput() {
  if (file_ == nullptr) return;
  // Without a temporary file this is the output itself, so the gathered text still goes out.
  // Otherwise the file goes away with temporary_ and writing the rest would be wasted.
  if (temporary_ == nullptr) Flush();
  std::fclose(file_);
}

FileStatus DiskOutput::WriteLine(std::string_view line) {
  if (file_ == nullptr || failed_) return Failure();
  // The newline counts: with used_ at 65530 a line of 5 characters just fits the 65536, and one of
  // 6 sends the block out first.
  if (used_ + line.size() + 1 > kBlockSize) {
    if (!Flush()) return Failure();
    // A line longer than the block goes out by itself.
    if (line.size() + 1 > kBlockSize) {
      if (!Write(line.data(), line.size()) || !Write("\n", 1)) return Failure();
      return FileStatus::Ok();
    }
  }
  std::memcpy(buffer_.get() + used_, line.data(), line.size());
  used_ += line.size();
  buffer_[used_++] = '\n';
  return FileStatus::Ok();
}

FileStatus DiskOutput::WriteLines(std::string_view lines) {
  if (file_ == nullptr || failed_) return Failure();
  if (used_ + lines.size() > kBlockSize) {
    if (!Flush() || !Write(lines.data(), lines.size())) return Failure();
    return FileStatus::Ok();
  }
  std::memcpy(buffer_.get() + used_, lines.data(), lines.size());
  used_ += lines.size();
  return FileStatus::Ok();
}

FileStatus DiskOutput::Close() {
  std::FILE* f = file_;
  if (f == nullptr) return Failure();
  const bool flushed = Flush();
  // Cleared so that a second Close reports failure and the destructor does not close the stream
  // again.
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

bool DiskOutput::Flush() {
  const std::size_t n = used_;
  used_ = 0;
  if (n > 0) Write(buffer_.get(), n);
  return !failed_;
}

bool DiskOutput::Write(const char* data, std::size_t n) {
  if (!failed_ && std::fwrite(data, 1, n, file_) != n) {
    failed_ = true;
    error_ = errno;
  }
  return !failed_;
}

}  // namespace kelpran
