#ifndef KELPRAN_TRANSLATOR_CONTROL_FLOW_H_
#define KELPRAN_TRANSLATOR_CONTROL_FLOW_H_

#include <string_view>

#include "base/diagnostics.h"
#include "base/sentence.h"
#include "base/settings.h"
#include "output/output_stage.h"
#include "source/item.h"
#include "translator/item_reader.h"
#include "translator/structure_engine.h"
#include "translator/translator_diagnostics.h"

namespace kelpran {

/// The paragraphs, IF tests and GO TO statements generated for the
/// iteration structures, the selections and SEQUENCE. Each translation
/// starts right after the structure has been opened, with its keyword
/// current, and ends by closing or abandoning it.
class ControlFlow {
 public:
  ControlFlow(StructureEngine& engine, ItemReader& reader,
              TranslatorDiagnostics& diagnostics, OutputStage& output,
              const Settings& settings, const SentenceCounters& sentence);

  /// WHILE or UNTIL: a head paragraph testing the condition, the body, and
  /// a jump back to the head.
  void TranslateLoop();
  /// SELECT, or SELECTCASE (a SELECT whose first case needs no CASE): a
  /// test and a case paragraph per case.
  void TranslateSelection(bool selectcase);
  /// SEQUENCE: a head paragraph and an END paragraph around the body.
  void TranslateSequence();

 private:
  enum class CaseSearch { kCase, kEnd, kGivenUp };

  /// Looks for the next case keyword, or for the FI that ends the
  /// selection.
  CaseSearch FindCase();
  /// One case, from its keyword to the keyword or FI after its body; false
  /// when the selection has been closed or abandoned.
  bool TranslateCase();
  /// Reads up to the first item of a case condition; false when the
  /// selection has been abandoned.
  bool SkipToCondition();
  /// Copies a case condition through; false when the selection has been
  /// abandoned.
  bool CopyCaseCondition(StructureRecord& selection);
  void EmitCaseTest(const StructureRecord& selection);
  /// Reads the next item of a condition or header. At the end of input
  /// (raising `end_of_input_code`) or at EPROC or RESET (0311E) abandons the
  /// structure and returns false.
  bool ReadOn(DiagnosticCode end_of_input_code);

  GeneratedLabel LabelFor(std::string_view part) const {
    return engine_.StructureLabel(part);
  }
  Item& item() { return reader_.item(); }

  StructureEngine& engine_;
  ItemReader& reader_;
  TranslatorDiagnostics& diagnostics_;
  OutputStage& output_;
  const Settings& settings_;
  const SentenceCounters& sentence_;
};

}  // namespace kelpran

#endif  // KELPRAN_TRANSLATOR_CONTROL_FLOW_H_
