/*
 * Wraps the in-place digit writers in strings sized beforehand, since those writers neither
 * allocate nor check for room.
 */
#include "base/digits.h"

namespace kelpran {

std::string Digits(std::uint64_t n, int width) {
  std::string out(static_cast<std::size_t>(width), '0');
  PutDigits(n, width, out.data());
  return out;
}

static std::string SignedDigits(std::int64_t n, int width) {
  // The extra character holds the sign: width 4 makes five.
  std::string out(static_cast<std::size_t>(width) + 1, '0');
  PutSignedDigits(n, width, out.data());
  return out;
}

std::string Signed8(std::int64_t n) { return SignedDigits(n, 8); }
std::string Signed4(std::int64_t n) { return SignedDigits(n, 4); }

}  // namespace kelpran
