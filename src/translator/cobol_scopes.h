#ifndef KELPRAN_TRANSLATOR_COBOL_SCOPES_H_
#define KELPRAN_TRANSLATOR_COBOL_SCOPES_H_

#include "base/word_list.h"
#include "output/output_stage.h"
#include "source/item.h"
#include "translator/item_reader.h"

namespace kelpran {

/// Translates a QUIT met inside a COBOL statement (the structure engine).
class QuitTranslator {
 public:
  virtual ~QuitTranslator() = default;
  /// Called with QUIT as the current item; returns with the item after the
  /// QUIT (and its structure name) current. What it emits ends with a full
  /// stop, which ends the statements the QUIT leaves in the COBOL text too.
  virtual void TranslateQuitInStatement() = 0;
};

inline constexpr WordList kScopeVerbs("PERFORM", "SEARCH", "READ", "EVALUATE",
                                      "IF", "ADD", "CALL", "COMPUTE", "DELETE",
                                      "DISABLE", "DIVIDE", "ENABLE", "MULTIPLY",
                                      "RETURN", "REWRITE", "START", "STRING",
                                      "SUBTRACT", "UNSTRING", "WRITE",
                                      "TRANSCEIVE", "SEND", "RECEIVE");

/// The COBOL statements that hold other statements or end with END- words,
/// followed through their nesting for indentation, phrase line breaks, trace
/// points and diagnostics; their items pass on unchanged.
class CobolScopes {
 public:
  virtual ~CobolScopes() = default;
  /// True when `item` is one of the scope verbs that begin such a statement.
  /// Asked of nearly every item, so it is made in place.
  static bool IsScopeVerb(const Item& item) {
    return item.IsOneOf(kScopeVerbs);
  }
  /// Called with a scope verb as the current item; returns when that
  /// statement and every statement nested in it has been processed, with
  /// the first item after it current and not yet output.
  virtual void ProcessCobolStructure() = 0;
};

/// A scope verb opens its COBOL statement, which `scopes` processes whole;
/// any other item passes on and the next one is read.
inline void PassOrProcessStatement(ItemReader& reader, OutputStage& output,
                                   CobolScopes& scopes) {
  if (CobolScopes::IsScopeVerb(reader.item())) {
    scopes.ProcessCobolStructure();
  } else {
    output.OutputItem();
    reader.NextItem();
  }
}

}  // namespace kelpran

#endif  // KELPRAN_TRANSLATOR_COBOL_SCOPES_H_
