#ifndef KELPRAN_SCOPE_SCOPE_WORDS_H_
#define KELPRAN_SCOPE_SCOPE_WORDS_H_

#include "source/item.h"

namespace kelpran {

// The word tests of the COBOL statement scopes. Each word matches only an
// item whose whole text is that word.

/// One of the 23 END- words that end a COBOL statement.
bool IsEndWord(const Item& item);
/// A full stop: the item whose text is ".".
bool IsFullStop(const Item& item);
/// A full stop or one of the END- words.
bool IsScopeEnd(const Item& item);
/// EPROC, RESET, FI or REPEAT: words that end the enclosing procedure or
/// structure command, and so the phrase statements met before them.
bool IsStructureEnd(const Item& item);
/// ADD, CALL, COMPUTE, DIVIDE, MULTIPLY, RETURN, STRING, SUBTRACT, UNSTRING.
bool IsOnPhraseVerb(const Item& item);
/// WRITE, REWRITE, START.
bool IsKeyedVerb(const Item& item);

}  // namespace kelpran

#endif  // KELPRAN_SCOPE_SCOPE_WORDS_H_
