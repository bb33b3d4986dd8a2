#ifndef KELPRAN_TRANSLATOR_PROCEDURE_VARIANT_TRANSLATOR_H_
#define KELPRAN_TRANSLATOR_PROCEDURE_VARIANT_TRANSLATOR_H_

#include "base/diagnostics.h"
#include "translator/inverted.h"
#include "translator/item_reader.h"
#include "translator/procedure_record.h"
#include "translator/procedure_variants.h"
#include "translator/recursive.h"

namespace kelpran {

/// What IPROC and RPROC add to a procedure, and the pseudo input/output and
/// recursion keywords of every procedure: each request goes to the inverted
/// or the recursive procedures by the kind of the procedure or keyword.
class ProcedureVariantTranslator : public ProcedureVariants {
 public:
  ProcedureVariantTranslator(ItemReader& reader, Diagnostics& diagnostics,
                             ProcedureRecord& procedure,
                             InvertedProcedures& inverted,
                             RecursiveProcedures& recursive);

  HeaderEnd TranslateHeader() override;
  void EmitEntryCode() override;
  /// IPROC: the exit code and the jump table. RPROC: the jump table with the
  /// stack pop, which the body falls into as its final RETURN.
  void EmitExitCode() override;
  void TranslateProcedureKeyword() override;

 private:
  bool IsRecursive() const { return procedure_.kind.Is("RPROC"); }
  /// Reports a keyword used outside the kind of procedure it needs.
  void CheckProcedureKind(const Item& item);

  ItemReader& reader_;
  Diagnostics& diagnostics_;
  ProcedureRecord& procedure_;
  InvertedProcedures& inverted_;
  RecursiveProcedures& recursive_;
};

}  // namespace kelpran

#endif  // KELPRAN_TRANSLATOR_PROCEDURE_VARIANT_TRANSLATOR_H_
