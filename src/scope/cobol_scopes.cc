/*
 * Tests an item against a fixed list of COBOL verbs, those whose statements can hold others or end
 * with an END- word.
 */
#include "scope/cobol_scopes.h"

namespace kelpran {

namespace {

constexpr WordList kScopeVerbs(
    "PERFORM", "SEARCH", "READ", "EVALUATE", "IF", "ADD", "CALL", "COMPUTE",
    "DELETE", "DISABLE", "DIVIDE", "ENABLE", "MULTIPLY", "RETURN", "REWRITE",
    "START", "STRING", "SUBTRACT", "UNSTRING", "WRITE", "TRANSCEIVE", "SEND",
    "RECEIVE");

}  // namespace

bool CobolScopes::IsScopeVerb(const Item& item) {
  return item.IsOneOf(kScopeVerbs);
}

}  // namespace kelpran
