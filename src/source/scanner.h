#ifndef KELPRAN_SOURCE_SCANNER_H_
#define KELPRAN_SOURCE_SCANNER_H_

#include <array>
#include <string>
#include <string_view>

#include "base/diagnostics.h"
#include "base/fixed_text.h"
#include "base/settings.h"
#include "platform/console.h"
#include "source/item.h"
#include "source/literal_store.h"
#include "source/source_reader.h"

namespace kelpran {

/// What CollectLiteral found.
struct CollectedLiteral {
  /// The characters collected, the closing mark not included.
  int size = 0;
  /// False when the line ended before a closing mark.
  bool closed = false;
};

/// Collects the literal that opens at `*position` (1-based in `line`) into
/// `buffer`: its quotation mark, then every character up to the next lone
/// mark of the same kind or up to position `end`, a doubled mark standing
/// for itself. Moves `*position` past the closing mark.
CollectedLiteral CollectLiteral(std::string_view line, int end, int* position,
                                FixedText<kLiteralWidth>& buffer);

/// Cuts the logical lines of the source reader into items (words, area-A
/// names, literals, separators, spaces, whole comment lines, line breaks,
/// line ends and the end of input), one per call, into the shared current
/// item. Each item carries the number of its source line; a literal
/// longer than the item's text is kept whole in the literal store. A
/// literal still open at the end of its line is closed there, with a
/// warning.
class Scanner {
 public:
  /// `current_division` (' ', 'I', 'E', 'D' or 'P') and
  /// `current_indentation` are owned by the stages that keep them.
  Scanner(SourceReader& reader, Item& item, LiteralStore& literals,
          const Settings& settings, Diagnostics& diagnostics, Console& console,
          const char& current_division, const int& current_indentation);

  /// Makes the next item current. After the second end-of-input item the
  /// end-of-items flag is set and the item is left as it is. The next item
  /// of the line being scanned, the common case, is taken in place.
  void ScanItem() {
    if (state_ == State::kInLine) {
      ScanInLine();
      return;
    }
    ScanOtherItem();
  }

  bool end_of_items() const { return end_of_items_; }

  /// Inside a comment entry a quote is a character of the text: the entry
  /// is free text, and an apostrophe in it (O'BRIEN) opens no literal.
  void TakeQuotesAsText(bool on) { quotes_are_text_ = on; }

 private:
  enum class State {
    kNextLine,          // fetch and test the next logical line
    kWholeLine,         // deliver the line after its line break as a whole
    kInLine,            // scan the next item of the current line
    kSecondEndOfInput,  // deliver the end of input once more
    kEnded,             // leave the item as it is
  };

  /// ScanItem in every state but the middle of a line.
  void ScanOtherItem();
  /// Fetches the next logical line and delivers its first item.
  void StartLine();
  /// True when one of the first five fields of the line is "EJECT" or begins
  /// with "SKIP".
  bool IsPageControlLine() const;
  /// True when the line, whose indicator is blank, holds ">>" after the
  /// spaces that follow the indicator.
  bool DirectiveAfterSpaces() const;
  /// The same past the first eight characters after the indicator.
  bool DirectiveAfterManySpaces() const;
  /// Makes a compiler directive line a line break followed by the whole
  /// line, and refuses one that switches to free format; false for any
  /// other line.
  bool TakeCompilerDirective();
  /// Raises the error for a directive to read free format and ends the
  /// input.
  void RefuseFreeFormat(std::string_view directive);
  void DeliverWholeLine();
  void ScanInLine();
  /// Moves past a run of spaces; true when it makes a space item, false
  /// when the spaces run to the end of the line.
  bool ScanSpaces();
  void ScanLiteral();
  /// Warns of the literal in the buffer, `size` characters, which the line
  /// ended before its closing mark.
  void ReportOpenLiteral(int size);
  void ScanWord();
  /// Copies the `length` characters of the line from index `from` into the
  /// item's text, which is blank. False when the word holds no lower-case
  /// letter.
  bool CopyWord(std::size_t from, std::size_t length);
  /// Makes the current item a marker item with blank text.
  void Deliver(char type);
  /// The character at position `p` (1-based) of the logical line.
  char At(int p) const { return line_[static_cast<std::size_t>(p - 1)]; }

  SourceReader& reader_;
  Item& item_;
  LiteralStore& literals_;
  const Settings& settings_;
  Diagnostics& diagnostics_;
  Console& console_;
  const char& current_division_;
  const int& current_indentation_;

  State state_ = State::kNextLine;
  std::string_view line_;
  int position_ = 1;
  int end_ = 0;
  // The source line of the logical line being scanned.
  std::uint32_t line_number_ = 0;
  bool end_of_items_ = false;
  bool quotes_are_text_ = false;
  std::string trace_;
};

}  // namespace kelpran

#endif  // KELPRAN_SOURCE_SCANNER_H_
