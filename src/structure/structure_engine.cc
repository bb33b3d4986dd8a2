#include "structure/structure_engine.h"

#include <limits>
#include <string>

#include "structure/backtracking.h"
#include "structure/control_flow.h"
#include "structure/emission_sequences.h"
#include "structure/keywords.h"
#include "structure/main_pass.h"

namespace kelpran {

StructureEngine::StructureEngine(TranslatorContext& context,
                                 CobolScopes& scopes,
                                 StructureStack& structures, Quit& quit,
                                 ProcedureRecord& procedure,
                                 ProcedureVariants& variants,
                                 StructureObserver& observer)
    : context_(context),
      scopes_(scopes),
      structures_(structures),
      quit_(quit),
      procedure_(procedure),
      variants_(variants),
      observer_(observer) {}

void StructureEngine::StartProcedure() {
  structures_.Clear();
  counts_.fill(0);
}

// loop | selection | sequence | backtracking
void StructureEngine::TranslateStructure() {
  const Item keyword = context_.item();
  if (!OpenStructure(keyword)) return;
  observer_.StructureOpened(keyword.text.UpToSpace(),
                            StructureLabel(keyword.text.View()).Trimmed());
  ControlFlow flow(*this);
  if (keyword.IsOneOf({"WHILE", "UNTIL"})) {
    flow.TranslateLoop();
  } else if (keyword.Is("SELECT")) {
    flow.TranslateSelection(/*selectcase=*/false);
  } else if (keyword.Is("SELECTCASE")) {
    flow.TranslateSelection(/*selectcase=*/true);
  } else if (record().IsBacktracking()) {
    Backtracking(*this).TranslateBacktracking();
  } else {
    flow.TranslateSequence();
  }
}

bool StructureEngine::OpenStructure(const Item& keyword) {
  OutputStage& output = context_.output;
  if (context_.state.sentence.word_count() > 0) output.EmitFullStop();
  output.EmitLineBreak();
  if (structures_.full()) {
    context_.RaiseNaming(diagnostic::kNestingTooDeep, keyword);
    RefuseTooDeepStructure(keyword);
    return false;
  }
  StructureRecord& opened = structures_.Push();
  opened.command.Assign(keyword.text.First(kCommandWidth));
  opened.opened_as = opened.command;
  opened.opened_line = keyword.line;
  if (context_.settings.ShowsCommentLines())
    TraceComment("*****" + std::string(opened.command.View()));
  opened.letters[0] = procedure_.letter;
  opened.letters[1] = LabelLetter(level());
  opened.letters[2] = NextCountLetter();
  TakePendingLabel();
  return true;
}

// From the 37th structure at one level on, the alphabet has no letter of
// its own left ("*" for all of them), so their labels can repeat: each such
// structure is reported, and translated all the same.
char StructureEngine::NextCountLetter() {
  std::uint16_t& count = counts_[static_cast<std::size_t>(level() - 1)];
  if (count < std::numeric_limits<std::uint16_t>::max()) ++count;
  if (count > kStructureLevels)
    context_.Raise(diagnostic::kTooManyStructuresAtOneLevel);
  return LabelLetter(count);
}

void StructureEngine::TakePendingLabel() {
  Label& pending = context_.stream.pending_label();
  if (!pending.IsBlank()) {
    record().name = pending;
    record().name[0] = '-';
  }
  pending.Clear();
}

// A structure below the 36th level has no record to live in, so it is not
// translated at all: its keyword and every structure keyword up to its own
// FI become invalid-item comments, its other items pass on as they stand,
// and the enclosing structures keep their own terminators. No level beyond
// the 36th is ever counted, so no record beyond the 36th is written and no
// label is made for it. The end of input or of the procedure ends the
// skipping; the enclosing structures then meet that item.
void StructureEngine::RefuseTooDeepStructure(const Item& keyword) {
  context_.RaiseFollowing(diagnostic::kStructureAbandoned);
  context_.stream.pending_label().Clear();
  Item& item = context_.item();
  item = keyword;
  InvalidItemComment(context_);
  context_.NextItem();
  int depth = 1;
  while (depth > 0 && !context_.stream.end_of_items()) {
    if (item.IsSubtype(item_subtype::kStructureKeyword)) {
      if (IsProcedureEnd(item)) return;
      if (IsStructureStart(item)) {
        ++depth;
      } else if (item.Is("FI")) {
        --depth;
      }
      InvalidItemComment(context_);
      context_.NextItem();
    } else {
      PassOrProcessStatement(context_, scopes_);
    }
  }
}

void StructureEngine::TraceComment(std::string_view text) {
  const Item kept = context_.item();
  context_.output.EmitCommentLine(text);
  context_.item() = kept;
}

GeneratedLabel StructureEngine::StructureLabel(std::string_view part) const {
  return kelpran::StructureLabel(record(), part);
}

bool StructureEngine::TranslateBodyItem(AtProcedureEnd at_end) {
  Item& item = context_.item();
  if (context_.stream.end_of_items()) {
    RaiseLeftOpen(diagnostic::kEndOfInputInStructure);
    AbandonStructure();
    return false;
  }
  if (item.IsSubtype(item_subtype::kStructureKeyword)) {
    if (IsProcedureEnd(item)) {
      RaiseLeftOpen(diagnostic::kEndOfProcedureInStructure);
      CloseAtProcedureEnd(at_end);
      return false;
    }
    if (IsStructureStart(item)) {
      TranslateStructure();
    } else if (IsProcedureKeyword(item)) {
      variants_.TranslateProcedureKeyword();
    } else if (item.Is("QUIT")) {
      quit_.TranslateQuit();
    } else {
      context_.RaiseMisplaced(diagnostic::kMisplacedSubcommand, level());
      context_.NextItem();
    }
    return true;
  }
  PassOrProcessStatement(context_, scopes_);
  return true;
}

void StructureEngine::CloseAtProcedureEnd(AtProcedureEnd at_end) {
  context_.RaiseFollowing(diagnostic::kStructureAbandoned);
  if (at_end == AtProcedureEnd::kEndAfterIt)
    EmitStructureEnd(context_, StructureLabel("END").Trimmed());
  if (at_end != AtProcedureEnd::kCloseBeforeIt) context_.NextItem();
  CloseStructure();
}

void StructureEngine::CloseStructure() {
  if (context_.settings.ShowsCommentLines()) {
    std::string text = "*END OF ";
    text.append(record().command.View());
    text.push_back(' ');
    text.append(record().name.View());
    TraceComment(text);
  }
  observer_.StructureClosed(/*abandoned=*/false);
  structures_.Pop();
}

void StructureEngine::RaiseLeftOpen(DiagnosticCode code) {
  context_.RaiseLeftOpen(code, record().opened_as.UpToSpace(),
                         record().opened_line);
}

// What abandoning raises follows from the diagnostic that made it abandon.
void StructureEngine::AbandonStructure() {
  context_.RaiseFollowing(diagnostic::kStructureAbandoned);
  if (context_.stream.end_of_items())
    context_.RaiseFollowing(diagnostic::kUnexpectedEndOfInput);
  if (IsProcedureEnd(context_.item()))
    context_.RaiseFollowing(diagnostic::kUnexpectedEndOfProcedure);
  observer_.StructureClosed(/*abandoned=*/true);
  structures_.Pop();
}

}  // namespace kelpran
