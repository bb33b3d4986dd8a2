#ifndef KELPRAN_BASE_LETTER_CASE_H_
#define KELPRAN_BASE_LETTER_CASE_H_

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace kelpran {

// COBOL words mean the same in any case. The system's own words (keywords,
// the format table's words, division headers, directives) are written in
// upper case, and a word of the program that holds a lower-case letter is
// compared with them as its upper-case form. Only the 26 ASCII letters
// have a case; every other character, and every byte of a multibyte
// character, is its own upper case.

/// The upper case of an ASCII letter; any other character as it is.
constexpr char UpperCase(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - ('a' - 'A')) : c;
}

/// True when one of the `n` characters at `p` is a lower-case ASCII
/// letter. Eight at a time: nearly every word is in upper case, and the
/// test is made on every word.
inline bool HasLowerCase(const char* p, std::size_t n) {
  constexpr std::uint64_t kOnes = 0x0101010101010101u;
  constexpr std::uint64_t kHighBits = 0x8080808080808080u;
  std::size_t i = 0;
  for (; i + 8 <= n; i += 8) {
    std::uint64_t eight;
    std::memcpy(&eight, p + i, 8);
    // The seven low bits of a byte plus 0x1F reach 0x80 from 'a' on, plus
    // 0x05 from the character after 'z' on; a byte with its high bit set
    // is no ASCII letter. No sum carries into the next byte.
    const std::uint64_t low = eight & ~kHighBits;
    const std::uint64_t from_a = low + kOnes * 0x1F;
    const std::uint64_t past_z = low + kOnes * 0x05;
    if ((from_a & ~past_z & ~eight & kHighBits) != 0) return true;
  }
  for (; i < n; ++i)
    if (p[i] >= 'a' && p[i] <= 'z') return true;
  return false;
}

inline bool HasLowerCase(std::string_view text) {
  return HasLowerCase(text.data(), text.size());
}

/// Puts the `n` characters at `p` into upper case.
inline void FoldToUpperCase(char* p, std::size_t n) {
  for (std::size_t i = 0; i < n; ++i) p[i] = UpperCase(p[i]);
}

/// `text` in upper case.
inline std::string UpperCaseCopy(std::string_view text) {
  std::string copy(text);
  FoldToUpperCase(copy.data(), copy.size());
  return copy;
}

/// True when the `word.size()` characters at `p`, put into upper case, are
/// `word`, itself in upper case.
inline bool SameInUpperCase(const char* p, std::string_view word) {
  for (std::size_t i = 0; i < word.size(); ++i)
    if (UpperCase(p[i]) != word[i]) return false;
  return true;
}

/// True when `a` and `b` are the same text but for the case of letters.
inline bool SameIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (UpperCase(a[i]) != UpperCase(b[i])) return false;
  return true;
}

}  // namespace kelpran

#endif  // KELPRAN_BASE_LETTER_CASE_H_
