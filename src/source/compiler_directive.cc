#include "source/compiler_directive.h"

#include <string>

#include "base/fixed_text.h"
#include "base/letter_case.h"

namespace kelpran {

namespace {

// The words of `text` in upper case, one at a time, cut at spaces.
class Words {
 public:
  explicit Words(std::string_view text) : text_(text) {}

  /// The next word, empty at the end of the text.
  std::string Next() {
    while (at_ < text_.size() && text_[at_] == ' ') ++at_;
    const std::size_t start = at_;
    while (at_ < text_.size() && text_[at_] != ' ') ++at_;
    return UpperCaseCopy(text_.substr(start, at_ - start));
  }

 private:
  std::string_view text_;
  std::size_t at_ = 0;
};

// >>SOURCE [FORMAT] [IS] FREE and >>FORMAT [IS] FREE: the words after the
// directive's own.
bool NamesFreeFormat(Words& words, std::string word) {
  if (word == "FORMAT") word = words.Next();
  if (word == "IS") word = words.Next();
  return word == "FREE";
}

// $SET SOURCEFORMAT"FREE", with the value in quotes, apostrophes or
// parentheses, directly after the option or after a space.
bool SetsFreeFormat(std::string_view options) {
  const std::string text = UpperCaseCopy(options);
  constexpr std::string_view kOption = "SOURCEFORMAT";
  const std::size_t at = text.find(kOption);
  if (at == std::string::npos) return false;
  std::string_view value = std::string_view(text).substr(at + kOption.size());
  value.remove_prefix(LeadingSpaces(value.data(), value.size()));
  for (std::string_view form : {"\"FREE\"", "'FREE'", "(FREE)"})
    if (value.starts_with(form)) return true;
  return false;
}

}  // namespace

std::size_t CompilerDirectiveStart(std::string_view text) {
  if (text.size() >= 4 && SameInUpperCase(text.data(), "$SET")) return 0;
  const std::size_t at = LeadingSpaces(text.data(), text.size());
  if (at + 1 < text.size() && text[at] == '>' && text[at + 1] == '>') return at;
  return std::string_view::npos;
}

bool SwitchesToFreeFormat(std::string_view directive) {
  if (directive.starts_with("$")) return SetsFreeFormat(directive.substr(4));
  if (!directive.starts_with(">>")) return false;
  Words words(directive.substr(2));
  const std::string name = words.Next();
  if (name == "SOURCE") return NamesFreeFormat(words, words.Next());
  if (name == "FORMAT") return NamesFreeFormat(words, "FORMAT");
  return false;
}

}  // namespace kelpran
