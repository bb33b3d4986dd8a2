#include "translator/recursive.h"

#include "translator/emission_sequences.h"

namespace kelpran {

RecursiveProcedures::RecursiveProcedures(ItemReader& reader,
                                         TranslatorDiagnostics& diagnostics,
                                         OutputStage& output,
                                         ProcedureRecord& procedure,
                                         InvertedProcedures& inverted)
    : reader_(reader),
      diagnostics_(diagnostics),
      output_(output),
      procedure_(procedure),
      inverted_(inverted) {}

// An RPROC needs a stack pointer. Without PSVTHREAD it gets one named after
// the procedure letter, "-DEFAULT-SP" (A-DEFAULT-SP), in the manner of the
// default PSV name, so that every ADD, SUBTRACT, IF and PSV reference names
// it; the program declares it, as it declares the PSV.
void RecursiveProcedures::EmitEntryCode() {
  if (procedure_.thread_name.IsBlank()) {
    diagnostics_.Raise(diagnostic::kNoStackPointer);
    procedure_.thread_name[0] = procedure_.letter;
    procedure_.thread_name.Put(1, "-DEFAULT-SP");
  }
  OutputStage& output = output_;
  output.EmitWordSpace("ADD");
  output.EmitWordSpace("1");
  output.EmitWordSpace("TO");
  output.EmitWord(procedure_.thread_name.UpToSpace());
  output.EmitFullStop();
  output.EmitSpace();
  inverted_.ResumePoint("1");
  EmitLabelDefinition(output_, ResumeLabel(procedure_, 1).Trimmed());
}

// RCALL
void RecursiveProcedures::TranslateRecursiveCall() {
  inverted_.GoToAndResume("AA-START");
}

// RETURN
void RecursiveProcedures::TranslateReturn() {
  EmitGoTo(output_);
  output_.EmitWord(ProcedureLabel(procedure_, "AA-JUMP-TABLE").Trimmed());
  output_.EmitFullStop();
  reader_.NextItem();
}

void RecursiveProcedures::EmitStackPop() {
  OutputStage& output = output_;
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
  EmitGoTo(output_);
  output.EmitWord(ProcedureLabel(procedure_, "AA-EPROC").Trimmed());
  output.EmitFullStop();
  output.EmitSpace();
}

}  // namespace kelpran
