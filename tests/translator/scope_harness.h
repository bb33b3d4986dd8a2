#ifndef KELPRAN_TESTS_TRANSLATOR_SCOPE_HARNESS_H_
#define KELPRAN_TESTS_TRANSLATOR_SCOPE_HARNESS_H_

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/diagnostics.h"
#include "base/run_state.h"
#include "base/settings.h"
#include "output/output_stage.h"
#include "platform/console.h"
#include "source/item.h"
#include "source/item_stream.h"
#include "support/recording_sinks.h"
#include "support/source_text.h"
#include "support/test_pipeline.h"
#include "translator/cobol_statement_scopes.h"
#include "translator/item_reader.h"

namespace kelpran {
namespace scope_testing {

using testing_support::kNumberedFromIndicator;

/// One item as a short text: a word, literal or punctuation item by its text
/// and indent ("MOVE 4"), with " @n" for a new position n; a line break as
/// "X", its text and its indent; a comment line as "* " and its text; a space
/// as "_" and its indent; a line end as "Z"; the end of input as "$".
inline std::string Describe(const Item& item) {
  std::string text;
  switch (item.type) {
    case item_type::kWholeLine:
      return std::string("* ").append(item.text.Trimmed());
    case item_type::kEndOfInput:
      return "$";
    case item_type::kEndOfLine:
      return "Z";
    case item_type::kSpace:
      text = "_";
      break;
    case item_type::kLineBreak:
      text = "X";
      if (!item.text.IsBlank()) text.append(" ").append(item.text.Trimmed());
      break;
    default:
      text = std::string(item.text.Trimmed());
      break;
  }
  text.append(" ").append(std::to_string(item.indent));
  if (item.new_position != 0)
    text.append(" @").append(std::to_string(item.new_position));
  return text;
}

/// Everything the scopes make happen, in order: output items, items handed
/// to the cross-reference hook ("hook ..."), trace points ("trace LABEL"),
/// diagnostics ("!0313") and QUIT translations ("quit L=n").
using EventLog = std::vector<std::string>;

/// The end of the output stream, or the cross-reference hook, writing
/// what it receives into the log under `prefix`.
class LoggingSink : public testing_support::RecordingSink {
 public:
  LoggingSink(EventLog& log, std::string prefix) {
    on_receive = [this, &log, prefix](const Item& item) {
      if (probe) probe(item);
      if (!keep_blanks && (item.IsType(item_type::kSpace) ||
                           item.IsType(item_type::kEndOfLine)))
        return;
      log.push_back(prefix + Describe(item));
    };
  }
  /// Spaces and line ends are left out of the log unless this is set.
  bool keep_blanks = false;
  /// Called for every item before it is logged.
  std::function<void(const Item&)> probe;
};

/// Stands in for the structure engine: notes the level at which the QUIT
/// arrived and moves past it.
class FakeQuit : public QuitTranslator {
 public:
  FakeQuit(EventLog& log, ItemReader& reader, const RunState& state)
      : log_(log), reader_(reader), state_(state) {}
  void TranslateQuitInStatement() override {
    log_.push_back("quit L=" + std::to_string(state_.cobol_level));
    reader_.NextItem();
  }

 private:
  EventLog& log_;
  ItemReader& reader_;
  const RunState& state_;
};

/// The real reader, item stream and output stage over a memory file, a small
/// format table, and recorders for everything the scopes hand out.
class ScopeHarness {
 public:
  ScopeHarness() {
    settings.SetPathTrace(true);
    state.division.Enter('P');
    diagnostic_log_.on_raised = [this](std::string_view code) {
      log.push_back("!" + std::string(code));
    };
    trace.on_request = [this](const std::string& request) {
      log.push_back(request);
    };
    pipeline_.AddWords({"MOVE", "ADD", "IF", "PERFORM", "READ", "DISPLAY",
                        "EVALUATE", "SEARCH", "WRITE", "REWRITE", "START",
                        "CALL", "COMPUTE", "DELETE", "GO"},
                       'V');
    pipeline_.AddWords({"QUIT", "EPROC", "RESET", "FI"}, 'J');
    // As in the default table: UNTIL is a structure keyword in the
    // PROCEDURE DIVISION.
    pipeline_.AddWords({"UNTIL"}, 'J', 'P');
  }

  /// Builds the stages over `lines`, reads up to the first scope verb and
  /// processes that statement.
  void Run(const std::vector<std::string>& lines) {
    Build(lines);
    while (!stream->end_of_items() && !CobolScopes::IsScopeVerb(current()))
      stream->NextItem();
    scopes->ProcessCobolStructure();
  }

  void Build(const std::vector<std::string>& lines) {
    stream = &pipeline_.Start(kNumberedFromIndicator.Text(lines));
    translator = &pipeline_.Translate(output_sink, trace);
    output = &pipeline_.output();
    quit = std::make_unique<FakeQuit>(log, translator->reader, state);
    scopes = std::make_unique<CobolStatementScopes>(
        translator->reader, translator->diagnostics, *output, settings, state,
        translator->trace, translator->place, hook_sink, *quit);
  }

  Item& current() { return stream->current(); }
  /// The current item, described.
  std::string Current() { return Describe(stream->current()); }
  /// The next item of the stream, described.
  std::string Next() {
    stream->NextItem();
    return Describe(stream->current());
  }

 private:
  testing_support::TestPipeline pipeline_;
  testing_support::RecordingDiagnostics& diagnostic_log_ = pipeline_.recorded;

 public:
  EventLog log;
  Settings& settings = pipeline_.settings;
  Diagnostics& diagnostics = pipeline_.diagnostics;
  MemoryConsole& console = pipeline_.console;
  RunState& state = pipeline_.state;
  LoggingSink output_sink{log, ""};
  LoggingSink hook_sink{log, "hook "};
  testing_support::RecordingTrace trace;
  ItemStream* stream = nullptr;
  OutputStage* output = nullptr;
  testing_support::TranslatorSide* translator = nullptr;
  std::unique_ptr<FakeQuit> quit;
  std::unique_ptr<CobolStatementScopes> scopes;
};

}  // namespace scope_testing
}  // namespace kelpran

#endif  // KELPRAN_TESTS_TRANSLATOR_SCOPE_HARNESS_H_
