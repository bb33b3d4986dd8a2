#include "translator/misspelt_keywords.h"

#include "base/run_state.h"
#include "base/word_list.h"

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
  for (char c : word)
    if ((c < 'A' || c > 'Z') && ++others == 2) return false;
  return true;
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

namespace {

// Keywords that a condition or a name follows, not a statement.
constexpr WordList kKeywordsBeforeOperands("WHILE", "UNTIL", "CASE", "UNLESS",
                                           "PROC", "IPROC", "RPROC", "PSVNAME",
                                           "PSVTHREAD");

// Reserved words after which statements follow: the conditional words and
// the last words of the conditional phrases.
constexpr WordList kWordsBeforeStatements("ELSE", "THEN", "END", "ERROR",
                                          "OVERFLOW", "EXCEPTION");

// Classed words that can be the last of a statement: verbs that stand
// alone, the words that end STOP RUN, NEXT SENTENCE and EXIT PROGRAM, and
// the figurative constants.
constexpr WordList kStatementEndWords("CONTINUE", "GOBACK", "EXIT", "RUN",
                                      "SENTENCE", "PROGRAM", "PARAGRAPH",
                                      "ZERO", "ZEROS", "ZEROES", "SPACE",
                                      "SPACES", "HIGH-VALUE", "HIGH-VALUES",
                                      "LOW-VALUE", "LOW-VALUES", "QUOTE",
                                      "QUOTES", "NULL", "NULLS");

bool IsLetterOrDigit(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
         (c >= '0' && c <= '9');
}

// After a name, a literal or a closing parenthesis a statement may be
// complete; after a verb or another classed word it wants more. A word of
// operator characters wants an operand too.
bool CanEndStatement(const Item& item) {
  if (item.IsType(item_type::kLiteral) || item.IsType(item_type::kCloseParen))
    return true;
  if (!IsWord(item) || !IsLetterOrDigit(item.First())) return false;
  if (item.IsSubtype(item_subtype::kVerb) ||
      item.IsSubtype(item_subtype::kReservedWord))
    return item.IsOneOf(kStatementEndWords);
  return true;
}

}  // namespace

// A statement starts where one can: after a full stop, a scope's END- word,
// ELSE or THEN, the end of a conditional phrase, or a structure keyword
// that statements follow (PROCBEGIN starts the procedure body); and at the
// start of a line after a statement that may be complete. The first word of
// a line is not a statement's for that alone: it may be an operand of the
// line before.
void MisspeltKeywords::NoteItem(const Item& item, char division) {
  if (after_keyword_) suspect_.reset();
  if (after_procedure_keyword_) open_ = 0;
  after_keyword_ = false;
  after_procedure_keyword_ = false;
  if (IsLayout(item)) return;
  if (name_candidate_) TakeProcedureName(item);
  const bool starts_statement =
      statement_may_start_ || (after_complete_ && item.line != last_line_);
  last_line_ = item.line;
  statement_may_start_ =
      item.IsType(item_type::kFullStop) ||
      (IsWord(item) &&
       ((item.First() == 'E' && item.text.View().starts_with("END-")) ||
        item.IsOneOf(kWordsBeforeStatements)));
  after_complete_ = CanEndStatement(item);
  if (item.IsSubtype(item_subtype::kStructureKeyword)) {
    after_keyword_ = true;
    after_procedure_keyword_ =
        item.IsOneOf({"PROC", "IPROC", "RPROC", "EPROC", "RESET"});
    statement_may_start_ = !item.IsOneOf(kKeywordsBeforeOperands);
    after_complete_ = false;
    return;
  }
  if (!IsWord(item) || item.size > FixedText<30>::kWidth) return;
  // A word in area A that the table lacks is taken for a paragraph name;
  // a misspelt keyword there is one all the same. Only such words, and the
  // data names, can be misspelt keywords: a classed word is passed by.
  const bool unclassed = item.IsSubtype(item_subtype::kNone) ||
                         (item.IsType(item_type::kAreaAName) &&
                          item.IsSubtype(item_subtype::kParagraphName));
  if (unclassed || (division == division_letter::kData &&
                    item.IsSubtype(item_subtype::kDataName)))
    NoteWord(item, division, starts_statement, unclassed);
}

// A word followed by SECTION, or an area-A word followed by a full stop,
// names a section or a paragraph: a name the program defines, meant as it
// stands wherever it comes.
void MisspeltKeywords::TakeProcedureName(const Item& item) {
  const bool named = item.Is("SECTION") || (name_candidate_->area_a &&
                                            item.IsType(item_type::kFullStop));
  // Only a name that resembles a keyword could be blamed: only such a name
  // is kept.
  if (named && !ResembledKeyword(name_candidate_->text.Trimmed()).empty()) {
    if (suspect_ && suspect_->text == name_candidate_->text &&
        suspect_->line == name_candidate_->line)
      suspect_.reset();
    Define(name_candidate_->text.Trimmed());
  }
  name_candidate_.reset();
}

void MisspeltKeywords::Define(std::string_view word) {
  if (Defined(word)) return;
  if (defined_count_ == kDefinedRoom) {
    defined_overflow_ = true;
    return;
  }
  defined_[defined_count_++].Assign(word);
}

void MisspeltKeywords::NoteWord(const Item& item, char division,
                                bool starts_statement, bool unclassed) {
  const std::string_view word = item.text.First(item.size);
  if (division == division_letter::kData) {
    if (!unclassed && !item.IsSubtype(item_subtype::kDataName)) return;
    if (ResembledKeyword(word).empty()) return;
    Define(word);
    return;
  }
  // The first divisions hold names and comment entries, no statements.
  if (division == division_letter::kIdentification ||
      division == division_letter::kEnvironment)
    return;
  if (!unclassed || defined_overflow_ || !CanResembleAKeyword(word)) return;
  // Whether the word resembles a keyword is asked only where it matters,
  // for a word that starts a statement or names a procedure: most words
  // are neither, and the question costs a look at every keyword.
  name_candidate_ = NameCandidate{FixedText<30>(word), item.line,
                                  item.IsType(item_type::kAreaAName)};
  if (!starts_statement) return;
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
