#ifndef KELPRAN_BASE_DIGITS_H_
#define KELPRAN_BASE_DIGITS_H_

#include <cstdint>
#include <string>
#include <string_view>

namespace kelpran {

/// A sign ("+" for zero and above, "-" below) and the last eight decimal
/// digits with leading zeros: 1234 gives "+00001234".
std::string Signed8(std::int64_t n);

/// A sign and the last four decimal digits: 1 gives "+0001".
std::string Signed4(std::int64_t n);

/// The last `width` decimal digits of `n` with leading zeros: Digits(7, 4)
/// gives "0007".
std::string Digits(std::uint64_t n, int width);

/// Digits(n, width) written to the `width` characters at `out`, for the
/// lines that are built in place. Inline, so that a constant width unrolls;
/// a width of up to nine needs only the value's last nine digits, and so
/// only 32-bit arithmetic.
inline void PutDigits(std::uint64_t n, int width, char* out) {
  if (width <= 9) {
    auto m = static_cast<std::uint32_t>(n % 1000000000u);
    for (int i = width - 1; i >= 0; --i) {
      out[i] = static_cast<char>('0' + m % 10);
      m /= 10;
    }
    return;
  }
  for (int i = width - 1; i >= 0; --i) {
    out[i] = static_cast<char>('0' + n % 10);
    n /= 10;
  }
}

/// A sign and the last `width` digits of `n`, as Signed4 and Signed8 give
/// them, written to the `width` + 1 characters at `out`.
inline void PutSignedDigits(std::int64_t n, int width, char* out) {
  const std::uint64_t magnitude = n < 0
                                      ? static_cast<std::uint64_t>(-(n + 1)) + 1
                                      : static_cast<std::uint64_t>(n);
  out[0] = n < 0 ? '-' : '+';
  PutDigits(magnitude, width, out + 1);
}

/// The number of a digit field: each character counts with the value of its
/// low four bits, so malformed fields give whatever number their codes make.
inline int FieldNumber(std::string_view digits) {
  int value = 0;
  for (char c : digits)
    value = value * 10 + (static_cast<unsigned char>(c) & 0x0F);
  return value;
}

}  // namespace kelpran

#endif  // KELPRAN_BASE_DIGITS_H_
