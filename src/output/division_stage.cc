#include "output/division_stage.h"

#include "base/digits.h"

namespace kelpran {

namespace {

constexpr std::uint16_t kAreaAColumn = 8;
constexpr std::uint16_t kCommentColumn = 7;
constexpr std::uint16_t kAreaBColumn = 12;
constexpr std::uint16_t kCommaTabColumn = 20;
constexpr std::uint16_t kInsertedLineSize = 60;
constexpr std::uint32_t kSymbolModulus = 1000000;

// The division an area-A word opens, or 0 when it opens none.
char DivisionOf(const Item& item) {
  if (item.IsOneOf({"IDENTIFICATION", "ID"}))
    return division_letter::kIdentification;
  if (item.Is("ENVIRONMENT")) return division_letter::kEnvironment;
  if (item.Is("DATA")) return division_letter::kData;
  if (item.Is("PROCEDURE")) return division_letter::kProcedure;
  return 0;
}

// Items that leave a header state unchanged.
bool IsSpacing(const Item& item) {
  switch (item.type) {
    case item_type::kSpace:
    case item_type::kLineBreak:
    case item_type::kTab:
    case item_type::kEndOfLine:
      return true;
    default:
      return false;
  }
}

}  // namespace

DivisionStage::DivisionStage(Settings& settings, RunState& state, Date today,
                             PathTrace& trace, ItemSink& next)
    : settings_(settings),
      state_(state),
      today_(today),
      trace_(trace),
      next_(next) {}

void DivisionStage::Receive(Item& item) {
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
  if (item.Is("DECLARATIVES")) Declaratives();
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
  if (item.First() == '%') SubstituteSymbol(item);
  if (item.Is("DECLARATIVES")) Declaratives();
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

// The first DECLARATIVES turns path/trace insertion off, the second (END
// DECLARATIVES) turns it back to what it was; any later one does nothing.
void DivisionStage::Declaratives() {
  if (declaratives_phase_ == 0) {
    saved_path_trace_ = settings_.path_trace();
    settings_.SetPathTrace(false);
    declaratives_phase_ = 1;
  } else if (declaratives_phase_ == 1) {
    settings_.SetPathTrace(saved_path_trace_);
    declaratives_phase_ = 2;
  }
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

void DivisionStage::SubstituteSymbol(Item& item) {
  if (item.Is("%YYMMDD")) {
    char date[6];
    const int parts[3] = {today_.year % 100, today_.month, today_.day};
    for (int i = 0; i < 3; ++i) {
      date[2 * i] = static_cast<char>('0' + parts[i] / 10 % 10);
      date[2 * i + 1] = static_cast<char>('0' + parts[i] % 10);
    }
    SetSymbolValue(item, std::string_view(date, sizeof date));
  } else if (item.Is("%PARA")) {
    SetSymbolValue(item, paragraph_name_.View());
  } else if (item.Is("%PROG")) {
    SetSymbolValue(item, program_name_.View());
  } else if (item.Is("%1")) {
    symbol_counter_ = (symbol_counter_ + 1) % kSymbolModulus;
    SetSymbolValue(item, Digits(symbol_counter_, 6));
  } else if (item.Is("%MACRO")) {
    SetSymbolValue(item, state_.called_macro.name().View());
  } else if (item.Is("%QUOTE")) {
    item.text.Assign("\"");
    item.size = 1;
  } else if (item.Is("%APOST")) {
    item.text.Assign("'");
    item.size = 1;
  } else if (item.Is("%")) {
    // The "%" that ends a symbol written as %NAME% vanishes.
    item.text.Clear();
    item.size = 0;
  }
}

// The value counts up to its first space, so " unknown module name" gives an
// empty word.
void DivisionStage::SetSymbolValue(Item& item, std::string_view value) {
  item.text.Assign(value);
  item.size = static_cast<std::uint16_t>(
      UpToSpace(item.text.First(kDivisionNameWidth)).size());
}

// ---------------------------------------------------------------------------
// Header states.

void DivisionStage::WorkingStorage(Item& item) {
  if (!item.IsType(item_type::kFullStop)) {
    Pass(item);
    return;
  }
  Pass(item);
  if (settings_.path_trace()) {
    // The trace statements' data: a switch and the copied parameter area.
    Insert(item_type::kWholeLine, "01  VALMOND-YES  PIC 9.", kInsertedLineSize,
           kAreaAColumn);
    Insert(item_type::kWord, "     COPY VALMPATH ", kInsertedLineSize,
           kAreaBColumn);
    Item stop;
    stop.type = item_type::kFullStop;
    stop.text.Assign(".");
    stop.size = 1;
    Pass(stop);
    PassAsLineBreak(stop);
  }
  stage_state_ = State::kNormal;
}

void DivisionStage::SourceComputer(Item& item) {
  Pass(item);
  if (!item.IsType(item_type::kFullStop)) return;
  stage_state_ =
      settings_.path_trace() ? State::kSourceComputerStart : State::kNormal;
}

// The trace statements run in debugging mode: a SOURCE-COMPUTER paragraph
// that does not say so gets the clause in front of its full stop.
void DivisionStage::SourceComputerParagraph(Item& item) {
  if (stage_state_ == State::kSourceComputerRest &&
      item.IsType(item_type::kWord) && item.Is("DEBUGGING")) {
    Pass(item);
    stage_state_ = State::kNormal;
  } else if (item.IsType(item_type::kFullStop)) {
    Insert(item_type::kWholeLine, "        WITH DEBUGGING MODE",
           kInsertedLineSize, kCommentColumn);
    Pass(item);
    stage_state_ = State::kNormal;
  } else {
    Pass(item);
    stage_state_ = State::kSourceComputerRest;
  }
}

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

// The first statement of a paragraph gets the paragraph's trace point; a
// paragraph that is only EXIT gets none.
void DivisionStage::ParagraphStart(Item& item) {
  if (IsSpacing(item) || item.IsType(item_type::kWholeLine)) {
    Pass(item);
    return;
  }
  if (item.IsType(item_type::kFullStop)) {
    FullStop(item);
    Pass(item);
    return;
  }
  if (item.IsType(item_type::kWord) && item.Is("EXIT")) {
    Hold(item, State::kExitHeld);
    return;
  }
  TracePoint(trace_label_.View());
  state_.sentence.CountWords(2);
  stage_state_ = State::kNormal;
  if (item.IsType(item_type::kAreaAName)) {
    AreaAName(item);
  } else {
    OtherItem(item);
  }
}

// ---------------------------------------------------------------------------
// Held words. A word (or a literal after STOP) or a full stop ends the hold:
// the held word goes out, then the item as it is. An area-A word is such a
// word too: it passes as it came, without starting a paragraph. So does the
// end of input, so that the held word is not lost; any other item passes
// and the word stays held.

bool DivisionStage::ReleasesHeldWord(const Item& item) const {
  return item.IsType(item_type::kFullStop) ||
         item.IsType(item_type::kAreaAName) ||
         item.IsType(item_type::kEndOfInput);
}

void DivisionStage::ExitHeld(Item& item) {
  if (item.IsType(item_type::kWord) && item.Is("PROGRAM")) {
    trace_.TraceExitProgram();
    Pass(item);
    stage_state_ = State::kNormal;
  } else if (item.IsType(item_type::kWord) || ReleasesHeldWord(item)) {
    PassHeld();
    Pass(item);
    stage_state_ = State::kNormal;
  } else {
    Pass(item);
  }
}

void DivisionStage::StopHeld(Item& item) {
  bool word_or_literal =
      item.IsType(item_type::kWord) || item.IsType(item_type::kLiteral);
  if (word_or_literal && item.Is("RUN")) {
    trace_.TraceStopRun();
    Pass(item);
    stage_state_ = State::kNormal;
  } else if (word_or_literal || ReleasesHeldWord(item)) {
    PassHeld();
    Pass(item);
    stage_state_ = State::kNormal;
  } else {
    Pass(item);
  }
}

void DivisionStage::Hold(const Item& item, State state) {
  held_ = item;
  stage_state_ = state;
}

// A held word goes out as a word placed in area B.
void DivisionStage::PassHeld() {
  held_.type = item_type::kWord;
  held_.new_position = kAreaBColumn;
  Pass(held_);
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
