#ifndef KELPRAN_SOURCE_LITERAL_STORE_H_
#define KELPRAN_SOURCE_LITERAL_STORE_H_

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "base/fixed_text.h"
#include "base/line_locator.h"
#include "base/settings.h"
#include "platform/console.h"
#include "source/item.h"

namespace kelpran {

/// Width of the literal buffer and of each literal slot.
inline constexpr int kLiteralWidth = 1000;
/// Number of literal slots.
inline constexpr int kLiteralSlotCount = 10;
/// Characters of a literal that its item's text holds.
inline constexpr int kLiteralTextWidth = 80;

/// Holds the full text of the literals whose items cannot: the literal
/// buffer that the scanners collect each literal into, the ten slots in
/// which macro literals are parked, and the texts of the literals longer
/// than an item's text, kept for the items made from them. A literal item
/// names its text by its handle (`Item::literal`), so whoever needs the
/// whole literal takes it from the item.
class LiteralStore {
 public:
  /// `lines` gives the record count that the out-of-slots message shows.
  LiteralStore(const Settings& settings, Console& console,
               const LineLocator& lines);
  LiteralStore(const LiteralStore&) = delete;
  LiteralStore& operator=(const LiteralStore&) = delete;

  /// The literal buffer: the complete text of the latest literal, opening
  /// quote first.
  FixedText<kLiteralWidth>& buffer() { return buffer_; }

  /// The handle for the literal of `size` characters in the buffer, for the
  /// item made from it: none when the item's text holds it whole, otherwise
  /// a copy kept for as long as any item can still be on its way out.
  LiteralHandle HandleFor(int size) {
    if (size <= kLiteralTextWidth) return kNoLiteral;
    return Keep(buffer_.First(static_cast<std::size_t>(size)));
  }
  /// Keeps a copy of `text`, a whole literal, and returns its handle.
  LiteralHandle Keep(std::string_view text);

  /// Moves the literal buffer into the lowest free slot and makes `item` a
  /// reference to it ("/   0003" for slot 3); with no free slot the item
  /// stays as it is and the console shows why.
  void Park(Item& item);
  /// Frees the slot that a parked literal's item names.
  void Unpark(const Item& item);

  /// The complete text of the literal item `item`, quotation marks
  /// included.
  std::string_view Text(const Item& item) const;

 private:
  // Handles 1 to 10 name the slots; kept texts have the handles from 11 on.
  static constexpr LiteralHandle kFirstKept = kLiteralSlotCount + 1;
  // Kept texts are taken in turn. An item is written out a few items after
  // it was scanned, long before this many longer literals follow it.
  static constexpr std::size_t kKeptCount = 32;

  struct Held {
    LiteralHandle handle = kNoLiteral;
    std::uint16_t size = 0;
    FixedText<kLiteralWidth> text;
  };

  const Settings& settings_;
  Console& console_;
  const LineLocator& lines_;

  // The texts are allocated once, away from the stages that every item
  // passes, whose state stays together in memory.
  struct Texts {
    FixedText<kLiteralWidth> buffer;
    std::array<Held, kLiteralSlotCount> slots;
    std::array<Held, kKeptCount> kept;
  };
  std::unique_ptr<Texts> texts_;
  FixedText<kLiteralWidth>& buffer_;
  std::array<Held, kLiteralSlotCount>& slots_;
  std::array<Held, kKeptCount>& kept_;
  std::array<bool, kLiteralSlotCount> slot_used_{};
  LiteralHandle next_kept_ = kFirstKept;
  std::string message_;
};

}  // namespace kelpran

#endif  // KELPRAN_SOURCE_LITERAL_STORE_H_
