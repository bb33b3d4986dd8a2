#ifndef KELPRAN_TRANSLATOR_SCOPE_WORDS_H_
#define KELPRAN_TRANSLATOR_SCOPE_WORDS_H_

#include "base/fixed_text.h"
#include "base/word_list.h"
#include "source/item.h"

namespace kelpran {

// The word tests of the COBOL statement scopes. Each word matches only an
// item whose whole text is that word. They are asked of nearly every item
// inside a statement, so they are made in place.

inline constexpr WordList kEndWords(
    "END-ADD", "END-CALL", "END-COMPUTE", "END-DELETE", "END-DISABLE",
    "END-DIVIDE", "END-ENABLE", "END-EVALUATE", "END-IF", "END-MULTIPLY",
    "END-PERFORM", "END-READ", "END-RECEIVE", "END-RETURN", "END-REWRITE",
    "END-SEARCH", "END-SEND", "END-START", "END-STRING", "END-SUBTRACT",
    "END-TRANSCEIVE", "END-UNSTRING", "END-WRITE");
inline constexpr WordList kStructureEnds("EPROC", "RESET", "FI", "REPEAT");
inline constexpr WordList kOnPhraseVerbs("ADD", "CALL", "COMPUTE", "DIVIDE",
                                         "MULTIPLY", "RETURN", "STRING",
                                         "SUBTRACT", "UNSTRING");
inline constexpr WordList kKeyedVerbs("WRITE", "REWRITE", "START");

/// One of the 23 END- words that end a COBOL statement.
inline bool IsEndWord(const Item& item) { return item.IsOneOf(kEndWords); }
/// A full stop: the item whose text is ".".
inline bool IsFullStop(const Item& item) { return item.Is("."); }
/// A full stop or one of the END- words.
inline bool IsScopeEnd(const Item& item) {
  return IsFullStop(item) || IsEndWord(item);
}
/// EPROC, RESET, FI or REPEAT: words that end the enclosing procedure or
/// structure command, and so the phrase statements met before them.
inline bool IsStructureEnd(const Item& item) {
  return item.IsOneOf(kStructureEnds);
}
/// ADD, CALL, COMPUTE, DIVIDE, MULTIPLY, RETURN, STRING, SUBTRACT, UNSTRING.
inline bool IsOnPhraseVerb(const Item& item) {
  return item.IsOneOf(kOnPhraseVerbs);
}
/// WRITE, REWRITE, START.
inline bool IsKeyedVerb(const Item& item) { return item.IsOneOf(kKeyedVerbs); }

}  // namespace kelpran

#endif  // KELPRAN_TRANSLATOR_SCOPE_WORDS_H_
