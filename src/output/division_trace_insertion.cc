#include "output/division_stage.h"

// What the division stage inserts while path/trace insertion is on: the
// trace statements' data and the DEBUGGING MODE clause in the header
// paragraphs, a trace point at the first statement of each paragraph, and
// the EXIT PROGRAM and STOP RUN statements, whose first word is held back
// until the next word tells them.

namespace kelpran {

// ---------------------------------------------------------------------------
// Header paragraphs.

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

// ---------------------------------------------------------------------------
// Paragraph starts.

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

}  // namespace kelpran
