#include "translator/cobol_statement_scopes.h"

#include <cstdlib>

#include "base/digits.h"
#include "translator/scope_words.h"

namespace kelpran {

namespace {

/// Builds a comment line's text piece by piece, without allocating.
class LineText {
 public:
  LineText& Append(std::string_view text) {
    text_.Put(length_, text);
    length_ += text.size();
    return *this;
  }
  /// `n` right-aligned in `width` characters, led by spaces.
  LineText& AppendRightAligned(int n, std::size_t width) {
    for (std::size_t i = width; i > 0; --i) {
      text_[length_ + i - 1] =
          n > 0 || i == width ? static_cast<char>('0' + n % 10) : ' ';
      n /= 10;
    }
    length_ += width;
    return *this;
  }
  std::string_view View() const { return text_.View(); }

 private:
  FixedText<kItemTextWidth> text_;
  std::size_t length_ = 0;
};

constexpr std::size_t kLevelWidth = 11;

}  // namespace

CobolStatementScopes::CobolStatementScopes(
    ItemReader& reader, TranslatorDiagnostics& diagnostics, OutputStage& output,
    const Settings& settings, RunState& state, PathTrace& trace,
    const TranslationPlace& place, ItemSink& after_divisions,
    QuitTranslator& quit)
    : reader_(reader),
      diagnostics_(diagnostics),
      output_(output),
      settings_(settings),
      state_(state),
      trace_(trace),
      place_(place),
      item_(reader.item()),
      after_divisions_(after_divisions),
      quit_(quit) {}

void CobolStatementScopes::ProcessCobolStructure() {
  unwinding_ = false;
  Statement();
  unwinding_ = false;
}

// statement: open level, handler, close or abandon
void CobolStatementScopes::Statement() {
  if (level() >= kCobolStackLimit) {
    RefuseLevel();
    return;
  }
  OpenLevel();
  switch (RunHandler()) {
    case Ending::kClose:
      CloseLevel();
      break;
    case Ending::kAbandon:
      AbandonLevel();
      break;
    case Ending::kUnwound:
      break;
  }
}

// A statement that would open a 37th level gets no level of its own: after
// 0121E its verb passes as an ordinary item and the rest of it is read by the
// enclosing statement. So the stack never grows past its 36th record, and
// every item still passes in order; only the indentation and the phrase
// handling of that statement are lost.
void CobolStatementScopes::RefuseLevel() {
  diagnostics_.RaiseNaming(diagnostic::kNestingTooDeep);
  OutputRead();
}

void CobolStatementScopes::OpenLevel() {
  const int opened = level() + 1;
  state_.indentation.MoveTo(Steps(opened));
  const Item verb = item_;
  // The line break carries the new indentation but is traced at the level
  // below.
  SetIndent(Steps(opened));
  output_.EmitLineBreak();
  state_.cobol_level = opened;
  CobolLevel& record = Current();
  record.verb.Clear();
  record.branch_counter = 0;
  item_ = verb;
  record.verb.Assign(item_.text.First(kCobolVerbWidth));
  record.opened_line = item_.line;
  if (settings_.ShowsCommentLines()) {
    LineText line;
    line.Append("*****")
        .Append(UpToSpace(item_.text.First(kCurrentVerbWidth)))
        .Append(" LEVEL=")
        .AppendRightAligned(opened, kLevelWidth);
    output_.EmitCommentLine(line.View());
    item_ = verb;
  }
  record.phase = cobol_phase::kOpen;
}

CobolStatementScopes::Ending CobolStatementScopes::RunHandler() {
  if (item_.Is("IF")) return IfStatement();
  if (item_.Is("EVALUATE")) return EvaluateStatement();
  if (item_.Is("PERFORM")) return PerformStatement();
  if (item_.Is("SEARCH")) return SearchStatement();
  if (item_.Is("READ")) return ReadStatement();
  if (IsKeyedVerb(item_)) return KeyedStatement();
  if (IsOnPhraseVerb(item_)) return OnPhraseStatement();
  // DELETE, DISABLE, ENABLE, SEND, RECEIVE and TRANSCEIVE.
  return VerbOnlyStatement();
}

void CobolStatementScopes::CloseLevel() {
  CobolLevel& record = Current();
  if (settings_.ShowsCommentLines()) {
    // The closing comment line is made in the current item, which is then
    // put back as it was.
    const Item kept = item_;
    item_.text.Clear();
    item_.type = item_type::kLineBreak;
    after_divisions_.Receive(item_);
    LineText line;
    line.Append("*END OF ")
        .Append(record.verb.View())
        .Append("  ")
        .AppendRightAligned(level(), kLevelWidth);
    output_.EmitCommentLine(line.View());
    item_ = kept;
  }
  record.phase = cobol_phase::kClosed;
  state_.indentation.MoveTo(Steps(level() - 1));
  SetIndent(Steps(level() - 1));
  --state_.cobol_level;
}

// The item that made the statement fail stays current, so the levels below
// meet it in their turn.
void CobolStatementScopes::AbandonLevel() {
  diagnostics_.RaiseFollowing(diagnostic::kCobolStructureAbandoned);
  if (AtEnd()) diagnostics_.RaiseFollowing(diagnostic::kUnexpectedEndOfInput);
  if (item_.IsOneOf({"EPROC", "RESET"}))
    diagnostics_.RaiseFollowing(diagnostic::kUnexpectedEndOfProcedure);
  Current().phase = cobol_phase::kClosed;
  --state_.cobol_level;
}

bool CobolStatementScopes::Nested() {
  Statement();
  return !unwinding_;
}

CobolStatementScopes::Result CobolStatementScopes::BodyItem() {
  if (AtEnd()) return EndOfInput();
  if (IsStructureKeyword()) {
    if (RaiseKeywordInStatement())
      diagnostics_.RaiseFollowing(diagnostic::kStructureAbandoned);
    return Ending::kClose;
  }
  if (IsScopeVerb(item_)) {
    if (!Nested()) return Ending::kUnwound;
    return std::nullopt;
  }
  OutputRead();
  return std::nullopt;
}

CobolStatementScopes::Ending CobolStatementScopes::EndOfInput() {
  RaiseLeftOpen(diagnostic::kEndOfInputInCondition);
  return Ending::kAbandon;
}

// Phrase words start a line half a step left of the statements they hold.
void CobolStatementScopes::PhraseStart() {
  const int indentation = state_.indentation.current();
  SetIndent(std::abs(indentation - settings_.half_step));
  // The line break is the word's own item retyped; the word itself follows
  // with its own type.
  const char type = item_.type;
  output_.EmitLineBreak();
  item_.type = type;
  item_.new_position =
      static_cast<std::uint16_t>(settings_.output_layout.area_b_column());
  Output();
  SetIndent(indentation);
}

// THEN, ELSE and the END- words stand at the statement's own indentation.
void CobolStatementScopes::StepBack() {
  state_.indentation.MoveTo(Steps(level()));
  SetIndent(Steps(level()) - settings_.indent_step);
}

void CobolStatementScopes::SetTraceLabel(std::string_view label) {
  trace_label_.Assign(label);
}

void CobolStatementScopes::SetVerbTraceLabel(std::string_view suffix) {
  const std::string_view verb = Current().verb.UpToSpace();
  trace_label_.Assign(verb);
  trace_label_.Put(verb.size(), suffix);
}

void CobolStatementScopes::SetBranchTraceLabel(std::string_view prefix) {
  trace_label_.Assign(prefix);
  trace_label_.Put(
      prefix.size(),
      Digits(static_cast<std::uint64_t>(Current().branch_counter), 4));
}

void CobolStatementScopes::InsertTracePoint() {
  if (settings_.path_trace()) trace_.TracePoint(trace_label_.Trimmed());
}

// A QUIT delivered as a verb belongs to plain source, where nothing is
// translated; only the structure keyword leaves the IF.
bool CobolStatementScopes::IsQuit() const {
  return item_.Is("QUIT") && !IsVerb();
}

// IF condition [THEN] statements [ELSE statements] [END-IF]
CobolStatementScopes::Ending CobolStatementScopes::IfStatement() {
  OutputRead();
  SetIndent(state_.indentation.current());
  for (;;) {
    if (item_.IsOneOf({"THEN", "ELSE", "END-IF"}) || IsFullStop(item_) ||
        IsVerb())
      break;
    if (AtEnd()) return EndOfInput();
    if (IsQuit()) return Quit();
    if (IsStructureKeyword()) {
      RaiseKeywordInStatement();
      return Ending::kClose;
    }
    OutputRead();
  }
  if (item_.Is("THEN") || IsVerb()) {
    if (item_.Is("THEN")) {
      StepBack();
      OutputRead();
    }
    SetTraceLabel("IF-THEN");
    InsertTracePoint();
  }
  // The first item of the THEN part is taken whatever it is: an IF whose
  // condition ended at ELSE, END-IF or a full stop passes that item and goes
  // on into what follows.
  if (IsScopeVerb(item_)) {
    if (!Nested()) return Ending::kUnwound;
  } else {
    OutputRead();
  }
  if (Result ending = IfBranch()) return *ending;
  if (item_.Is("ELSE")) {
    Current().phase = cobol_phase::kSecondPart;
    StepBack();
    OutputRead();
    SetTraceLabel("IF-ELSE");
    InsertTracePoint();
    if (Result ending = IfBranch()) return *ending;
  }
  // A second ELSE belongs to an enclosing IF and is left to it.
  if (item_.Is("END-IF")) {
    StepBack();
    OutputRead();
  }
  return Ending::kClose;
}

CobolStatementScopes::Result CobolStatementScopes::IfBranch() {
  for (;;) {
    if (item_.IsOneOf({"ELSE", "END-IF"}) || IsFullStop(item_))
      return std::nullopt;
    if (AtEnd()) return EndOfInput();
    if (IsQuit()) return Quit();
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
}

// A QUIT leaves every open COBOL statement at once: the outermost level
// closes and the levels between are not resumed (a level opened later
// starts afresh).
CobolStatementScopes::Ending CobolStatementScopes::Quit() {
  quit_.TranslateQuitInStatement();
  state_.cobol_level = 1;
  CloseLevel();
  unwinding_ = true;
  return Ending::kUnwound;
}

// EVALUATE subject {WHEN condition... statements}... [END-EVALUATE]
CobolStatementScopes::Ending CobolStatementScopes::EvaluateStatement() {
  return BranchStatement({"END-EVALUATE", false, "EVAL-WHEN-"});
}

// PERFORM procedure-name ... (out of line: the rest is the caller's)
// PERFORM [UNTIL ... | WITH ...] statements END-PERFORM (in line)
CobolStatementScopes::Ending CobolStatementScopes::PerformStatement() {
  OutputRead();
  if (AtEnd()) return EndOfInput();
  while (!item_.IsType(item_type::kWord)) {
    OutputRead();
    if (AtEnd()) return EndOfInput();
  }
  // Any other first word names the procedure performed, VARYING and a
  // repetition count included unless the format table makes them verbs.
  if (item_.IsOneOf({"UNTIL", "WITH"}) || IsVerb()) {
    if (Result ending = InlinePerform()) return *ending;
  } else {
    OutputRead();
  }
  if (item_.Is("END-PERFORM")) {
    StepBack();
    OutputRead();
  }
  return Ending::kClose;
}

CobolStatementScopes::Result CobolStatementScopes::InlinePerform() {
  for (;;) {
    if (IsVerb()) break;
    if (AtEnd()) return EndOfInput();
    OutputRead();
    if (item_.Is("END-PERFORM") || IsFullStop(item_)) return std::nullopt;
  }
  SetTraceLabel("PERFORM");
  InsertTracePoint();
  while (!item_.Is("END-PERFORM") && !IsFullStop(item_)) {
    if (Result ending = BodyItem()) return ending;
  }
  return std::nullopt;
}

// SEARCH table {AT END statements | WHEN condition statements}...
// [END-SEARCH]
CobolStatementScopes::Ending CobolStatementScopes::SearchStatement() {
  return BranchStatement({"END-SEARCH", true, "SEARCH-"});
}

// The branches of an EVALUATE or a SEARCH. Each branch begins at a WHEN
// (in a SEARCH also at an AT); phrases that follow one another share one
// branch, whose statements begin at its first verb, where its trace point
// goes.
CobolStatementScopes::Ending CobolStatementScopes::BranchStatement(
    const Branches& form) {
  auto at_phrase = [&] { return form.at_phrases && item_.Is("AT"); };
  // AT may be left out of AT END; END alone then opens the phrase. That is
  // only before the first branch: after AT, END is the rest of the phrase.
  auto bare_end = [&] { return form.at_phrases && item_.Is("END"); };
  auto opens_branch = [&] { return item_.Is("WHEN") || at_phrase(); };
  auto ends = [&] { return item_.Is(form.end_word) || IsFullStop(item_); };
  CobolLevel& record = Current();
  record.branch_counter = 0;
  OutputRead();
  for (;;) {
    if (opens_branch() || bare_end() || ends()) break;
    if (AtEnd()) return EndOfInput();
    if (IsVerb()) diagnostics_.RaiseNaming(diagnostic::kMisplacedSubcommand);
    OutputRead();
  }
  while (!ends()) {
    record.branch_counter = (record.branch_counter + 1) % 10000;
    if (at_phrase() || bare_end()) CheckAtPhrase();
    PhraseStart();
    Read();
    bool has_body = false;
    for (;;) {
      if (ends()) break;
      if (item_.Is("WHEN")) {
        PhraseStart();
        Read();
        continue;
      }
      if (at_phrase()) {
        PhraseStart();
        CheckAtPhrase();
        Read();
        continue;
      }
      if (IsVerb()) {
        SetBranchTraceLabel(form.trace_prefix);
        InsertTracePoint();
        has_body = true;
        break;
      }
      if (AtEnd()) return EndOfInput();
      OutputRead();
    }
    if (!has_body) continue;
    while (!opens_branch() && !ends()) {
      if (Result ending = BodyItem()) return *ending;
    }
  }
  if (item_.Is(form.end_word)) {
    StepBack();
    OutputRead();
  }
  return Ending::kClose;
}

// A SEARCH has one AT END phrase; a second one is reported and processed
// like the first.
void CobolStatementScopes::CheckAtPhrase() {
  CobolLevel& record = Current();
  if (record.phase > cobol_phase::kOpen) {
    diagnostics_.RaiseNaming(diagnostic::kExtraAt);
  } else {
    record.phase = cobol_phase::kSecondPart;
  }
}

}  // namespace kelpran
