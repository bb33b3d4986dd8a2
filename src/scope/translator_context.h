#ifndef KELPRAN_SCOPE_TRANSLATOR_CONTEXT_H_
#define KELPRAN_SCOPE_TRANSLATOR_CONTEXT_H_

#include "base/diagnostics.h"
#include "base/run_state.h"
#include "base/settings.h"
#include "output/output_stage.h"
#include "output/path_trace.h"
#include "platform/console.h"
#include "scope/cobol_scopes.h"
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
  }
  void Raise(DiagnosticCode code) { diagnostics.RaiseDiagnostic(code); }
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
