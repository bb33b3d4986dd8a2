#ifndef KELPRAN_TESTS_SUPPORT_MEMORY_PLATFORM_H_
#define KELPRAN_TESTS_SUPPORT_MEMORY_PLATFORM_H_

// The machine of a test, held in memory: the console, the file system and
// the clock are the platform's own in-memory ones; here are the source the
// reader opens, a source position set by hand and files that fail on
// request.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/line_locator.h"
#include "platform/clock.h"
#include "platform/console.h"
#include "platform/memory_file_system.h"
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

/// Files whose operations give the statuses the test sets, to see how a
/// stage meets a failing file. Every open gives `open_status`; an input
/// reads `lines` and then `read_failure` (end of file while that is
/// success); an output takes `good_writes` lines (every line while it is
/// negative) and gives `write_status` for each write after them; a close
/// gives `close_status`. What was asked of the files is kept.
class FailingFileSystem : public FileSystem {
 public:
  FileStatus OpenInput(const std::string& name,
                       std::unique_ptr<TextInput>* file) override {
    opened.push_back(name);
    if (!open_status.ok()) return open_status;
    *file = std::make_unique<Input>(*this);
    return FileStatus::Ok();
  }
  FileStatus OpenOutput(const std::string& name,
                        std::unique_ptr<TextOutput>* file) override {
    opened.push_back(name);
    if (!open_status.ok()) return open_status;
    *file = std::make_unique<Output>(*this);
    return FileStatus::Ok();
  }
  FileStatus Remove(const std::string&) override { return FileStatus::Ok(); }

  FileStatus open_status = FileStatus::Ok();
  std::vector<std::string> lines;
  FileStatus read_failure = FileStatus::Ok();
  int good_writes = -1;
  FileStatus write_status = FileStatus::Failed();
  FileStatus close_status = FileStatus::Ok();

  /// The names opened, input and output, in order.
  std::vector<std::string> opened;
  /// The lines the writes took.
  std::vector<std::string> written;
  int write_attempts = 0;
  int closes = 0;

 private:
  class Input : public TextInput {
   public:
    explicit Input(FailingFileSystem& files) : files_(files) {}
    FileStatus ReadLine(std::string* line, std::size_t keep) override {
      line->clear();
      if (next_ < files_.lines.size()) {
        *line = files_.lines[next_++].substr(0, keep);
        return FileStatus::Ok();
      }
      return files_.read_failure.ok() ? FileStatus::EndOfFile()
                                      : files_.read_failure;
    }
    FileStatus Close() override {
      ++files_.closes;
      return files_.close_status;
    }

   private:
    FailingFileSystem& files_;
    std::size_t next_ = 0;
  };

  class Output : public TextOutput {
   public:
    explicit Output(FailingFileSystem& files) : files_(files) {}
    FileStatus WriteLine(std::string_view line) override {
      ++files_.write_attempts;
      if (files_.good_writes >= 0 &&
          files_.write_attempts > files_.good_writes)
        return files_.write_status;
      files_.written.emplace_back(line);
      return FileStatus::Ok();
    }
    FileStatus Close() override {
      ++files_.closes;
      return files_.close_status;
    }

   private:
    FailingFileSystem& files_;
  };
};

}  // namespace kelpran::testing_support

#endif  // KELPRAN_TESTS_SUPPORT_MEMORY_PLATFORM_H_
