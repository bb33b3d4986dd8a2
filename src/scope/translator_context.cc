/*
 * Builds the translator's diagnostics and decides whether each stands by itself or follows from an
 * earlier one. State kept between calls makes that possible: the item count at the last left-open
 * report, and the misspelt keywords with the raise count at which each was blamed.
 */
#include "scope/translator_context.h"

#include <string>

namespace kelpran {

DiagnosticDetail TranslatorContext::About(const Item& about) const {
  DiagnosticDetail detail;
  detail.line = about.line;
  stream.AddMacroNote(about, detail);
  return detail;
}

void TranslatorContext::Raise(DiagnosticCode code, const Item& about) {
  diagnostics.RaiseDiagnostic(code, About(about));
}

void TranslatorContext::RaiseNaming(DiagnosticCode code, const Item& about) {
  DiagnosticDetail detail = About(about);
  detail.word = TrimRight(about.text.First(about.size));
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
  // Compared before it is overwritten: of two structures left open at item 40, the first is
  // reported in full and the second as its consequence.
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
  // An EXEC block without its END-EXEC that began inside what is left open
  // took its end along with the block's text.
  const std::uint32_t exec_line = stream.run_on_exec_line();
  if (exec_line != 0 && exec_line >= opened_line) {
    detail.notes.push_back({"", exec_line, "EXEC without END-EXEC here"});
    stream.ForgetRunOnExec();
  }
  diagnostics.RaiseDiagnostic(code, detail);
}

void TranslatorContext::ReportExecEndedByFullStop() {
  diagnostics.Report(Severity::kWarning, stream.TakeExecEndedByFullStop(),
                     "END-EXEC missing: the full stop ends the EXEC block");
}

void TranslatorContext::RaiseMisplaced(DiagnosticCode code, int level) {
  const Item& keyword = item();
  if (const MisspeltKeywords::Word* word = misspelt.Suspect()) {
    DiagnosticDetail detail;
    detail.line = word->line;
    detail.word = word->text.Trimmed();
    detail.notes.push_back(
        {"", word->line, "did you mean '" + std::string(word->keyword) + "'?"});
    diagnostics.RaiseDiagnostic(code, detail);
    // Comes after the raise, so that the count stored with the opener includes this diagnostic,
    // and after the last use of `word`, as Blame() clears the suspect.
    misspelt.Blame(keyword, level, diagnostics.raise_count());
    return;
  }
  // The terminator a misspelt start left behind may come further out,
  // where a real structure that enclosed it ended at the one before it;
  // anything else follows from it only at its own level.
  MisspeltKeywords::Opener* opener = misspelt.Awaiting(level);
  // With an opener at level 2 that awaits FI, a FI at level 1 follows from it, while a CASE at
  // level 1 is raised by itself.
  if (opener == nullptr ||
      (opener->level != level && !MisspeltKeywords::Ends(*opener, keyword))) {
    RaiseNaming(code);
    return;
  }
  DiagnosticDetail detail;
  detail.line = keyword.line;
  detail.follows_cause = true;
  // Equal counts mean nothing was raised since the opener's last diagnostic, so the note is added
  // only directly after it.
  const bool shown_last = opener->raised == diagnostics.raise_count();
  if (MisspeltKeywords::Ends(*opener, keyword)) {
    if (shown_last) {
      detail.notes.push_back(
          {"", keyword.line,
           std::string(TrimRight(keyword.text.First(keyword.size))) + " of '" +
               std::string(opener->word.text.Trimmed()) + "' here"});
    }
    misspelt.Close();
    diagnostics.RaiseDiagnostic(code, detail);
    return;
  }
  diagnostics.RaiseDiagnostic(code, detail);
  // Keeps the chain unbroken: if this raise takes the count from 5 to 6, a FI coming next still
  // finds them equal.
  if (shown_last) opener->raised = diagnostics.raise_count();
}

}  // namespace kelpran
