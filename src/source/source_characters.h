#ifndef KELPRAN_SOURCE_SOURCE_CHARACTERS_H_
#define KELPRAN_SOURCE_SOURCE_CHARACTERS_H_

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
/// The characters of a name: letters, digits, hyphens and underscores.
inline bool IsNameCharacter(char c) {
  return IsLetter(c) || (c >= '0' && c <= '9') || c == '-' || c == '_';
}

}  // namespace kelpran

#endif  // KELPRAN_SOURCE_SOURCE_CHARACTERS_H_
