#ifndef KELPRAN_BASE_HASH_INDEX_H_
#define KELPRAN_BASE_HASH_INDEX_H_

#include <cstddef>
#include <vector>

#include "base/field_hash.h"

namespace kelpran {

/// A hash index over the numbers of a table's records, each record found
/// by a key of a fixed width (at least 8 characters) that it holds. The
/// index is a power of two of slots, each holding a record number or 0 for
/// none, so a table that indexes its records numbers them from 1. A probe
/// starts at the key's home slot and goes on to the next slot in turn
/// (past the last, the first), until the slot that holds the key's record
/// or a free one: kept more than twice the size of the numbers it holds,
/// the index always has a free slot to end a probe, and probes stay short.
///
/// The index does not hold the keys: `holds(number)` tells whether record
/// `number` holds the key looked for, where the record stands.
template <typename Number>
class HashIndex {
 public:
  HashIndex() = default;
  /// An index of `slots` free slots, a power of two.
  explicit HashIndex(std::size_t slots) { Reset(slots); }

  /// Frees every slot, with `slots` of them from now on (a power of two).
  void Reset(std::size_t slots) {
    slots_.assign(slots, 0);
    mask_ = slots - 1;
  }

  /// How many slots there are.
  std::size_t size() const { return slots_.size(); }

  /// The slot of the `width` characters at `key`: the one that holds the
  /// number of the record that holds the key, or else the free slot that
  /// ends the key's probe, which the caller may fill with the number of a
  /// new record.
  template <typename Holds>
  Number& Slot(const char* key, std::size_t width, Holds holds) {
    std::size_t slot = HashSlot(key, width, slots_.size());
    while (slots_[slot] != 0 && !holds(slots_[slot])) slot = (slot + 1) & mask_;
    return slots_[slot];
  }

  /// The number of the record that holds the `width` characters at `key`,
  /// or 0 when none does.
  template <typename Holds>
  Number Find(const char* key, std::size_t width, Holds holds) const {
    std::size_t slot = HashSlot(key, width, slots_.size());
    for (; slots_[slot] != 0; slot = (slot + 1) & mask_)
      if (holds(slots_[slot])) return slots_[slot];
    return 0;
  }

  /// Puts `number` in the free slot that ends the probe of the `width`
  /// characters at `key`, which no record in the index holds: the records
  /// put in are told apart before, and need no comparing.
  void Add(const char* key, std::size_t width, Number number) {
    std::size_t slot = HashSlot(key, width, slots_.size());
    while (slots_[slot] != 0) slot = (slot + 1) & mask_;
    slots_[slot] = number;
  }

 private:
  std::vector<Number> slots_;
  std::size_t mask_ = 0;
};

}  // namespace kelpran

#endif  // KELPRAN_BASE_HASH_INDEX_H_
