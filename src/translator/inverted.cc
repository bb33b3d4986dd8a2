#include "translator/inverted.h"

#include <cstddef>

#include "translator/emission_sequences.h"
#include "translator/keywords.h"
#include "translator/main_pass.h"

namespace kelpran {

namespace {

/// The quote character of generated literals.
constexpr char kQuote = '"';
/// What the jump table's display shows between the procedure name and the
/// PSV.
constexpr std::string_view kPsvDisplayTag = "___PSV_=_";

/// Four decimal digits of a state number.
FixedText<4> StateDigits(int state) {
  FixedText<4> digits;
  unsigned n = static_cast<unsigned>(state);
  for (std::size_t i = digits.kWidth; i > 0; --i) {
    digits[i - 1] = static_cast<char>('0' + n % 10);
    n /= 10;
  }
  return digits;
}

/// The PSV name a procedure starts with.
Label DefaultPsvName(const ProcedureRecord& procedure) {
  Label name;
  name[0] = procedure.letter;
  name.Put(1, "-DEFAULT-PSV");
  return name;
}

}  // namespace

GeneratedLabel ProcedureLabel(const ProcedureRecord& procedure,
                              std::string_view suffix) {
  GeneratedLabel label;
  label[0] = procedure.letter;
  label.Put(1, suffix);
  return label;
}

GeneratedLabel ResumeLabel(const ProcedureRecord& procedure, int state) {
  GeneratedLabel label = ProcedureLabel(procedure, "AA-");
  label.Put(4, StateDigits(state).View());
  return label;
}

InvertedProcedures::InvertedProcedures(ItemReader& reader,
                                       TranslatorDiagnostics& diagnostics,
                                       OutputStage& output,
                                       const Settings& settings,
                                       ProcedureRecord& procedure)
    : reader_(reader),
      diagnostics_(diagnostics),
      output_(output),
      settings_(settings),
      procedure_(procedure) {}

// header: [PSVNAME name] [PSVTHREAD name] PROCBEGIN
HeaderEnd InvertedProcedures::TranslateHeader() {
  Item& item = reader_.item();
  for (;;) {
    if (reader_.end_of_items()) {
      EndOfFileComment(output_);
      return HeaderEnd::kEndOfInput;
    }
    if (item.IsSubtype(item_subtype::kStructureKeyword)) {
      if (item.Is("PROCBEGIN")) return HeaderEnd::kProcBegin;
      std::optional<HeaderEnd> ended;
      if (item.Is("PSVNAME")) {
        ended =
            TakeHeaderName(procedure_.psv_name,
                           procedure_.psv_name == DefaultPsvName(procedure_));
      } else if (item.Is("PSVTHREAD")) {
        ended = TakeHeaderName(procedure_.thread_name,
                               procedure_.thread_name.IsBlank());
      } else {
        diagnostics_.RaiseNaming(diagnostic::kItemNotRecognised);
        output_.OutputItem();
      }
      if (ended) return *ended;
    } else {
      output_.OutputItem();
    }
    reader_.NextItem();
  }
}

// A structure keyword in place of the name gives the whole procedure up: it
// stays current, and the main pass, meeting a keyword outside procedures,
// looks for the next procedure start.
std::optional<HeaderEnd> InvertedProcedures::TakeHeaderName(Label& name,
                                                            bool unset) {
  Item& item = reader_.item();
  reader_.NextItem();
  while (!IsWord(item)) {
    if (reader_.end_of_items()) return HeaderEnd::kEndOfInput;
    output_.OutputItem();
    reader_.NextItem();
  }
  if (item.IsSubtype(item_subtype::kStructureKeyword)) {
    diagnostics_.Raise(diagnostic::kPsvMissing);
    return HeaderEnd::kAbandoned;
  }
  if (unset) {
    name.Assign(item.text.First(kLabelWidth));
  } else {
    diagnostics_.RaiseNaming(diagnostic::kDuplicatePsv);
  }
  return std::nullopt;
}

// One space follows the reference, and one stands between the name and its
// subscript: "RD-STATE " alone, "RD-STATE (T-IDX) " with a thread.
void InvertedProcedures::PsvReference() {
  OutputStage& output = output_;
  output.EmitWord(procedure_.psv_name.UpToSpace());
  if (!procedure_.thread_name.IsBlank()) {
    output.EmitSpace();
    output.EmitWord("(");
    output.EmitWord(procedure_.thread_name.UpToSpace());
    output.EmitWord(")");
  }
  output.EmitSpace();
}

void InvertedProcedures::ResumePoint(std::string_view state) {
  OutputStage& output = output_;
  output.EmitWordSpace("MOVE");
  output.EmitWordSpace(state);
  output.EmitWordSpace("TO");
  PsvReference();
  output.EmitFullStop();
  output.EmitSpace();
}

void InvertedProcedures::ResumePoint(int state) {
  ResumePoint(StateDigits(state).View());
}

void InvertedProcedures::EmitEntryCode() {
  OutputStage& output = output_;
  EmitGoTo(output_);
  output.EmitWordSpace(ProcedureLabel(procedure_, "AA-JUMP-TABLE").Trimmed());
  output.EmitFullStop();
  output.EmitSpace();
  EmitLabelDefinition(output_, ResumeLabel(procedure_, 1).Trimmed());
}

// SREAD | SWRITE
void InvertedProcedures::TranslatePseudoInputOutput() {
  GoToAndResume("AA-EPROC");
}

void InvertedProcedures::GoToAndResume(std::string_view suffix) {
  ++procedure_.resume_counter;
  ResumePoint(procedure_.resume_counter);
  EmitGoTo(output_);
  output_.EmitWord(ProcedureLabel(procedure_, suffix).Trimmed());
  output_.EmitFullStop();
  EmitLabelDefinition(
      output_, ResumeLabel(procedure_, procedure_.resume_counter).Trimmed());
  reader_.NextItem();
}

// The GO TO is left without its full stop: the paragraph label that follows
// closes the sentence.
void InvertedProcedures::EmitExitCode() {
  if (reader_.item().Is("RESET")) {
    ResumePoint("1");
  } else {
    ResumePoint(procedure_.resume_counter + 1);
  }
  EmitGoTo(output_);
  output_.EmitWord(ProcedureLabel(procedure_, "AA-EPROC").Trimmed());
}

void InvertedProcedures::EmitJumpTableHead() {
  OutputStage& output = output_;
  EmitLabelDefinition(output_,
                      ProcedureLabel(procedure_, "AA-JUMP-TABLE").Trimmed());
  output.EmitSpace();
  if (!settings_.section) return;
  output.EmitWordSpace("DISPLAY");
  FixedText<kProcedureNameWidth + kPsvDisplayTag.size() + 2> literal;
  const std::string_view name = procedure_.name.UpToSpace();
  literal[0] = kQuote;
  literal.Put(1, name);
  literal.Put(1 + name.size(), kPsvDisplayTag);
  literal[1 + name.size() + kPsvDisplayTag.size()] = kQuote;
  output.EmitWord(literal.Trimmed());
  output.EmitSpace();
  PsvReference();
}

// States 1 to the finished state are listed in order, each resume label with
// a comma after it; a PSV outside that range starts the procedure afresh.
void InvertedProcedures::EmitJumpTableDispatch() {
  OutputStage& output = output_;
  const int finished = procedure_.resume_counter + 1;
  output.EmitWordSpace("IF");
  PsvReference();
  output.EmitWordSpace("<");
  output.EmitWordSpace("1");
  output.EmitWordSpace("OR");
  output.EmitWordSpace(">");
  output.EmitWordSpace(StateDigits(finished).View());
  ResumePoint("1");

  EmitGoTo(output_);
  for (procedure_.goto_list_counter = 1;
       procedure_.goto_list_counter <= finished;
       ++procedure_.goto_list_counter) {
    output.EmitWord(
        ResumeLabel(procedure_, procedure_.goto_list_counter).Trimmed());
    EmitComma();
    output.EmitSpace();
  }
  output.EmitWordSpace("DEPENDING");
  output.EmitWordSpace("ON");
  PsvReference();
  output.EmitFullStop();
  output.EmitSpace();
  EmitLabelDefinition(output_, ResumeLabel(procedure_, finished).Trimmed());
}

void InvertedProcedures::EmitComma() {
  Item& item = reader_.item();
  item.type = item_type::kComma;
  item.subtype = item_subtype::kNone;
  item.text.Assign(",");
  item.size = 1;
  item.input_column = 0;
  item.source_column = 0;
  item.new_position = 0;
  output_.OutputItem();
}

}  // namespace kelpran
