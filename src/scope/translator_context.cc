#include "scope/translator_context.h"

#include <string>

namespace kelpran {

DiagnosticDetail TranslatorContext::About(const Item& about) const {
  DiagnosticDetail detail;
  detail.line = about.line;
  stream.AddMacroNote(about, detail);
  return detail;
}

void TranslatorContext::Raise(DiagnosticCode code) {
  diagnostics.RaiseDiagnostic(code, About(item()));
}

void TranslatorContext::RaiseNaming(DiagnosticCode code, const Item& about) {
  DiagnosticDetail detail = About(about);
  const std::size_t size =
      about.size < kItemTextWidth ? about.size : kItemTextWidth;
  detail.word = TrimRight(about.text.First(size));
  diagnostics.RaiseDiagnostic(code, detail);
}

void TranslatorContext::RaiseFollowing(DiagnosticCode code) {
  DiagnosticDetail detail;
  detail.line = item().line;
  detail.follows_cause = true;
  diagnostics.RaiseDiagnostic(code, detail);
}

void TranslatorContext::RaiseLeftOpen(DiagnosticCode code,
                                      std::string_view what,
                                      std::uint32_t opened_line) {
  const bool follows = left_open_item == stream.item_count();
  left_open_item = stream.item_count();
  DiagnosticDetail detail;
  if (follows) {
    detail.line = item().line;
    detail.follows_cause = true;
  } else {
    detail = About(item());
  }
  DiagnosticNote opened;
  opened.line = opened_line;
  opened.text = std::string(what) + " opened here";
  detail.notes.push_back(opened);
  diagnostics.RaiseDiagnostic(code, detail);
}

}  // namespace kelpran
