#ifndef KELPRAN_SOURCE_SOURCE_CHARACTERS_H_
#define KELPRAN_SOURCE_SOURCE_CHARACTERS_H_

#include <string_view>

#include "base/letter_case.h"

namespace kelpran {

// The characters that cut source text into items, for the source and the
// macro scanners alike.

/// Either quote opens a literal, which the same quote closes.
inline bool IsQuote(char c) { return c == '"' || c == '\''; }
/// A full stop, comma or semicolon separates only when a space follows it.
inline bool IsSeparator(char c) { return c == '.' || c == ',' || c == ';'; }
/// A carriage return ends the text of a line.
inline bool IsLineEnd(char c) { return c == '\r'; }
inline bool IsLetter(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}
/// The indicator of a debugging line, in either case.
inline bool IsDebuggingIndicator(char c) { return c == 'D' || c == 'd'; }
/// True when `indicator` is one of the inclusion letters `letters`, in
/// either case.
inline bool IsInclusionLetter(std::string_view letters, char indicator) {
  for (char letter : letters)
    if (UpperCase(letter) == UpperCase(indicator)) return true;
  return false;
}
/// The characters of a name: letters, digits, hyphens and underscores.
inline bool IsNameCharacter(char c) {
  return IsLetter(c) || (c >= '0' && c <= '9') || c == '-' || c == '_';
}

}  // namespace kelpran

#endif  // KELPRAN_SOURCE_SOURCE_CHARACTERS_H_
