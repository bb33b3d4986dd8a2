/*
 * Builds the line, word and notes of each translator diagnostic from the item it concerns and
 * hands the result to the shared diagnostics sink. Consequences of an earlier diagnostic carry a
 * follows-cause mark. Two pieces of state decide that mark: the count of the item that last ended
 * something open, and the record of misspelt keywords. Both depend on the order of raises, so
 * callers report inner structures before outer ones.
 */
#include "translator/translator_diagnostics.h"

#include <string>

namespace kelpran {

TranslatorDiagnostics::TranslatorDiagnostics(ItemStream& stream,
                                             Diagnostics& diagnostics)
    : stream_(stream), diagnostics_(diagnostics) {}

DiagnosticDetail TranslatorDiagnostics::About(const Item& about) const {
  DiagnosticDetail detail;
  detail.line = about.line;
  stream_.AddMacroNote(about, detail);
  return detail;
}

void TranslatorDiagnostics::Raise(DiagnosticCode code, const Item& about) {
  diagnostics_.RaiseDiagnostic(code, About(about));
}

void TranslatorDiagnostics::RaiseNaming(DiagnosticCode code,
                                        const Item& about) {
  DiagnosticDetail detail = About(about);
  // The word as it was written.
  detail.word =
      TrimRight(std::string_view(WrittenText(about)).substr(0, about.size));
  diagnostics_.RaiseDiagnostic(code, detail);
}

void TranslatorDiagnostics::RaiseFollowing(DiagnosticCode code) {
  DiagnosticDetail detail;
  detail.line = stream_.current().line;
  detail.follows_cause = true;
  diagnostics_.RaiseDiagnostic(code, detail);
}

void TranslatorDiagnostics::RaiseLeftOpen(DiagnosticCode code,
                                          std::string_view what,
                                          std::uint32_t opened_line) {
  // The comparison must come before the count is overwritten. If item 57 ends two structures, the
  // first raise stores 57 and is shown in full; the second finds 57 again and is marked as
  // following.
  const bool follows = left_open_item_ == stream_.item_count();
  left_open_item_ = stream_.item_count();
  DiagnosticDetail detail;
  if (follows) {
    detail.line = stream_.current().line;
    detail.follows_cause = true;
  } else {
    detail = About(stream_.current());
  }
  DiagnosticNote opened;
  opened.line = opened_line;
  opened.text = std::string(what) + " opened here";
  detail.notes.push_back(opened);
  // An EXEC block without its END-EXEC that began inside what is left open
  // took its end along with the block's text.
  const std::uint32_t exec_line = stream_.run_on_exec_line();
  if (exec_line != 0 && exec_line >= opened_line) {
    detail.notes.push_back({"", exec_line, "EXEC without END-EXEC here"});
    stream_.ForgetRunOnExec();
  }
  diagnostics_.RaiseDiagnostic(code, detail);
}

void TranslatorDiagnostics::ReportExecEndedByFullStop() {
  diagnostics_.Report(Severity::kWarning, stream_.TakeExecEndedByFullStop(),
                      "END-EXEC missing: the full stop ends the EXEC block");
}

void TranslatorDiagnostics::RaiseMisplaced(DiagnosticCode code, int level) {
  const Item& keyword = stream_.current();
  if (const MisspeltKeywords::Word* word = misspelt_.Suspect()) {
    DiagnosticDetail detail;
    detail.line = word->line;
    detail.word = word->text.Trimmed();
    detail.notes.push_back(
        {"", word->line, "did you mean '" + std::string(word->keyword) + "'?"});
    diagnostics_.RaiseDiagnostic(code, detail);
    // The count is read after the raise, so it includes the diagnostic just raised.
    misspelt_.Blame(keyword, level, diagnostics_.raise_count());
    return;
  }
  // The terminator a misspelt start left behind may come further out,
  // where a real structure that enclosed it ended at the one before it;
  // anything else follows from it only at its own level.
  MisspeltKeywords::Opener* opener = misspelt_.Awaiting(level);
  if (opener == nullptr ||
      (opener->level != level && !MisspeltKeywords::Ends(*opener, keyword))) {
    RaiseNaming(code);
    return;
  }
  DiagnosticDetail detail;
  detail.line = keyword.line;
  detail.follows_cause = true;
  // Taken before this call raises anything, since a raise of its own would change the count.
  const bool shown_last = opener->raised == diagnostics_.raise_count();
  if (MisspeltKeywords::Ends(*opener, keyword)) {
    if (shown_last) {
      detail.notes.push_back(
          {"", keyword.line,
           std::string(TrimRight(keyword.text.First(keyword.size))) + " of '" +
               std::string(opener->word.text.Trimmed()) + "' here"});
    }
    misspelt_.Close();
    diagnostics_.RaiseDiagnostic(code, detail);
    return;
  }
  diagnostics_.RaiseDiagnostic(code, detail);
  // Moves the mark along with the chain: if it stood at 5 and this raise makes the count 6, a
  // terminator coming next still matches and gets its note. An unrelated raise in between breaks
  // the match for good.
  if (shown_last) opener->raised = diagnostics_.raise_count();
}

}  // namespace kelpran
