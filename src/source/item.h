#ifndef KELPRAN_SOURCE_ITEM_H_
#define KELPRAN_SOURCE_ITEM_H_

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <string>
#include <string_view>

#include "base/fixed_text.h"
#include "base/letter_case.h"
#include "base/word_list.h"

namespace kelpran {

/// Width of an item's text field.
inline constexpr std::size_t kItemTextWidth = 133;

/// Item types. Words and names, literals, the separators and punctuation
/// (whose type is the character itself), and the markers for line ends, line
/// breaks, tabs, whole comment lines and the end of input.
namespace item_type {
inline constexpr char kWord = 'W';
inline constexpr char kAreaAName = 'P';
inline constexpr char kLiteral = 'L';
inline constexpr char kSpace = ' ';
inline constexpr char kFullStop = '.';
inline constexpr char kComma = ',';
inline constexpr char kSemicolon = ';';
inline constexpr char kOpenParen = '(';
inline constexpr char kCloseParen = ')';
inline constexpr char kEquals = '=';
inline constexpr char kEndOfLine = 'Z';
inline constexpr char kLineBreak = 'X';
inline constexpr char kTab = 'T';
inline constexpr char kWholeLine = '*';
inline constexpr char kEndOfInput = '$';
}  // namespace item_type

/// Item subtypes, one meaning for each value. The scanner delivers a blank
/// subtype; the literal store marks a parked literal's reference, the item
/// stream classes the words of the DATA DIVISION, the division stage marks
/// the full stops it supplies, and every other letter is the class column of
/// the format table entry that matched.
namespace item_subtype {
inline constexpr char kNone = ' ';
/// A literal whose full text is parked in the literal store.
inline constexpr char kParkedLiteral = 'I';
/// A full stop the division stage supplies in front of an area-A word. No
/// output shows it: the layout alone tells it from a full stop of the text.
inline constexpr char kSuppliedFullStop = 'S';
inline constexpr char kNumeric = 'N';
inline constexpr char kLevelNumber = 'L';
/// A word after a level number.
inline constexpr char kDataName = 'D';
inline constexpr char kParagraphName = 'P';
inline constexpr char kStructureKeyword = 'J';
/// Verbs end conditions and statements.
inline constexpr char kVerb = 'V';
inline constexpr char kReservedWord = 'R';
/// The format table class of a word that stands for a literal; it shares
/// the level number's letter, and the cross-reference lists both as
/// literals.
inline constexpr char kLiteralWord = 'L';
/// The class `&DEFINE` gives the names it defines.
inline constexpr char kDefinedName = '&';
}  // namespace item_subtype
/// Text that the translation passes on as it stands: no word of it is a
/// keyword, and the layout does not break its lines.
enum class Verbatim : std::uint8_t {
  kNo,
  /// The text of an EXEC block after its EXEC word, END-EXEC included.
  kExecBlock,
  /// The comment entry of an IDENTIFICATION DIVISION paragraph.
  kCommentEntry,
  /// The text of a copybook that its COPY statement stands for in the
  /// translated program: the names it defines are recorded, but the
  /// translated program does not hold it.
  kCopied,
};

/// Names the full text of a literal in the literal store; none when the
/// item's own text holds the whole literal.
using LiteralHandle = std::uint32_t;
inline constexpr LiteralHandle kNoLiteral = 0;

/// The one item that the stages share: scanned into by the scanner, classed
/// by the item stream, rewritten by the emit operations, read by every stage
/// after them. A small value type; copies are what "keep a copy" means.
///
/// Laid out for the scanner, which blanks the text of every item it makes:
/// the text starts 16 bytes into a cache line of its own, so that every
/// 16-byte store that blanks it stays within one line, and the fields every
/// stage reads share that line with the first 48 characters, the whole of
/// nearly every word.
struct alignas(64) Item {
  std::uint16_t size = 0;
  std::uint16_t input_column = 0;
  std::uint16_t new_position = 0;
  std::uint16_t indent = 0;
  /// Where the text of a scanned word or literal stands in its line of the
  /// source (or of the macro file) as its reader sees it, tabs expanded:
  /// its first and last columns (1-based). 0 for an item the translation
  /// made.
  std::uint16_t source_column = 0;
  std::uint16_t source_end_column = 0;
  char type = ' ';
  char subtype = item_subtype::kNone;
  /// Set by the item stream on every item it delivers.
  Verbatim verbatim = Verbatim::kNo;
  alignas(16) FixedText<kItemTextWidth> text;
  /// For an item of a copybook, its number among the run's copybooks (from
  /// 1); 0 for an item of the source or of a macro body.
  std::uint16_t copybook = 0;
  /// The source line the item was scanned from: the record it starts on
  /// (a logical line's end and its whole-line items are at its last
  /// record). Items of a macro body carry the line of the call, and
  /// generated items the line of the item they were made in place of.
  std::uint32_t line = 0;
  /// For an item of a macro body, the record of the macro file it was
  /// scanned from; 0 for an item of the source.
  std::uint32_t macro_line = 0;
  /// For an item of a copybook, the line of the copybook it was scanned
  /// from; its `line` is the line of the COPY statement.
  std::uint32_t copybook_line = 0;
  /// For a literal: where its full text is kept.
  LiteralHandle literal = kNoLiteral;
  /// Stamped by the COBOL writer on every item it is handed: the line of
  /// the translated file where the last text written begins (counting from
  /// 1); 0 before any, and without a translated file.
  std::uint32_t output_line = 0;
  /// For a word the program wrote with lower-case letters: which of its
  /// first 64 characters were in lower case (bit i for character i). The
  /// text holds the word in upper case, the form in which every stage
  /// compares, records and lists it; the translated program spells it as
  /// it was written. 0 for a word written in upper case.
  std::uint64_t lower_case_letters = 0;
  /// The first eight characters of the text when those letters were noted:
  /// a text rewritten since then is another word, spelt as it stands.
  std::uint64_t noted_head = 0;

  /// True when the whole space-padded text is `word`.
  bool Is(std::string_view word) const { return text.Is(word); }
  bool IsOneOf(std::initializer_list<std::string_view> words) const {
    for (std::string_view w : words)
      if (text.Is(w)) return true;
    return false;
  }
  /// The same for a word list made once, for the tests made on every item.
  template <std::size_t M>
  bool IsOneOf(const WordList<M>& words) const {
    return words.Holds(text);
  }
  bool IsType(char t) const { return type == t; }
  bool IsSubtype(char s) const { return subtype == s; }
  /// The first character of the text.
  char First() const { return text[0]; }
};

static_assert(offsetof(Item, text) == 16,
              "the text starts at a 16-byte boundary of the item's line");

/// A word or an area-A name.
inline bool IsWord(const Item& item) {
  return item.IsType(item_type::kWord) || item.IsType(item_type::kAreaAName);
}

inline bool IsWordOrLiteral(const Item& item) {
  return IsWord(item) || item.IsType(item_type::kLiteral);
}

/// Separators and markers: the types of the items that carry no word.
inline bool IsSeparatorOrMarker(char type) {
  switch (type) {
    case item_type::kSpace:
    case item_type::kLineBreak:
    case item_type::kTab:
    case item_type::kEndOfLine:
    case item_type::kComma:
    case item_type::kFullStop:
    case item_type::kSemicolon:
    case item_type::kWholeLine:
    case item_type::kEndOfInput:
      return true;
    default:
      return false;
  }
}

/// Items that only lay the text out: spaces, line ends and breaks, tabs and
/// comment lines.
inline bool IsLayout(const Item& item) {
  switch (item.type) {
    case item_type::kSpace:
    case item_type::kEndOfLine:
    case item_type::kLineBreak:
    case item_type::kTab:
    case item_type::kWholeLine:
      return true;
    default:
      return false;
  }
}

/// Characters of a word whose case is noted; past them a word keeps its
/// case (no keyword or name that counts is that long).
inline constexpr std::size_t kNotedCaseWidth = 64;

inline std::uint64_t HeadOf(const Item& item) {
  std::uint64_t head;
  std::memcpy(&head, item.text.data(), sizeof head);
  return head;
}

/// Puts the first `n` characters of the word into upper case, noting which
/// were lower-case letters.
inline void NoteLowerCaseLetters(Item& item, std::size_t n) {
  std::uint64_t letters = 0;
  for (std::size_t i = 0; i < n; ++i) {
    const char c = item.text[i];
    if (c >= 'a' && c <= 'z') {
      letters |= std::uint64_t{1} << i;
      item.text[i] = UpperCase(c);
    }
  }
  item.lower_case_letters = letters;
  item.noted_head = HeadOf(item);
}

/// Puts a word that holds lower-case letters into upper case, noting which
/// they were. Made on every item as it enters the stream; nearly every
/// word has none, which is told eight characters at a time.
inline void NoteLetterCase(Item& item) {
  // Only a word is ever spelt from its letters.
  if (!IsWord(item)) return;
  item.lower_case_letters = 0;
  static_assert(kNotedCaseWidth % 8 == 0 && kNotedCaseWidth <= kItemTextWidth);
  const std::size_t n =
      item.size < kNotedCaseWidth ? item.size : kNotedCaseWidth;
  if (!MayHoldLowerCase(item.text.data(), n)) [[likely]]
    return;
  NoteLowerCaseLetters(item, n);
}

/// Makes a word that the stages have rewritten spell its new text as it
/// stands.
inline void ForgetLetterCase(Item& item) { item.lower_case_letters = 0; }

/// True when the item is the word whose lower-case letters were noted.
inline bool SpeltInLowerCase(const Item& item) {
  return item.lower_case_letters != 0 && item.noted_head == HeadOf(item);
}

/// Puts the noted lower-case letters of `text`, the item's text or a part
/// of it from its start, back into lower case.
inline void RestoreLowerCase(const Item& item, char* text, std::size_t n) {
  std::uint64_t letters = item.lower_case_letters;
  for (std::size_t i = 0; letters != 0 && i < n; ++i, letters >>= 1)
    if ((letters & 1) != 0 && text[i] >= 'A' && text[i] <= 'Z')
      text[i] = static_cast<char>(text[i] + ('a' - 'A'));
}

/// The item's text without trailing spaces, spelt as the program wrote it.
inline std::string WrittenText(const Item& item) {
  std::string text(item.text.Trimmed());
  if (SpeltInLowerCase(item)) RestoreLowerCase(item, text.data(), text.size());
  return text;
}

/// Gives a word its written spelling back in its text, as a stage that
/// rewrites the word's text works on it.
inline void RestoreSpelling(Item& item) {
  if (SpeltInLowerCase(item))
    RestoreLowerCase(item, item.text.data(), kNotedCaseWidth);
  ForgetLetterCase(item);
}

/// Makes `item` a generated space: one blank position that carries no
/// position of its own.
inline void MakeSpace(Item& item) {
  item.type = item_type::kSpace;
  ForgetLetterCase(item);
  item.subtype = item_subtype::kNone;
  item.text.Clear();
  item.size = 1;
  item.input_column = 0;
  item.source_column = 0;
  item.new_position = 0;
}

/// Readies `item` for the text a scanner finds at `column`: empty, not
/// classed, indented by `indent`.
inline void StartScannedItem(Item& item, int column, int indent) {
  item.input_column = static_cast<std::uint16_t>(column);
  item.source_column = 0;
  item.new_position = 0;
  item.indent = static_cast<std::uint16_t>(indent);
  item.size = 0;
  item.subtype = item_subtype::kNone;
  item.text.Clear();
}

}  // namespace kelpran

#endif  // KELPRAN_SOURCE_ITEM_H_
