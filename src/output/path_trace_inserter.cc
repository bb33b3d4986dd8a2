#include "output/path_trace_inserter.h"

#include <cstdint>

#include "base/digits.h"
#include "base/fixed_text.h"

namespace kelpran {

namespace {

constexpr int kTraceNumberModulus = 10000;
constexpr std::string_view kExitProgramNumber = "9999";
constexpr std::string_view kExitProgramLabel = "***-EXIT-PROGRAM-***";
constexpr std::string_view kStopRunLabel = "***-STOP-RUN-***";
// Text positions from here on are blanked when the kept item is put back.
constexpr std::size_t kRestoredTextWidth = 129;
constexpr char kQuote = '"';

}  // namespace

PathTraceInserter::PathTraceInserter(Item& current, const FormatTable& table,
                                     ItemSink& after_divisions)
    : current_(current), table_(table), after_divisions_(after_divisions) {}

void PathTraceInserter::TracePoint(std::string_view label) {
  trace_number_ = (trace_number_ + 1) % kTraceNumberModulus;
  const Item kept = current_;
  TraceStatement(Digits(static_cast<std::uint64_t>(trace_number_), 4), label);
  ProduceSpace();
  Restore(kept);
}

// The requester goes on with the word it holds (PROGRAM or RUN), so it is
// kept and put back here as around an ordinary trace point.
void PathTraceInserter::TraceExitProgram() {
  const Item kept = current_;
  TraceStatement(kExitProgramNumber, kExitProgramLabel);
  ProduceWord("EXIT");
  Restore(kept);
}

void PathTraceInserter::TraceStopRun() {
  const Item kept = current_;
  ProduceLineBreak();
  TraceStatement(kExitProgramNumber, kStopRunLabel);
  ProduceWord("STOP");
  Restore(kept);
}

void PathTraceInserter::TraceStatement(std::string_view number,
                                       std::string_view label) {
  // The label counts up to its first space, at most 30 characters.
  if (label.size() > kTraceLabelWidth)
    label = label.substr(0, kTraceLabelWidth);
  label = UpToSpace(label);

  ProduceLineBreak();
  ProduceWord("STRING");
  ProduceSpace();
  ProduceSpace();
  ProduceLiteral(number);
  ProduceSpace();
  ProduceLiteral(label);
  ProduceSpace();
  ProduceWordSpace("DELIMITED");
  ProduceWordSpace("SIZE");
  ProduceWordSpace("INTO");
  ProduceWordSpace("VALMOND-PARAM");
  ProduceWordSpace("PERFORM");
  ProduceWordSpace("VALMOND-TRACE");
}

// The line break is the current item as it stands, marked as a line break.
void PathTraceInserter::ProduceLineBreak() {
  current_.type = item_type::kLineBreak;
  after_divisions_.Receive(current_);
}

void PathTraceInserter::ProduceWord(std::string_view word) {
  current_.type = item_type::kWord;
  current_.text.Assign(word);
  ForgetLetterCase(current_);
  current_.size = static_cast<std::uint16_t>(word.size());
  current_.input_column = 0;
  current_.source_column = 0;
  current_.new_position = 0;
  table_.PlaceWord(current_);
  after_divisions_.Receive(current_);
}

void PathTraceInserter::ProduceWordSpace(std::string_view word) {
  ProduceWord(word);
  ProduceSpace();
}

void PathTraceInserter::ProduceLiteral(std::string_view text) {
  current_.type = item_type::kLiteral;
  current_.literal = kNoLiteral;
  current_.subtype = item_subtype::kNone;
  current_.text.Clear();
  current_.text[0] = kQuote;
  current_.text.Put(1, text);
  current_.text[text.size() + 1] = kQuote;
  current_.size = static_cast<std::uint16_t>(text.size() + 2);
  current_.input_column = 0;
  current_.source_column = 0;
  current_.new_position = 0;
  after_divisions_.Receive(current_);
}

// Spaces carry no position, as the emitted ones.
void PathTraceInserter::ProduceSpace() {
  MakeSpace(current_);
  after_divisions_.Receive(current_);
}

void PathTraceInserter::Restore(const Item& kept) {
  current_ = kept;
  for (std::size_t i = kRestoredTextWidth; i < kItemTextWidth; ++i)
    current_.text[i] = ' ';
}

}  // namespace kelpran
