#ifndef KELPRAN_TRANSLATOR_KEYWORDS_H_
#define KELPRAN_TRANSLATOR_KEYWORDS_H_

#include <string_view>

#include "source/item.h"

namespace kelpran {

/// The 40 letters generated labels are made of: the letter for a number n
/// (1 to 40) is its n-th character.
inline constexpr std::string_view kLabelAlphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789****";

/// The letter of `n` in the label alphabet. Numbers past the alphabet share
/// its last letter, "*", as 37 to 40 already do.
inline char LabelLetter(int n) {
  if (n < 1 || n > static_cast<int>(kLabelAlphabet.size())) return '*';
  return kLabelAlphabet[static_cast<std::size_t>(n - 1)];
}

// Keyword groups. A keyword matches only an item whose whole text is the
// word.

inline bool IsProcedureStart(const Item& item) {
  return item.IsOneOf({"PROC", "IPROC", "RPROC"});
}

inline bool IsProcedureEnd(const Item& item) {
  return item.IsOneOf({"EPROC", "RESET"});
}

/// Pseudo input/output and recursion.
inline bool IsProcedureKeyword(const Item& item) {
  return item.IsOneOf({"SREAD", "RCALL", "RETURN", "SWRITE"});
}

inline bool IsStructureStart(const Item& item) {
  return item.IsOneOf({"UNTIL", "WHILE", "POSIT", "ASSUME", "SEQUENCE",
                       "SELECTCASE", "SELECT"});
}

/// The subcommands that open a case of a selection.
inline bool IsCaseKeyword(const Item& item) {
  return item.IsOneOf({"UNLESS", "CASE", "OTHERWISE"});
}

}  // namespace kelpran

#endif  // KELPRAN_TRANSLATOR_KEYWORDS_H_
