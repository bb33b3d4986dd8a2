#ifndef KELPRAN_TESTS_SUPPORT_MEMORY_PLATFORM_H_
#define KELPRAN_TESTS_SUPPORT_MEMORY_PLATFORM_H_

// The machine of a test, held in memory: the console, the file system and
// the clock are the platform's own in-memory ones; here are the source the
// reader opens and a source position set by hand.

#include <cstdint>
#include <memory>
#include <string>

#include "base/line_locator.h"
#include "platform/clock.h"
#include "platform/console.h"
#include "platform/text_file.h"
#include "source/source_reader.h"

namespace kelpran::testing_support {

/// Opens a source file held in memory, the way the run opens the real one
/// on the reader's first record request.
class MemorySource : public SourceOpener {
 public:
  explicit MemorySource(std::string content) {
    files_.Add("PROG.CBL", std::move(content));
  }
  TextInput& OpenSource() override {
    ++open_count_;
    if (file_ == nullptr) files_.OpenInput("PROG.CBL", &file_);
    return *file_;
  }
  int open_count() const { return open_count_; }

 private:
  MemoryFileSystem files_;
  std::unique_ptr<TextInput> file_;
  int open_count_ = 0;
};

/// A source position that the test sets by hand: the current line, one
/// record of look-ahead behind the record count.
class HandSetLine : public LineLocator {
 public:
  std::uint32_t SourceRecordCount() const override { return line + 1; }
  std::uint32_t CurrentLine() const override { return line; }

  std::uint32_t line = 1;
};

}  // namespace kelpran::testing_support

#endif  // KELPRAN_TESTS_SUPPORT_MEMORY_PLATFORM_H_
