#ifndef KELPRAN_SOURCE_SCANNER_H_
#define KELPRAN_SOURCE_SCANNER_H_

#include <array>
#include <string>
#include <string_view>

#include "base/fixed_text.h"
#include "base/settings.h"
#include "platform/console.h"
#include "source/item.h"
#include "source/source_reader.h"

namespace kelpran {

/// Width of the literal buffer and of each literal slot.
inline constexpr int kLiteralWidth = 1000;
/// Number of literal slots.
inline constexpr int kLiteralSlotCount = 10;
/// Characters of a literal that its item's text holds.
inline constexpr int kLiteralTextWidth = 80;

/// Cuts the logical lines of the source reader into items (words, area-A
/// names, literals, separators, spaces, whole comment lines, line breaks,
/// line ends and the end of input), one per call, into the shared current
/// item. Holds the literal buffer and the literal slots in which long
/// literals are parked.
/// Collects the literal that opens at `*position` (1-based in `line`) into
/// `buffer`: its quotation mark, then every character up to the next lone
/// mark of the same kind or up to position `end`, a doubled mark standing
/// for itself. Moves `*position` past the closing mark and returns the
/// characters collected, the closing mark not included.
int CollectLiteral(std::string_view line, int end, int* position,
                   FixedText<kLiteralWidth>& buffer);

class Scanner {
 public:
  /// `current_division` (' ', 'I', 'E', 'D' or 'P') and
  /// `current_indentation` are owned by the stages that keep them.
  Scanner(SourceReader& reader, Item& item, const Settings& settings,
          Console& console, const char& current_division,
          const int& current_indentation);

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

  /// Moves the literal buffer into the lowest free slot and makes the current
  /// item a reference to it ("/   0003" for slot 3); with no free slot the
  /// item stays as it is and the console shows why.
  void ParkLiteral();
  /// For a current item whose text starts with "/": copies the slot it names
  /// back into the literal buffer and frees the slot.
  void UnparkLiteral();

  bool end_of_items() const { return end_of_items_; }
  /// The complete text of the latest literal, opening quote first.
  std::string_view literal_buffer() const { return literal_buffer_.View(); }
  /// The literal buffer for the macro scanner, which scans its literals
  /// into it before it parks them.
  FixedText<kLiteralWidth>& mutable_literal_buffer() { return literal_buffer_; }
  /// The text held in slot `number`, 1 to 10.
  std::string_view LiteralSlot(int number) const {
    return slots_[static_cast<std::size_t>(number - 1)].View();
  }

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
  void DeliverWholeLine();
  void ScanInLine();
  /// Moves past a run of spaces; true when it makes a space item, false
  /// when the spaces run to the end of the line.
  bool ScanSpaces();
  void ScanLiteral();
  void ScanWord();
  /// Copies the `length` characters of the line from index `from` into the
  /// item's text, which is blank.
  void CopyWord(std::size_t from, std::size_t length);
  /// Makes the current item a marker item with blank text.
  void Deliver(char type);
  /// The character at position `p` (1-based) of the logical line.
  char At(int p) const { return line_[static_cast<std::size_t>(p - 1)]; }

  SourceReader& reader_;
  Item& item_;
  const Settings& settings_;
  Console& console_;
  const char& current_division_;
  const int& current_indentation_;

  State state_ = State::kNextLine;
  std::string_view line_;
  int position_ = 1;
  int end_ = 0;
  bool end_of_items_ = false;

  FixedText<kLiteralWidth> literal_buffer_;
  std::array<FixedText<kLiteralWidth>, kLiteralSlotCount> slots_;
  std::array<bool, kLiteralSlotCount> slot_used_{};
  std::string trace_;
};

}  // namespace kelpran

#endif  // KELPRAN_SOURCE_SCANNER_H_
