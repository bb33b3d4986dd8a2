/*
 * Classifies an item by its text alone, against fixed word lists or a single full stop, and keeps
 * no state between calls. The scope-end test joins two of the others, while the structure-end test
 * stands apart: END-IF passes the first and fails the second, and FI does the reverse.
 */
#include "scope/scope_words.h"

namespace kelpran {

namespace {

constexpr WordList kEndWords(
    "END-ADD", "END-CALL", "END-COMPUTE", "END-DELETE",
    "END-DISABLE", "END-DIVIDE", "END-ENABLE", "END-EVALUATE",
    "END-IF", "END-MULTIPLY", "END-PERFORM", "END-READ",
    "END-RECEIVE", "END-RETURN", "END-REWRITE", "END-SEARCH",
    "END-SEND", "END-START", "END-STRING", "END-SUBTRACT",
    "END-TRANSCEIVE", "END-UNSTRING", "END-WRITE");
constexpr WordList kStructureEnds("EPROC", "RESET", "FI", "REPEAT");
constexpr WordList kOnPhraseVerbs("ADD", "CALL", "COMPUTE", "DIVIDE",
                                  "MULTIPLY", "RETURN", "STRING",
                                  "SUBTRACT", "UNSTRING");
constexpr WordList kKeyedVerbs("WRITE", "REWRITE", "START");

}  // namespace

bool IsEndWord(const Item& item) { return item.IsOneOf(kEndWords); }

bool IsFullStop(const Item& item) { return item.Is("."); }

bool IsScopeEnd(const Item& item) {
  // The full stop is one comparison, so an item that is one never reaches the search of the END-
  // words.
  return IsFullStop(item) || IsEndWord(item);
}

bool IsStructureEnd(const Item& item) { return item.IsOneOf(kStructureEnds); }

bool IsOnPhraseVerb(const Item& item) { return item.IsOneOf(kOnPhraseVerbs); }

bool IsKeyedVerb(const Item& item) { return item.IsOneOf(kKeyedVerbs); }

}  // namespace kelpran
