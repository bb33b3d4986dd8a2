#include "structure/structure_engine.h"

#include <limits>
#include <string>

#include "structure/control_flow.h"
#include "structure/emission_sequences.h"
#include "structure/keywords.h"
#include "structure/main_pass.h"

namespace kelpran {

namespace {

// Positions (0-based) of a generated label: the name, its "-" included,
// stands in front of position 19, the label part in front of position 30.
constexpr std::size_t kNameLimit = 19;
constexpr std::size_t kPartLimit = kGeneratedLabelWidth;

bool IsBacktracking(const FixedText<kCommandWidth>& command) {
  return command.Is("POSIT") || command.Is("ASSUME");
}

}  // namespace

StructureEngine::StructureEngine(TranslatorContext& context,
                                 CobolScopes& scopes,
                                 ProcedureRecord& procedure)
    : context_(context), scopes_(scopes), procedure_(procedure) {}

void StructureEngine::StartProcedure() {
  level_ = 0;
  counts_.fill(0);
}

void StructureEngine::TranslateStructure() {
  const Item keyword = context_.item();
  if (!OpenStructure(keyword)) return;
  ControlFlow flow(*this);
  if (keyword.IsOneOf({"WHILE", "UNTIL"})) {
    flow.TranslateLoop();
  } else if (keyword.Is("SELECT")) {
    flow.TranslateSelection(/*selectcase=*/false);
  } else if (keyword.Is("SELECTCASE")) {
    flow.TranslateSelection(/*selectcase=*/true);
  } else if (backtracking_ != nullptr && IsBacktracking(record().command)) {
    backtracking_->TranslateBacktracking();
  } else {
    // SEQUENCE; and POSIT or ASSUME while no backtracking translator is
    // attached, which then runs from its head label to its END label.
    flow.TranslateSequence();
  }
}

bool StructureEngine::OpenStructure(const Item& keyword) {
  OutputStage& output = context_.output;
  if (context_.state.sentence.word_count() > 0) output.EmitFullStop();
  output.EmitLineBreak();
  if (level_ >= kStructureLevels) {
    context_.Raise("0121");
    RefuseTooDeepStructure(keyword);
    return false;
  }
  ++level_;
  StructureRecord& opened = record();
  opened = StructureRecord();
  opened.command.Assign(keyword.text.First(kCommandWidth));
  if (context_.settings.diag_level == '2')
    TraceComment("*****" + std::string(opened.command.View()));
  opened.letters[0] = procedure_.letter;
  opened.letters[1] = LabelLetter(level_);
  opened.letters[2] = NextCountLetter();
  TakePendingLabel();
  return true;
}

// From the 37th structure at one level on, the alphabet has no letter of
// its own left ("*" for all of them), so their labels can repeat: each such
// structure is reported, and translated all the same.
char StructureEngine::NextCountLetter() {
  std::uint16_t& count = counts_[Index(level_)];
  if (count < std::numeric_limits<std::uint16_t>::max()) ++count;
  if (count > kStructureLevels) context_.Raise("0122");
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
  context_.Raise("0399");
  context_.stream.pending_label().Clear();
  Item& item = context_.item();
  item = keyword;
  InvalidItemComment(context_);
  context_.NextItem();
  int depth = 1;
  while (depth > 0 && !context_.stream.end_of_items()) {
    if (item.IsSubtype(kStructureKeywordSubtype)) {
      if (IsProcedureEnd(item)) return;
      if (IsStructureStart(item)) {
        ++depth;
      } else if (item.Is("FI")) {
        --depth;
      }
      InvalidItemComment(context_);
      context_.NextItem();
    } else if (CobolScopes::IsScopeVerb(item)) {
      scopes_.ProcessCobolStructure();
    } else {
      context_.output.OutputItem();
      context_.NextItem();
    }
  }
}

void StructureEngine::TraceComment(std::string_view text) {
  const Item kept = context_.item();
  context_.output.EmitCommentLine(text);
  context_.item() = kept;
}

GeneratedLabel StructureEngine::StructureLabel(std::string_view part) const {
  return StructureLabel(record(), part);
}

GeneratedLabel StructureEngine::StructureLabel(const StructureRecord& record,
                                               std::string_view part) {
  GeneratedLabel label;
  std::size_t pos = 0;
  for (std::size_t i = 0; i < record.letters.kWidth; ++i)
    label[pos++] = record.letters[i];
  for (char c : record.name.UpToSpace()) {
    if (pos >= kNameLimit) break;
    label[pos++] = c;
  }
  label[pos++] = '-';
  for (char c : UpToSpace(part)) {
    if (pos >= kPartLimit) break;
    label[pos++] = c;
  }
  return label;
}

BodyStep StructureEngine::StructureBodyStep() {
  Item& item = context_.item();
  if (context_.stream.end_of_items()) {
    context_.Raise("0310");
    return BodyStep::kEndOfInput;
  }
  if (item.IsSubtype(kStructureKeywordSubtype)) {
    if (IsProcedureEnd(item)) {
      context_.Raise("0311");
      return BodyStep::kProcedureEnd;
    }
    if (IsStructureStart(item)) {
      TranslateStructure();
    } else if (IsProcedureKeyword(item)) {
      TranslateProcedureKeyword();
    } else if (item.Is("QUIT")) {
      TranslateQuit();
    } else {
      context_.Raise("0314");
      context_.NextItem();
    }
    return BodyStep::kContinue;
  }
  if (CobolScopes::IsScopeVerb(item)) {
    scopes_.ProcessCobolStructure();
  } else {
    context_.output.OutputItem();
    context_.NextItem();
  }
  return BodyStep::kContinue;
}

void StructureEngine::CloseStructure() {
  if (context_.settings.diag_level == '2') {
    std::string text = "*END OF ";
    text.append(record().command.View());
    text.push_back(' ');
    text.append(record().name.View());
    TraceComment(text);
  }
  --level_;
}

void StructureEngine::AbandonStructure() {
  context_.Raise("0399");
  if (context_.stream.end_of_items()) context_.Raise("0307");
  if (IsProcedureEnd(context_.item())) context_.Raise("0305");
  --level_;
}

void StructureEngine::TranslateProcedureKeyword() {
  if (variants_ != nullptr) {
    variants_->TranslateProcedureKeyword();
    return;
  }
  // With no translator for inverted and recursive procedures attached, the
  // keyword is passed on as it stands.
  context_.output.OutputItem();
  context_.NextItem();
}

void StructureEngine::TranslateQuit() {
  ItemStream& stream = context_.stream;
  Item& item = context_.item();
  context_.NextItem();
  // Label items are delivered while QUIT looks for the name of the
  // structure to leave.
  while (!stream.end_of_items() && !item.IsType(item_type::kWord) &&
         !item.IsType(item_type::kAreaAName) &&
         !item.IsType(item_type::kFullStop) &&
         !item.IsType(item_type::kComma) &&
         !item.IsType(item_type::kSemicolon)) {
    context_.output.OutputItem();
    stream.SetLabelWanted(true);
    context_.NextItem();
  }
  stream.SetLabelWanted(false);

  Label& target = procedure_.quit_target;
  target.Clear();
  if (item.First() == ':' && !context_.settings.plain_source) {
    target.Assign(item.text.First(kLabelWidth));
    target[0] = '-';
    context_.NextItem();
  }

  const StructureRecord* found = nullptr;
  for (int level = level_; level >= 1 && found == nullptr; --level) {
    const StructureRecord& candidate = records_[Index(level)];
    if (target.IsBlank() ? IsBacktracking(candidate.command)
                         : candidate.name == target)
      found = &candidate;
  }
  if (found == nullptr) {
    context_.Raise("0318");
    return;
  }
  const Item kept = item;
  EmitGoTo(context_);
  EmitLabelReference(
      context_,
      StructureLabel(*found, IsBacktracking(found->command) ? "ADMIT" : "END")
          .Trimmed());
  context_.output.EmitFullStop();
  context_.output.EmitSpace();
  item = kept;
}

}  // namespace kelpran
