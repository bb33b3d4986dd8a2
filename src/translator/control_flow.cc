#include "translator/control_flow.h"

#include <string>

#include "base/digits.h"
#include "base/fixed_text.h"
#include "translator/emission_sequences.h"
#include "translator/keywords.h"
#include "translator/main_pass.h"

namespace kelpran {

namespace {

bool EndsCaseBody(const Item& item) {
  return item.IsOneOf({"UNLESS", "CASE", "FI", "OTHERWISE"});
}

/// The letters, `kind` ("-TEST-" or "-CASE-") and the test counter.
std::string SelectionLabel(const StructureRecord& selection,
                           std::string_view kind) {
  std::string label(selection.letters.View());
  label.append(kind);
  label.append(Digits(static_cast<std::uint64_t>(selection.test_counter), 4));
  return label;
}

}  // namespace

ControlFlow::ControlFlow(StructureEngine& engine, ItemReader& reader,
                         TranslatorDiagnostics& diagnostics,
                         OutputStage& output, const Settings& settings,
                         const SentenceCounters& sentence)
    : engine_(engine),
      reader_(reader),
      diagnostics_(diagnostics),
      output_(output),
      settings_(settings),
      sentence_(sentence) {}

bool ControlFlow::ReadOn(DiagnosticCode end_of_input_code) {
  reader_.NextItem();
  if (reader_.end_of_items()) {
    engine_.RaiseLeftOpen(end_of_input_code);
  } else if (IsProcedureEnd(item())) {
    engine_.RaiseLeftOpen(diagnostic::kEndOfProcedureInStructure);
  } else {
    return true;
  }
  engine_.AbandonStructure();
  return false;
}

// WHILE | UNTIL condition [BEGIN] body FI
void ControlFlow::TranslateLoop() {
  const bool is_while = engine_.record().command.Is("WHILE");
  const std::string head(engine_.record().command.UpToSpace());
  EmitLabelDefinition(output_, LabelFor(head).Trimmed());
  EmitIf(output_);

  // The condition runs up to BEGIN, or up to a structure keyword or a verb,
  // which then passes on as an ordinary word.
  if (!ReadOn(diagnostic::kEndOfInputInCondition)) return;
  while (!item().Is("BEGIN") &&
         !item().IsSubtype(item_subtype::kStructureKeyword) &&
         !item().IsSubtype(item_subtype::kVerb)) {
    output_.OutputItem();
    if (!ReadOn(diagnostic::kEndOfInputInCondition)) return;
  }
  // BEGIN is used up, and the current item is then the last one the emits
  // built; any other ending item passes on.
  const Item ending = item();
  if (is_while) EmitNextSentenceElse(output_, settings_);
  EmitExitTestToEnd(output_, settings_, LabelFor("END").Trimmed());
  if (!ending.Is("BEGIN")) {
    item() = ending;
    output_.OutputItem();
  }
  reader_.NextItem();

  while (!item().Is("FI"))
    if (!engine_.TranslateBodyItem(AtProcedureEnd::kCloseBeforeIt)) return;
  item().indent = 0;
  EmitGoTo(output_);
  EmitLabelReference(output_, LabelFor(head).Trimmed());
  output_.EmitFullStop();
  EmitStructureEnd(output_, sentence_, LabelFor("END").Trimmed());
  reader_.NextItem();
  engine_.CloseStructure();
}

// SELECT case... FI | SELECTCASE condition BEGIN body case... FI
void ControlFlow::TranslateSelection(bool selectcase) {
  StructureRecord& selection = engine_.record();
  selection.unconditional_case_seen = false;
  selection.test_counter = 1;
  EmitLabelDefinition(output_,
                      LabelFor(selection.command.UpToSpace()).Trimmed());
  selection.command.Assign("SELECT");

  if (selectcase) {
    // The first case of a SELECTCASE is opened as if the source said CASE.
    Item& keyword = item();
    keyword.text.Assign("CASE");
    keyword.type = item_type::kWord;
    keyword.subtype = item_subtype::kStructureKeyword;
    keyword.size = 4;
  } else {
    reader_.NextItem();
  }
  bool find_case = !selectcase;
  for (;;) {
    if (find_case) {
      const CaseSearch found = FindCase();
      if (found == CaseSearch::kGivenUp) return;
      if (found == CaseSearch::kEnd) break;
    }
    if (!TranslateCase()) return;
    find_case = true;
  }
  EmitStructureEnd(output_, sentence_, LabelFor("END").Trimmed());
  reader_.NextItem();
  engine_.CloseStructure();
}

// FI ends the selection when it comes right after a case, or before the
// first case when nothing but layout items came after the header: the
// header itself always ends in a space or a line end, so FI can never be the
// very next item.
ControlFlow::CaseSearch ControlFlow::FindCase() {
  auto given_up = [this] {
    if (reader_.end_of_items()) {
      engine_.RaiseLeftOpen(diagnostic::kEndOfInputInStructure);
    } else if (IsProcedureEnd(item())) {
      engine_.RaiseLeftOpen(diagnostic::kEndOfProcedureInStructure);
    } else {
      return false;
    }
    engine_.AbandonStructure();
    return true;
  };
  if (given_up()) return CaseSearch::kGivenUp;
  bool only_layout = true;
  for (;;) {
    if (only_layout && item().Is("FI")) return CaseSearch::kEnd;
    if (IsCaseKeyword(item())) return CaseSearch::kCase;
    if (item().IsSubtype(item_subtype::kStructureKeyword)) {
      diagnostics_.RaiseMisplaced(diagnostic::kEndOfConditionExpected,
                                  engine_.level());
      InvalidItemComment(output_);
      only_layout = false;
    } else if (item().IsSubtype(item_subtype::kVerb)) {
      // A statement before the first case: the selection cannot be
      // translated.
      diagnostics_.RaiseNaming(diagnostic::kStructureAbandoned);
      reader_.NextItem();
      engine_.CloseStructure();
      return CaseSearch::kGivenUp;
    } else {
      if (!IsLayout(item())) only_layout = false;
      output_.OutputItem();
    }
    reader_.NextItem();
    if (given_up()) return CaseSearch::kGivenUp;
  }
}

// {CASE [condition] | UNLESS condition | OTHERWISE} BEGIN body
bool ControlFlow::TranslateCase() {
  StructureRecord& selection = engine_.record();
  selection.case_keyword.Assign(item().text.First(9));
  engine_.StartPart(item().text.UpToSpace());
  if (selection.unconditional_case_seen) {
    diagnostics_.RaiseNaming(diagnostic::kSecondUnconditionalCase);
    diagnostics_.RaiseFollowing(diagnostic::kStructureAbandoned);
    reader_.NextItem();
    engine_.CloseStructure();
    return false;
  }
  if (item().Is("OTHERWISE")) selection.unconditional_case_seen = true;
  if (!ReadOn(diagnostic::kEndOfInputInCondition)) return false;
  if (!SkipToCondition()) return false;
  if (!CopyCaseCondition(selection)) return false;

  const Item ending = item();
  if (!selection.unconditional_case_seen) EmitCaseTest(selection);
  if (ending.Is("BEGIN")) {
    reader_.NextItem();
  } else {
    item() = ending;
  }

  while (!EndsCaseBody(item()))
    if (!engine_.TranslateBodyItem(AtProcedureEnd::kCloseAfterIt)) return false;
  const Item next_case = item();
  EmitJumpToEnd(output_, LabelFor("END").Trimmed());
  EmitLabelDefinition(output_, SelectionLabel(selection, "-TEST-"));
  ++selection.test_counter;
  item() = next_case;
  return true;
}

bool ControlFlow::SkipToCondition() {
  while (!IsWord(item()) && item().First() != '(') {
    if (item().IsSubtype(item_subtype::kStructureKeyword)) {
      diagnostics_.RaiseMisplaced(diagnostic::kEndOfConditionExpected,
                                  engine_.level());
      InvalidItemComment(output_);
    } else {
      output_.OutputItem();
    }
    if (!ReadOn(diagnostic::kEndOfInputInCondition)) return false;
  }
  return true;
}

// A condition ends at BEGIN, at a verb (the first statement of the case)
// or at a misplaced structure keyword; a case without a condition, or
// without a word in it, is unconditional.
bool ControlFlow::CopyCaseCondition(StructureRecord& selection) {
  if (item().Is("BEGIN")) {
    selection.unconditional_case_seen = true;
  } else if (!item().IsSubtype(item_subtype::kStructureKeyword) &&
             !item().IsSubtype(item_subtype::kVerb)) {
    const Item first = item();
    EmitIf(output_);
    item() = first;
  }
  int words = 0;
  while (!item().Is("BEGIN")) {
    if (item().IsSubtype(item_subtype::kStructureKeyword)) {
      // The comment line left in the current item then stands where the
      // keyword stood.
      diagnostics_.RaiseMisplaced(diagnostic::kEndOfConditionExpected,
                                  engine_.level());
      InvalidItemComment(output_);
      break;
    }
    if (item().IsSubtype(item_subtype::kVerb)) break;
    if (IsWord(item())) ++words;
    output_.OutputItem();
    if (!ReadOn(diagnostic::kEndOfInputInCondition)) return false;
  }
  if (words == 0) selection.unconditional_case_seen = true;
  return true;
}

void ControlFlow::EmitCaseTest(const StructureRecord& selection) {
  if (selection.case_keyword.Is("CASE"))
    EmitNextSentenceElse(output_, settings_);
  item().indent = static_cast<std::uint16_t>(settings_.indent_step);
  EmitGoTo(output_);
  output_.EmitWord(SelectionLabel(selection, "-TEST-"));
  output_.EmitFullStop();
  EmitLabelDefinition(output_, SelectionLabel(selection, "-CASE-"));
}

// SEQUENCE body FI
void ControlFlow::TranslateSequence() {
  const std::string head(engine_.record().command.UpToSpace());
  EmitLabelDefinition(output_, LabelFor(head).Trimmed());
  if (!ReadOn(diagnostic::kEndOfInputInCondition)) return;
  while (!item().Is("FI"))
    if (!engine_.TranslateBodyItem(AtProcedureEnd::kEndAfterIt)) return;
  EmitStructureEnd(output_, sentence_, LabelFor("END").Trimmed());
  reader_.NextItem();
  engine_.CloseStructure();
}

}  // namespace kelpran
