#include "structure/backtracking.h"

#include "structure/emission_sequences.h"
#include "structure/keywords.h"

namespace kelpran {

Backtracking::Backtracking(StructureEngine& engine)
    : engine_(engine), context_(engine.context()) {}

void Backtracking::EmitLabelFor(std::string_view part) {
  EmitLabelDefinition(context_, engine_.StructureLabel(part).Trimmed());
}

// POSIT | ASSUME body ADMIT body FI
void Backtracking::TranslateBacktracking() {
  // The head label names the keyword as written: POSIT or ASSUME.
  EmitLabelFor(engine_.record().command.UpToSpace());
  if (!ReadPastKeyword()) return;
  if (TranslatePart(/*admit_part=*/false) == PartEnd::kGivenUp) return;

  // The hypothesis held: skip the alternative.
  EmitJumpToEnd(context_, engine_.StructureLabel("END").Trimmed());
  context_.output.EmitLineBreak();
  EmitLabelFor("ADMIT");
  context_.NextItem();
  if (TranslatePart(/*admit_part=*/true) == PartEnd::kGivenUp) return;

  EmitStructureEnd(context_, engine_.StructureLabel("END").Trimmed());
  context_.NextItem();
  engine_.CloseStructure();
}

bool Backtracking::ReadPastKeyword() {
  context_.NextItem();
  if (context_.stream.end_of_items()) {
    engine_.RaiseLeftOpen(diagnostic::kEndOfInputInCondition);
  } else if (IsProcedureEnd(context_.item())) {
    engine_.RaiseLeftOpen(diagnostic::kEndOfProcedureInStructure);
  } else {
    return true;
  }
  engine_.AbandonStructure();
  return false;
}

// body ADMIT (the hypothesis) | body FI (the alternative)
Backtracking::PartEnd Backtracking::TranslatePart(bool admit_part) {
  Item& item = context_.item();
  for (;;) {
    // The words end their parts whatever their class, as FI ends every
    // structure body.
    if (admit_part ? item.Is("FI") : item.Is("ADMIT")) return PartEnd::kKeyword;
    // A path without ADMIT: its FI stands for the ADMIT, and the next FI
    // ends the structure.
    if (!admit_part && item.Is("FI") &&
        item.IsSubtype(item_subtype::kStructureKeyword)) {
      context_.Raise(diagnostic::kNoAdmit);
      return PartEnd::kKeyword;
    }
    if (!engine_.TranslateBodyItem(AtProcedureEnd::kEndAfterIt))
      return PartEnd::kGivenUp;
  }
}

}  // namespace kelpran
