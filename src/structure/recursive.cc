#include "structure/recursive.h"

#include "structure/emission_sequences.h"

namespace kelpran {

RecursiveProcedures::RecursiveProcedures(TranslatorContext& context,
                                         ProcedureRecord& procedure,
                                         InvertedProcedures& inverted)
    : context_(context), procedure_(procedure), inverted_(inverted) {}

// An RPROC needs a stack pointer. Without PSVTHREAD it gets one named after
// the procedure letter, "-DEFAULT-SP" (A-DEFAULT-SP), in the manner of the
// default PSV name, so that every ADD, SUBTRACT, IF and PSV reference names
// it; the program declares it, as it declares the PSV.
void RecursiveProcedures::EmitEntryCode() {
  if (procedure_.thread_name.IsBlank()) {
    context_.Raise(diagnostic::kNoStackPointer);
    procedure_.thread_name[0] = procedure_.letter;
    procedure_.thread_name.Put(1, "-DEFAULT-SP");
  }
  OutputStage& output = context_.output;
  output.EmitWordSpace("ADD");
  output.EmitWordSpace("1");
  output.EmitWordSpace("TO");
  output.EmitWord(procedure_.thread_name.UpToSpace());
  output.EmitFullStop();
  output.EmitSpace();
  inverted_.ResumePoint("1");
  EmitLabelDefinition(context_, ResumeLabel(procedure_, 1).Trimmed());
}

// RCALL
void RecursiveProcedures::TranslateRecursiveCall() {
  inverted_.GoToAndResume("AA-START");
}

// RETURN
void RecursiveProcedures::TranslateReturn() {
  EmitGoTo(context_);
  context_.output.EmitWord(
      ProcedureLabel(procedure_, "AA-JUMP-TABLE").Trimmed());
  context_.output.EmitFullStop();
  context_.NextItem();
}

void RecursiveProcedures::EmitStackPop() {
  OutputStage& output = context_.output;
  const std::string_view pointer = procedure_.thread_name.UpToSpace();
  output.EmitWordSpace("SUBTRACT");
  output.EmitWordSpace("1");
  output.EmitWordSpace("FROM");
  output.EmitWord(pointer);
  output.EmitFullStop();
  output.EmitSpace();
  output.EmitWordSpace("IF");
  output.EmitWordSpace(pointer);
  output.EmitWordSpace("<");
  output.EmitWordSpace("1");
  EmitGoTo(context_);
  output.EmitWord(ProcedureLabel(procedure_, "AA-EPROC").Trimmed());
  output.EmitFullStop();
  output.EmitSpace();
}

}  // namespace kelpran
