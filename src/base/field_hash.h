#ifndef KELPRAN_BASE_FIELD_HASH_H_
#define KELPRAN_BASE_FIELD_HASH_H_

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace kelpran {

/// A hash of the `n` characters at `p` (at least 8), for the hash indexes
/// of the tables: each eight characters (the last eight overlapping the
/// ones before) are multiplied by an odd constant of their own, and the sum
/// is mixed so that every bit depends on every character. Names that
/// differ only in their last digits, as names declared in order do, land
/// far apart.
inline std::uint64_t FieldHash(const char* p, std::size_t n) {
  constexpr std::uint64_t kOdd[4] = {0x9E3779B97F4A7C15u, 0xC2B2AE3D27D4EB4Fu,
                                     0x165667B19E3779F9u, 0xD6E8FEB86659FD93u};
  std::uint64_t h = n;
  std::size_t k = 0;
  for (std::size_t i = 0; i + 8 < n; i += 8, ++k) {
    std::uint64_t eight;
    std::memcpy(&eight, p + i, 8);
    h += eight * kOdd[k % 4];
  }
  std::uint64_t last;
  std::memcpy(&last, p + n - 8, 8);
  h += last * kOdd[k % 4];
  h ^= h >> 33;
  h *= 0xFF51AFD7ED558CCDu;
  h ^= h >> 33;
  h *= 0xC4CEB9FE1A85EC53u;
  return h ^ (h >> 33);
}

/// The home slot of the `n` characters at `p` in a hash index of `slots`
/// slots, a power of two.
inline std::size_t HashSlot(const char* p, std::size_t n, std::size_t slots) {
  return static_cast<std::size_t>(FieldHash(p, n) >> 20) & (slots - 1);
}

}  // namespace kelpran

#endif  // KELPRAN_BASE_FIELD_HASH_H_
