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
