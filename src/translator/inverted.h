#ifndef KELPRAN_TRANSLATOR_INVERTED_H_
#define KELPRAN_TRANSLATOR_INVERTED_H_

#include <optional>
#include <string_view>

#include "base/settings.h"
#include "output/output_stage.h"
#include "translator/item_reader.h"
#include "translator/procedure_record.h"
#include "translator/procedure_variants.h"
#include "translator/structure_engine.h"
#include "translator/translator_diagnostics.h"

namespace kelpran {

/// The label of the current procedure made of its letter and `suffix`
/// ("AA-START", "AA-EPROC", "AA-JUMP-TABLE").
GeneratedLabel ProcedureLabel(const ProcedureRecord& procedure,
                              std::string_view suffix);
/// The resume label of state `state`: the procedure letter, "AA-" and the
/// state as four digits.
GeneratedLabel ResumeLabel(const ProcedureRecord& procedure, int state);

/// An inverted procedure keeps its place in a program-state variable (PSV):
/// each SREAD or SWRITE stores the number of the state that follows it and
/// leaves the section; every entry goes through a jump table that resumes at
/// the stored state. A thread name subscripts the PSV. The header keywords,
/// the PSV reference and the resume points serve the recursive procedures
/// too.
class InvertedProcedures {
 public:
  InvertedProcedures(ItemReader& reader, TranslatorDiagnostics& diagnostics,
                     OutputStage& output, const Settings& settings,
                     ProcedureRecord& procedure);

  /// The header after the entry label, up to PROCBEGIN: PSVNAME and
  /// PSVTHREAD with their words; other items pass on.
  HeaderEnd TranslateHeader();

  /// The PSV, subscripted by the thread name when there is one, and a
  /// space.
  void PsvReference();
  /// MOVE `state` TO the PSV, a full stop and a space.
  void ResumePoint(std::string_view state);
  /// `ResumePoint` of a state number, as four digits.
  void ResumePoint(int state);

  /// After PROCBEGIN of an IPROC: every entry goes to the jump table; the
  /// body is state 1.
  void EmitEntryCode();
  /// SREAD or SWRITE as the current item, in any kind of procedure: stores
  /// the next state, leaves the section and opens that state's paragraph.
  /// Returns with the next item current.
  void TranslatePseudoInputOutput();
  /// Stores the next state, goes to the procedure's label with `suffix`
  /// and opens that state's paragraph; then the next item is current.
  void GoToAndResume(std::string_view suffix);
  /// EPROC or RESET of an IPROC as the current item: stores the finished
  /// state (RESET: state 1, a fresh start) and leaves the section.
  void EmitExitCode();

  /// The jump table's label and, with SECT, the display of the PSV.
  void EmitJumpTableHead();
  /// The rest of the jump table: a state out of range becomes 1, GO TO ...
  /// DEPENDING ON the PSV, and the label of the finished state.
  void EmitJumpTableDispatch();

 private:
  /// The word after PSVNAME or PSVTHREAD becomes `name` when `unset`;
  /// nothing when the header goes on, else how it ended.
  std::optional<HeaderEnd> TakeHeaderName(Label& name, bool unset);
  void EmitComma();

  ItemReader& reader_;
  TranslatorDiagnostics& diagnostics_;
  OutputStage& output_;
  const Settings& settings_;
  ProcedureRecord& procedure_;
};

}  // namespace kelpran

#endif  // KELPRAN_TRANSLATOR_INVERTED_H_
