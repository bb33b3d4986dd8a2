#ifndef KELPRAN_TRANSLATOR_QUIT_H_
#define KELPRAN_TRANSLATOR_QUIT_H_

#include "base/settings.h"
#include "output/output_stage.h"
#include "source/item_stream.h"
#include "translator/cobol_scopes.h"
#include "translator/item_reader.h"
#include "translator/procedure_record.h"
#include "translator/structure_stack.h"
#include "translator/translator_diagnostics.h"

namespace kelpran {

/// QUIT [:name], in a structure body or inside a COBOL statement: a jump to
/// the END label of the open structure of that name, or without a name to
/// the ADMIT label of the innermost open POSIT or ASSUME.
class Quit final : public QuitTranslator {
 public:
  Quit(ItemReader& reader, TranslatorDiagnostics& diagnostics,
       OutputStage& output, ItemStream& stream, const Settings& settings,
       const StructureStack& structures, ProcedureRecord& procedure);

  /// QUIT in a structure body. Returns false when no open structure
  /// matches: the QUIT is then ignored and nothing is emitted.
  bool TranslateQuit();
  /// QUIT inside a COBOL statement: an ignored one leaves CONTINUE and a
  /// full stop in its place.
  void TranslateQuitInStatement() override;

 private:
  ItemReader& reader_;
  TranslatorDiagnostics& diagnostics_;
  OutputStage& output_;
  ItemStream& stream_;
  const Settings& settings_;
  const StructureStack& structures_;
  ProcedureRecord& procedure_;
};

}  // namespace kelpran

#endif  // KELPRAN_TRANSLATOR_QUIT_H_
