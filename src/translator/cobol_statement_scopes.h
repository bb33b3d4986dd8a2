#ifndef KELPRAN_TRANSLATOR_COBOL_STATEMENT_SCOPES_H_
#define KELPRAN_TRANSLATOR_COBOL_STATEMENT_SCOPES_H_

#include <optional>
#include <string_view>

#include "base/fixed_text.h"
#include "base/run_state.h"
#include "base/settings.h"
#include "output/item_sink.h"
#include "output/output_stage.h"
#include "output/path_trace.h"
#include "source/item.h"
#include "translator/cobol_scopes.h"
#include "translator/cobol_structure_stack.h"
#include "translator/item_reader.h"
#include "translator/translation_place.h"
#include "translator/translator_diagnostics.h"

namespace kelpran {

/// Width of the label a trace point is given.

/// Follows the COBOL statements that hold other statements through their
/// nesting. Every item passes on unchanged and in order; what is added is
/// the indentation of the items, the line breaks in front of statements and
/// phrases, the comment lines of diagnostic level 2, the trace points of the
/// branches and the diagnostics. A nested statement is a nested call: the
/// loop that met it goes on when the call returns.
class CobolStatementScopes : public CobolScopes {
 public:
  /// `after_divisions` is the stream's entrance after the division stage,
  /// where the line break in front of a closing comment line joins it;
  /// `quit` translates a QUIT met inside an IF.
  CobolStatementScopes(ItemReader& reader, TranslatorDiagnostics& diagnostics,
                       OutputStage& output, const Settings& settings,
                       RunState& state, PathTrace& trace,
                       const TranslationPlace& place, ItemSink& after_divisions,
                       QuitTranslator& quit);

  void ProcessCobolStructure() override;

 private:
  /// How a handler ends its statement.
  enum class Ending {
    kClose,    // the statement ended normally
    kAbandon,  // the statement cannot be completed
    kUnwound,  // a QUIT has already closed every level
  };
  using Result = std::optional<Ending>;

  // The common mechanism.
  void Statement();
  void RefuseLevel();
  void OpenLevel();
  Ending RunHandler();
  void CloseLevel();
  void AbandonLevel();
  /// A statement nested in the current level's body; false when a
  /// QUIT inside it has closed every level.
  bool Nested();
  /// The common rules for one item of a body: end of input abandons, a
  /// structure keyword closes (after 0311E and 0399E), a scope verb is a
  /// nested statement, anything else passes.
  Result BodyItem();
  Ending EndOfInput();
  void PhraseStart();
  void StepBack();
  /// Sets the trace label to `label`, cut at 30 characters.
  void SetTraceLabel(std::string_view label);
  /// The current level's verb up to its first space, then `suffix`.
  void SetVerbTraceLabel(std::string_view suffix);
  /// `prefix` followed by the current level's branch counter.
  void SetBranchTraceLabel(std::string_view prefix);
  /// A trace point with the trace label, while the path/trace switch is on.
  void InsertTracePoint();

  // The statements that hold statements.
  Ending IfStatement();
  Result IfBranch();
  Ending Quit();
  Ending EvaluateStatement();
  Ending PerformStatement();
  Result InlinePerform();
  Ending SearchStatement();
  /// What tells an EVALUATE from a SEARCH.
  struct Branches {
    std::string_view end_word;
    /// AT opens a branch too.
    bool at_phrases;
    std::string_view trace_prefix;
  };
  Ending BranchStatement(const Branches& form);
  void CheckAtPhrase();

  // The statements with conditional phrases.
  Ending ReadStatement();
  void StartReadPhrase();
  Result ReadPhraseBody(bool second);
  Ending EndRead();
  Ending KeyedStatement();
  void StartKeyedPhrase();
  Result KeyedPhraseBody(bool second);
  Ending EndKeyed();
  /// The words of a phrase up to its first verb (or full stop, with
  /// `full_stop_ends`), then its trace point.
  Result PhraseWords(bool full_stop_ends);
  Ending OnPhraseStatement();
  Ending VerbOnlyStatement();

  CobolLevel& Current() { return stack_.Level(level()); }
  int level() const { return state_.cobol_level; }
  int Steps(int levels) const { return levels * settings_.indent_step; }
  void SetIndent(int indent) {
    item_.indent = static_cast<std::uint16_t>(indent);
  }
  void Read() { reader_.NextItem(); }
  void Output() { output_.OutputItem(); }
  void OutputRead() {
    Output();
    Read();
  }
  bool AtEnd() const { return reader_.end_of_items(); }
  /// Raises `code` for the current statement, which the current item ends
  /// while it is open.
  void RaiseLeftOpen(DiagnosticCode code) {
    diagnostics_.RaiseLeftOpen(code, Current().verb.UpToSpace(),
                               Current().opened_line);
  }
  /// A structure keyword ends the statement it stands in. In a procedure
  /// that leaves the statement unfinished: 0311E, and true. Outside
  /// procedures the keyword is misplaced in itself; the main pass reports
  /// it, and nothing is raised here.
  bool RaiseKeywordInStatement() {
    if (place_.outside_procedures()) return false;
    RaiseLeftOpen(diagnostic::kEndOfProcedureInStructure);
    return true;
  }
  bool IsVerb() const { return item_.IsSubtype(item_subtype::kVerb); }
  bool IsStructureKeyword() const {
    return item_.IsSubtype(item_subtype::kStructureKeyword);
  }
  bool IsQuit() const;

  ItemReader& reader_;
  TranslatorDiagnostics& diagnostics_;
  OutputStage& output_;
  const Settings& settings_;
  RunState& state_;
  PathTrace& trace_;
  const TranslationPlace& place_;
  Item& item_;
  ItemSink& after_divisions_;
  QuitTranslator& quit_;
  CobolStructureStack stack_;
  FixedText<kTraceLabelWidth> trace_label_;
  bool unwinding_ = false;
};

}  // namespace kelpran

#endif  // KELPRAN_TRANSLATOR_COBOL_STATEMENT_SCOPES_H_
