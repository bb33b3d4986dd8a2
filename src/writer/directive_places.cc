#include "writer/directive_places.h"

#include <algorithm>

#include "base/fixed_text.h"
#include "source/source_characters.h"

namespace kelpran {

namespace {

char Upper(char c) { return c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c; }

/// True when `word` is `upper` in either case.
bool WordIs(std::string_view word, std::string_view upper) {
  return word.size() == upper.size() &&
         std::equal(word.begin(), word.end(), upper.begin(),
                    [](char a, char b) { return Upper(a) == b; });
}

bool WordIsOneOf(std::string_view word,
                 std::initializer_list<std::string_view> uppers) {
  return std::any_of(
      uppers.begin(), uppers.end(),
      [word](std::string_view upper) { return WordIs(word, upper); });
}

bool IsCommentEntryName(std::string_view word) {
  return WordIsOneOf(word, {"AUTHOR", "INSTALLATION", "DATE-WRITTEN",
                            "DATE-COMPILED", "SECURITY", "REMARKS"});
}

/// The first word of an item's text; the division stage's inserted COPY
/// holds its statement after some spaces.
std::string_view FirstWord(const Item& item) {
  std::string_view text = item.text.Trimmed();
  text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
  return UpToSpace(text);
}

// Where area A and area B begin in a whole line's text, which starts with
// the indicator.
constexpr std::size_t kAreaAStart = 1;
constexpr std::size_t kAreaBStart = 5;

// What parts the words of a whole line: the compiler takes commas and
// semicolons for spaces.
constexpr std::string_view kWordSeparators = " ,;";

/// The words of a whole line's program text, one after the other.
class WholeLineWords {
 public:
  explicit WholeLineWords(std::string_view text)
      : rest_(text.substr(std::min(kAreaAStart, text.size()))) {}
  /// The next word, a full stop at its end cut off; false after the last.
  bool Next(std::string_view* word) {
    std::size_t start = rest_.find_first_not_of(kWordSeparators);
    if (start == std::string_view::npos) return false;
    rest_.remove_prefix(start);
    std::size_t end =
        std::min(rest_.find_first_of(kWordSeparators), rest_.size());
    *word = rest_.substr(0, end);
    rest_.remove_prefix(end);
    return true;
  }

 private:
  std::string_view rest_;
};

/// The word that begins in area A of a whole line; empty when area A is
/// blank.
std::string_view AreaAWord(std::string_view text) {
  if (text.size() <= kAreaAStart) return {};
  std::string_view area_a = text.substr(kAreaAStart, kAreaBStart - kAreaAStart);
  if (area_a.find_first_not_of(' ') == std::string_view::npos) return {};
  std::string_view word;
  WholeLineWords(text).Next(&word);
  if (!word.empty() && word.back() == '.') word.remove_suffix(1);
  return word;
}

}  // namespace

bool DirectivePlaces::ReadTogether(std::string_view next) const {
  const std::string_view last(last_.data(), last_size_);
  const std::string_view before(before_last_.data(), before_last_size_);
  if (WordIsOneOf(last, {"FUNCTION", "PIC", "PICTURE"})) return true;
  if (WordIs(last, "IS") && WordIsOneOf(before, {"PIC", "PICTURE"}))
    return true;
  if (WordIsOneOf(last, {"LESS", "GREATER"})) return WordIs(next, "THAN");
  if (WordIs(last, "EQUAL")) return WordIs(before, "OR") && WordIs(next, "TO");
  if (WordIs(last, "NOT"))
    return WordIsOneOf(next, {"ON", "SIZE", "AT", "END", "END-OF-PAGE", "EOP",
                              "INVALID", "EXCEPTION", "OVERFLOW"});
  if (WordIs(last, "ON"))
    return WordIsOneOf(next, {"SIZE", "EXCEPTION", "OVERFLOW"});
  if (WordIs(last, "SIZE")) return WordIs(next, "ERROR");
  if (WordIs(last, "AT"))
    return WordIsOneOf(next, {"END", "END-OF-PAGE", "EOP"});
  if (WordIs(last, "INVALID")) return WordIs(next, "KEY");
  if (WordIs(last, "LENGTH")) return WordIs(next, "OF");
  if (WordIs(last, "NO")) return WordIs(next, "ADVANCING");
  if (WordIs(last, "UPON"))
    return WordIsOneOf(
        next, {"ENVIRONMENT-NAME", "ENVIRONMENT-VALUE", "ARGUMENT-NUMBER"});
  if (WordIs(last, "END"))
    return WordIsOneOf(next, {"PROGRAM", "DECLARATIVES"});
  return false;
}

bool DirectivePlaces::FitsBefore(const Item& item) const {
  if (in_copy_) return false;
  // An area-A word ends a comment entry.
  if (item.IsType(item_type::kAreaAName)) return true;
  if (in_comment_entry_ || entry_named_) return false;
  return !ReadTogether(IsWord(item) ? FirstWord(item) : std::string_view());
}

bool DirectivePlaces::FitsBeforeWholeLine(std::string_view text) const {
  if (in_copy_) return false;
  if (!AreaAWord(text).empty()) return true;
  if (in_comment_entry_ || entry_named_) return false;
  std::string_view word;
  WholeLineWords(text).Next(&word);
  return !ReadTogether(word);
}

bool DirectivePlaces::Note(const Item& item) {
  if (IsLayout(item) || item.IsType(item_type::kEndOfInput) ||
      item.IsType(item_type::kComma) || item.IsType(item_type::kSemicolon))
    return false;
  if (item.IsType(item_type::kFullStop)) {
    if (in_copy_) {
      in_copy_ = false;
      return true;
    }
    if (entry_named_) {
      entry_named_ = false;
      in_comment_entry_ = true;
    }
    last_size_ = before_last_size_ = 0;
    return false;
  }
  if (in_copy_) return false;
  if (item.IsType(item_type::kAreaAName)) NoteAreaAWord(FirstWord(item));
  if (IsWord(item) && !in_comment_entry_ && WordIs(FirstWord(item), "COPY")) {
    in_copy_ = true;
    return false;
  }
  // A literal or a parenthesis opens no phrase.
  NoteWord(IsWord(item) ? FirstWord(item) : std::string_view());
  return false;
}

void DirectivePlaces::NoteWholeLine(std::string_view text) {
  // Comment lines are no program text.
  if (text.empty() || (text[0] != ' ' && !IsDebuggingIndicator(text[0])))
    return;
  std::string_view area_a_word = AreaAWord(text);
  if (!area_a_word.empty()) NoteAreaAWord(area_a_word);
  if (entry_named_) {
    entry_named_ = false;
    in_comment_entry_ = true;
  }
  WholeLineWords words(text);
  for (std::string_view word; words.Next(&word);) {
    if (word.back() == '.') {
      last_size_ = before_last_size_ = 0;
      continue;
    }
    NoteWord(word);
  }
}

void DirectivePlaces::NoteAreaAWord(std::string_view word) {
  in_comment_entry_ = false;
  entry_named_ = false;
  if (WordIsOneOf(word, {"IDENTIFICATION", "ID"})) {
    in_identification_division_ = true;
  } else if (WordIsOneOf(word, {"ENVIRONMENT", "DATA", "PROCEDURE"})) {
    in_identification_division_ = false;
  } else if (in_identification_division_ && IsCommentEntryName(word)) {
    entry_named_ = true;
  }
}

void DirectivePlaces::NoteWord(std::string_view word) {
  before_last_ = last_;
  before_last_size_ = last_size_;
  last_size_ = std::min(word.size(), kWordWidth);
  std::copy_n(word.begin(), last_size_, last_.begin());
}

}  // namespace kelpran
