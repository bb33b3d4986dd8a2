#ifndef KELPRAN_TRANSLATOR_RECURSIVE_H_
#define KELPRAN_TRANSLATOR_RECURSIVE_H_

#include "output/output_stage.h"
#include "translator/inverted.h"
#include "translator/item_reader.h"
#include "translator/procedure_record.h"
#include "translator/translator_diagnostics.h"

namespace kelpran {

/// A recursive procedure keeps its return states on a stack: the thread
/// name is the stack pointer and the PSV, subscripted by it, holds the state
/// of each level. RCALL pushes a level and starts the procedure again;
/// RETURN and the end of the body go through the jump table, which pops a
/// level and resumes the caller's state, or leaves when the stack is empty.
class RecursiveProcedures {
 public:
  RecursiveProcedures(ItemReader& reader, TranslatorDiagnostics& diagnostics,
                      OutputStage& output, ProcedureRecord& procedure,
                      InvertedProcedures& inverted);

  /// After PROCBEGIN of an RPROC: a new stack level starting at state 1.
  void EmitEntryCode();
  /// RCALL as the current item, in any kind of procedure. Returns with the
  /// next item current.
  void TranslateRecursiveCall();
  /// RETURN as the current item, in any kind of procedure: to the jump
  /// table. Returns with the next item current.
  void TranslateReturn();
  /// The stack pop at the head of an RPROC's jump table.
  void EmitStackPop();

 private:
  ItemReader& reader_;
  TranslatorDiagnostics& diagnostics_;
  OutputStage& output_;
  ProcedureRecord& procedure_;
  InvertedProcedures& inverted_;
};

}  // namespace kelpran

#endif  // KELPRAN_TRANSLATOR_RECURSIVE_H_
