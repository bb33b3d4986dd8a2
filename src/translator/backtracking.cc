#include "translator/backtracking.h"

#include "translator/emission_sequences.h"
#include "translator/keywords.h"

namespace kelpran {

Backtracking::Backtracking(StructureEngine& engine, ItemReader& reader,
                           TranslatorDiagnostics& diagnostics,
                           OutputStage& output,
                           const SentenceCounters& sentence)
    : engine_(engine),
      reader_(reader),
      diagnostics_(diagnostics),
      output_(output),
      sentence_(sentence) {}

void Backtracking::EmitLabelFor(std::string_view part) {
  EmitLabelDefinition(output_, engine_.StructureLabel(part).Trimmed());
}

// POSIT | ASSUME body ADMIT body FI
void Backtracking::TranslateBacktracking() {
  // The head label names the keyword as written: POSIT or ASSUME.
  EmitLabelFor(engine_.record().command.UpToSpace());
  if (!ReadPastKeyword()) return;
  if (TranslatePart(/*admit_part=*/false) == PartEnd::kGivenUp) return;
  if (reader_.item().Is("ADMIT")) engine_.StartPart("ADMIT");

  // The hypothesis held: skip the alternative.
  EmitJumpToEnd(output_, engine_.StructureLabel("END").Trimmed());
  output_.EmitLineBreak();
  EmitLabelFor("ADMIT");
  reader_.NextItem();
  if (TranslatePart(/*admit_part=*/true) == PartEnd::kGivenUp) return;

  EmitStructureEnd(output_, sentence_, engine_.StructureLabel("END").Trimmed());
  reader_.NextItem();
  engine_.CloseStructure();
}

bool Backtracking::ReadPastKeyword() {
  reader_.NextItem();
  if (reader_.end_of_items()) {
    engine_.RaiseLeftOpen(diagnostic::kEndOfInputInCondition);
  } else if (IsProcedureEnd(reader_.item())) {
    engine_.RaiseLeftOpen(diagnostic::kEndOfProcedureInStructure);
  } else {
    return true;
  }
  engine_.AbandonStructure();
  return false;
}

// body ADMIT (the hypothesis) | body FI (the alternative)
Backtracking::PartEnd Backtracking::TranslatePart(bool admit_part) {
  Item& item = reader_.item();
  for (;;) {
    // The words end their parts whatever their class, as FI ends every
    // structure body.
    if (admit_part ? item.Is("FI") : item.Is("ADMIT")) return PartEnd::kKeyword;
    // A path without ADMIT: its FI stands for the ADMIT, and the next FI
    // ends the structure.
    if (!admit_part && item.Is("FI") &&
        item.IsSubtype(item_subtype::kStructureKeyword)) {
      diagnostics_.Raise(diagnostic::kNoAdmit);
      return PartEnd::kKeyword;
    }
    if (!engine_.TranslateBodyItem(AtProcedureEnd::kEndAfterIt))
      return PartEnd::kGivenUp;
  }
}

}  // namespace kelpran
