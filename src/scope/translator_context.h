#ifndef KELPRAN_SCOPE_TRANSLATOR_CONTEXT_H_
#define KELPRAN_SCOPE_TRANSLATOR_CONTEXT_H_

#include <cstdint>
#include <string_view>

#include "base/diagnostics.h"
#include "base/run_state.h"
#include "base/settings.h"
#include "output/output_stage.h"
#include "output/path_trace.h"
#include "platform/console.h"
#include "scope/cobol_scopes.h"
#include "scope/misspelt_keywords.h"
#include "source/item_stream.h"

namespace kelpran {

/// What every part of the translator works with: the item stream it reads,
/// the output stage it writes through, and the run's shared facts. The
/// current item is the item stream's.
struct TranslatorContext {
  ItemStream& stream;
  OutputStage& output;
  Diagnostics& diagnostics;
  const Settings& settings;
  RunState& state;
  Console& console;
  PathTrace& trace;

  Item& item() { return stream.current(); }
  /// Makes the next item current. The text of an EXEC block after its
  /// EXEC word is another language: it goes to the output as it stands,
  /// and the translator never sees it.
  void NextItem() {
    stream.NextItem();
    while (stream.verbatim()) {
      output.OutputItem();
      stream.NextItem();
    }
    if (stream.exec_ended_by_full_stop()) ReportExecEndedByFullStop();
    misspelt.Note(stream.current(), state.division.letter());
  }

  /// Raises `code` about the current item: at its line, with the place in
  /// the macro file when it comes from a macro body.
  void Raise(DiagnosticCode code) { Raise(code, item()); }
  /// The same about `about`, an item kept while the current one moved on.
  void Raise(DiagnosticCode code, const Item& about);
  /// The same, naming the current item's word.
  void RaiseNaming(DiagnosticCode code) { RaiseNaming(code, item()); }
  /// The same about `about`, an item kept while the current one was
  /// rewritten.
  void RaiseNaming(DiagnosticCode code, const Item& about);
  /// Raises `code` as a consequence of the diagnostic raised just before
  /// (what it left open is abandoned): it counts, and is not shown again.
  void RaiseFollowing(DiagnosticCode code);
  /// Raises `code` for a structure, statement or procedure that the current
  /// item ends while it is open; `what` began at source line `opened_line`.
  /// One item can end several of them, innermost first: the first raise is
  /// shown, with a note where `what` began, and each that follows for the
  /// same item adds its note to it.
  void RaiseLeftOpen(DiagnosticCode code, std::string_view what,
                     std::uint32_t opened_line);
  /// Raises `code` for the current item, a structure keyword that does not
  /// belong where it stands, at structure level `level` (0 in the procedure
  /// body and outside procedures). When a word before it looks like a
  /// misspelt keyword, that word is the cause: the diagnostic is shown at
  /// its line, naming it, with a note for the keyword it resembles. What a
  /// misspelt structure or procedure start leaves misplaced after that
  /// follows from it; its terminator gets a note while that diagnostic is
  /// still the last one shown.
  void RaiseMisplaced(DiagnosticCode code, int level);

  /// True while the main pass passes the COBOL text outside procedures,
  /// until a procedure starts.
  bool outside_procedures = false;
  /// The item count of the item that last ended something left open.
  std::uint64_t left_open_item = ~std::uint64_t{0};
  /// The words read so far that look like misspelt keywords.
  MisspeltKeywords misspelt{};

 private:
  DiagnosticDetail About(const Item& about) const;
  /// Warns, at the EXEC line, of a block that a full stop ended.
  void ReportExecEndedByFullStop();
};

/// A scope verb opens its COBOL statement, which `scopes` processes whole;
/// any other item passes on and the next one is read.
inline void PassOrProcessStatement(TranslatorContext& context,
                                   CobolScopes& scopes) {
  if (CobolScopes::IsScopeVerb(context.item())) {
    scopes.ProcessCobolStructure();
  } else {
    context.output.OutputItem();
    context.NextItem();
  }
}

}  // namespace kelpran

#endif  // KELPRAN_SCOPE_TRANSLATOR_CONTEXT_H_
