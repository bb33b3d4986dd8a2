/*
 * Gathers the diagnostics of a translation into one list, whether they come by catalogue code or
 * as ready text. Both ways end in the same step, which hides notes by the settings and hangs the
 * notes of a follow-up on the diagnostic before it. That step depends on the order of arrival, as
 * it remembers whether the last diagnostic was hidden.
 */
#include "lsp/diagnostic_collector.h"

#include "driver/diagnostic_reporter.h"

namespace kelpran::lsp {

namespace {

constexpr std::size_t kCodeWidth = 5;

}  // namespace

void DiagnosticCollector::Raised(std::string_view code,
                                 const DiagnosticDetail& detail) {
  int entry = catalogue_.FindEntry(code);
  // A code the catalogue does not hold is shown with the text of the undefined-error entry rather
  // than lost.
  if (entry == 0) entry = kUndefinedErrorEntry;
  const CatalogueText& shown = catalogue_.Entry(entry);
  FoundDiagnostic diagnostic;
  diagnostic.severity = EntrySeverity(shown);
  const std::string text = ShownEntry(shown);
  diagnostic.code = text.substr(0, kCodeWidth);
  // The macro processor writes its call trace into 0100 a column early.
  const std::size_t words = text.find_first_not_of(' ', kCodeWidth);
  if (words != std::string::npos) diagnostic.text = text.substr(words);
  Collect(std::move(diagnostic), detail);
}

void DiagnosticCollector::Reported(Severity severity, std::string_view text,
                                   const DiagnosticDetail& detail) {
  FoundDiagnostic diagnostic;
  diagnostic.severity = severity;
  diagnostic.text = std::string(text);
  Collect(std::move(diagnostic), detail);
}

void DiagnosticCollector::Collect(FoundDiagnostic diagnostic,
                                  const DiagnosticDetail& detail) {
  // Only the follow-up's notes are kept, not its text. With nothing collected yet, it goes on
  // below as a diagnostic of its own.
  if (detail.follows_cause) {
    if (last_dropped_) return;
    if (!found_.empty()) {
      std::vector<DiagnosticNote>& notes = found_.back().notes;
      notes.insert(notes.end(), detail.notes.begin(), detail.notes.end());
      return;
    }
  }
  last_dropped_ =
      diagnostic.severity == Severity::kNote && !settings_.ShowsNotes();
  if (last_dropped_) return;
  diagnostic.line = detail.line;
  diagnostic.word = detail.word;
  diagnostic.notes = detail.notes;
  found_.push_back(std::move(diagnostic));
}

}  // namespace kelpran::lsp
