#include "source/scanner.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <string>

#include "base/digits.h"
#include "base/letter_case.h"
#include "base/run_state.h"
#include "source/compiler_directive.h"
#include "source/source_characters.h"

namespace kelpran {

CollectedLiteral CollectLiteral(std::string_view line, int end, int* position,
                                FixedText<kLiteralWidth>& buffer) {
  auto at = [line](int p) { return line[static_cast<std::size_t>(p - 1)]; };
  const char quote = at(*position);
  CollectedLiteral literal;
  int& size = literal.size;
  auto append = [&buffer, &size](char c) {
    if (size < kLiteralWidth) buffer[static_cast<std::size_t>(size++)] = c;
  };
  buffer.Clear();
  append(quote);
  ++*position;
  while (*position <= end) {
    const char c = at(*position);
    if (c == quote) {
      const char next = *position == end ? ' ' : at(*position + 1);
      if (next != quote) {
        ++*position;
        literal.closed = true;
        break;
      }
      append(c);
      append(c);
      *position += 2;
      continue;
    }
    append(c);
    ++*position;
  }
  return literal;
}

namespace {

constexpr int kIndicatorColumn = 7;
// Fields of a line looked at for EJECT and SKIP, and their kept width.
constexpr int kPageControlFields = 5;
constexpr std::size_t kFieldWidth = 24;
// A whole-line item holds positions 7 to 139 of the line.
constexpr std::size_t kWholeLineStart = 6;
constexpr int kWholeLineColumn = 7;

// What the first character of an item makes of it.
enum class Start : unsigned char {
  kWord,
  kSpace,
  kQuote,
  kSeparator,  // a separator item when a space follows, else a word
  kSingle,     // parentheses and the equals sign
  kLineEnd,    // a carriage return ends the line
};

struct ItemStarts {
  Start at[256] = {};
  constexpr ItemStarts() {
    at[static_cast<unsigned char>(' ')] = Start::kSpace;
    at[static_cast<unsigned char>('"')] = Start::kQuote;
    at[static_cast<unsigned char>('\'')] = Start::kQuote;
    for (unsigned char c : std::string_view(".,;")) at[c] = Start::kSeparator;
    for (unsigned char c : std::string_view("()=")) at[c] = Start::kSingle;
    at[static_cast<unsigned char>('\r')] = Start::kLineEnd;
  }
};
constexpr ItemStarts kItemStarts;

// The characters at which a word may end; the rules of ScanWord decide.
struct WordEnds {
  bool at[256] = {};
  constexpr WordEnds() {
    for (unsigned char c : std::string_view("\"' \r().,;%&")) at[c] = true;
  }
};
constexpr WordEnds kWordEnds;

bool MayEndWord(char c) { return kWordEnds.at[static_cast<unsigned char>(c)]; }

// True when the four characters at `p` are the letters of `word`, in any
// case: clearing the bit 0x20 of a character leaves a letter's upper case,
// and makes no other character a letter.
bool SameLettersInAnyCase(const char* p, const char (&word)[5]) {
  std::uint32_t four;
  std::uint32_t letters;
  std::memcpy(&four, p, 4);
  std::memcpy(&letters, word, 4);
  return (four & 0xDFDFDFDFu) == letters;
}

// EJECT, or a word that begins with SKIP, in any case.
bool IsPageControlWord(std::string_view text) {
  if (text.size() == 5 && SameLettersInAnyCase(text.data(), "EJEC"))
    return (text[4] & 0xDF) == 'T';
  return text.size() >= 4 && SameLettersInAnyCase(text.data(), "SKIP");
}

// True when one of the `n` characters at `p` is a J or a K, in either case:
// the four differ only in their lowest bit and in the bit of the case.
// Eight at a time (the last eight overlapping the ones before), each
// compared with J once those bits are cleared, by the test for a zero
// byte.
bool HasJOrK(const char* p, std::size_t n) {
  constexpr std::uint64_t kOnes = 0x0101010101010101u;
  constexpr std::uint64_t kHighs = 0x8080808080808080u;
  constexpr std::uint64_t kJs = kOnes * 'J';
  constexpr std::uint64_t kLowBitCleared = kOnes * 0xDE;
  auto has = [&](std::size_t at) {
    std::uint64_t eight;
    std::memcpy(&eight, p + at, 8);
    const std::uint64_t x = (eight & kLowBitCleared) ^ kJs;
    return ((x - kOnes) & ~x & kHighs) != 0;
  };
  if (n < 8) {
    for (std::size_t i = 0; i < n; ++i)
      if ((p[i] & 0xDE) == 'J') return true;
    return false;
  }
  for (std::size_t i = 0; i + 8 < n; i += 8)
    if (has(i)) return true;
  return has(n - 8);
}

}  // namespace

Scanner::Scanner(SourceReader& reader, Item& item, LiteralStore& literals,
                 const Settings& settings, Diagnostics& diagnostics,
                 Console& console, const char& current_division,
                 const int& current_indentation)
    : reader_(reader),
      item_(item),
      literals_(literals),
      settings_(settings),
      diagnostics_(diagnostics),
      console_(console),
      current_division_(current_division),
      current_indentation_(current_indentation),
      line_(reader.logical_line()) {
  trace_.reserve(kLiteralWidth + 32);
}

void Scanner::ScanOtherItem() {
  switch (state_) {
    case State::kNextLine:
      StartLine();
      return;
    case State::kWholeLine:
      DeliverWholeLine();
      state_ = State::kNextLine;
      return;
    case State::kInLine:
      ScanInLine();
      return;
    case State::kSecondEndOfInput:
      Deliver(item_type::kEndOfInput);
      end_of_items_ = true;
      state_ = State::kEnded;
      return;
    case State::kEnded:
      return;
  }
}

// The test made on every line whose indicator is blank: the first
// character after the spaces that follow the indicator. Nearly every line
// has it among the next sixteen, which are looked at first, in place.
inline bool Scanner::DirectiveAfterSpaces() const {
  if constexpr (std::endian::native == std::endian::little) {
    for (int at = kIndicatorColumn; at < kIndicatorColumn + 16; at += 8) {
      std::uint64_t eight;
      std::memcpy(&eight, line_.data() + at, 8);
      const std::uint64_t differs = eight ^ kEightSpaces;
      if (differs != 0) [[likely]] {
        const int first = at + 1 + std::countr_zero(differs) / 8;
        return At(first) == '>' && first < end_ && At(first + 1) == '>';
      }
    }
  }
  return DirectiveAfterManySpaces();
}

bool Scanner::DirectiveAfterManySpaces() const {
  const int filled = std::min(end_, reader_.filled_end());
  int first = kIndicatorColumn + 1;
  if (filled <= first) return false;
  first += static_cast<int>(
      LeadingSpaces(line_.data() + (first - 1),
                    static_cast<std::size_t>(filled - first + 1)));
  return first < filled && At(first) == '>' && At(first + 1) == '>';
}

void Scanner::StartLine() {
  reader_.NextLogicalLine();
  end_ = reader_.end_position();
  line_number_ = reader_.position().CurrentLine();
  if (settings_.TracesItems()) {
    char digits[4];
    PutDigits(static_cast<unsigned>(end_), 4, digits);
    trace_.assign(digits, 4);
    trace_.append(line_);
    console_.WriteLine(trace_);
  }
  if (reader_.end_of_lines()) {
    Deliver(item_type::kEndOfInput);
    state_ = State::kSecondEndOfInput;
    return;
  }
  // Page control lines, comment lines, debugging lines, "*BLANK" lines and
  // the compiler's directive lines come as a line break followed by the
  // whole line.
  const char indicator = At(kIndicatorColumn);
  const bool may_be_directive = indicator == ' '
                                    ? DirectiveAfterSpaces()
                                    : indicator == '>' || indicator == '$';
  if (may_be_directive && TakeCompilerDirective()) return;
  // A comment line comes so whether or not it is a page control line.
  if ((indicator != ' ' && indicator != '-') || IsPageControlLine()) {
    Deliver(item_type::kLineBreak);
    state_ = State::kWholeLine;
    return;
  }
  position_ = 1;
  ScanInLine();
}

// The line is cut into fields at full stops (consumed with the field) and at
// runs of spaces (consumed as a whole); the fields may be empty. Past the
// last non-blank position there are only spaces, which make no field that
// could match, so the cut stops there; and a line without a J or a K holds
// neither word.
bool Scanner::IsPageControlLine() const {
  int last = reader_.filled_end();
  while (last > 0 && At(last) == ' ') --last;
  // Neither word can be there without its J or K.
  if (!HasJOrK(line_.data(), static_cast<std::size_t>(last))) return false;
  int p = 1;
  for (int field = 0; field < kPageControlFields; ++field) {
    const int start = p;
    while (p <= last && At(p) != '.' && At(p) != ' ') ++p;
    std::string_view text = line_
                                .substr(static_cast<std::size_t>(start - 1),
                                        static_cast<std::size_t>(p - start))
                                .substr(0, kFieldWidth);
    if (IsPageControlWord(text)) return true;
    if (p > last) return false;
    if (At(p) == '.') {
      ++p;
    } else {
      p += static_cast<int>(LeadingSpaces(
          line_.data() + (p - 1), static_cast<std::size_t>(last - p + 1)));
    }
  }
  return false;
}

bool Scanner::TakeCompilerDirective() {
  const std::string_view text =
      line_.substr(kIndicatorColumn - 1,
                   static_cast<std::size_t>(end_ - kIndicatorColumn + 1));
  const std::size_t at = CompilerDirectiveStart(text);
  if (at == std::string_view::npos) return false;
  const std::string_view directive = TrimRight(text.substr(at));
  if (SwitchesToFreeFormat(directive)) {
    RefuseFreeFormat(directive);
    return true;
  }
  Deliver(item_type::kLineBreak);
  state_ = State::kWholeLine;
  return true;
}

// The rest of the source is free-format text, which read as fixed format
// would be lost in pieces: it is not read, and the input ends here.
void Scanner::RefuseFreeFormat(std::string_view directive) {
  DiagnosticDetail detail;
  detail.line = line_number_;
  detail.word = std::string(directive);
  detail.notes.push_back(
      {"", line_number_,
       "convert the program to fixed format (indicator in column 7, "
       "text in columns 8 to 72) to translate it with KELPRAN"});
  diagnostics_.RaiseDiagnostic(diagnostic::kFreeFormatSource, detail);
  Deliver(item_type::kEndOfInput);
  state_ = State::kSecondEndOfInput;
}

void Scanner::DeliverWholeLine() {
  item_.type = item_type::kWholeLine;
  item_.subtype = item_subtype::kNone;
  item_.new_position = kWholeLineColumn;
  item_.line = line_number_;
  item_.macro_line = 0;
  item_.size =
      static_cast<std::uint16_t>(settings_.input_layout.text_width + 5);
  item_.text.Assign(line_.substr(kWholeLineStart, kItemTextWidth));
  position_ = end_ + 1;
}

void Scanner::ScanInLine() {
  item_.line = line_number_;
  item_.macro_line = 0;
  for (;;) {
    if (position_ > end_ || position_ > kLogicalLineWidth) {
      Deliver(item_type::kEndOfLine);
      state_ = State::kNextLine;
      return;
    }
    StartScannedItem(item_, position_, current_indentation_);
    // An item is at the record it starts on.
    if (reader_.continued()) item_.line = reader_.RecordOf(position_);
    state_ = State::kInLine;
    const char c = At(position_);
    // Spaces and words are nearly every item, and they take turns; they
    // are told apart first, by tests that the processor predicts well.
    if (c == ' ') {
      if (ScanSpaces()) return;
      continue;
    }
    const Start start = kItemStarts.at[static_cast<unsigned char>(c)];
    if (start == Start::kWord) {
      ScanWord();
      return;
    }
    switch (start) {
      case Start::kLineEnd:
        // The rest of the line after a carriage return is ignored; the
        // reader has expanded the tabs.
        item_.type = item_type::kEndOfLine;
        state_ = State::kNextLine;
        return;
      case Start::kSeparator:
        if ((position_ == end_ ? ' ' : At(position_ + 1)) != ' ') break;
        [[fallthrough]];
      case Start::kSingle:
        item_.type = c;
        item_.text[0] = c;
        item_.size = 1;
        ++position_;
        return;
      case Start::kQuote:
        if (quotes_are_text_) break;
        ScanLiteral();
        return;
      case Start::kWord:
      case Start::kSpace:
        break;
    }
    ScanWord();
    return;
  }
}

bool Scanner::ScanSpaces() {
  // Past the part of the line the reader filled there are only spaces,
  // which need no looking at.
  const int filled = std::min(end_, reader_.filled_end());
  if (position_ <= filled)
    position_ += static_cast<int>(
        LeadingSpaces(line_.data() + (position_ - 1),
                      static_cast<std::size_t>(filled - position_ + 1)));
  if (position_ > filled) position_ = end_ + 1;
  // Spaces that run to the end of the line make no item.
  if (position_ > end_) return false;
  item_.type = item_type::kSpace;
  item_.size = 1;
  return true;
}

// A literal ends only at the quote that opened it; a doubled quote stands
// for itself. One still open at the end of the line, continuation lines
// included, is closed there with its own quote, and a warning names it.
// Only positions up to the end position belong to the line, so the position
// after it reads as a space.
void Scanner::ScanLiteral() {
  const char quote = At(position_);
  FixedText<kLiteralWidth>& buffer = literals_.buffer();
  const CollectedLiteral collected =
      CollectLiteral(line_, end_, &position_, buffer);
  int size = collected.size;
  if (!collected.closed) ReportOpenLiteral(size);
  // Then the closing mark, which is supplied when the line ends first.
  if (size < kLiteralWidth) buffer[static_cast<std::size_t>(size++)] = quote;
  item_.type = item_type::kLiteral;
  item_.size = static_cast<std::uint16_t>(size);
  item_.text.Assign(buffer.First(kLiteralTextWidth));
  item_.literal = literals_.HandleFor(size);
  reader_.RecordColumns(item_.input_column, position_ - 1, item_.source_column,
                        item_.source_end_column);
}

// The literal is named by its start, as a word is shown elsewhere: its first
// 30 characters, the quote first, without the spaces the line ended with.
void Scanner::ReportOpenLiteral(int size) {
  constexpr std::size_t kShownWidth = 30;
  std::string text("literal has no closing quote: ");
  text.append(TrimRight(literals_.buffer().First(
      std::min(static_cast<std::size_t>(size), kShownWidth))));
  diagnostics_.Report(Severity::kWarning, line_number_, text);
}

// Into the blank text of the item, eight characters at a time: a word is
// short, and a call to copy a few characters costs more than the copy. The
// last eight are merged with the spaces after the word. Eight at a time
// only where both the line and the text go on for eight more. The eights
// copied tell on the way whether the word may hold a lower-case letter
// (see MayHoldLowerCase); the others are looked at afterwards.
inline bool Scanner::CopyWord(std::size_t from, std::size_t length) {
  constexpr std::uint64_t kBits40 = 0x4040404040404040u;
  const char* source = line_.data() + from;
  char* target = item_.text.data();
  const bool by_eights =
      from + length + 8 <= line_.size() && length + 8 <= kItemTextWidth;
  std::size_t i = 0;
  std::uint64_t lower_case_bits = 0;
  if (by_eights) {
    std::uint64_t eight;
    for (; i + 8 <= length; i += 8) {
      std::memcpy(&eight, source + i, 8);
      std::memcpy(target + i, &eight, 8);
      lower_case_bits |= eight & (eight << 1);
    }
    if constexpr (std::endian::native == std::endian::little) {
      if (i < length) {
        std::memcpy(&eight, source + i, 8);
        const std::uint64_t kept = (std::uint64_t{1} << ((length - i) * 8)) - 1;
        eight = (eight & kept) | (kEightSpaces & ~kept);
        std::memcpy(target + i, &eight, 8);
        lower_case_bits |= eight & (eight << 1);
        i = length;
      }
    }
  }
  if (i == length) return (lower_case_bits & kBits40) != 0;
  for (; i < length; ++i) target[i] = source[i];
  return MayHoldLowerCase(target, std::min(length, kNotedCaseWidth));
}

void Scanner::ScanWord() {
  const int start = position_;
  const bool area_a =
      (start >= 8 && start <= 10) ||
      (start == 11 && current_division_ != division_letter::kData);
  item_.type = area_a ? item_type::kAreaAName : item_type::kWord;
  const bool procedure = current_division_ == division_letter::kProcedure;
  // The first character always belongs to the word.
  int p = start + 1;
  for (; p <= end_; ++p) {
    const char c = At(p);
    if (!MayEndWord(c)) continue;
    if ((IsQuote(c) && !quotes_are_text_) || c == ' ' || IsLineEnd(c)) break;
    if (procedure && (c == '(' || c == ')')) break;
    const char next = p == end_ ? ' ' : At(p + 1);
    if (IsSeparator(c) && next == ' ') break;
    // A directive or %-symbol can follow a word without a space.
    if (c == '%' || c == '&') break;
  }
  position_ = p;
  // The text keeps the first 133 characters of a longer word, and its size
  // counts only those, so that every reader of the item can take the text up
  // to its size.
  const std::size_t length =
      std::min(static_cast<std::size_t>(p - start), kItemTextWidth);
  const bool may_hold_lower_case =
      CopyWord(static_cast<std::size_t>(start - 1), length);
  item_.size = static_cast<std::uint16_t>(length);
  // A word in lower or mixed case is compared, recorded and listed in upper
  // case.
  item_.lower_case_letters = 0;
  if (may_hold_lower_case) [[unlikely]]
    NoteLowerCaseLetters(item_, std::min(length, kNotedCaseWidth));
  reader_.RecordColumns(start, p - 1, item_.source_column,
                        item_.source_end_column);
}

// The text of a line break, line end or end of input carries nothing: blank
// text keeps a word scanned before it from being seen a second time.
void Scanner::Deliver(char type) {
  item_.line = line_number_;
  item_.macro_line = 0;
  item_.type = type;
  item_.subtype = item_subtype::kNone;
  item_.text.Clear();
}

}  // namespace kelpran
