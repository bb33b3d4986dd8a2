#ifndef KELPRAN_TESTS_SCOPE_SCOPE_HARNESS_H_
#define KELPRAN_TESTS_SCOPE_SCOPE_HARNESS_H_

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "../source/memory_source.h"
#include "base/diagnostics.h"
#include "base/fixed_text.h"
#include "base/run_state.h"
#include "base/settings.h"
#include "macro/macro_processor.h"
#include "macro/text_directives.h"
#include "output/item_sink.h"
#include "output/output_stage.h"
#include "output/path_trace.h"
#include "platform/cfread.h"
#include "platform/console.h"
#include "platform/text_file.h"
#include "scope/cobol_statement_scopes.h"
#include "scope/translator_context.h"
#include "source/format_table.h"
#include "source/item.h"
#include "source/item_stream.h"
#include "source/literal_store.h"
#include "source/source_reader.h"

namespace kelpran {
namespace scope_testing {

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

class RecordingSink : public ItemSink {
 public:
  RecordingSink(EventLog& log, std::string prefix)
      : log_(log), prefix_(std::move(prefix)) {}
  void Receive(Item& item) override {
    if (probe) probe(item);
    if (!keep_blanks &&
        (item.IsType(item_type::kSpace) || item.IsType(item_type::kEndOfLine)))
      return;
    log_.push_back(prefix_ + Describe(item));
  }
  /// Spaces and line ends are left out of the log unless this is set.
  bool keep_blanks = false;
  /// Called for every item before it is logged.
  std::function<void(const Item&)> probe;

 private:
  EventLog& log_;
  std::string prefix_;
};

class RecordingTrace : public PathTrace {
 public:
  explicit RecordingTrace(EventLog& log) : log_(log) {}
  void TracePoint(std::string_view label) override {
    log_.push_back("trace " + std::string(label));
  }
  void TraceExitProgram() override { log_.push_back("trace exit program"); }
  void TraceStopRun() override { log_.push_back("trace stop run"); }

 private:
  EventLog& log_;
};

class RecordingDiagnostics : public DiagnosticSink {
 public:
  explicit RecordingDiagnostics(EventLog& log) : log_(log) {}
  void Raised(std::string_view code, const DiagnosticDetail&) override {
    log_.push_back("!" + std::string(code));
  }

 private:
  EventLog& log_;
};

/// Stands in for the structure engine: notes the level at which the QUIT
/// arrived and moves past it.
class FakeQuit : public QuitTranslator {
 public:
  FakeQuit(EventLog& log, TranslatorContext& context)
      : log_(log), context_(context) {}
  void TranslateQuitInStatement() override {
    log_.push_back("quit L=" + std::to_string(context_.state.cobol_level));
    context_.NextItem();
  }

 private:
  EventLog& log_;
  TranslatorContext& context_;
};

/// A source file whose records hold `lines` from column 7 (the indicator)
/// on; statements start in area B with five leading spaces.
inline std::string SourceText(const std::vector<std::string>& lines) {
  std::string content;
  for (const std::string& line : lines)
    content.append("000100").append(line).append("\n");
  return content;
}

/// The real reader, item stream and output stage over a memory file, a small
/// format table, and recorders for everything the scopes hand out.
class ScopeHarness {
 public:
  ScopeHarness() {
    settings.SetPathTrace(true);
    state.division.Enter('P');
    diagnostics.SetSink(&diagnostic_log_);
    for (std::string_view verb :
         {"MOVE", "ADD", "IF", "PERFORM", "READ", "DISPLAY", "EVALUATE",
          "SEARCH", "WRITE", "REWRITE", "START", "CALL", "COMPUTE", "DELETE",
          "GO"})
      table.AddRecord(Record(' ', verb, 'V'));
    for (std::string_view keyword : {"QUIT", "EPROC", "RESET", "FI"})
      table.AddRecord(Record(' ', keyword, 'J'));
    // As in the default table: UNTIL is a structure keyword in the
    // PROCEDURE DIVISION.
    table.AddRecord(Record('P', "UNTIL", 'J'));
    table.SortTable();
  }

  /// A format table record: division, word and class.
  static std::string Record(char division, std::string_view word,
                            char class_letter) {
    std::string record(1, division);
    record.append(PadTo(word, 30));
    record.push_back(class_letter);
    return record;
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
    source = std::make_unique<MemorySource>(SourceText(lines));
    reader =
        std::make_unique<SourceReader>(*source, settings, diagnostics, console);
    literals = std::make_unique<LiteralStore>(settings, console, *reader);
    macros = std::make_unique<MacroProcessor>(*literals, cfread, settings,
                                              diagnostics, state);
    directives = std::make_unique<TextDirectives>(*literals, table, settings,
                                                  diagnostics, console);
    stream = std::make_unique<ItemStream>(*reader, *literals, table, *macros,
                                          *directives, settings, console, state,
                                          last_xref_subtype_);
    output = std::make_unique<OutputStage>(stream->current(), table, settings,
                                           console, state, output_sink);
    context = std::make_unique<TranslatorContext>(TranslatorContext{
        *stream, *output, diagnostics, settings, state, console, trace});
    quit = std::make_unique<FakeQuit>(log, *context);
    scopes = std::make_unique<CobolStatementScopes>(*context, hook_sink, *quit);
  }

  Item& current() { return stream->current(); }
  /// The current item, described.
  std::string Current() { return Describe(stream->current()); }
  /// The next item of the stream, described.
  std::string Next() {
    stream->NextItem();
    return Describe(stream->current());
  }

  EventLog log;
  Settings settings;
  Diagnostics diagnostics;
  MemoryConsole console;
  RunState state;
  FormatTable table{settings, diagnostics, state.division.letter()};
  MemoryFileSystem library;
  SequentialReader cfread{library, console};
  RecordingSink output_sink{log, ""};
  RecordingSink hook_sink{log, "hook "};
  RecordingTrace trace{log};
  std::unique_ptr<MemorySource> source;
  std::unique_ptr<SourceReader> reader;
  std::unique_ptr<LiteralStore> literals;
  std::unique_ptr<MacroProcessor> macros;
  std::unique_ptr<TextDirectives> directives;
  std::unique_ptr<ItemStream> stream;
  std::unique_ptr<OutputStage> output;
  std::unique_ptr<TranslatorContext> context;
  std::unique_ptr<FakeQuit> quit;
  std::unique_ptr<CobolStatementScopes> scopes;

 private:
  RecordingDiagnostics diagnostic_log_{log};
  char last_xref_subtype_ = ' ';
};

}  // namespace scope_testing
}  // namespace kelpran

#endif  // KELPRAN_TESTS_SCOPE_SCOPE_HARNESS_H_
