#ifndef KELPRAN_TESTS_SOURCE_MEMORY_SOURCE_H_
#define KELPRAN_TESTS_SOURCE_MEMORY_SOURCE_H_

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/diagnostics.h"
#include "driver/run.h"
#include "platform/text_file.h"

namespace kelpran {

/// Opens a source file held in memory, the way the run driver opens the real
/// one on the reader's first record request.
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

/// A message as the tests compare it: "LINE: SEVERITY: TEXT".
inline std::string DescribeMessage(Severity severity, std::uint32_t line,
                                   std::string_view text) {
  const char* name = severity == Severity::kError     ? "error"
                     : severity == Severity::kWarning ? "warning"
                                                      : "note";
  return std::to_string(line) + ": " + name + ": " + std::string(text);
}

/// Counts the raises of each diagnostic code and keeps the messages.
class CountingSink : public DiagnosticSink {
 public:
  void Reported(Severity severity, std::string_view text,
                const DiagnosticDetail& detail) override {
    messages_.push_back(DescribeMessage(severity, detail.line, text));
  }
  const std::vector<std::string>& messages() const { return messages_; }
  void Raised(std::string_view code, const DiagnosticDetail& detail) override {
    ++counts_[std::string(code)];
    last_line_ = detail.line;
    last_detail_ = detail;
  }
  /// What the last raise gave besides its code.
  const DiagnosticDetail& last_detail() const { return last_detail_; }
  int Count(const std::string& code) const {
    auto it = counts_.find(code);
    return it == counts_.end() ? 0 : it->second;
  }
  std::uint32_t last_line() const { return last_line_; }

 private:
  std::map<std::string, int> counts_;
  std::uint32_t last_line_ = 0;
  DiagnosticDetail last_detail_;
  std::vector<std::string> messages_;
};

}  // namespace kelpran

#endif  // KELPRAN_TESTS_SOURCE_MEMORY_SOURCE_H_
