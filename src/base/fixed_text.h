#ifndef KELPRAN_BASE_FIXED_TEXT_H_
#define KELPRAN_BASE_FIXED_TEXT_H_

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace kelpran {

/// Eight spaces, as one 64-bit word: the fields are compared and filled
/// eight characters at a time.
inline constexpr std::uint64_t kEightSpaces = 0x2020202020202020u;

/// True when the `n` characters at `p` are all spaces. Eight at a time: the
/// fields are wide, and most of their width is padding.
inline bool AllSpaces(const char* p, std::size_t n) {
  if (n < 8) {
    for (; n > 0; ++p, --n)
      if (*p != ' ') return false;
    return true;
  }
  std::uint64_t eight;
  for (std::size_t i = 0; i + 8 < n; i += 8) {
    std::memcpy(&eight, p + i, 8);
    if (eight != kEightSpaces) return false;
  }
  // The last eight, overlapping the ones before.
  std::memcpy(&eight, p + n - 8, 8);
  return eight == kEightSpaces;
}

/// The number of spaces that `n` characters at `p` begin with.
inline std::size_t LeadingSpaces(const char* p, std::size_t n) {
  std::size_t i = 0;
  for (; i + 8 <= n; i += 8) {
    std::uint64_t eight;
    std::memcpy(&eight, p + i, 8);
    const std::uint64_t differs = eight ^ kEightSpaces;
    if (differs == 0) continue;
    // On a little-endian machine the first character is the lowest byte.
    if constexpr (std::endian::native == std::endian::little)
      return i + static_cast<std::size_t>(std::countr_zero(differs)) / 8;
    break;
  }
  while (i < n && p[i] == ' ') ++i;
  return i;
}

/// The number of spaces that `n` characters at `p` end with. Sixteen at a
/// time while they are all spaces: a field is mostly padding.
inline std::size_t TrailingSpaces(const char* p, std::size_t n) {
  std::size_t end = n;
  for (; end >= 16; end -= 16) {
    std::uint64_t low;
    std::uint64_t high;
    std::memcpy(&low, p + end - 16, 8);
    std::memcpy(&high, p + end - 8, 8);
    if (((low ^ kEightSpaces) | (high ^ kEightSpaces)) != 0) break;
  }
  for (; end >= 8; end -= 8) {
    std::uint64_t eight;
    std::memcpy(&eight, p + end - 8, 8);
    const std::uint64_t differs = eight ^ kEightSpaces;
    if (differs == 0) continue;
    // On a little-endian machine the last character is the highest byte.
    if constexpr (std::endian::native == std::endian::little)
      return n - end + static_cast<std::size_t>(std::countl_zero(differs)) / 8;
    break;
  }
  while (end > 0 && p[end - 1] == ' ') --end;
  return n - end;
}

/// A fixed-width, space-padded text field. Positions are 0-based in the API;
/// the rules that speak of "column 1" translate with `At(column - 1)`.
template <std::size_t N>
class FixedText {
 public:
  static constexpr std::size_t kWidth = N;

  FixedText() { Clear(); }
  explicit FixedText(std::string_view text) { Assign(text); }

  /// Fills the whole field with spaces.
  void Clear() { std::memset(chars_.data(), ' ', N); }

  /// Copies `text` into the field, cutting it at N characters and padding the
  /// rest with spaces.
  void Assign(std::string_view text) {
    std::size_t n = text.size() < N ? text.size() : N;
    if (n > 0) std::memmove(chars_.data(), text.data(), n);
    std::memset(chars_.data() + n, ' ', N - n);
  }

  /// Copies `text` into the field from position `pos` on, cut at the field's
  /// end; the rest of the field is left as it is.
  void Put(std::size_t pos, std::string_view text) {
    if (pos >= N) return;
    std::size_t n = text.size() < N - pos ? text.size() : N - pos;
    if (n > 0) std::memmove(chars_.data() + pos, text.data(), n);
  }

  char& operator[](std::size_t i) { return chars_[i]; }
  char operator[](std::size_t i) const { return chars_[i]; }

  /// The whole field, trailing spaces included.
  std::string_view View() const { return {chars_.data(), N}; }
  /// The first `n` characters (all N when n is larger).
  std::string_view First(std::size_t n) const {
    return {chars_.data(), n < N ? n : N};
  }
  /// The characters up to (not including) the first space.
  std::string_view UpToSpace() const {
    const void* space = std::memchr(chars_.data(), ' ', N);
    std::size_t i = space == nullptr
                        ? N
                        : static_cast<std::size_t>(
                              static_cast<const char*>(space) - chars_.data());
    return {chars_.data(), i};
  }
  /// The field without its trailing spaces.
  std::string_view Trimmed() const {
    return {chars_.data(), N - TrailingSpaces(chars_.data(), N)};
  }

  /// True when the whole space-padded field equals `word` padded to N.
  /// Most fields differ from the word in their first character or in the
  /// one after the word's length, so those two are looked at first and the
  /// padding only when the word itself matches.
  bool Is(std::string_view word) const {
    const std::size_t n = word.size();
    if (n > N) return false;
    if (n > 0 && chars_[0] != word[0]) return false;
    if (n < N && chars_[n] != ' ') return false;
    if (n > 1 && std::memcmp(chars_.data(), word.data(), n) != 0) return false;
    return n + 1 >= N || AllSpaces(chars_.data() + n + 1, N - n - 1);
  }
  bool StartsWith(std::string_view prefix) const {
    return prefix.size() <= N && View().substr(0, prefix.size()) == prefix;
  }
  bool IsBlank() const { return AllSpaces(chars_.data(), N); }

  char* data() { return chars_.data(); }
  const char* data() const { return chars_.data(); }

  /// True when the field is the N characters at `p`. Eight characters at
  /// a time, the last eight overlapping the ones before: a name compared
  /// at every lookup is not handed to memcmp.
  bool Equals(const char* p) const {
    if constexpr (N >= 8) {
      for (std::size_t i = 0; i + 8 < N; i += 8)
        if (Eight(chars_.data() + i) != Eight(p + i)) return false;
      return Eight(chars_.data() + N - 8) == Eight(p + N - 8);
    } else {
      return std::memcmp(chars_.data(), p, N) == 0;
    }
  }
  friend bool operator==(const FixedText& a, const FixedText& b) {
    return a.Equals(b.chars_.data());
  }

 private:
  static std::uint64_t Eight(const char* p) {
    std::uint64_t eight;
    std::memcpy(&eight, p, 8);
    return eight;
  }

  std::array<char, N> chars_;
};

/// True when `text` is `word` followed only by spaces (the whole-field match
/// of a space-padded field of any width).
bool FieldIs(std::string_view text, std::string_view word);

/// `text` without its trailing spaces.
std::string_view TrimRight(std::string_view text);

/// `text` up to (not including) its first space.
std::string_view UpToSpace(std::string_view text);

/// `text` cut or space-padded to exactly `width` characters.
std::string PadTo(std::string_view text, std::size_t width);

}  // namespace kelpran

#endif  // KELPRAN_BASE_FIXED_TEXT_H_
