#include "output/division_stage.h"

#include "base/digits.h"

namespace kelpran {

namespace {

constexpr std::uint16_t kCommaTabColumn = 20;

// The division an area-A word opens, or 0 when it opens none.
char DivisionOf(const Item& item) {
  if (item.IsOneOf({"IDENTIFICATION", "ID"}))
    return division_letter::kIdentification;
  if (item.Is("ENVIRONMENT")) return division_letter::kEnvironment;
  if (item.Is("DATA")) return division_letter::kData;
  if (item.Is("PROCEDURE")) return division_letter::kProcedure;
  return 0;
}

}  // namespace

DivisionStage::DivisionStage(Settings& settings, RunState& state, Date today,
                             PathTrace& trace, ItemSink& next)
    : settings_(settings),
      state_(state),
      trace_(trace),
      next_(next),
      symbols_(today) {}

void DivisionStage::Receive(Item& item) {
  // A copybook's text that its COPY stands for is no part of the program's
  // layout: it goes on as it is, and its sentences end as they end.
  if (item.verbatim == Verbatim::kCopied) {
    Pass(item);
    return;
  }
  // Spacing, half of all items, changes nothing in the normal state or
  // after a paragraph name: it passes on as it came, past the rules that
  // are for words.
  if (IsSpacing(item) && (stage_state_ == State::kNormal ||
                          stage_state_ == State::kParagraphName)) {
    next_.Receive(item);
    return;
  }
  switch (stage_state_) {
    case State::kNormal:
      Normal(item);
      return;
    case State::kWorkingStorage:
      WorkingStorage(item);
      return;
    case State::kSourceComputer:
      SourceComputer(item);
      return;
    case State::kSourceComputerStart:
    case State::kSourceComputerRest:
      SourceComputerParagraph(item);
      return;
    case State::kProgramId:
      ProgramId(item);
      return;
    case State::kParagraphName:
      ParagraphName(item);
      return;
    case State::kParagraphStart:
      ParagraphStart(item);
      return;
    case State::kExitHeld:
      ExitHeld(item);
      return;
    case State::kStopHeld:
      StopHeld(item);
      return;
  }
}

// ---------------------------------------------------------------------------
// The normal state.

void DivisionStage::Normal(Item& item) {
  if (item.IsType(item_type::kAreaAName)) {
    AreaAWord(item);
  } else {
    OtherItem(item);
  }
}

void DivisionStage::AreaAWord(Item& item) {
  char division = DivisionOf(item);
  if (division == 0) {
    AreaAName(item);
    return;
  }
  state_.division.Enter(division);
  StartLineInAreaA(item);
  Pass(item);
}

void DivisionStage::AreaAName(Item& item) {
  if (item.Is("DECLARATIVES")) settings_.PassDeclaratives();
  SupplyFullStop();
  StartLineInAreaA(item);
  if (item.Is("WORKING-STORAGE")) {
    Pass(item);
    stage_state_ = State::kWorkingStorage;
  } else if (item.Is("SOURCE-COMPUTER")) {
    Pass(item);
    stage_state_ = State::kSourceComputer;
  } else if (item.Is("PROGRAM-ID")) {
    Pass(item);
    stage_state_ = State::kProgramId;
  } else if (state_.division.letter() == division_letter::kProcedure) {
    // Any other area-A word of the PROCEDURE DIVISION names a paragraph or
    // a section.
    trace_label_.Assign(item.text.First(kDivisionNameWidth));
    paragraph_name_ = trace_label_;
    Pass(item);
    stage_state_ = State::kParagraphName;
  } else {
    Pass(item);
  }
}

void DivisionStage::OtherItem(Item& item) {
  switch (item.type) {
    case item_type::kWord:
      Word(item);
      return;
    case item_type::kFullStop:
      FullStop(item);
      Pass(item);
      return;
    case item_type::kWholeLine:
      item.new_position = kCommentColumn;
      Pass(item);
      return;
    case item_type::kLiteral:
      Literal(item);
      Pass(item);
      return;
    case item_type::kComma:
      Comma(item);
      return;
    default:
      Pass(item);
      return;
  }
}

void DivisionStage::Word(Item& item) {
  // A comment entry is passed on as written, and it is no sentence.
  if (item.verbatim == Verbatim::kCommentEntry) {
    Pass(item);
    return;
  }
  state_.sentence.CountWords(1);
  if (item.First() == '%')
    symbols_.Substitute(item, program_name_.View(), paragraph_name_.View(),
                        state_.called_macro.name().View());
  if (item.Is("DECLARATIVES")) settings_.PassDeclaratives();
  if (settings_.path_trace()) {
    if (item.Is("EXIT")) {
      Hold(item, State::kExitHeld);
      return;
    }
    if (item.Is("STOP")) {
      Hold(item, State::kStopHeld);
      return;
    }
  }
  // GO TO: the TO is placed with the GO.
  if (item.Is("TO") && state_.last_output.verb().Is("GO"))
    item.new_position = 0;
  Pass(item);
}

void DivisionStage::FullStop(Item& item) {
  if (!settings_.plain_source) {
    state_.indentation.Reset();
    item.indent = 0;
  }
}

// A literal keeps its class and position only in the DATA DIVISION, and
// there only up to the first counted item of a sentence.
void DivisionStage::Literal(Item& item) {
  if (state_.division.letter() != division_letter::kData ||
      state_.sentence.item_count() > 1) {
    item.subtype = item_subtype::kNone;
    item.new_position = 0;
  }
}

// The text of an EXEC block and of a comment entry keeps its lines as
// written.
void DivisionStage::Comma(Item& item) {
  Pass(item);
  if (!settings_.new_line_after_comma || item.verbatim != Verbatim::kNo) return;
  PassAsLineBreak(item);
  item.type = item_type::kTab;
  item.text.Clear();
  item.size = 0;
  item.new_position = kCommaTabColumn;
  Pass(item);
}

// A sentence left open in front of an area-A word is closed here. Before the
// first division header of a plain source nothing is supplied.
void DivisionStage::SupplyFullStop() {
  if (state_.division.letter() == division_letter::kNone &&
      settings_.plain_source)
    return;
  if (state_.sentence.IsEmpty()) return;
  Item stop;
  stop.type = item_type::kFullStop;
  stop.subtype = item_subtype::kSuppliedFullStop;
  stop.text.Assign(".");
  stop.size = 1;
  stop.new_position = 0;
  Pass(stop);
}

// ---------------------------------------------------------------------------
// Header states.

void DivisionStage::ProgramId(Item& item) {
  if (item.IsType(item_type::kWord)) {
    program_name_.Assign(item.text.First(kDivisionNameWidth));
    stage_state_ = State::kNormal;
  }
  Pass(item);
}

// Any item that does not belong to the paragraph header is handled as in
// the normal state, and the stage is back in it.
void DivisionStage::ParagraphName(Item& item) {
  if (IsSpacing(item)) {
    Pass(item);
    return;
  }
  stage_state_ = State::kNormal;
  if (item.IsType(item_type::kFullStop)) {
    FullStop(item);
    Pass(item);
    if (settings_.path_trace()) stage_state_ = State::kParagraphStart;
  } else if (item.IsType(item_type::kAreaAName)) {
    AreaAName(item);
  } else {
    OtherItem(item);
  }
}

// ---------------------------------------------------------------------------

void DivisionStage::PassAsLineBreak(Item& item) {
  item.type = item_type::kLineBreak;
  Pass(item);
}

void DivisionStage::StartLineInAreaA(Item& item) {
  PassAsLineBreak(item);
  item.type = item_type::kAreaAName;
  item.indent = 0;
  item.new_position = kAreaAColumn;
}

void DivisionStage::Insert(char type, std::string_view text, std::uint16_t size,
                           std::uint16_t new_position) {
  Item inserted;
  inserted.type = type;
  inserted.text.Assign(text);
  inserted.size = size;
  inserted.new_position = new_position;
  Pass(inserted);
}

}  // namespace kelpran
