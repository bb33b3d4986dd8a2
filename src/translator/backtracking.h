#ifndef KELPRAN_TRANSLATOR_BACKTRACKING_H_
#define KELPRAN_TRANSLATOR_BACKTRACKING_H_

#include "base/sentence.h"
#include "output/output_stage.h"
#include "translator/item_reader.h"
#include "translator/structure_engine.h"
#include "translator/translator_diagnostics.h"

namespace kelpran {

/// POSIT and its synonym ASSUME: the hypothesis path under the head label,
/// a jump past the alternative, the alternative under the ADMIT label, and
/// the END label. A QUIT inside the path jumps to the ADMIT label. Made for
/// each structure, as the engine's other structure translations are.
class Backtracking {
 public:
  Backtracking(StructureEngine& engine, ItemReader& reader,
               TranslatorDiagnostics& diagnostics, OutputStage& output,
               const SentenceCounters& sentence);

  /// Called with the open POSIT or ASSUME as the current level and its
  /// keyword still current; returns after closing or abandoning it.
  void TranslateBacktracking();

 private:
  /// How one of the two parts of the structure ended.
  enum class PartEnd {
    /// ADMIT (or the FI taken for it) ends the hypothesis path; FI ends the
    /// ADMIT part. The keyword is current.
    kKeyword,
    /// The structure has been closed or abandoned.
    kGivenUp,
  };

  /// The hypothesis path (`admit_part` false) or the ADMIT part.
  PartEnd TranslatePart(bool admit_part);
  /// Reads the item after the opening keyword; false when the structure has
  /// been abandoned.
  bool ReadPastKeyword();
  void EmitLabelFor(std::string_view part);

  StructureEngine& engine_;
  ItemReader& reader_;
  TranslatorDiagnostics& diagnostics_;
  OutputStage& output_;
  const SentenceCounters& sentence_;
};

}  // namespace kelpran

#endif  // KELPRAN_TRANSLATOR_BACKTRACKING_H_
