#ifndef KELPRAN_DRIVER_FIXED_TEXT_H_
#define KELPRAN_DRIVER_FIXED_TEXT_H_

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace kelpran {

/// A fixed-width, space-padded text field. Positions are 0-based in the API;
/// the rules that speak of "column 1" translate with `At(column - 1)`.
template <std::size_t N>
class FixedText {
 public:
  static constexpr std::size_t kWidth = N;

  FixedText() { Clear(); }
  explicit FixedText(std::string_view text) { Assign(text); }

  /// Fills the whole field with spaces.
  void Clear() { chars_.fill(' '); }

  /// Copies `text` into the field, cutting it at N characters and padding the
  /// rest with spaces.
  void Assign(std::string_view text) {
    std::size_t n = text.size() < N ? text.size() : N;
    for (std::size_t i = 0; i < n; ++i) chars_[i] = text[i];
    for (std::size_t i = n; i < N; ++i) chars_[i] = ' ';
  }

  /// Copies `text` into the field from position `pos` on, cut at the field's
  /// end; the rest of the field is left as it is.
  void Put(std::size_t pos, std::string_view text) {
    for (std::size_t i = 0; i < text.size() && pos + i < N; ++i)
      chars_[pos + i] = text[i];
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
    std::size_t i = 0;
    while (i < N && chars_[i] != ' ') ++i;
    return {chars_.data(), i};
  }
  /// The field without its trailing spaces.
  std::string_view Trimmed() const {
    std::size_t n = N;
    while (n > 0 && chars_[n - 1] == ' ') --n;
    return {chars_.data(), n};
  }

  /// True when the whole space-padded field equals `word` padded to N.
  bool Is(std::string_view word) const {
    if (word.size() > N) return false;
    for (std::size_t i = 0; i < word.size(); ++i)
      if (chars_[i] != word[i]) return false;
    for (std::size_t i = word.size(); i < N; ++i)
      if (chars_[i] != ' ') return false;
    return true;
  }
  bool StartsWith(std::string_view prefix) const {
    return prefix.size() <= N && View().substr(0, prefix.size()) == prefix;
  }
  bool IsBlank() const {
    for (char c : chars_)
      if (c != ' ') return false;
    return true;
  }

  char* data() { return chars_.data(); }
  const char* data() const { return chars_.data(); }

  friend bool operator==(const FixedText& a, const FixedText& b) {
    return a.chars_ == b.chars_;
  }

 private:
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

/// A sign ("+" for zero and above, "-" below) and the last eight decimal
/// digits with leading zeros: 1234 gives "+00001234".
std::string Signed8(std::int64_t n);

/// A sign and the last four decimal digits: 1 gives "+0001".
std::string Signed4(std::int64_t n);

/// The last `width` decimal digits of `n` with leading zeros: Digits(7, 4)
/// gives "0007".
std::string Digits(std::uint64_t n, int width);

/// The number of a digit field: each character counts with the value of its
/// low four bits, so malformed fields give whatever number their codes make.
int FieldNumber(std::string_view digits);

}  // namespace kelpran

#endif  // KELPRAN_DRIVER_FIXED_TEXT_H_
