/*
 * Applies the space-padding rules to text of any width; the trimming functions return views into
 * the caller's characters, which must outlive the result.
 */
#include "base/fixed_text.h"

namespace kelpran {

bool FieldIs(std::string_view text, std::string_view word) {
  // A word longer than the field never matches, even when its excess is only spaces.
  if (word.size() > text.size()) return false;
  if (text.substr(0, word.size()) != word) return false;
  for (std::size_t i = word.size(); i < text.size(); ++i)
    if (text[i] != ' ') return false;
  return true;
}

std::string_view TrimRight(std::string_view text) {
  return text.substr(0, text.size() - TrailingSpaces(text.data(), text.size()));
}

std::string_view UpToSpace(std::string_view text) {
  std::size_t i = text.find(' ');
  return i == std::string_view::npos ? text : text.substr(0, i);
}

std::string PadTo(std::string_view text, std::size_t width) {
  std::string out(text.substr(0, width < text.size() ? width : text.size()));
  out.resize(width, ' ');
  return out;
}

}  // namespace kelpran
