/*
 * Routes the steps of a procedure to the recursive or the inverted translation, both of which work
 * on shared procedure state.
 */
#include "structure/procedure_variant_translator.h"

namespace kelpran {

ProcedureVariantTranslator::ProcedureVariantTranslator(
    TranslatorContext& context, ProcedureRecord& procedure,
    InvertedProcedures& inverted, RecursiveProcedures& recursive)
    : context_(context),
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
  // The pop must precede the dispatch: a stack pointer going from 2 to 1 falls through to it,
  // while 1 to 0 jumps to AA-EPROC instead.
  if (IsRecursive()) recursive_.EmitStackPop();
  inverted_.EmitJumpTableDispatch();
}

void ProcedureVariantTranslator::TranslateProcedureKeyword() {
  const Item& item = context_.item();
  if (item.Is("RCALL")) {
    recursive_.TranslateRecursiveCall();
  } else if (item.Is("RETURN")) {
    recursive_.TranslateReturn();
  } else {
    // Takes every other item unchecked, so callers must first establish that a procedure keyword
    // is current.
    inverted_.TranslatePseudoInputOutput();
  }
}

}  // namespace kelpran
