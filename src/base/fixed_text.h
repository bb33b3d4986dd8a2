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

/// The number of spaces that `n` characters at `p` end with.
inline std::size_t TrailingSpaces(const char* p, std::size_t n) {
  std::size_t end = n;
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

  friend bool operator==(const FixedText& a, const FixedText& b) {
    return a.chars_ == b.chars_;
  }

 private:
  std::array<char, N> chars_;
};

/// The pairs of first two characters that a set of words begins with, to
/// tell apart at once a field that can be none of them. Characters that
/// share their low six bits share a pair; that only lets a few more fields
/// on to the comparison that follows.
class PairSet {
 public:
  constexpr void Add(char first, char second) {
    const std::size_t pair = Pair(first, second);
    bits_[pair / 64] |= std::uint64_t{1} << (pair % 64);
  }
  constexpr void Clear() { bits_.fill(0); }
  bool MayHold(char first, char second) const {
    const std::size_t pair = Pair(first, second);
    return (bits_[pair / 64] & (std::uint64_t{1} << (pair % 64))) != 0;
  }

 private:
  static constexpr std::size_t Pair(char first, char second) {
    return (static_cast<std::size_t>(static_cast<unsigned char>(first) & 63)
            << 6) |
           (static_cast<unsigned char>(second) & 63);
  }

  std::array<std::uint64_t, 64> bits_{};
};

/// A fixed list of words for whole-field matches against many words at
/// once. Besides the words it keeps which pairs of first two characters
/// they begin with, so that a field that begins with no such pair is told
/// apart without comparing any text.
template <std::size_t M>
class WordList {
 public:
  template <typename... Words>
  constexpr explicit WordList(Words... words) : words_{words...} {
    for (std::string_view word : words_)
      pairs_.Add(word.empty() ? ' ' : word[0], word.size() < 2 ? ' ' : word[1]);
  }

  /// True when the whole space-padded field is one of the words.
  template <std::size_t N>
  bool Holds(const FixedText<N>& text) const {
    if (!pairs_.MayHold(text[0], N > 1 ? text[1] : ' ')) return false;
    for (std::string_view word : words_)
      if (text.Is(word)) return true;
    return false;
  }

 private:
  std::array<std::string_view, M> words_;
  PairSet pairs_;
};

template <typename... Words>
WordList(Words...) -> WordList<sizeof...(Words)>;

/// True when `text` is `word` followed only by spaces (the whole-field match
/// of a space-padded field of any width).
bool FieldIs(std::string_view text, std::string_view word);

/// `text` without its trailing spaces.
std::string_view TrimRight(std::string_view text);

/// `text` up to (not including) its first space.
std::string_view UpToSpace(std::string_view text);

/// `text` cut or space-padded to exactly `width` characters.
std::string PadTo(std::string_view text, std::size_t width);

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

#endif  // KELPRAN_BASE_FIXED_TEXT_H_
