#include "source/source_reader.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "base/tab_stops.h"
#include "source/compiler_directive.h"
#include "source/source_characters.h"

namespace kelpran {

namespace {

constexpr int kIndicatorColumn = 7;
constexpr int kAreaAColumn = 8;
constexpr int kAreaBColumn = 12;
// The part of a record after its indicator that decides whether it is blank.
constexpr int kBlankTestWidth = 80;
constexpr std::string_view kBlankRecordText = "*BLANK";

}  // namespace

SourceReader::SourceReader(SourceOpener& opener, const Settings& settings,
                           Diagnostics& diagnostics, Console& console,
                           SourcePosition& position)
    : opener_(opener),
      settings_(settings),
      diagnostics_(diagnostics),
      console_(console),
      position_(position) {
  read_buffer_.reserve(kSourceRecordWidth);
}

void SourceReader::NextRecord() {
  switch (record_state_) {
    case RecordState::kOpen:
      input_ = &opener_.OpenSource();
      record_state_ = RecordState::kRead;
      break;
    case RecordState::kRead:
      break;
    case RecordState::kAtEnd:
      // The record stays blank after the end of the file.
      record_state_ = RecordState::kEnded;
      return;
    case RecordState::kEnded:
      return;
  }

  // A line longer than a record keeps its first 132 characters; the rest of
  // it is skipped rather than read as a record of its own.
  std::size_t read = 0;
  FileStatus status = input_->ReadRecord(record_.data(), kSourceRecordWidth,
                                         &read, &read_buffer_);
  if (!status.ok()) {
    record_.Clear();
    record_end_ = 0;
  }
  if (status.ok()) {
    if (HoldsTab(record_.First(read))) read = ExpandRecordTabs(read);
    // Past the end of the previous record the record is blank already.
    const int length = static_cast<int>(read);
    if (record_end_ > length)
      std::fill(record_.data() + length, record_.data() + record_end_, ' ');
    record_end_ = length;
    last_read_failed_ = false;
  } else if (!status.end_of_file() && !last_read_failed_) {
    // A failed read gives a blank record that counts like any other and so
    // becomes a "*BLANK" line. A failure right after another one is taken as
    // the end of the file: a file that cannot be read any more must not
    // feed blank lines for ever.
    last_read_failed_ = true;
  } else {
    position_.MeetEndOfFile();
    record_state_ = RecordState::kAtEnd;
    return;
  }
  position_.CountRecord();
  ApplyBlankRecordRule();
}

// Editors put tabs into programs; each stands for the spaces up to the next
// tab stop of the record as read, before the record is placed into its
// areas. What the spaces push past the record's 132 columns is cut off.
std::size_t SourceReader::ExpandRecordTabs(std::size_t length) {
  FixedText<kSourceRecordWidth> read = record_;
  return ExpandTabs(read.First(length), record_.data(), kSourceRecordWidth);
}

void SourceReader::ApplyBlankRecordRule() {
  const int indicator = settings_.input_layout.sequence_width;
  // Past the record's end there are only spaces.
  const int tested_end = std::min(record_end_, indicator + kBlankTestWidth);
  if (tested_end <= indicator ||
      AllSpaces(record_.data() + indicator,
                static_cast<std::size_t>(tested_end - indicator))) {
    record_.Put(static_cast<std::size_t>(indicator), kBlankRecordText);
    record_end_ =
        std::max(record_end_,
                 std::min(indicator + static_cast<int>(kBlankRecordText.size()),
                          kSourceRecordWidth));
  }
}

void SourceReader::PlaceRecord() {
  // The record goes to the column that puts its indicator into column 7; an
  // input without a full sequence area keeps zeros in front of it. The
  // whole record area is copied, a fixed width that needs no call to copy:
  // past its end the record holds only spaces, so the image does too, and
  // no image column past the copied ones is ever written.
  const int first_column = 7 - settings_.input_layout.sequence_width;
  line_image_.Put(0, "000000");
  static_assert(7 - 1 + kSourceRecordWidth <= kLineImageWidth);
  std::memcpy(line_image_.data() + (first_column - 1), record_.data(),
              kSourceRecordWidth);
  image_end_ =
      std::min(std::max(6, first_column - 1 + record_end_), kLineImageWidth);
}

void SourceReader::NextLogicalLine() {
  switch (line_state_) {
    case LineState::kFirst:
      NextRecord();
      PlaceRecord();
      break;
    case LineState::kNextLine:
      break;
    case LineState::kLastBlankLine:
      logical_line_.Clear();
      filled_end_ = 0;
      end_of_lines_ = true;
      line_state_ = LineState::kEnded;
      return;
    case LineState::kEnded:
      return;
  }

  for (;;) {
    if (position_.end_of_file()) {
      // The caller gets one blank line after the last record.
      logical_line_.Clear();
      filled_end_ = 0;
      line_image_.Clear();
      image_end_ = 0;
      end_position_ = settings_.input_layout.last_text_column();
      line_state_ = LineState::kLastBlankLine;
      return;
    }
    // The look-ahead record, read last, is the line's first.
    const std::uint32_t first_record = position_.SourceRecordCount();
    StartLine();
    char& indicator = logical_line_[kIndicatorColumn - 1];
    switch (indicator) {
      case ' ':
      case '*':
      case '/':
      case 'D':
      case 'd':
      case '-':
        line_state_ = LineState::kNextLine;
        return;
      default:
        if (IsIncluded(indicator)) {
          indicator = ' ';
          line_state_ = LineState::kNextLine;
          return;
        }
        // A compiler directive in the indicator column is the compiler's
        // line.
        if (CompilerDirectiveStart(
                logical_line_.View().substr(kIndicatorColumn - 1)) == 0 ||
            KeepFreeFormatDirective()) {
          line_state_ = LineState::kNextLine;
          return;
        }
        // A line with an unwanted letter is how inclusion leaves lines out;
        // any other indicator drops a line that was meant to be read.
        if (!IsLetter(indicator)) ReportDroppedLine(first_record, indicator);
        break;
    }
  }
}

void SourceReader::StartLine() {
  if (settings_.TracesItems()) {
    console_.WriteLine(record_.View());
    console_.WriteLine(line_image_.View());
  }
  // The image from its indicator on is copied whole, a fixed width: past
  // its filled end it is blank. Of the rest of the 1000 positions only what
  // continuation lines filled beyond the image needs blanking; positions 1
  // to 6 are never written.
  if (filled_end_ > kLineImageWidth)
    std::fill(logical_line_.data() + kLineImageWidth,
              logical_line_.data() + filled_end_, ' ');
  std::memcpy(logical_line_.data() + (kIndicatorColumn - 1),
              line_image_.data() + (kIndicatorColumn - 1),
              kLineImageWidth - (kIndicatorColumn - 1));
  filled_end_ = image_end_;
  end_position_ = settings_.input_layout.last_text_column();
  first_record_ = position_.SourceRecordCount();
  std::memcpy(first_sequence_.data(), line_image_.data(), kSequenceWidth);
  joined_count_ = 0;
  NextRecord();
  PlaceRecord();
  while (line_image_[kIndicatorColumn - 1] == '-') {
    JoinContinuation();
    NextRecord();
    PlaceRecord();
  }
}

// A continuation line goes on with the line before it from the first
// non-blank character of its area B; its area A is ignored, and one blank in
// area B adds nothing. A literal left open on the line before runs up to the
// last text column, spaces included, and goes on after the quotation mark
// that starts the continuation. Anything else is one word with what follows:
// the continuation's first character comes right after the last non-blank
// character of the line before.
void SourceReader::JoinContinuation() {
  const int last = settings_.input_layout.last_text_column();
  int column = kAreaBColumn;
  while (column <= last && ImageColumn(column) == ' ') ++column;
  if (column > last) return;
  if (OpenQuote() != '\0') {
    if (IsQuote(ImageColumn(column))) ++column;
  } else {
    DropTrailingSpaces();
  }
  const int start = end_position_;
  const int first_column = column;
  for (; column <= last; ++column) AppendToLine(ImageColumn(column));
  if (end_position_ > start && joined_count_ < kLogicalLineWidth)
    joined_[static_cast<std::size_t>(joined_count_++)] = {
        start + 1, position_.SourceRecordCount(), first_column};
}

// A position of the line's first record is the column of its line image;
// the image shifts the record by the sequence area's missing columns.
void SourceReader::RecordColumns(int first, int last, std::uint16_t& start,
                                 std::uint16_t& end) const {
  const int shift = 6 - settings_.input_layout.sequence_width;
  int from = 1;
  int from_column = 1;
  int to = kLogicalLineWidth;
  for (int i = joined_count_; i > 0; --i) {
    const JoinedRecord& joined = joined_[static_cast<std::size_t>(i - 1)];
    if (joined.first_position <= first) {
      from = joined.first_position;
      from_column = joined.first_column;
      break;
    }
    to = joined.first_position - 1;
  }
  last = std::min(last, to);
  start = static_cast<std::uint16_t>(first - from + from_column - shift);
  end = static_cast<std::uint16_t>(last - from + from_column - shift);
}

// Quotation marks pair from area A on; a doubled one inside a literal closes
// it and opens it again.
char SourceReader::OpenQuote() const {
  char open = '\0';
  for (int p = kAreaAColumn; p <= end_position_; ++p) {
    const char c = logical_line_[static_cast<std::size_t>(p - 1)];
    if (open == '\0') {
      if (IsQuote(c)) open = c;
    } else if (c == open) {
      open = '\0';
    }
  }
  return open;
}

// What lies past the line's last non-blank character is blanked too, so that
// nothing of the identification area stays behind the joined text.
void SourceReader::DropTrailingSpaces() {
  const int end = end_position_;
  while (end_position_ > kIndicatorColumn &&
         logical_line_[static_cast<std::size_t>(end_position_ - 1)] == ' ')
    --end_position_;
  if (end_position_ == end) return;
  if (filled_end_ > end_position_)
    std::fill(logical_line_.data() + end_position_,
              logical_line_.data() + filled_end_, ' ');
  filled_end_ = end_position_;
}

void SourceReader::AppendToLine(char c) {
  if (end_position_ >= kLogicalLineWidth) {
    diagnostics_.RaiseDiagnostic(diagnostic::kTooManyContinuationLines);
    return;
  }
  logical_line_[static_cast<std::size_t>(end_position_)] = c;
  ++end_position_;
  if (end_position_ > filled_end_) filled_end_ = end_position_;
}

// A wide input layout can put the last text column beyond the 140 columns of
// the line image; the columns there hold nothing but spaces.
char SourceReader::ImageColumn(int column) const {
  return column <= kLineImageWidth
             ? line_image_[static_cast<std::size_t>(column - 1)]
             : ' ';
}

bool SourceReader::KeepFreeFormatDirective() {
  std::string text(first_sequence_.View());
  text.append(logical_line_.First(static_cast<std::size_t>(filled_end_))
                  .substr(kSequenceWidth));
  const std::size_t at = CompilerDirectiveStart(text);
  if (at == std::string::npos || at >= kSequenceWidth) return false;
  const std::string_view directive =
      TrimRight(std::string_view(text).substr(at));
  if (!SwitchesToFreeFormat(directive)) return false;
  // The directive is shorter than the rest of the line it stood in.
  std::fill(logical_line_.data() + kSequenceWidth,
            logical_line_.data() + filled_end_, ' ');
  logical_line_.Put(kSequenceWidth, directive);
  return true;
}

bool SourceReader::IsIncluded(char indicator) const {
  return IsInclusionLetter(settings_.inclusion().UpToSpace(), indicator);
}

void SourceReader::ReportDroppedLine(std::uint32_t line, char indicator) {
  std::string text("line dropped: indicator ");
  const unsigned char c = static_cast<unsigned char>(indicator);
  if (c > ' ' && c < 0x7f) {
    text.push_back('\'');
    text.push_back(indicator);
    text.push_back('\'');
  } else {
    // A character that would not show is given by its code.
    constexpr char kHex[] = "0123456789ABCDEF";
    text.append("0x");
    text.push_back(kHex[c >> 4]);
    text.push_back(kHex[c & 0xF]);
  }
  diagnostics_.Report(Severity::kWarning, line, text);
}

}  // namespace kelpran
