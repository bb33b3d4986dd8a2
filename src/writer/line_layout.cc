#include "writer/line_layout.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "base/fixed_text.h"

namespace kelpran {

namespace {

// Area A and the last column of area A in the internal layout.
constexpr int kInternalAreaA = 8;
constexpr int kInternalAreaAEnd = 11;

// True when the character at `index` of the literal `text` is the first of
// a doubled quotation mark. A line must not end there: the compiler would
// take it for the literal's end.
bool OpensDoubledQuote(std::string_view text, std::size_t index) {
  const char quote = text[0];
  std::size_t i = 1;
  while (i < text.size() && i <= index) {
    if (text[i] != quote) {
      ++i;
      continue;
    }
    if (i + 1 >= text.size() || text[i + 1] != quote) return false;
    if (i == index) return true;
    i += 2;
  }
  return false;
}

// Copies `text` to `out`. Nearly every text put on a line is a word of a
// few characters, copied in place by two stores that may overlap rather
// than handed to a library call that costs more than the copy.
inline void CopyText(std::string_view text, char* out) {
  const std::size_t n = text.size();
  const char* in = text.data();
  if (n >= 8 && n <= 16) {
    std::uint64_t head;
    std::uint64_t tail;
    std::memcpy(&head, in, 8);
    std::memcpy(&tail, in + n - 8, 8);
    std::memcpy(out, &head, 8);
    std::memcpy(out + n - 8, &tail, 8);
  } else if (n >= 4 && n < 8) {
    std::uint32_t head;
    std::uint32_t tail;
    std::memcpy(&head, in, 4);
    std::memcpy(&tail, in + n - 4, 4);
    std::memcpy(out, &head, 4);
    std::memcpy(out + n - 4, &tail, 4);
  } else if (n < 4) {
    for (std::size_t i = 0; i < n; ++i) out[i] = in[i];
  } else {
    std::memcpy(out, in, n);
  }
}

}  // namespace

LineLayout::LineLayout(const Layout& output, const Layout& input,
                       LineSink& sink)
    : output_(output), input_(input), sink_(sink) {
  line_.fill(' ');
}

void LineLayout::EndLine() {
  FinishLine();
  at_source_line_start_ = true;
}

void LineLayout::BreakLine() {
  if (open_ || tabbed_empty_line_) at_source_line_start_ = false;
  FinishLine();
}

void LineLayout::FinishLine() {
  if (open_) HoldLine(true);
  column_ = 0;
  tabbed_empty_line_ = false;
  gap_ = Gap::kNone;
  in_step_ = false;
  last_text_ = LastText::kNone;
}

void LineLayout::Space() {
  if (gap_ == Gap::kNone) gap_ = Gap::kSpace;
}

void LineLayout::Tab(int new_position) {
  int target = OutputColumn(new_position);
  in_step_ = false;
  if (!open_) {
    // A tab on a line without text sets where its first text goes, at
    // area B at the least.
    column_ = std::max(target, area_b_column());
    tabbed_empty_line_ = true;
    gap_ = Gap::kTab;
    return;
  }
  // Only a column past the next free one leaves a blank between the texts.
  if (target > column_) {
    column_ = target;
    gap_ = Gap::kTab;
  } else {
    Space();
  }
}

void LineLayout::WholeLine(std::string_view text, int new_position,
                           std::uint32_t line_number, bool takes_directive) {
  FinishLine();
  int start = std::max(OutputColumn(new_position), indicator_column());
  if (start > last_column()) start = indicator_column();
  opening_takes_directive_ = takes_directive;
  OpenLine(line_number);
  std::size_t room = static_cast<std::size_t>(last_column() - start + 1);
  text = text.substr(0, std::min(text.size(), room));
  std::copy(text.begin(), text.end(), line_.begin() + (start - 1));
  NoteWritten(static_cast<std::size_t>(start - 1) + text.size());
  HoldLine(false);
}

void LineLayout::EmptyLine() {
  FinishLine();
  WriteHeldLine();
  ++lines_put_;
  sink_.PutLine("", 0, false, false);
}

void LineLayout::Flush() {
  FinishLine();
  WriteHeldLine();
}

void LineLayout::Text(const Item& item, std::string_view text, bool literal,
                      std::uint32_t line_number, bool takes_directive) {
  if (text.empty()) return;
  const bool full_stop = item.IsType(item_type::kFullStop);
  // A full stop supplied in front of a paragraph name after a sentence that
  // has already ended would stand alone and change nothing: it is left out.
  if (full_stop && item.IsSubtype(item_subtype::kSuppliedFullStop) &&
      after_full_stop_)
    return;
  opening_takes_directive_ = takes_directive;
  PlaceText(item, text, literal, line_number);
  opening_takes_directive_ = false;
  after_full_stop_ = full_stop;
}

void LineLayout::PlaceText(const Item& item, std::string_view text,
                           bool literal, std::uint32_t line_number) {
  if (item.IsType(item_type::kFullStop) && !open_ && !tabbed_empty_line_ &&
      JoinFullStop())
    return;
  // An area-A word always opens a line.
  if (item.IsType(item_type::kAreaAName)) BreakLine();
  const int length = static_cast<int>(text.size());
  const bool first_on_line = !open_ && !tabbed_empty_line_;
  int start = StartColumn(item, length);
  if (start + length - 1 > last_column()) {
    int fresh = FreshLineColumn(item, length);
    if (fresh + length - 1 > last_column()) {
      // Too long for any line: continued from where it stands, or from a
      // new line when this one is full.
      if (start > last_column()) {
        BreakLine();
        next_line_overflows_ = true;
        start = fresh;
      }
      PutContinued(start, text, literal, line_number);
      in_step_ = false;
      last_text_ = KindOf(item);
      return;
    }
    BreakLine();
    next_line_overflows_ = true;
    start = fresh;
  }
  Put(start, text, line_number);
  last_text_ = KindOf(item);
  // Separators and punctuation neither keep nor lose the step.
  const bool placed = item.IsType(item_type::kWord) ||
                      item.IsType(item_type::kAreaAName) ||
                      item.IsType(item_type::kLiteral);
  if (placed) {
    bool at_source = start == SourceColumn(item);
    in_step_ = (first_on_line ? at_source_line_start_ : in_step_) && at_source;
  }
}

int LineLayout::OutputColumn(int internal_column) const {
  if (internal_column <= 0) return 0;
  int column = internal_column + output_.sequence_width - 6;
  return column >= 1 ? column : 0;
}

int LineLayout::SourceColumn(const Item& item) const {
  int column = item.input_column;
  if (item.IsType(item_type::kAreaAName)) {
    return column >= kInternalAreaA && column <= kInternalAreaAEnd
               ? OutputColumn(column)
               : 0;
  }
  if (!item.IsType(item_type::kWord) && !item.IsType(item_type::kLiteral))
    return 0;
  // Generated items have input column 0; text beyond the last text column
  // came from a continuation record.
  if (column < kInternalAreaA || column > input_.last_text_column()) return 0;
  return OutputColumn(column);
}

int LineLayout::StartColumn(const Item& item, int length) const {
  if (item.IsType(item_type::kAreaAName)) {
    int source = SourceColumn(item);
    return source > 0 ? source : area_a_column();
  }
  // `free_from` is the first column a source column may take; past the last
  // column when the source column does not count.
  const int none = last_column() + 1;
  int rule;
  int free_from;
  if (open_) {
    const bool spaced = gap_ == Gap::kSpace ||
                        (gap_ == Gap::kNone && NeedsSpaceAfterLast(item));
    rule = column_ + (spaced ? 1 : 0);
    // Texts that arrived without a gap stay together.
    free_from = in_step_ && gap_ != Gap::kNone ? rule : none;
  } else if (tabbed_empty_line_) {
    rule = column_;
    free_from = none;
  } else {
    rule = area_b_column() + item.indent;
    free_from = at_source_line_start_ ? area_a_column() : none;
  }
  if (item.new_position > 0)
    return std::max(rule, OutputColumn(item.new_position));
  int source = SourceColumn(item);
  if (source >= free_from && source + length - 1 <= last_column())
    return source;
  return rule;
}

LineLayout::LastText LineLayout::KindOf(const Item& item) {
  switch (item.type) {
    case item_type::kFullStop:
    case item_type::kComma:
    case item_type::kSemicolon:
      return LastText::kSeparator;
    case item_type::kWord:
      if (item.Is("(")) return LastText::kParenthesisWord;
      if (item.new_position > 0) return LastText::kPlacedWord;
      [[fallthrough]];
    case item_type::kAreaAName:
    case item_type::kLiteral:
      return item.input_column > 0 ? LastText::kSourceWord
                                   : LastText::kGeneratedWord;
    default:
      return LastText::kOther;
  }
}

bool LineLayout::NeedsSpaceAfterLast(const Item& item) const {
  const LastText kind = KindOf(item);
  switch (last_text_) {
    case LastText::kSeparator:
      return true;
    case LastText::kPlacedWord:
    case LastText::kSourceWord:
    case LastText::kGeneratedWord:
      if (kind == LastText::kSeparator || kind == LastText::kOther)
        return false;
      // A subscript made of words closes without a space.
      if (item.IsType(item_type::kWord) && item.Is(")")) return false;
      // Source words that arrive together were cut apart where the source
      // had no space (at a %-symbol or a directive).
      return !(last_text_ == LastText::kSourceWord &&
               kind == LastText::kSourceWord);
    default:
      return false;
  }
}

int LineLayout::FreshLineColumn(const Item& item, int length) const {
  if (item.IsType(item_type::kAreaAName)) return area_a_column();
  int column = area_b_column() + item.indent;
  int latest = last_column() - length + 1;
  if (column > latest) column = std::max(latest, area_b_column());
  return column;
}

void LineLayout::OpenLine(std::uint32_t line_number) {
  WriteHeldLine();
  std::fill_n(line_.begin(), written_end_, ' ');
  line_number_ = line_number;
  overflowed_ = next_line_overflows_;
  next_line_overflows_ = false;
  // Only the first line the text opens: not the lines it continues onto.
  takes_directive_ = opening_takes_directive_;
  opening_takes_directive_ = false;
  // The last S digits of the source line number, with leading zeros.
  std::uint32_t n = line_number;
  for (int i = output_.sequence_width; i > 0; --i) {
    line_[static_cast<std::size_t>(i - 1)] = static_cast<char>('0' + n % 10);
    n /= 10;
  }
  written_end_ = static_cast<std::size_t>(output_.sequence_width);
  open_ = true;
}

void LineLayout::Put(int column, std::string_view text,
                     std::uint32_t line_number) {
  if (!open_) OpenLine(line_number);
  // The open line comes after the lines written and the one held.
  last_text_line_ = lines_put_ + (held_ ? 1 : 0) + 1;
  CopyText(text, line_.data() + (column - 1));
  NoteWritten(static_cast<std::size_t>(column - 1) + text.size());
  column_ = column + static_cast<int>(text.size());
  tabbed_empty_line_ = false;
  gap_ = Gap::kNone;
}

void LineLayout::PutContinued(int column, std::string_view text, bool literal,
                              std::uint32_t line_number) {
  const int last = last_column();
  std::size_t pos = 0;
  int quote_column = 0;  // where a continued literal's quotation mark goes
  std::uint32_t first_line = 0;
  for (;;) {
    std::size_t room = static_cast<std::size_t>(last - column + 1);
    bool ends_here = text.size() - pos <= room;
    // The text up to the last column belongs to the literal, so the split
    // point moves by starting the part one column later.
    if (!ends_here && literal && OpensDoubledQuote(text, pos + room - 1)) {
      ++column;
      --room;
      if (quote_column > 0) ++quote_column;
    }
    if (quote_column > 0) {
      line_[static_cast<std::size_t>(quote_column - 1)] = text[0];
      NoteWritten(static_cast<std::size_t>(quote_column));
    }
    std::size_t n = ends_here ? text.size() - pos : room;
    Put(column, text.substr(pos, n), line_number);
    // The text begins on the first of its lines.
    if (first_line == 0) first_line = last_text_line_;
    last_text_line_ = first_line;
    pos += n;
    if (ends_here) return;
    HoldLine(false);
    OpenLine(line_number);
    line_[static_cast<std::size_t>(indicator_column() - 1)] = '-';
    NoteWritten(static_cast<std::size_t>(indicator_column()));
    quote_column = literal ? area_b_column() : 0;
    column = area_b_column() + (literal ? 1 : 0);
  }
}

bool LineLayout::JoinFullStop() {
  if (!held_ || !held_takes_full_stop_) return false;
  std::size_t end = static_cast<std::size_t>(last_column());
  while (end > 0 && line_[end - 1] == ' ') --end;
  if (end >= static_cast<std::size_t>(last_column())) return false;
  line_[end] = '.';
  NoteWritten(end + 1);
  return true;
}

void LineLayout::HoldLine(bool takes_full_stop) {
  open_ = false;
  held_ = true;
  held_takes_full_stop_ = takes_full_stop;
}

void LineLayout::WriteHeldLine() {
  if (!held_) return;
  held_ = false;
  ++lines_put_;
  const std::size_t end =
      std::min(written_end_, static_cast<std::size_t>(last_column()));
  sink_.PutLine(TrimRight(std::string_view(line_.data(), end)), line_number_,
                overflowed_, takes_directive_);
}

}  // namespace kelpran
