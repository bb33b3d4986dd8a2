#ifndef KELPRAN_BASE_GROWING_TEXT_H_
#define KELPRAN_BASE_GROWING_TEXT_H_

#include <cstddef>
#include <string>
#include <string_view>

#include "base/fixed_text.h"

namespace kelpran {

/// A space-padded text field of at least N characters that grows to hold a
/// longer text whole: a file name is as long as the system allows, yet one
/// that fits is shown in its field, padded, as every other field is.
template <std::size_t N>
class GrowingText {
 public:
  static constexpr std::size_t kWidth = N;

  GrowingText() { Clear(); }
  explicit GrowingText(std::string_view text) { Assign(text); }

  /// Makes the field N spaces.
  void Clear() { text_.assign(N, ' '); }

  /// Copies `text` into the field, padded with spaces to N characters; a
  /// longer text is kept whole.
  void Assign(std::string_view text) {
    text_.assign(text);
    if (text_.size() < N) text_.resize(N, ' ');
  }

  /// Position `i` of the field; positions below N always exist.
  char operator[](std::size_t i) const { return text_[i]; }

  /// The whole field: N characters, or the whole of a longer text.
  std::string_view View() const { return text_; }
  /// The first `n` characters (the whole field when n is larger).
  std::string_view First(std::size_t n) const { return View().substr(0, n); }
  /// The characters up to (not including) the first space.
  std::string_view UpToSpace() const { return kelpran::UpToSpace(text_); }
  /// The field without its trailing spaces.
  std::string_view Trimmed() const { return TrimRight(text_); }
  bool IsBlank() const { return AllSpaces(text_.data(), text_.size()); }

  friend bool operator==(const GrowingText& a, const GrowingText& b) {
    return a.Trimmed() == b.Trimmed();
  }

 private:
  std::string text_;
};

}  // namespace kelpran

#endif  // KELPRAN_BASE_GROWING_TEXT_H_
