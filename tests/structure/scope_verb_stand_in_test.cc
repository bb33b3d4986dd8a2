// A stand-in for the scope-verb test of the COBOL statement scopes, for the
// structure tests to link against while the scopes are not on this branch.
// Remove this file when src/scope/ defines CobolScopes::IsScopeVerb.

#include <string_view>

#include "scope/cobol_scopes.h"

namespace kelpran {

bool CobolScopes::IsScopeVerb(const Item& item) {
  return item.IsOneOf(
      {"PERFORM",  "SEARCH",  "READ",       "EVALUATE", "IF",     "ADD",
       "CALL",     "COMPUTE", "DELETE",     "DISABLE",  "DIVIDE", "ENABLE",
       "MULTIPLY", "RETURN",  "REWRITE",    "START",    "STRING", "SUBTRACT",
       "UNSTRING", "WRITE",   "TRANSCEIVE", "SEND",     "RECEIVE"});
}

}  // namespace kelpran
