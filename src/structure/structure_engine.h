#ifndef KELPRAN_STRUCTURE_STRUCTURE_ENGINE_H_
#define KELPRAN_STRUCTURE_STRUCTURE_ENGINE_H_

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "base/fixed_text.h"
#include "scope/cobol_scopes.h"
#include "source/item_stream.h"
#include "structure/procedure_record.h"
#include "structure/procedure_variants.h"
#include "structure/translator_context.h"

namespace kelpran {

/// Levels of the structure stack.
inline constexpr int kStructureLevels = 36;
/// Width of a structure command and of a generated label.
inline constexpr std::size_t kCommandWidth = 20;
inline constexpr std::size_t kGeneratedLabelWidth = 30;
using GeneratedLabel = FixedText<kGeneratedLabelWidth>;

/// One open structure.
struct StructureRecord {
  /// "-" and the user's name for the structure, or spaces.
  Label name;
  /// The opening keyword; a SELECTCASE is kept as "SELECT".
  FixedText<kCommandWidth> command;
  /// Letters of the procedure number, of the level and of the structure's
  /// count at its level.
  FixedText<3> letters;
  /// Numbers the TEST and CASE labels of a selection.
  int test_counter = 0;
  /// The subcommand that opened the current case of a selection.
  FixedText<9> case_keyword;
  bool unconditional_case_seen = false;
};

/// How a step of a structure body ended.
enum class BodyStep {
  /// The item was translated; the body goes on with the current item.
  kContinue,
  /// The input ended (0310E raised); the structure is to be abandoned.
  kEndOfInput,
  /// EPROC or RESET of subtype J is current (0311E raised); what follows
  /// depends on the kind of structure.
  kProcedureEnd,
};

/// Translates POSIT and ASSUME once they are open.
class BacktrackingTranslator {
 public:
  virtual ~BacktrackingTranslator() = default;
  /// Called with the open POSIT or ASSUME as the current level and its
  /// keyword still current; returns after closing or abandoning it.
  virtual void TranslateBacktracking() = 0;
};

/// The structure commands inside procedures: keeps the stack of open
/// structures and the letters of their labels, runs their bodies, and opens,
/// closes and abandons them. A nested structure is translated by a nested
/// call; the 36 records serve the labels, QUIT's search and the nesting
/// limit.
class StructureEngine : public QuitTranslator {
 public:
  StructureEngine(TranslatorContext& context, CobolScopes& scopes,
                  ProcedureRecord& procedure);

  void SetProcedureVariants(ProcedureVariants* variants) {
    variants_ = variants;
  }
  void SetBacktracking(BacktrackingTranslator* backtracking) {
    backtracking_ = backtracking;
  }

  /// Forgets the structure counts of the previous procedure.
  void StartProcedure();

  /// Called with a structure-start keyword current: translates that
  /// structure and every structure nested in it. Returns with the first item
  /// after the structure current, or with the item that made it abandon.
  void TranslateStructure();

  /// Translates the current item of a structure body.
  BodyStep StructureBodyStep();

  /// The label of the current structure for `part` ("WHILE", "END" ...).
  GeneratedLabel StructureLabel(std::string_view part) const;
  /// The label of `record` for `part`.
  static GeneratedLabel StructureLabel(const StructureRecord& record,
                                       std::string_view part);

  /// Ends the current structure after its terminator, or where it is closed
  /// without one.
  void CloseStructure();
  /// Gives the current structure up at the end of input or of the
  /// procedure; the current item stays, for the enclosing structures.
  void AbandonStructure();

  /// A pseudo input/output or recursion keyword as the current item.
  void TranslateProcedureKeyword();

  /// QUIT as the current item, in a structure body or a COBOL statement.
  void TranslateQuit() override;

  /// The record of the current level; only while a structure is open.
  StructureRecord& record() { return records_[Index(level_)]; }
  const StructureRecord& record() const { return records_[Index(level_)]; }
  /// The current level: 0 with no structure open, at most 36.
  int level() const { return level_; }
  TranslatorContext& context() { return context_; }
  CobolScopes& scopes() { return scopes_; }

 private:
  static std::size_t Index(int level) {
    return static_cast<std::size_t>(level - 1);
  }

  /// Opens a structure at the next level; false when it is refused.
  bool OpenStructure(const Item& keyword);
  char NextCountLetter();
  void TakePendingLabel();
  void RefuseTooDeepStructure(const Item& keyword);
  void TraceComment(std::string_view text);

  TranslatorContext& context_;
  CobolScopes& scopes_;
  ProcedureRecord& procedure_;
  ProcedureVariants* variants_ = nullptr;
  BacktrackingTranslator* backtracking_ = nullptr;

  int level_ = 0;
  std::array<StructureRecord, kStructureLevels> records_;
  /// Structures opened so far at each level of the current procedure.
  std::array<std::uint16_t, kStructureLevels> counts_{};
};

}  // namespace kelpran

#endif  // KELPRAN_STRUCTURE_STRUCTURE_ENGINE_H_
