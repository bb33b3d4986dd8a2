/*
 * Stores literal text outside the items, which carry only a handle to it. Handles 1 to 10 index
 * slots that stay taken from Park until Unpark; higher ones index a ring that Keep overwrites in
 * turn without any release. Text resolves either kind and falls back on the item's own text.
 */
#include "source/literal_store.h"

#include <algorithm>

#include "base/digits.h"

namespace kelpran {

// The three references point into the block that texts_ owns, so texts_ must stay declared before
// them.
LiteralStore::LiteralStore(const Settings& settings, Console& console,
                           const LineLocator& lines)
    : settings_(settings),
      console_(console),
      lines_(lines),
      texts_(std::make_unique<Texts>()),
      buffer_(texts_->buffer),
      slots_(texts_->slots),
      kept_(texts_->kept) {
  message_.reserve(kLiteralWidth + 32);
}

LiteralHandle LiteralStore::Keep(std::string_view text) {
  const LiteralHandle handle = next_kept_;
  next_kept_ = handle == UINT32_MAX ? kFirstKept : handle + 1;
  // Handles 11 and 43 both map to entry 0, so the later text replaces the earlier; the stored
  // handle tells them apart.
  Held& held = kept_[(handle - kFirstKept) % kKeptCount];
  held.handle = handle;
  text = text.substr(0, kLiteralWidth);
  held.size = static_cast<std::uint16_t>(text.size());
  held.text.Assign(text);
  return handle;
}

void LiteralStore::Park(Item& item) {
  std::size_t slot = 0;
  while (slot < slots_.size() && slot_used_[slot]) ++slot;
  if (slot == slots_.size()) {
    console_.WriteLine("ERROR - OUT OF LITERAL SLOTS");
    char count[9];
    count[0] = '+';
    PutDigits(lines_.SourceRecordCount(), 8, count + 1);
    message_.assign("Input record ");
    message_.append(count, sizeof count);
    console_.WriteLine(message_);
    message_.assign("Item is ");
    message_.append(buffer_.View());
    console_.WriteLine(message_);
    return;
  }
  if (settings_.TracesParkedLiterals()) {
    message_.assign("push ");
    message_.append(buffer_.First(kLiteralTextWidth));
    console_.WriteLine(message_);
  }
  slot_used_[slot] = true;
  Held& held = slots_[slot];
  held.text = buffer_;
  // The item keeps its own size, so the text length must be recorded here, before the item's text
  // becomes the slot reference.
  held.size =
      static_cast<std::uint16_t>(std::min<int>(item.size, kLiteralWidth));
  item.type = item_type::kLiteral;
  item.subtype = item_subtype::kParkedLiteral;
  item.text.Assign("/   ");
  PutDigits(static_cast<unsigned>(slot + 1), 4, item.text.data() + 4);
  item.literal = static_cast<LiteralHandle>(slot + 1);
}

void LiteralStore::Unpark(const Item& item) {
  if (item.literal == kNoLiteral || item.literal >= kFirstKept) return;
  slot_used_[item.literal - 1] = false;
}

// The view points into the store or the item, so use it before that slot, entry or item is
// overwritten.
std::string_view LiteralStore::Text(const Item& item) const {
  const LiteralHandle handle = item.literal;
  if (handle != kNoLiteral && handle < kFirstKept) {
    const Held& slot = slots_[handle - 1];
    return slot.text.First(slot.size);
  }
  if (handle != kNoLiteral) {
    const Held& held = kept_[(handle - kFirstKept) % kKeptCount];
    // A mismatch means the entry has been reused; the item's shortened text is returned instead.
    if (held.handle == handle) return held.text.First(held.size);
  }
  // The item's own text holds the whole literal.
  if (item.size == 0) return item.text.Trimmed();
  return item.text.First(std::min<std::size_t>(item.size, kItemTextWidth));
}

}  // namespace kelpran
