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

/// The severity a catalogue entry's letter stands for: E an error, W a
/// warning, any other a note.
Severity EntrySeverity(const CatalogueText& entry);

/// A catalogue entry as a diagnostic shows it: code and severity letter, a
/// space and the text.
std::string ShownEntry(const CatalogueText& entry);

/// Shows raised diagnostics on the console's error stream in the form
/// compilers use, so that editors and scripts can jump to the line:
///   PROG.CBL:123: error: 0310E End of input before end of structure
/// Messages without a catalogue number take the same form, their text in
/// place of the entry:
///   PROG.CBL:20: error: SREAD needs an IPROC
/// A diagnostic about a word names it after the text, and its notes follow
/// it, each at its own place:
///   PROG.CBL:31: warning: 0314W Misplaced structure subcommand 'OTHERWSE'
///   PROG.CBL:20: note: WHILE opened here
/// Errors and warnings are always shown, with their notes; comments and
/// notes of their own only when a trace level above 1 is asked for. The
/// diagnostics of one source line are collected and shown when the line
/// number moves on: each text once, in the order it first came there, with
/// " (N times)" when it came N times; one with notes always stands alone.
class DiagnosticReporter : public DiagnosticSink {
 public:
  DiagnosticReporter(const DiagnosticCatalogue& catalogue,
                     const Settings& settings, Console& console);

  void Raised(std::string_view code, const DiagnosticDetail& detail) override;
  void Reported(Severity severity, std::string_view text,
                const DiagnosticDetail& detail) override;
  /// Shows what is still collected (at the end of the run).
  void Flush();

 private:
  // A diagnostic as it is shown: its text is taken when it is raised, so
  // that an entry rewritten later (0100) shows what it said then.
  struct Pending {
    Severity severity = Severity::kNote;
    std::string text;
    std::vector<DiagnosticNote> notes;
    std::uint32_t times = 0;
    /// The file and line it is shown at, when not the source's.
    std::string file;
    std::uint32_t file_line = 0;
  };

  /// Collects `text` with `detail` on the detail's line.
  void Collect(Severity severity, std::string text,
               const DiagnosticDetail& detail);
  /// Collects on `line`: the current line's diagnostics are shown first
  /// when the line moves on.
  void MoveTo(std::uint32_t line);
  void Show(const Pending& pending) const;
  void ShowNote(const DiagnosticNote& note) const;

  const DiagnosticCatalogue& catalogue_;
  const Settings& settings_;
  Console& console_;
  std::uint32_t line_ = 0;
  // Each catalogue entry and each message text appears at most once.
  std::vector<Pending> pending_;
};

}  // namespace kelpran

#endif  // KELPRAN_DRIVER_DIAGNOSTIC_REPORTER_H_
