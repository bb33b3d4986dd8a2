#ifndef KELPRAN_LSP_DIAGNOSTIC_COLLECTOR_H_
#define KELPRAN_LSP_DIAGNOSTIC_COLLECTOR_H_

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/diagnostics.h"
#include "base/settings.h"

namespace kelpran::lsp {

/// A diagnostic of a translation, as an editor shows it.
struct FoundDiagnostic {
  /// Who says it: the translation, or the compiler.
  std::string source = "kelpran";
  Severity severity = Severity::kError;
  /// The code and its severity letter ("0311E"); empty for a message
  /// without a catalogue entry.
  std::string code;
  std::string text;
  /// The source line of its cause; 0 for the translation as a whole.
  std::uint32_t line = 0;
  /// The word it is about, or empty.
  std::string word;
  std::vector<DiagnosticNote> notes;
};

/// Keeps the diagnostics a translation raises as the console's reporter
/// would show them: errors and warnings always, comments and notes only
/// when the trace level shows them; a diagnostic raised because of the one
/// before gives its notes to that one.
class DiagnosticCollector : public DiagnosticSink {
 public:
  DiagnosticCollector(const DiagnosticCatalogue& catalogue,
                      const Settings& settings)
      : catalogue_(catalogue), settings_(settings) {}

  void Raised(std::string_view code, const DiagnosticDetail& detail) override;
  void Reported(Severity severity, std::string_view text,
                const DiagnosticDetail& detail) override;

  const std::vector<FoundDiagnostic>& found() const { return found_; }
  /// Adds one of the front end's own (a file that could not be read).
  void Add(FoundDiagnostic diagnostic) {
    found_.push_back(std::move(diagnostic));
  }

 private:
  void Collect(FoundDiagnostic diagnostic, const DiagnosticDetail& detail);

  const DiagnosticCatalogue& catalogue_;
  const Settings& settings_;
  std::vector<FoundDiagnostic> found_;
  // The last diagnostic was passed by: notes that follow it go with it.
  bool last_dropped_ = false;
};

}  // namespace kelpran::lsp

#endif  // KELPRAN_LSP_DIAGNOSTIC_COLLECTOR_H_
