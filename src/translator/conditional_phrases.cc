// The statements with conditional phrases (READ; WRITE, REWRITE and START;
// the ON phrases of the arithmetic and string verbs and CALL) and the verbs
// that are only given a level.

#include <cstdlib>

#include "translator/cobol_statement_scopes.h"
#include "translator/scope_words.h"

namespace kelpran {

namespace {

bool IsReadPhraseWord(const Item& item) {
  return item.IsOneOf({"AT", "NOT", "INVALID"});
}

bool IsKeyedPhraseWord(const Item& item) {
  return item.IsOneOf({"NOT", "INVALID"});
}

}  // namespace

// READ file ... [AT END | INVALID KEY ...] [NOT ...] [END-READ]
CobolStatementScopes::Ending CobolStatementScopes::ReadStatement() {
  OutputRead();
  for (;;) {
    if (AtEnd()) return EndOfInput();
    if (IsReadPhraseWord(item_)) break;
    if (item_.Is("END-READ") || IsVerb() || IsFullStop(item_) ||
        IsStructureEnd(item_))
      return EndRead();
    if (IsStructureKeyword()) {
      RaiseKeywordInStatement();
      return EndRead();
    }
    OutputRead();
  }
  StartReadPhrase();
  if (Result ending = PhraseWords(true)) return *ending;
  if (Result ending = ReadPhraseBody(false)) return *ending;
  // A second phrase must be a NOT phrase after an AT or INVALID one; anything
  // else ends the READ and is left to the caller.
  const char phase = Current().phase;
  if ((item_.IsOneOf({"AT", "INVALID"}) && phase > cobol_phase::kOpen) ||
      (item_.Is("NOT") && phase > cobol_phase::kSecondPart)) {
    diagnostics_.RaiseNaming(diagnostic::kExtraAt);
    return EndRead();
  }
  StartReadPhrase();
  if (Result ending = PhraseWords(true)) return *ending;
  if (Result ending = ReadPhraseBody(true)) return *ending;
  return EndRead();
}

// The phrase word starts its line; only the first phrase sets the phase.
void CobolStatementScopes::StartReadPhrase() {
  CobolLevel& record = Current();
  const bool first = record.phase == cobol_phase::kOpen;
  if (item_.Is("AT")) {
    SetTraceLabel("READ-AT-END");
    PhraseStart();
    if (first) record.phase = cobol_phase::kSecondPart;
  } else if (item_.Is("INVALID")) {
    SetTraceLabel("READ-INVALID-KEY");
    PhraseStart();
    if (first) record.phase = cobol_phase::kSecondPart;
  } else {
    SetTraceLabel("READ-NOT");
    PhraseStart();
    if (first) record.phase = cobol_phase::kNotPhrase;
  }
  Read();
}

// The statements of a READ phrase. The first ends at the next phrase word;
// in the second a third phrase is read as ordinary words. Returns nothing
// when the body ends at a phrase word (first body only).
CobolStatementScopes::Result CobolStatementScopes::ReadPhraseBody(bool second) {
  for (;;) {
    if (AtEnd()) return EndOfInput();
    if (!second && IsReadPhraseWord(item_)) return std::nullopt;
    if (item_.Is("END-READ") || IsFullStop(item_) || IsStructureEnd(item_))
      return EndRead();
    if (IsStructureKeyword()) {
      RaiseKeywordInStatement();
      return EndRead();
    }
    if (IsScopeVerb(item_)) {
      if (!Nested()) return Ending::kUnwound;
      continue;
    }
    OutputRead();
  }
}

CobolStatementScopes::Ending CobolStatementScopes::EndRead() {
  if (item_.Is("END-READ")) {
    StepBack();
    OutputRead();
  }
  return Ending::kClose;
}

// WRITE | REWRITE | START ... [INVALID KEY ...] [NOT INVALID KEY ...]
// [END- word]
CobolStatementScopes::Ending CobolStatementScopes::KeyedStatement() {
  OutputRead();
  for (;;) {
    if (AtEnd()) return EndOfInput();
    if (IsKeyedPhraseWord(item_)) break;
    if (IsScopeEnd(item_) || IsVerb() || IsStructureEnd(item_))
      return EndKeyed();
    if (IsStructureKeyword()) {
      RaiseKeywordInStatement();
      return EndKeyed();
    }
    OutputRead();
  }
  StartKeyedPhrase();
  if (Result ending = PhraseWords(false)) return *ending;
  if (Result ending = KeyedPhraseBody(false)) return *ending;
  const char phase = Current().phase;
  if ((item_.Is("INVALID") && phase > cobol_phase::kOpen) ||
      (item_.Is("NOT") && phase > cobol_phase::kSecondPart)) {
    diagnostics_.RaiseNaming(diagnostic::kExtraAt);
    return EndKeyed();
  }
  StartKeyedPhrase();
  if (Result ending = PhraseWords(false)) return *ending;
  if (Result ending = KeyedPhraseBody(true)) return *ending;
  return EndKeyed();
}

void CobolStatementScopes::StartKeyedPhrase() {
  CobolLevel& record = Current();
  const bool first = record.phase == cobol_phase::kOpen;
  if (item_.Is("INVALID")) {
    SetVerbTraceLabel("-INVALID-KEY");
    PhraseStart();
    if (first) record.phase = cobol_phase::kSecondPart;
  } else {
    SetVerbTraceLabel("-NOT");
    PhraseStart();
    if (first) record.phase = cobol_phase::kNotPhrase;
  }
  Read();
}

// The statements of a WRITE, REWRITE or START phrase. Only the first body
// ends at a phrase word or at the words that end the enclosing procedure or
// structure command; the second runs to a full stop or an END- word.
CobolStatementScopes::Result CobolStatementScopes::KeyedPhraseBody(
    bool second) {
  for (;;) {
    if (AtEnd()) return EndOfInput();
    if (!second && IsKeyedPhraseWord(item_)) return std::nullopt;
    if (IsScopeEnd(item_) || (!second && IsStructureEnd(item_)))
      return EndKeyed();
    if (IsStructureKeyword()) {
      RaiseKeywordInStatement();
      return EndKeyed();
    }
    if (IsScopeVerb(item_)) {
      if (!Nested()) return Ending::kUnwound;
      continue;
    }
    OutputRead();
  }
}

// Any END- word ends the statement, whichever verb it names.
CobolStatementScopes::Ending CobolStatementScopes::EndKeyed() {
  if (IsEndWord(item_)) {
    StepBack();
    OutputRead();
  }
  return Ending::kClose;
}

CobolStatementScopes::Result CobolStatementScopes::PhraseWords(
    bool full_stop_ends) {
  for (;;) {
    if (AtEnd()) return EndOfInput();
    if (IsVerb() || (full_stop_ends && IsFullStop(item_))) break;
    OutputRead();
  }
  InsertTracePoint();
  return std::nullopt;
}

// verb operands [ON SIZE ERROR | ON OVERFLOW | ON EXCEPTION statements]
// [END- word]
CobolStatementScopes::Ending CobolStatementScopes::OnPhraseStatement() {
  OutputRead();
  // The item after the verb, whatever it is, stands two columns back.
  SetIndent(std::abs(item_.indent - 2));
  OutputRead();
  for (;;) {
    if (AtEnd()) return EndOfInput();
    if (item_.Is("ON")) break;
    // Without an ON phrase the statement ends here; an END- word is left to
    // the caller, at the statement's own indentation.
    if (IsScopeEnd(item_) || IsVerb() || IsStructureKeyword())
      return Ending::kClose;
    OutputRead();
  }
  PhraseStart();
  Read();
  SetVerbTraceLabel("-OVERFLOW");
  if (Result ending = PhraseWords(false)) return *ending;
  // A NOT ON phrase is read as ordinary words of the body.
  for (;;) {
    if (AtEnd()) return EndOfInput();
    if (IsScopeEnd(item_)) break;
    if (IsStructureEnd(item_)) return Ending::kClose;
    if (IsStructureKeyword()) {
      RaiseKeywordInStatement();
      return Ending::kClose;
    }
    if (IsScopeVerb(item_)) {
      if (!Nested()) return Ending::kUnwound;
      continue;
    }
    OutputRead();
  }
  if (IsEndWord(item_)) {
    StepBack();
    OutputRead();
  }
  return Ending::kClose;
}

// The rest of the statement, an INVALID KEY phrase of DELETE included, is
// left to the caller.
CobolStatementScopes::Ending CobolStatementScopes::VerbOnlyStatement() {
  OutputRead();
  return Ending::kClose;
}

}  // namespace kelpran
