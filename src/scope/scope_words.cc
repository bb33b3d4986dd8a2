#include "scope/scope_words.h"

namespace kelpran {

bool IsEndWord(const Item& item) {
  return item.IsOneOf(
      {"END-ADD",        "END-CALL",     "END-COMPUTE", "END-DELETE",
       "END-DISABLE",    "END-DIVIDE",   "END-ENABLE",  "END-EVALUATE",
       "END-IF",         "END-MULTIPLY", "END-PERFORM", "END-READ",
       "END-RECEIVE",    "END-RETURN",   "END-REWRITE", "END-SEARCH",
       "END-SEND",       "END-START",    "END-STRING",  "END-SUBTRACT",
       "END-TRANSCEIVE", "END-UNSTRING", "END-WRITE"});
}

bool IsFullStop(const Item& item) { return item.Is("."); }

bool IsScopeEnd(const Item& item) {
  return IsFullStop(item) || IsEndWord(item);
}

bool IsStructureEnd(const Item& item) {
  return item.IsOneOf({"EPROC", "RESET", "FI", "REPEAT"});
}

bool IsOnPhraseVerb(const Item& item) {
  return item.IsOneOf({"ADD", "CALL", "COMPUTE", "DIVIDE", "MULTIPLY", "RETURN",
                       "STRING", "SUBTRACT", "UNSTRING"});
}

bool IsKeyedVerb(const Item& item) {
  return item.IsOneOf({"WRITE", "REWRITE", "START"});
}

}  // namespace kelpran
