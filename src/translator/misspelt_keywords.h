#ifndef KELPRAN_TRANSLATOR_MISSPELT_KEYWORDS_H_
#define KELPRAN_TRANSLATOR_MISSPELT_KEYWORDS_H_

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "base/fixed_text.h"
#include "source/item.h"

namespace kelpran {

/// The structure keyword `word` is one edit away from (one character put
/// in, left out or changed, or two neighbours swapped), or empty when it is
/// none of them. A keyword itself resembles nothing.
std::string_view ResembledKeyword(std::string_view word);

/// A misspelt structure keyword is an ordinary word to the format table, so
/// what gets noticed is the subcommand after it, which then stands where it
/// does not belong (the BEGIN of a misspelt WHILE). This watch keeps the
/// word that most likely caused it: the last word since the last structure
/// keyword that starts a statement, is neither in the format table nor a
/// name the program defines (in the DATA DIVISION, or as a section or
/// paragraph), and is one edit away from a structure keyword. A misspelt
/// structure or procedure start also leaves its terminator behind; until that
/// comes, what is misplaced at its level is the same cause.
class MisspeltKeywords {
 public:
  /// A word taken for a misspelt keyword.
  struct Word {
    FixedText<30> text;
    std::uint32_t line = 0;
    /// The keyword it resembles.
    std::string_view keyword;
  };

  /// Takes note of the item just made current, in division `division`.
  /// Inline for the spaces and line ends, which are most items and change
  /// nothing unless a keyword came just before.
  void Note(const Item& item, char division) {
    if (!after_keyword_ && IsLayout(item)) return;
    NoteItem(item, division);
  }

  /// The word to blame for a misplaced keyword met now, if any.
  const Word* Suspect() const { return suspect_ ? &*suspect_ : nullptr; }
  /// The suspect is blamed for `misplaced`, met at structure level `level`;
  /// `raised` is the diagnostics' raise count after the raise that names it.
  void Blame(const Item& misplaced, int level, std::uint32_t raised);

  /// A misspelt start whose terminator has not come yet.
  struct Opener {
    Word word;
    /// The terminator it leaves behind: "FI", or "EPROC" for a procedure
    /// (RESET ends one as well).
    std::string_view terminator;
    int level = 0;
    /// The raise count after the last diagnostic shown for it.
    std::uint32_t raised = 0;
  };
  /// The misspelt start that a keyword misplaced at `level` follows from:
  /// one met at that level or deeper (a real structure that enclosed it
  /// then ended at its terminator).
  Opener* Awaiting(int level);
  /// True when `item` is the terminator `opener` left behind.
  static bool Ends(const Opener& opener, const Item& item);
  /// The terminator of the innermost misspelt start has come.
  void Close() { --open_; }

 private:
  static constexpr std::size_t kDefinedRoom = 36;
  static constexpr std::size_t kOpenerRoom = 36;

  void NoteItem(const Item& item, char division);
  void NoteWord(const Item& item, char division, bool starts_statement,
                bool unclassed);
  void TakeProcedureName(const Item& item);
  void Define(std::string_view word);
  bool Defined(std::string_view word) const;

  // The last word that resembles a keyword, until the item after it tells
  // whether it names a section or a paragraph.
  struct NameCandidate {
    FixedText<30> text;
    std::uint32_t line = 0;
    bool area_a = false;
  };

  std::optional<Word> suspect_;
  // What the item before this one asks to be forgotten now that it is past:
  // a structure keyword ends the suspect's time, a procedure keyword that of
  // the misspelt starts as well.
  bool after_keyword_ = false;
  bool after_procedure_keyword_ = false;
  std::uint32_t last_line_ = 0;
  // A statement may start at the next word (the start of the program
  // included), or at the next line's first word.
  bool statement_may_start_ = true;
  bool after_complete_ = false;
  std::optional<NameCandidate> name_candidate_;

  // The DATA DIVISION's names and the procedure names that resemble a
  // keyword: these are meant.
  // Past the room, no word is taken for a misspelling any more.
  std::array<FixedText<30>, kDefinedRoom> defined_;
  std::size_t defined_count_ = 0;
  bool defined_overflow_ = false;

  std::array<Opener, kOpenerRoom> openers_;
  std::size_t open_ = 0;
};

}  // namespace kelpran

#endif  // KELPRAN_TRANSLATOR_MISSPELT_KEYWORDS_H_
