#ifndef KELPRAN_DRIVER_DIAGNOSTIC_REPORTER_H_
#define KELPRAN_DRIVER_DIAGNOSTIC_REPORTER_H_

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/diagnostics.h"
#include "base/settings.h"
#include "platform/console.h"

namespace kelpran {

/// Shows raised diagnostics on the console's error stream in the form
/// compilers use, so that editors and scripts can jump to the line:
///   PROG.CBL:123: error: 0310E End of input before end of structure
/// Messages without a catalogue number take the same form, their text in
/// place of the entry:
///   PROG.CBL:20: error: SREAD needs an IPROC
/// Errors and warnings are always shown; comments and notes only when a
/// trace level above 1 is asked for. The diagnostics of one source line are
/// collected and shown when the line number moves on: each code or message
/// once, in the order it first came there, with " (N times)" when it came
/// N times.
class DiagnosticReporter : public DiagnosticSink {
 public:
  DiagnosticReporter(const Diagnostics& diagnostics, const Settings& settings,
                     Console& console);

  void Raised(std::string_view code, std::uint32_t line) override;
  void Reported(Severity severity, std::uint32_t line,
                std::string_view text) override;
  /// Shows what is still collected (at the end of the run).
  void Flush();

 private:
  // A catalogue entry (by its position), or a message (entry 0).
  struct Pending {
    int entry = 0;
    Severity severity = Severity::kNote;
    std::string text;
    std::uint32_t times = 0;
  };

  /// Collects on `line`: the current line's diagnostics are shown first
  /// when the line moves on.
  void MoveTo(std::uint32_t line);
  void Show(const Pending& pending) const;

  const Diagnostics& diagnostics_;
  const Settings& settings_;
  Console& console_;
  std::uint32_t line_ = 0;
  // Each catalogue entry and each message text appears at most once.
  std::vector<Pending> pending_;
};

}  // namespace kelpran

#endif  // KELPRAN_DRIVER_DIAGNOSTIC_REPORTER_H_
