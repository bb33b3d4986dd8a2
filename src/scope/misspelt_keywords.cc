#include "scope/misspelt_keywords.h"

#include "base/run_state.h"

namespace kelpran {

namespace {

enum class KeywordKind { kStructureStart, kProcedureStart, kOther };

struct Keyword {
  std::string_view word;
  KeywordKind kind;
};

// The structure keywords, in the order in which a word that resembles two
// of them is taken for the first.
constexpr Keyword kKeywords[] = {
    {"WHILE", KeywordKind::kStructureStart},
    {"UNTIL", KeywordKind::kStructureStart},
    {"BEGIN", KeywordKind::kOther},
    {"QUIT", KeywordKind::kOther},
    {"SELECT", KeywordKind::kStructureStart},
    {"SELECTCASE", KeywordKind::kStructureStart},
    {"UNLESS", KeywordKind::kOther},
    {"CASE", KeywordKind::kOther},
    {"OTHERWISE", KeywordKind::kOther},
    {"POSIT", KeywordKind::kStructureStart},
    {"ASSUME", KeywordKind::kStructureStart},
    {"ADMIT", KeywordKind::kOther},
    {"FI", KeywordKind::kOther},
    {"SEQUENCE", KeywordKind::kStructureStart},
    {"PROC", KeywordKind::kProcedureStart},
    {"IPROC", KeywordKind::kProcedureStart},
    {"RPROC", KeywordKind::kProcedureStart},
    {"EPROC", KeywordKind::kOther},
    {"RESET", KeywordKind::kOther},
    {"PROCBEGIN", KeywordKind::kOther},
    {"SREAD", KeywordKind::kOther},
    {"SWRITE", KeywordKind::kOther},
    {"RCALL", KeywordKind::kOther},
    {"RETURN", KeywordKind::kOther},
    {"PSVNAME", KeywordKind::kOther},
    {"PSVTHREAD", KeywordKind::kOther},
};

KeywordKind KindOf(std::string_view keyword) {
  for (const Keyword& k : kKeywords)
    if (k.word == keyword) return k.kind;
  return KeywordKind::kOther;
}

// One edit: `longer` is `shorter` with one character put in.
bool OneInserted(std::string_view shorter, std::string_view longer) {
  std::size_t i = 0;
  while (i < shorter.size() && shorter[i] == longer[i]) ++i;
  return shorter.substr(i) == longer.substr(i + 1);
}

// One edit of equal length: one character changed, or two neighbours
// swapped.
bool OneChangedOrSwapped(std::string_view a, std::string_view b) {
  std::size_t i = 0;
  while (i < a.size() && a[i] == b[i]) ++i;
  if (i == a.size()) return false;
  if (a.substr(i + 1) == b.substr(i + 1)) return true;
  return i + 1 < a.size() && a[i] == b[i + 1] && a[i + 1] == b[i] &&
         a.substr(i + 2) == b.substr(i + 2);
}

bool OneEditApart(std::string_view a, std::string_view b) {
  if (a.size() == b.size()) return OneChangedOrSwapped(a, b);
  if (a.size() + 1 == b.size()) return OneInserted(a, b);
  if (b.size() + 1 == a.size()) return OneInserted(b, a);
  return false;
}

// The keywords are upper-case letters only, ten at the most: a word longer
// than eleven characters, or with two characters that are not such
// letters, is more than one edit from every one of them. Most names are
// told apart by that alone.
bool CanResembleAKeyword(std::string_view word) {
  if (word.size() > 11) return false;
  int others = 0;
  for (char c : word) others += (c < 'A' || c > 'Z') ? 1 : 0;
  return others < 2;
}

}  // namespace

std::string_view ResembledKeyword(std::string_view word) {
  if (!CanResembleAKeyword(word)) return {};
  for (const Keyword& k : kKeywords)
    if (k.word == word) return {};
  for (const Keyword& k : kKeywords)
    if (OneEditApart(word, k.word)) return k.word;
  return {};
}

void MisspeltKeywords::NoteItem(const Item& item, char division) {
  if (after_keyword_) suspect_.reset();
  if (after_procedure_keyword_) open_ = 0;
  after_keyword_ = false;
  after_procedure_keyword_ = false;
  if (IsLayout(item)) return;
  const bool starts_statement = after_full_stop_ || item.line != last_line_;
  after_full_stop_ = item.IsType(item_type::kFullStop);
  last_line_ = item.line;
  if (item.IsSubtype(item_subtype::kStructureKeyword)) {
    after_keyword_ = true;
    after_procedure_keyword_ =
        item.IsOneOf({"PROC", "IPROC", "RPROC", "EPROC", "RESET"});
    return;
  }
  if (IsWord(item) && item.size <= FixedText<30>::kWidth)
    NoteWord(item, division, starts_statement);
}

void MisspeltKeywords::NoteWord(const Item& item, char division,
                                bool starts_statement) {
  const std::string_view word = item.text.First(item.size);
  // A word in area A that the table lacks is taken for a paragraph name;
  // a misspelt keyword there is one all the same.
  const bool unclassed = item.IsSubtype(item_subtype::kNone) ||
                         (item.IsType(item_type::kAreaAName) &&
                          item.IsSubtype(item_subtype::kParagraphName));
  if (division == division_letter::kData) {
    if (!unclassed && !item.IsSubtype(item_subtype::kDataName)) return;
    if (ResembledKeyword(word).empty() || Defined(word)) return;
    if (defined_count_ == kDefinedRoom) {
      defined_overflow_ = true;
      return;
    }
    defined_[defined_count_++].Assign(word);
    return;
  }
  if (!starts_statement || !unclassed || defined_overflow_) return;
  const std::string_view keyword = ResembledKeyword(word);
  if (keyword.empty() || Defined(word)) return;
  suspect_ = Word{FixedText<30>(word), item.line, keyword};
}

bool MisspeltKeywords::Defined(std::string_view word) const {
  for (std::size_t i = 0; i < defined_count_; ++i)
    if (defined_[i].Is(word)) return true;
  return false;
}

void MisspeltKeywords::Blame(const Item& misplaced, int level,
                             std::uint32_t raised) {
  const Word word = *suspect_;
  suspect_.reset();
  std::string_view terminator;
  switch (KindOf(word.keyword)) {
    case KeywordKind::kStructureStart:
      terminator = "FI";
      break;
    case KeywordKind::kProcedureStart:
      terminator = "EPROC";
      break;
    case KeywordKind::kOther:
      return;
  }
  Opener opener{word, terminator, level, raised};
  // A misplaced terminator is the misspelt start's own: nothing is left.
  if (Ends(opener, misplaced) || open_ == kOpenerRoom) return;
  openers_[open_++] = opener;
}

MisspeltKeywords::Opener* MisspeltKeywords::Awaiting(int level) {
  if (open_ == 0 || openers_[open_ - 1].level < level) return nullptr;
  return &openers_[open_ - 1];
}

bool MisspeltKeywords::Ends(const Opener& opener, const Item& item) {
  if (opener.terminator == "EPROC") return item.IsOneOf({"EPROC", "RESET"});
  return item.Is(opener.terminator);
}

}  // namespace kelpran
