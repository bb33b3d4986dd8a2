#include "macro/macro_scanner.h"

#include "base/run_state.h"
#include "base/tab_stops.h"
#include "source/source_characters.h"

namespace kelpran {

namespace {

// The sequential reader's file number and the function code of a read.
constexpr std::int16_t kMacroFileNumber = 1;
constexpr std::int16_t kReadFunction = 6;
constexpr int kIndicatorColumn = 7;
// A whole-line item holds positions 7 to 74 of the macro line and stands
// for the 66 columns of a record's text area.
constexpr std::size_t kWholeLineStart = 6;
constexpr std::size_t kWholeLineLength = 68;
constexpr std::uint16_t kWholeLineSize = 66;
constexpr int kWholeLineColumn = 7;
// Literals of this length and more reach the consumers parked.
constexpr int kParkedLiteralSize = 30;

bool IsKeptIndicator(char c) {
  return c == ' ' || c == '*' || c == '/' || IsDebuggingIndicator(c) ||
         c == '-';
}

}  // namespace

MacroScanner::MacroScanner(SequentialReader& files, LiteralStore& literals,
                           const Settings& settings,
                           const char& current_division,
                           const int& current_indentation)
    : files_(files),
      literals_(literals),
      settings_(settings),
      current_division_(current_division),
      current_indentation_(current_indentation) {
  request_.file_number = kMacroFileNumber;
  request_.function_code = kReadFunction;
}

void MacroScanner::Start(std::string_view file_name) {
  request_.file_name.Assign(file_name);
  error_area_ = CfreadErrorArea();
  read_failure_ = FileStatus::Ok();
  record_number_ = 0;
  state_ = State::kNextLine;
  file_ended_ = false;
}

void MacroScanner::ScanItem(Item& item) {
  item.macro_line = record_number_;
  for (;;) {
    switch (state_) {
      case State::kEnded:
        Deliver(item, item_type::kSpace);
        item.size = 1;
        return;
      case State::kNextLine:
        if (!ReadLine()) {
          line_.Clear();
          file_ended_ = true;
          state_ = State::kEnded;
          continue;
        }
        item.macro_line = record_number_;
        // Comment and debugging lines come as a line break followed by the
        // whole line; macro text knows no page-control lines.
        if (At(kIndicatorColumn) != ' ' && At(kIndicatorColumn) != '-') {
          Deliver(item, item_type::kLineBreak);
          state_ = State::kWholeLine;
          return;
        }
        position_ = 1;
        state_ = State::kInLine;
        continue;
      case State::kWholeLine:
        DeliverWholeLine(item);
        state_ = State::kNextLine;
        return;
      case State::kInLine:
        // The end of a macro line makes no item: scanning goes on with the
        // next line.
        if (ScanInLine(item)) {
          // A macro line is a record as it stands.
          item.source_column = item.input_column;
          item.source_end_column = static_cast<std::uint16_t>(position_ - 1);
          return;
        }
        state_ = State::kNextLine;
        continue;
    }
  }
}

// The items read pass through the current item like every other; a parked
// literal among them gives its slot back.
void MacroScanner::Drain(Item& item) {
  while (!file_ended_) {
    ScanItem(item);
    if (item.IsSubtype(item_subtype::kParkedLiteral)) literals_.Unpark(item);
  }
}

bool MacroScanner::ReadLine() {
  for (;;) {
    record_.text.Clear();
    files_.CFREAD(request_, reply_, record_, error_area_);
    if (reply_.status % 10 == 1) return false;
    if (ReadFailed()) {
      // The record of a failed read is no text of the file, which ends
      // there; the call after it lets the reader close the file, so that
      // the next macro call reads it from its first record.
      read_failure_ = error_area_.status;
      files_.CFREAD(request_, reply_, record_, error_area_);
      return false;
    }
    ++record_number_;
    // A tab stands for the spaces up to the next tab stop of the record.
    if (HoldsTab(record_.text.View())) {
      CfreadText expanded;
      ExpandTabs(record_.text.View(), expanded.data(), kCfreadTextWidth);
      record_.text = expanded;
    }
    const std::string_view record = record_.text.View();
    line_.Clear();
    line_.Put(kWholeLineStart,
              record.substr(kWholeLineStart, kMacroLineEnd - kWholeLineStart));
    const char indicator = At(kIndicatorColumn);
    if (IsKeptIndicator(indicator)) return true;
    if (IsIncluded(indicator)) {
      line_[kIndicatorColumn - 1] = ' ';
      return true;
    }
    // A line with an unwanted indicator is dropped.
  }
}

// A record delivered with a file status in the error area came from a
// read that failed; a caller error leaves the status as it was.
bool MacroScanner::ReadFailed() const {
  return error_area_.code == CfreadErrorArea::kProgramError &&
         !error_area_.status.ok();
}

bool MacroScanner::IsIncluded(char indicator) const {
  return IsInclusionLetter(settings_.inclusion().UpToSpace(), indicator);
}

void MacroScanner::DeliverWholeLine(Item& item) {
  item.type = item_type::kWholeLine;
  item.subtype = item_subtype::kNone;
  item.new_position = kWholeLineColumn;
  item.size = kWholeLineSize;
  item.text.Assign(line_.View().substr(kWholeLineStart, kWholeLineLength));
}

bool MacroScanner::ScanInLine(Item& item) {
  for (;;) {
    if (position_ > kMacroLineEnd) return false;
    StartScannedItem(item, position_, current_indentation_);
    const char c = At(position_);
    const char next = position_ == kMacroLineEnd ? ' ' : At(position_ + 1);

    // The rest of the line after a carriage return is ignored.
    if (IsLineEnd(c)) return false;
    if ((IsSeparator(c) && next == ' ') || c == '(' || c == ')' || c == '=') {
      item.type = c;
      item.text[0] = c;
      item.size = 1;
      ++position_;
      return true;
    }
    if (IsQuote(c)) {
      ScanLiteral(item);
      return true;
    }
    if (c == ' ') {
      while (position_ <= kMacroLineEnd && At(position_) == ' ') ++position_;
      if (position_ > kMacroLineEnd) return false;
      item.type = item_type::kSpace;
      item.size = 1;
      return true;
    }
    if (c == '[') {
      ScanBracketWord(item);
      return true;
    }
    ScanWord(item);
    return true;
  }
}

// As in the source: a literal ends only at the quote that opened it, a
// doubled quote stands for itself, and one still open at the end of the line
// is closed there. Two quotes with nothing between them make a literal
// holding one space, and a long literal is parked in a slot.
void MacroScanner::ScanLiteral(Item& item) {
  FixedText<kLiteralWidth>& buffer = literals_.buffer();
  const char quote = At(position_);
  int size =
      CollectLiteral(line_.View(), kMacroLineEnd, &position_, buffer).size;
  auto append = [&buffer, &size](char c) {
    if (size < kLiteralWidth) buffer[static_cast<std::size_t>(size++)] = c;
  };
  if (size == 1) append(' ');
  append(quote);
  item.type = item_type::kLiteral;
  item.size = static_cast<std::uint16_t>(size);
  item.text.Assign(buffer.First(kLiteralTextWidth));
  item.literal = literals_.HandleFor(size);
  if (size >= kParkedLiteralSize) literals_.Park(item);
}

// The characters between "[" and the next "]" (or the end of the line) are
// one word, spaces and special characters included; the "]" is consumed.
void MacroScanner::ScanBracketWord(Item& item) {
  ++position_;
  std::size_t length = 0;
  while (position_ <= kMacroLineEnd && At(position_) != ']') {
    item.text[length++] = At(position_);
    ++position_;
  }
  if (position_ <= kMacroLineEnd) ++position_;
  item.type = item_type::kWord;
  item.size = static_cast<std::uint16_t>(length);
}

void MacroScanner::ScanWord(Item& item) {
  const int start = position_;
  const bool area_a =
      (start >= 8 && start <= 10) ||
      (start == 11 && current_division_ != division_letter::kData);
  item.type = area_a ? item_type::kAreaAName : item_type::kWord;
  const bool procedure = current_division_ == division_letter::kProcedure;
  std::size_t length = 0;
  for (;;) {
    item.text[length++] = At(position_);
    ++position_;
    if (position_ > kMacroLineEnd) break;
    const char c = At(position_);
    const char next = position_ == kMacroLineEnd ? ' ' : At(position_ + 1);
    if (IsQuote(c) || c == ' ' || IsLineEnd(c)) break;
    if (procedure && (c == '(' || c == ')')) break;
    if ((c == '.' || c == ',') && next == ' ') break;
    // A semicolon ends a word even without a space after it; "&" does not,
    // so that a parameter reference can join the text around it; "%" does,
    // so that a %-symbol can follow a word.
    if (c == ';' || c == '%') break;
  }
  item.size = static_cast<std::uint16_t>(length);
}

void MacroScanner::Deliver(Item& item, char type) {
  item.type = type;
  item.subtype = item_subtype::kNone;
  item.text.Clear();
}

}  // namespace kelpran
