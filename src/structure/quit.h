#ifndef KELPRAN_STRUCTURE_QUIT_H_
#define KELPRAN_STRUCTURE_QUIT_H_

#include "scope/cobol_scopes.h"
#include "scope/translator_context.h"
#include "structure/procedure_record.h"
#include "structure/structure_stack.h"

namespace kelpran {

/// QUIT [:name], in a structure body or inside a COBOL statement: a jump to
/// the END label of the open structure of that name, or without a name to
/// the ADMIT label of the innermost open POSIT or ASSUME.
class Quit final : public QuitTranslator {
 public:
  Quit(TranslatorContext& context, const StructureStack& structures,
       ProcedureRecord& procedure);

  /// QUIT in a structure body. Returns false when no open structure
  /// matches: the QUIT is then ignored and nothing is emitted.
  bool TranslateQuit();
  /// QUIT inside a COBOL statement: an ignored one leaves CONTINUE and a
  /// full stop in its place.
  void TranslateQuitInStatement() override;

 private:
  TranslatorContext& context_;
  const StructureStack& structures_;
  ProcedureRecord& procedure_;
};

}  // namespace kelpran

#endif  // KELPRAN_STRUCTURE_QUIT_H_
