#ifndef KELPRAN_TRANSLATOR_MAIN_PASS_H_
#define KELPRAN_TRANSLATOR_MAIN_PASS_H_

#include "base/settings.h"
#include "output/output_stage.h"
#include "output/procedure_division_entry.h"
#include "platform/console.h"
#include "source/item_stream.h"
#include "translator/cobol_scopes.h"
#include "translator/item_reader.h"
#include "translator/procedure_record.h"
#include "translator/procedure_variants.h"
#include "translator/structure_engine.h"
#include "translator/translation_place.h"
#include "translator/translator_diagnostics.h"

namespace kelpran {

/// Most procedures with labels of their own; the 37th starts the letters
/// again.
inline constexpr int kProcedureLimit = 36;

/// Reports the current item as ignored in a comment line: its first 30
/// characters and "**  INVALID ITEM IGNORED", with "******" as the line's
/// sequence field.
void InvalidItemComment(OutputStage& output);

/// The three comment lines that mark an unexpected end of the source.
void EndOfFileComment(OutputStage& output);

/// The translation of the whole program, from its first item to the end of
/// input: passes ordinary text through, hands COBOL statements to the
/// scopes, and turns each procedure (PROC, IPROC, RPROC ... PROCBEGIN ...
/// EPROC or RESET) into a section with entry and exit paragraphs, handing
/// its structures to the structure engine.
class MainPass {
 public:
  MainPass(ItemReader& reader, TranslatorDiagnostics& diagnostics,
           OutputStage& output, ItemStream& stream, const Settings& settings,
           ProcedureDivisionEntry& divisions, Console& console,
           TranslationPlace& place, CobolScopes& scopes,
           StructureEngine& engine, ProcedureRecord& procedure,
           ProcedureVariants& variants, StructureObserver& observer);

  /// The main pass; returns at the end of input.
  void TranslateProgram();

 private:
  /// Outside procedures; true at a structure keyword, false at the end of
  /// input.
  bool PassOutsideProcedures();
  /// Between procedures; true at a procedure start, false at the end of
  /// input.
  bool FindProcedureStart();
  /// One procedure; false when the input ended inside it.
  bool TranslateProcedure();
  void StartProcedure();
  HeaderEnd TranslateHeader();
  /// Up to and including the full stop or keyword after the name.
  HeaderEnd TranslateProcedureName();
  void EmitEntryParagraph();
  HeaderEnd PassHeaderToProcBegin();
  /// False when the input ended inside the body.
  bool TranslateBody();
  void EndProcedure();
  void EndOfInputInProcedure();
  void EndOfInputReached();
  bool HasVariant() const;

  ItemReader& reader_;
  TranslatorDiagnostics& diagnostics_;
  OutputStage& output_;
  ItemStream& stream_;
  const Settings& settings_;
  ProcedureDivisionEntry& divisions_;
  Console& console_;
  TranslationPlace& place_;
  CobolScopes& scopes_;
  StructureEngine& engine_;
  StructureObserver& observer_;
  ProcedureRecord& procedure_;
  ProcedureVariants& variants_;

  int procedure_number_ = 0;
};

}  // namespace kelpran

#endif  // KELPRAN_TRANSLATOR_MAIN_PASS_H_
