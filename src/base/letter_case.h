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
// held, and so compared, in its upper case. Only the 26 ASCII letters
// have a case; every other character, and every byte of a multibyte
// character, is its own upper case.

/// The upper case of an ASCII letter; any other character as it is.
constexpr char UpperCase(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - ('a' - 'A')) : c;
}

/// False when none of the characters at `p`, eight at a time up to the
/// multiple of eight that reaches `n`, is a lower-case ASCII letter: `p`
/// is a field that can be read that far. True when one may be: a lower-case
/// letter is a character with both the bits 0x40 and 0x20 set, which only
/// a few other characters share ("`", "{", "|", "}", "~" and bytes from
/// 0xE0 on), and a character past the first `n` counts too. Nearly every
/// word is in upper case, and the test is made on every word: three
/// operations for eight characters.
inline bool MayHoldLowerCase(const char* p, std::size_t n) {
  constexpr std::uint64_t kBits40 = 0x4040404040404040u;
  // Bit 0x20 of each character moves onto its bit 0x40. Nearly every word
  // is in its first sixteen characters, looked at without a loop.
  auto may_hold = [p](std::size_t at) {
    std::uint64_t eight;
    std::memcpy(&eight, p + at, 8);
    return eight & (eight << 1) & kBits40;
  };
  if (n == 0) return false;
  if (n <= 16) return (may_hold(0) | (n > 8 ? may_hold(8) : 0)) != 0;
  for (std::size_t i = 0; i < n; i += 8)
    if (may_hold(i) != 0) return true;
  return false;
}

/// True when `text` holds a lower-case ASCII letter, one at a time.
inline bool HasLowerCase(std::string_view text) {
  for (char c : text)
    if (c >= 'a' && c <= 'z') return true;
  return false;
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

}  // namespace kelpran

#endif  // KELPRAN_BASE_LETTER_CASE_H_
