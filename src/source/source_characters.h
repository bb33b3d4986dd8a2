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

}  // namespace kelpran

#endif  // KELPRAN_SOURCE_SOURCE_CHARACTERS_H_
