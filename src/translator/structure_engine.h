#ifndef KELPRAN_TRANSLATOR_STRUCTURE_ENGINE_H_
#define KELPRAN_TRANSLATOR_STRUCTURE_ENGINE_H_

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "base/fixed_text.h"
#include "base/sentence.h"
#include "base/settings.h"
#include "output/output_stage.h"
#include "source/item_stream.h"
#include "translator/cobol_scopes.h"
#include "translator/item_reader.h"
#include "translator/procedure_record.h"
#include "translator/procedure_variants.h"
#include "translator/quit.h"
#include "translator/structure_observer.h"
#include "translator/structure_stack.h"
#include "translator/translator_diagnostics.h"

namespace kelpran {

/// What becomes of a structure whose body meets EPROC or RESET: 0311E and
/// 0399E are raised and the structure is closed:
enum class AtProcedureEnd {
  /// without its END label, the procedure end left for the enclosing
  /// structures and the procedure (a loop);
  kCloseBeforeIt,
  /// without its END label, the procedure end used up (a case);
  kCloseAfterIt,
  /// with its END label, the procedure end used up (a sequence, a
  /// backtracking structure).
  kEndAfterIt,
};

/// The structure commands inside procedures: opens, closes and abandons
/// the structures on the stack, gives them the letters of their labels and
/// runs their bodies. A nested structure is translated by a nested call, as
/// are the COBOL statements, the QUITs, the backtracking structures and the
/// procedure keywords met in a body; the 36 records serve the labels,
/// QUIT's search and the nesting limit.
class StructureEngine {
 public:
  StructureEngine(ItemReader& reader, TranslatorDiagnostics& diagnostics,
                  OutputStage& output, ItemStream& stream,
                  const Settings& settings, const SentenceCounters& sentence,
                  CobolScopes& scopes, StructureStack& structures, Quit& quit,
                  ProcedureRecord& procedure, ProcedureVariants& variants,
                  StructureObserver& observer);

  /// Forgets the structure counts of the previous procedure.
  void StartProcedure();

  /// Called with a structure-start keyword current: translates that
  /// structure and every structure nested in it. Returns with the first item
  /// after the structure current, or with the item that made it abandon.
  void TranslateStructure();

  /// Translates the current item of a structure body; true while the body
  /// goes on. At the end of input (0310E) the structure is abandoned, at the
  /// end of the procedure closed as `at_end` says; false then.
  bool TranslateBodyItem(AtProcedureEnd at_end);

  /// The label of the current structure for `part` ("WHILE", "END" ...).
  GeneratedLabel StructureLabel(std::string_view part) const;

  /// A part of the current structure starts at the keyword `keyword`.
  void StartPart(std::string_view keyword) {
    observer_.StructurePartStarted(keyword);
  }

  /// Ends the current structure after its terminator, or where it is closed
  /// without one.
  void CloseStructure();
  /// Gives the current structure up at the end of input or of the
  /// procedure; the current item stays, for the enclosing structures.
  void AbandonStructure();
  /// Raises `code` for the current structure, which the current item ends
  /// while it is open.
  void RaiseLeftOpen(DiagnosticCode code);

  /// The record of the current level; only while a structure is open.
  StructureRecord& record() { return structures_.Current(); }
  const StructureRecord& record() const { return structures_.Current(); }
  /// The current level: 0 with no structure open, at most 36.
  int level() const { return structures_.level(); }
  CobolScopes& scopes() { return scopes_; }

 private:
  /// Opens a structure at the next level; false when it is refused.
  bool OpenStructure(const Item& keyword);
  char NextCountLetter();
  void TakePendingLabel();
  void RefuseTooDeepStructure(const Item& keyword);
  void TraceComment(std::string_view text);
  void CloseAtProcedureEnd(AtProcedureEnd at_end);

  ItemReader& reader_;
  TranslatorDiagnostics& diagnostics_;
  OutputStage& output_;
  ItemStream& stream_;
  const Settings& settings_;
  const SentenceCounters& sentence_;
  CobolScopes& scopes_;
  StructureStack& structures_;
  Quit& quit_;
  ProcedureRecord& procedure_;
  ProcedureVariants& variants_;
  StructureObserver& observer_;

  /// Structures opened so far at each level of the current procedure.
  std::array<std::uint16_t, kStructureLevels> counts_{};
};

}  // namespace kelpran

#endif  // KELPRAN_TRANSLATOR_STRUCTURE_ENGINE_H_
