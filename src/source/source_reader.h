#ifndef KELPRAN_SOURCE_SOURCE_READER_H_
#define KELPRAN_SOURCE_SOURCE_READER_H_

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "base/diagnostics.h"
#include "base/fixed_text.h"
#include "base/line_locator.h"
#include "base/settings.h"
#include "platform/console.h"
#include "platform/text_file.h"

namespace kelpran {

/// Opens the source file for the reader on its first record request.
class SourceOpener {
 public:
  virtual ~SourceOpener() = default;
  /// Returns the open source file; on failure shows the messages and ends
  /// the run.
  virtual TextInput& OpenSource() = 0;
};

/// Width of a source record, of a line image and of a logical line.
inline constexpr int kSourceRecordWidth = 132;
inline constexpr int kLineImageWidth = 140;
inline constexpr int kLogicalLineWidth = 1000;

/// Turns the records of the source file into logical lines. It reads one
/// record ahead of the line it hands out, expands the tabs of every record,
/// places it into the internal column layout (sequence area 1-6, indicator
/// 7, area A 8-11, area B 12 to the last text column L), joins continuation
/// lines onto the line they continue, turns blank records into "*BLANK"
/// comment lines and drops lines whose indicator is not wanted in this run.
class SourceReader {
 public:
  /// Moves `position` on with every record it reads.
  SourceReader(SourceOpener& opener, const Settings& settings,
               Diagnostics& diagnostics, Console& console,
               SourcePosition& position);

  /// Reads the next record into the source record, counts it and applies the
  /// blank-record rule; sets the end-of-file flag once the file is used up.
  /// The first call opens the source file.
  void NextRecord();
  /// Builds the line image from the source record.
  void PlaceRecord();
  /// Delivers the next logical line, or sets the end-of-lines flag.
  void NextLogicalLine();

  /// The 1000 positions of the logical line; position p is [p - 1].
  std::string_view logical_line() const { return logical_line_.View(); }
  /// The end position E: only positions 1 to E belong to the line.
  int end_position() const { return end_position_; }
  /// The logical line holds nothing but spaces after this position, so a
  /// reader of the whole line can stop there.
  int filled_end() const { return filled_end_; }
  bool end_of_lines() const { return end_of_lines_; }
  bool end_of_file() const { return position_.end_of_file(); }

  /// Where the reader stands; read by whoever asks for the current line.
  const SourcePosition& position() const { return position_; }
  /// True when continuation lines were joined onto the logical line.
  bool continued() const { return joined_count_ > 0; }
  /// The number of the source record that position `position` of the
  /// logical line comes from.
  std::uint32_t RecordOf(int position) const {
    for (int i = joined_count_; i > 0; --i) {
      const JoinedRecord& joined = joined_[static_cast<std::size_t>(i - 1)];
      if (joined.first_position <= position) return joined.record;
    }
    return first_record_;
  }
  /// Where positions `first` to `last` of the logical line stand in their
  /// source record as its reader sees it, tabs expanded (1-based): the
  /// columns of `first` and of `last`, or of the last position that the
  /// record of `first` gave when the text runs on into a continuation line.
  void RecordColumns(int first, int last, std::uint16_t& start,
                     std::uint16_t& end) const;

 private:
  enum class RecordState { kOpen, kRead, kAtEnd, kEnded };
  /// A continuation record joined onto the logical line: the position its
  /// text starts at.
  struct JoinedRecord {
    int first_position = 0;
    std::uint32_t record = 0;
    /// The column of the line image its text starts at.
    int first_column = 0;
  };
  enum class LineState { kFirst, kNextLine, kLastBlankLine, kEnded };

  /// Expands the tabs of the `length` characters read into the record;
  /// returns the record's new length.
  std::size_t ExpandRecordTabs(std::size_t length);
  void ApplyBlankRecordRule();
  /// Starts a logical line from the look-ahead record and reads the next one.
  void StartLine();
  void JoinContinuation();
  /// The quotation mark of a literal still open at the end of the logical
  /// line so far; '\0' when none is.
  char OpenQuote() const;
  /// Moves the end position back to the last non-blank character.
  void DropTrailingSpaces();
  void AppendToLine(char c);
  /// Column `column` (1-based) of the line image; columns past the image are
  /// spaces.
  char ImageColumn(int column) const;
  bool IsIncluded(char indicator) const;
  /// Warns of a line dropped for its indicator, at the line's first record.
  void ReportDroppedLine(std::uint32_t line, char indicator);

  SourceOpener& opener_;
  const Settings& settings_;
  Diagnostics& diagnostics_;
  Console& console_;
  SourcePosition& position_;

  TextInput* input_ = nullptr;
  std::string read_buffer_;
  bool last_read_failed_ = false;

  FixedText<kSourceRecordWidth> record_;
  // The record holds only spaces after this many characters.
  int record_end_ = 0;
  FixedText<kLineImageWidth> line_image_;
  // The line image holds only spaces after this column.
  int image_end_ = 0;
  FixedText<kLogicalLineWidth> logical_line_;
  int end_position_ = 0;
  int filled_end_ = kLogicalLineWidth;
  // The records of the logical line: its first, and each continuation
  // record that added text (one position at least, so they fit).
  std::uint32_t first_record_ = 0;
  // Columns 1 to 6 of the line's first record.
  static constexpr std::size_t kSequenceWidth = 6;
  FixedText<kSequenceWidth> first_sequence_;
  std::array<JoinedRecord, kLogicalLineWidth> joined_{};
  int joined_count_ = 0;
  bool end_of_lines_ = false;
  RecordState record_state_ = RecordState::kOpen;
  LineState line_state_ = LineState::kFirst;

  /// Keeps a line that the indicator would drop when it is a directive to
  /// read free format written from the sequence area on, as free-format
  /// source puts it in column 1: the directive is moved to the indicator
  /// column, where the scanner refuses it. False for any other line.
  bool KeepFreeFormatDirective();
};

}  // namespace kelpran

#endif  // KELPRAN_SOURCE_SOURCE_READER_H_
