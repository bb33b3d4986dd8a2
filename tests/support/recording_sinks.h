#ifndef KELPRAN_TESTS_SUPPORT_RECORDING_SINKS_H_
#define KELPRAN_TESTS_SUPPORT_RECORDING_SINKS_H_

// What the stages hand out, kept for the test to compare: the items at the
// end of the output stream, the raised diagnostics and the trace requests.

#include <cstdint>
#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "base/diagnostics.h"
#include "output/item_sink.h"
#include "output/path_trace.h"
#include "source/item.h"

namespace kelpran::testing_support {

/// What a test checks of an item: its type, subtype, text without the
/// trailing padding, size, new position and indent.
struct Seen {
  char type;
  char subtype;
  std::string text;
  std::uint16_t size;
  std::uint16_t new_position;
  std::uint16_t indent = 0;

  friend bool operator==(const Seen&, const Seen&) = default;
  friend void PrintTo(const Seen& seen, std::ostream* out) {
    *out << "{'" << seen.type << "' '" << seen.subtype << "' \"" << seen.text
         << "\" size " << seen.size << " pos " << seen.new_position
         << " indent " << seen.indent << "}";
  }
};

inline Seen SeenOf(const Item& item) {
  return {item.type, item.subtype,      std::string(item.text.Trimmed()),
          item.size, item.new_position, item.indent};
}

/// The next stage of a test: keeps a copy of every item it receives, after
/// handing it to `on_receive` when that is set.
class RecordingSink : public ItemSink {
 public:
  void Receive(Item& item) override {
    if (on_receive) on_receive(item);
    items_.push_back(item);
  }

  const std::vector<Item>& items() const { return items_; }
  std::vector<Seen> seen() const {
    std::vector<Seen> out;
    for (const Item& item : items_) out.push_back(SeenOf(item));
    return out;
  }
  /// The trimmed texts of the items, in order.
  std::vector<std::string> texts() const {
    std::vector<std::string> out;
    for (const Item& item : items_) out.emplace_back(item.text.Trimmed());
    return out;
  }
  /// The trimmed texts of the items of `type`, in order.
  std::vector<std::string> TextsOf(char type) const {
    std::vector<std::string> out;
    for (const Item& item : items_)
      if (item.IsType(type)) out.emplace_back(item.text.Trimmed());
    return out;
  }
  void Clear() { items_.clear(); }

  std::function<void(const Item&)> on_receive;

 private:
  std::vector<Item> items_;
};

/// A message as the tests compare it: "LINE: SEVERITY: TEXT".
inline std::string DescribeMessage(Severity severity, std::uint32_t line,
                                   std::string_view text) {
  const char* name = severity == Severity::kError     ? "error"
                     : severity == Severity::kWarning ? "warning"
                                                      : "note";
  return std::to_string(line) + ": " + name + ": " + std::string(text);
}

/// The raised codes in order, each with its line, and the messages; a raise
/// is also handed to `on_raised` when that is set.
class RecordingDiagnostics : public DiagnosticSink {
 public:
  void Raised(std::string_view code, const DiagnosticDetail& detail) override {
    codes_.emplace_back(code);
    lines_.push_back(detail.line);
    details_.push_back(detail);
    if (on_raised) on_raised(code);
  }
  void Reported(Severity severity, std::string_view text,
                const DiagnosticDetail& detail) override {
    messages_.push_back(DescribeMessage(severity, detail.line, text));
  }
  /// What each raise gave besides its code, in order.
  const std::vector<DiagnosticDetail>& details() const { return details_; }

  const std::vector<std::string>& codes() const { return codes_; }
  const std::vector<std::string>& messages() const { return messages_; }
  /// The raises as "CODE@LINE".
  std::vector<std::string> CodesAtLines() const {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < codes_.size(); ++i)
      out.push_back(codes_[i] + "@" + std::to_string(lines_[i]));
    return out;
  }
  /// How often `code` was raised.
  int Count(std::string_view code) const {
    int count = 0;
    for (const std::string& raised : codes_) count += raised == code ? 1 : 0;
    return count;
  }
  /// The line of the last raise; 0 before the first.
  std::uint32_t last_line() const { return lines_.empty() ? 0 : lines_.back(); }
  void Clear() {
    codes_.clear();
    lines_.clear();
    details_.clear();
    messages_.clear();
  }

  std::function<void(std::string_view)> on_raised;

 private:
  std::vector<std::string> codes_;
  std::vector<std::uint32_t> lines_;
  std::vector<DiagnosticDetail> details_;
  std::vector<std::string> messages_;
};

/// Diagnostics built as the run builds its own, for a test that has no
/// pipeline: the catalogue, the source position its reader moves on, and
/// every raise and message recorded.
struct TestDiagnostics {
  DiagnosticCatalogue catalogue;
  SourcePosition position;
  RecordingDiagnostics recorded;
  Diagnostics diagnostics{catalogue, position, recorded};
};

/// The trace requests in order: "trace LABEL", "trace exit program" and
/// "trace stop run", each also handed to `on_request` when that is set.
class RecordingTrace : public PathTrace {
 public:
  void TracePoint(std::string_view label) override {
    Record("trace " + std::string(label));
  }
  void TraceExitProgram() override { Record("trace exit program"); }
  void TraceStopRun() override { Record("trace stop run"); }

  const std::vector<std::string>& requests() const { return requests_; }

  std::function<void(const std::string&)> on_request;

 private:
  void Record(const std::string& request) {
    requests_.push_back(request);
    if (on_request) on_request(request);
  }
  std::vector<std::string> requests_;
};

}  // namespace kelpran::testing_support

#endif  // KELPRAN_TESTS_SUPPORT_RECORDING_SINKS_H_
