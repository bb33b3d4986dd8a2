#include "translator/procedure_variant_translator.h"

#include <string>

namespace kelpran {

ProcedureVariantTranslator::ProcedureVariantTranslator(
    ItemReader& reader, Diagnostics& diagnostics, ProcedureRecord& procedure,
    InvertedProcedures& inverted, RecursiveProcedures& recursive)
    : reader_(reader),
      diagnostics_(diagnostics),
      procedure_(procedure),
      inverted_(inverted),
      recursive_(recursive) {}

HeaderEnd ProcedureVariantTranslator::TranslateHeader() {
  return inverted_.TranslateHeader();
}

void ProcedureVariantTranslator::EmitEntryCode() {
  if (IsRecursive()) {
    recursive_.EmitEntryCode();
  } else {
    inverted_.EmitEntryCode();
  }
}

void ProcedureVariantTranslator::EmitExitCode() {
  if (!IsRecursive()) inverted_.EmitExitCode();
  inverted_.EmitJumpTableHead();
  if (IsRecursive()) recursive_.EmitStackPop();
  inverted_.EmitJumpTableDispatch();
}

// SREAD | SWRITE | RCALL | RETURN
void ProcedureVariantTranslator::TranslateProcedureKeyword() {
  const Item& item = reader_.item();
  CheckProcedureKind(item);
  if (item.Is("RCALL")) {
    recursive_.TranslateRecursiveCall();
  } else if (item.Is("RETURN")) {
    recursive_.TranslateReturn();
  } else {
    inverted_.TranslatePseudoInputOutput();
  }
}

// SREAD and SWRITE leave the procedure and resume where they stood at the
// next PERFORM, which only an IPROC does: an RPROC starts every PERFORM on
// a new level of its stack, so the state stored is never resumed and the
// level never popped. RCALL and RETURN go through an RPROC's stack of
// states. In another procedure the names they generate are not defined, or
// do not do what the keyword says: an error, and the keyword is translated
// all the same.
void ProcedureVariantTranslator::CheckProcedureKind(const Item& item) {
  const bool recursion = item.IsOneOf({"RCALL", "RETURN"});
  const std::string_view needed = recursion ? "RPROC" : "IPROC";
  if (procedure_.kind.Is(needed)) return;
  std::string text(item.text.UpToSpace());
  text.append(" needs an ");
  text.append(needed);
  diagnostics_.Report(Severity::kError, item.line, text);
}

}  // namespace kelpran
