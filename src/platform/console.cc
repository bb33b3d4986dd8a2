/*
 * Gathers dialogue lines in a buffer written out once it is large or before an answer is read or a
 * diagnostic shown, which keeps the streams in order; the in-memory console replays given answers.
 */
#include "platform/console.h"

#include <cstdio>

namespace kelpran {

namespace {
constexpr std::size_t kFlushAt = 1 << 16;
}

// The spare 4096 bytes let a line of up to 4095 characters cross the flush mark without a
// reallocation.
StdConsole::StdConsole() { buffer_.reserve(kFlushAt + 4096); }

StdConsole::~StdConsole() { Flush(); }

void StdConsole::WriteLine(std::string_view line) {
  buffer_.append(line);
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

void StdConsole::WriteError(std::string_view line) {
  Flush();
  std::fwrite(line.data(), 1, line.size(), stderr);
  std::fputc('\n', stderr);
  std::fflush(stderr);
}

void StdConsole::Flush() {
  if (!buffer_.empty()) {
    std::fwrite(buffer_.data(), 1, buffer_.size(), stdout);
    buffer_.clear();
  }
  std::fflush(stdout);
}

bool MemoryConsole::ReadLine(std::string* line) {
  if (next_input_ >= input_.size()) return false;
  *line = input_[next_input_++];
  return true;
}

}  // namespace kelpran
