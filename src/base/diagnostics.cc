/*
 * Funnels numbered raises and free-text reports into one sink, first counting each and latching
 * the error flag; the short forms build a detail and forward to the full ones. A numbered raise
 * takes its severity from the catalogue's run-time copy, a report from its argument.
 */
#include "base/diagnostics.h"

namespace kelpran {

DiagnosticCatalogue::DiagnosticCatalogue() {
  for (std::size_t i = 0; i < kCatalogue.size(); ++i)
    entries_[i].Assign(kCatalogue[i]);
}

void Diagnostics::RaiseDiagnostic(DiagnosticCode code) {
  DiagnosticDetail detail;
  detail.line = CurrentLine();
  RaiseDiagnostic(code, detail);
}

void Diagnostics::RaiseDiagnostic(DiagnosticCode code,
                                  const DiagnosticDetail& detail) {
  current_code_.Assign(code.View());
  ++raise_count_;
  // FindEntry counts from 1 and Entry subtracts one, so a rewritten entry must keep its four-digit
  // code: a result of 0 would index outside the array. Character 4 is the severity letter, the 'E'
  // of "0101E".
  if (catalogue_.Entry(catalogue_.FindEntry(code.View()))[4] == 'E')
    error_raised_ = true;
  sink_.Raised(current_code_.View(), detail);
}

void Diagnostics::Report(Severity severity, std::uint32_t line,
                         std::string_view text) {
  DiagnosticDetail detail;
  detail.line = line;
  Report(severity, text, detail);
}

void Diagnostics::Report(Severity severity, std::string_view text,
                         const DiagnosticDetail& detail) {
  if (severity == Severity::kError) error_raised_ = true;
  ++raise_count_;
  sink_.Reported(severity, text, detail);
}

DiagnosticNote MacroBodyNote(std::string_view file, std::uint32_t line,
                             std::string_view macro) {
  DiagnosticNote note;
  note.file = file;
  note.line = line;
  note.text = "in macro " + std::string(macro) + " called here";
  return note;
}

int DiagnosticCatalogue::FindEntry(std::string_view code) const {
  for (int i = 0; i < kCatalogueSize; ++i)
    if (entries_[static_cast<std::size_t>(i)].First(4) == code) return i + 1;
  return 0;
}

}  // namespace kelpran
