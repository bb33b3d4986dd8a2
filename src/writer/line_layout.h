#ifndef KELPRAN_WRITER_LINE_LAYOUT_H_
#define KELPRAN_WRITER_LINE_LAYOUT_H_

#include <array>
#include <cstdint>
#include <string_view>

#include "base/settings.h"
#include "source/item.h"

namespace kelpran {

/// The longest output line: a sequence area of 6, the indicator, area A and
/// a text width of 312.
inline constexpr int kMaxOutputLineWidth = 6 + 5 + 312;

/// Receives each finished output line, without trailing spaces, the source
/// line it stands for (0 for an empty line), whether it holds the rest of a
/// line that ran past the last text column, and whether the text that
/// opened it was marked as one that may have a line directive in front.
class LineSink {
 public:
  virtual ~LineSink() = default;
  virtual void PutLine(std::string_view line, std::uint32_t line_number,
                       bool overflow, bool takes_directive) = 0;
};

/// Lays texts out as fixed-format COBOL lines in the output layout: S
/// sequence columns holding the source line number, the indicator column
/// S + 1, area A from S + 2, area B from S + 6, text up to column S + 5 + W.
///
/// Columns that arrive with the items (new positions, input columns) count
/// in the internal layout, whose sequence area is 6 wide; they are moved by
/// S - 6 into the output layout.
///
/// Where a text starts:
/// * an area-A word (type P) opens a line, in area A, or in the area-A column
///   it had in the source;
/// * an item with a new position starts there when that lies to the right of
///   where it would start otherwise;
/// * a source word or literal without a new position keeps its source column
///   while the line is in step with its source line: the line began where a
///   source line began (after an end-of-line item, not after a line break
///   inside a source line) and each word and literal on it so far stands at
///   its own source column; the column must still be free and the text fit;
/// * otherwise the first item of a line starts at area B plus its indent, a
///   later one right after the item before it, one column further when a
///   space item came between;
/// * a text that would pass the last text column moves to a new line at area
///   B plus its indent (less, down to area B, so that it fits); a text too
///   long for any line is continued on lines with "-" in the indicator
///   column, a literal's continued text starting with its quotation mark;
/// * a full stop that arrives before any text of a new line ends the line
///   before instead, when that holds program text and has room: the full
///   stop supplied in front of an area-A word comes after the break;
/// * a text right after a full stop, comma or semicolon on the same line is
///   one column further: the compiler takes these as separators only when a
///   space follows them, and generated text gives none after a full stop;
/// * two words (or literals) that arrive without a space between stay
///   together only when both come from the source, where they were cut
///   apart at a %-symbol or a directive, or inside a subscript made of the
///   words "(" and ")"; otherwise the second is one column further. A held
///   EXIT or STOP reaches the file after the space that followed it in the
///   source, and the EXIT or STOP that a trace point puts in front of
///   PROGRAM or RUN has none after it.
///
/// A finished line is written when the next one starts, so that such a full
/// stop can still join it; `Flush` writes the last one.
class LineLayout {
 public:
  LineLayout(const Layout& output, const Layout& input, LineSink& sink);
  LineLayout(const LineLayout&) = delete;
  LineLayout& operator=(const LineLayout&) = delete;

  /// The end of a source line: ends the line being built, and the next line
  /// begins where a source line begins. A line without text is dropped, so
  /// that consecutive ends and breaks make no empty lines.
  void EndLine();
  /// A line break: ends the line being built; when it held text, the break
  /// lies inside a source line.
  void BreakLine();
  /// One space between the texts before and after it.
  void Space();
  /// Moves the next text to `new_position` when that lies to the right of
  /// the line's current column; otherwise counts as a space.
  void Tab(int new_position);
  /// `text` as a line of its own from `new_position` (the indicator column
  /// at the least), cut at the last text column. `takes_directive`: the
  /// line may have a line directive in front.
  void WholeLine(std::string_view text, int new_position,
                 std::uint32_t line_number, bool takes_directive);
  /// An empty line of its own.
  void EmptyLine();
  /// Ends the line being built and writes every line still held.
  void Flush();
  /// The text of `item` (its type, new position, input column and indent
  /// decide where it goes), on a line numbered `line_number` when it opens
  /// one. `literal` texts begin and end with their quotation mark.
  /// `takes_directive`: a line that the text opens may have a line
  /// directive in front (a line it continues onto may not).
  void Text(const Item& item, std::string_view text, bool literal,
            std::uint32_t line_number, bool takes_directive);

  /// The number of the output line (counting from 1) where the last text
  /// placed begins; 0 before any text.
  std::uint32_t last_text_line() const { return last_text_line_; }

 private:
  void PlaceText(const Item& item, std::string_view text, bool literal,
                 std::uint32_t line_number);
  /// How the last text of the line is separated from the next one.
  enum class Gap {
    kNone,   // the next text follows directly
    kSpace,  // one space comes between
    kTab,    // a tab has set the column already
  };

  int indicator_column() const { return output_.sequence_width + 1; }
  int area_a_column() const { return output_.sequence_width + 2; }
  int area_b_column() const { return output_.sequence_width + 6; }
  int last_column() const {
    return output_.sequence_width + 5 + output_.text_width;
  }

  /// An internal-layout column in the output layout; 0 for none.
  int OutputColumn(int internal_column) const;
  /// The output column of a source word or literal, 0 when it has none (a
  /// generated item, or text from a continuation record).
  int SourceColumn(const Item& item) const;
  /// Where `item`'s text of `length` starts on the line as it stands.
  int StartColumn(const Item& item, int length) const;
  /// Where `item`'s text of `length` starts on a new line.
  int FreshLineColumn(const Item& item, int length) const;

  /// Ends the line being built without telling where the next one begins.
  void FinishLine();
  /// Starts a line (after writing the line held): spaces, and the line
  /// number in the sequence area.
  void OpenLine(std::uint32_t line_number);
  /// Appends a full stop to the held line; false when it cannot take one.
  bool JoinFullStop();
  /// Puts `text` on the line from `column`.
  void Put(int column, std::string_view text, std::uint32_t line_number);
  /// Writes `text` from `column` on, continued on as many lines as it needs.
  void PutContinued(int column, std::string_view text, bool literal,
                    std::uint32_t line_number);
  /// Finishes the line being built; it is held until the next one starts.
  void HoldLine(bool takes_full_stop);
  void WriteHeldLine();
  /// Notes that the line buffer may hold text up to (not including) index
  /// `end`.
  void NoteWritten(std::size_t end) {
    if (end > written_end_) written_end_ = end;
  }

  const Layout& output_;
  const Layout& input_;
  LineSink& sink_;

  std::array<char, kMaxOutputLineWidth> line_;
  /// Past this index the line buffer holds only spaces: a new line blanks
  /// only what the line before it wrote, and a line written is trimmed from
  /// there.
  std::size_t written_end_ = 0;
  /// The source line of the line in the buffer.
  std::uint32_t line_number_ = 0;
  /// The line in the buffer holds the rest of a line that ran past the last
  /// text column; so will the next line opened.
  bool overflowed_ = false;
  bool next_line_overflows_ = false;
  /// The line in the buffer may have a line directive in front; so may the
  /// next line opened, while the text being placed is one that may.
  bool takes_directive_ = false;
  bool opening_takes_directive_ = false;
  /// The line buffer holds the line being built.
  bool open_ = false;
  /// The line buffer holds a finished line not yet written.
  bool held_ = false;
  /// The held line is program text that a full stop may end.
  bool held_takes_full_stop_ = false;
  /// The next free column; meaningful once the line holds text or a tab has
  /// set it.
  int column_ = 0;
  bool tabbed_empty_line_ = false;
  Gap gap_ = Gap::kNone;
  /// The next line begins where a source line begins.
  bool at_source_line_start_ = true;
  /// Every word and literal on the line stands at its source column.
  bool in_step_ = false;
  // The last program text written was a full stop.
  bool after_full_stop_ = false;
  /// What the last text on the line was, for the space a text after it
  /// needs.
  enum class LastText {
    kNone,             // the line holds no text yet
    kSeparator,        // a full stop, comma or semicolon
    kSourceWord,       // a word or literal from the source
    kGeneratedWord,    // a word or literal that the translation made
    kPlacedWord,       // a word with a new position of its own
    kParenthesisWord,  // the word "(" of a subscript made of words
    kOther,            // parentheses and the like
  };
  static LastText KindOf(const Item& item);
  /// True when `item`, arriving right after the last text without a gap,
  /// must still be one column apart from it.
  bool NeedsSpaceAfterLast(const Item& item) const;

  LastText last_text_ = LastText::kNone;
  /// Lines handed to the sink so far.
  std::uint32_t lines_put_ = 0;
  std::uint32_t last_text_line_ = 0;
};

}  // namespace kelpran

#endif  // KELPRAN_WRITER_LINE_LAYOUT_H_
