#include "platform/console.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace kelpran {

namespace {

constexpr std::size_t kFlushAt = 1 << 16;
constexpr char kHexDigits[] = "0123456789abcdef";

bool IsShownEscaped(unsigned char c) {
  return (c < 0x20 && c != '\t') || c == 0x7f;
}

// Opens the null device on the standard stream `fd` when the process was
// started without it; returns true when it was missing.
bool ReplaceMissingStream(int fd) {
  if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF) return false;
  const int null = ::open("/dev/null", O_RDWR);
  if (null >= 0 && null != fd) {
    ::dup2(null, fd);
    ::close(null);
  }
  return true;
}

}  // namespace

void AppendShown(std::string_view text, std::string* shown) {
  std::size_t start = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (!IsShownEscaped(c)) continue;
    shown->append(text.substr(start, i - start));
    const char escaped[] = {'\\', 'x', kHexDigits[c >> 4], kHexDigits[c & 15]};
    shown->append(escaped, sizeof escaped);
    start = i + 1;
  }
  shown->append(text.substr(start));
}

// The streams are settled in order, so that the null device opened for a
// missing one never lands on a later one that is missing too.
StdConsole::StdConsole() {
  ReplaceMissingStream(0);
  output_closed_ = ReplaceMissingStream(1);
  ReplaceMissingStream(2);
  buffer_.reserve(kFlushAt + 4096);
}

StdConsole::~StdConsole() { Flush(); }

void StdConsole::WriteLine(std::string_view line) {
  AppendShown(line, &buffer_);
  buffer_.push_back('\n');
  if (buffer_.size() >= kFlushAt) Flush();
}

bool StdConsole::ReadLine(std::string* line) {
  Flush();
  line->clear();
  int c;
  bool any = false;
  while ((c = std::fgetc(stdin)) != EOF) {
    any = true;
    if (c == '\n') break;
    line->push_back(static_cast<char>(c));
  }
  if (!line->empty() && line->back() == '\r') line->pop_back();
  // An empty line still counts as an answer; only input that ends before any character gives
  // false.
  return any;
}

// A diagnostic that cannot be written has nowhere else to go: standard
// error is not checked.
void StdConsole::WriteError(std::string_view line) {
  Flush();
  shown_error_.clear();
  AppendShown(line, &shown_error_);
  shown_error_.push_back('\n');
  std::fwrite(shown_error_.data(), 1, shown_error_.size(), stderr);
  std::fflush(stderr);
}

void StdConsole::Flush() {
  if (!buffer_.empty()) {
    if (output_closed_) Fail(EBADF);
    if (std::fwrite(buffer_.data(), 1, buffer_.size(), stdout) !=
        buffer_.size())
      Fail(errno);
    buffer_.clear();
  }
  if (std::fflush(stdout) != 0) Fail(errno);
}

void StdConsole::Fail(int error) {
  if (failure_.empty()) failure_ = std::strerror(error != 0 ? error : EIO);
}

bool MemoryConsole::ReadLine(std::string* line) {
  if (next_input_ >= input_.size()) return false;
  *line = input_[next_input_++];
  return true;
}

}  // namespace kelpran
