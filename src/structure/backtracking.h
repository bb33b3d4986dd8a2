#ifndef KELPRAN_STRUCTURE_BACKTRACKING_H_
#define KELPRAN_STRUCTURE_BACKTRACKING_H_

#include "structure/structure_engine.h"
#include "structure/translator_context.h"

namespace kelpran {

/// POSIT and its synonym ASSUME: the hypothesis path under the head label,
/// a jump past the alternative, the alternative under the ADMIT label, and
/// the END label. A QUIT inside the path (the structure engine translates
/// it) jumps to the ADMIT label.
class Backtracking : public BacktrackingTranslator {
 public:
  explicit Backtracking(StructureEngine& engine);

  void TranslateBacktracking() override;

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
  TranslatorContext& context_;
};

}  // namespace kelpran

#endif  // KELPRAN_STRUCTURE_BACKTRACKING_H_
