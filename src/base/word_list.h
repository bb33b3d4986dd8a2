#ifndef KELPRAN_BASE_WORD_LIST_H_
#define KELPRAN_BASE_WORD_LIST_H_

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "base/fixed_text.h"

namespace kelpran {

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

}  // namespace kelpran

#endif  // KELPRAN_BASE_WORD_LIST_H_
