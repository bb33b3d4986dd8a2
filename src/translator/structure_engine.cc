#include "translator/structure_engine.h"

#include <limits>
#include <string>

#include "translator/backtracking.h"
#include "translator/control_flow.h"
#include "translator/emission_sequences.h"
#include "translator/keywords.h"
#include "translator/main_pass.h"

namespace kelpran {

StructureEngine::StructureEngine(
    ItemReader& reader, TranslatorDiagnostics& diagnostics, OutputStage& output,
    ItemStream& stream, const Settings& settings,
    const SentenceCounters& sentence, CobolScopes& scopes,
    StructureStack& structures, Quit& quit, ProcedureRecord& procedure,
    ProcedureVariants& variants, StructureObserver& observer)
    : reader_(reader),
      diagnostics_(diagnostics),
      output_(output),
      stream_(stream),
      settings_(settings),
      sentence_(sentence),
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
  const Item keyword = reader_.item();
  if (!OpenStructure(keyword)) return;
  observer_.StructureOpened(keyword.text.UpToSpace(),
                            StructureLabel(keyword.text.View()).Trimmed());
  ControlFlow flow(*this, reader_, diagnostics_, output_, settings_, sentence_);
  if (keyword.IsOneOf({"WHILE", "UNTIL"})) {
    flow.TranslateLoop();
  } else if (keyword.Is("SELECT")) {
    flow.TranslateSelection(/*selectcase=*/false);
  } else if (keyword.Is("SELECTCASE")) {
    flow.TranslateSelection(/*selectcase=*/true);
  } else if (record().IsBacktracking()) {
    Backtracking(*this, reader_, diagnostics_, output_, sentence_)
        .TranslateBacktracking();
  } else {
    flow.TranslateSequence();
  }
}

bool StructureEngine::OpenStructure(const Item& keyword) {
  OutputStage& output = output_;
  if (sentence_.word_count() > 0) output.EmitFullStop();
  output.EmitLineBreak();
  if (structures_.full()) {
    diagnostics_.RaiseNaming(diagnostic::kNestingTooDeep, keyword);
    RefuseTooDeepStructure(keyword);
    return false;
  }
  StructureRecord& opened = structures_.Push();
  opened.command.Assign(keyword.text.First(kCommandWidth));
  opened.opened_as = opened.command;
  opened.opened_line = keyword.line;
  if (settings_.ShowsCommentLines())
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
    diagnostics_.Raise(diagnostic::kTooManyStructuresAtOneLevel);
  return LabelLetter(count);
}

void StructureEngine::TakePendingLabel() {
  Label& pending = stream_.pending_label();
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
  diagnostics_.RaiseFollowing(diagnostic::kStructureAbandoned);
  stream_.pending_label().Clear();
  Item& item = reader_.item();
  item = keyword;
  InvalidItemComment(output_);
  reader_.NextItem();
  int depth = 1;
  while (depth > 0 && !reader_.end_of_items()) {
    if (item.IsSubtype(item_subtype::kStructureKeyword)) {
      if (IsProcedureEnd(item)) return;
      if (IsStructureStart(item)) {
        ++depth;
      } else if (item.Is("FI")) {
        --depth;
      }
      InvalidItemComment(output_);
      reader_.NextItem();
    } else {
      PassOrProcessStatement(reader_, output_, scopes_);
    }
  }
}

void StructureEngine::TraceComment(std::string_view text) {
  const Item kept = reader_.item();
  output_.EmitCommentLine(text);
  reader_.item() = kept;
}

GeneratedLabel StructureEngine::StructureLabel(std::string_view part) const {
  return kelpran::StructureLabel(record(), part);
}

bool StructureEngine::TranslateBodyItem(AtProcedureEnd at_end) {
  Item& item = reader_.item();
  if (reader_.end_of_items()) {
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
      diagnostics_.RaiseMisplaced(diagnostic::kMisplacedSubcommand, level());
      reader_.NextItem();
    }
    return true;
  }
  PassOrProcessStatement(reader_, output_, scopes_);
  return true;
}

void StructureEngine::CloseAtProcedureEnd(AtProcedureEnd at_end) {
  diagnostics_.RaiseFollowing(diagnostic::kStructureAbandoned);
  if (at_end == AtProcedureEnd::kEndAfterIt)
    EmitStructureEnd(output_, sentence_, StructureLabel("END").Trimmed());
  if (at_end != AtProcedureEnd::kCloseBeforeIt) reader_.NextItem();
  CloseStructure();
}

void StructureEngine::CloseStructure() {
  if (settings_.ShowsCommentLines()) {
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
  diagnostics_.RaiseLeftOpen(code, record().opened_as.UpToSpace(),
                             record().opened_line);
}

// What abandoning raises follows from the diagnostic that made it abandon.
void StructureEngine::AbandonStructure() {
  diagnostics_.RaiseFollowing(diagnostic::kStructureAbandoned);
  if (reader_.end_of_items())
    diagnostics_.RaiseFollowing(diagnostic::kUnexpectedEndOfInput);
  if (IsProcedureEnd(reader_.item()))
    diagnostics_.RaiseFollowing(diagnostic::kUnexpectedEndOfProcedure);
  observer_.StructureClosed(/*abandoned=*/true);
  structures_.Pop();
}

}  // namespace kelpran
