#ifndef KELPRAN_TESTS_SUPPORT_TEST_PIPELINE_H_
#define KELPRAN_TESTS_SUPPORT_TEST_PIPELINE_H_

// The pipeline of a test, built from source text by the pipeline builder's
// own parts: the run's facts and the platform in memory, then the source
// stages (reader, literals, macros, directives, item stream) over the text,
// then the translator's head (the output stage and the translator context)
// onto the sink and the trace the test hands in. A test names its
// parameters (settings, table words, macro files) before it starts a
// source, and adds the stages it drives.

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>

#include "base/diagnostics.h"
#include "base/fixed_text.h"
#include "base/run_state.h"
#include "base/settings.h"
#include "driver/builtin_table.h"
#include "driver/pipeline.h"
#include "macro/macro_call_recorder.h"
#include "macro/macro_processor.h"
#include "macro/text_directives.h"
#include "output/item_sink.h"
#include "output/output_stage.h"
#include "output/path_trace.h"
#include "platform/console.h"
#include "platform/memory_file_system.h"
#include "platform/text_file.h"
#include "source/format_table.h"
#include "source/item_stream.h"
#include "source/literal_store.h"
#include "source/source_reader.h"
#include "support/memory_platform.h"
#include "support/recording_sinks.h"
#include "support/stage_ground.h"

namespace kelpran::testing_support {

/// The source text of a test and the source stages over it.
struct SourceSide {
  SourceSide(std::string text, Settings& settings, Diagnostics& diagnostics,
             Console& console, FileSystem& files, RunState& state,
             SourcePosition& position, FormatTable& table)
      : text(std::move(text)),
        stages(this->text, console, files, settings, diagnostics, state,
               position, table, no_macro_observer, no_copybook_observer) {}

  MemorySource text;
  MacroCallObserver no_macro_observer;
  CopybookObserver no_copybook_observer;
  SourceStages stages;
};

/// The head of the translator the run builds, with the trace points the
/// translators ask for going to `trace`.
struct TranslatorSide : TranslatorStages {
  TranslatorSide(ItemStream& stream, FormatTable& table, Settings& settings,
                 Diagnostics& run_diagnostics, Console& console,
                 RunState& state, ItemSink& sink, PathTrace& trace)
      : TranslatorStages(stream, table, settings, run_diagnostics, console,
                         state, sink),
        trace(trace) {}

  PathTrace& trace;
};

class TestPipeline {
 public:
  TestPipeline() { listeners_of_diagnostics.AddListener(recorded); }
  TestPipeline(const TestPipeline&) = delete;
  TestPipeline& operator=(const TestPipeline&) = delete;

  /// Adds `words` of class `class_letter` to the format table.
  void AddWords(std::initializer_list<std::string_view> words,
                char class_letter, char division = ' ') {
    for (std::string_view word : words)
      table.AddRecord(TableRecord(word, class_letter, division));
  }
  /// Fills the format table with the built-in default table.
  void AddBuiltInTable() {
    std::string_view text = BuiltInFormatTable();
    for (std::size_t end; !text.empty(); text.remove_prefix(end + 1)) {
      end = text.find('\n');
      table.AddRecord(text.substr(0, end));
      if (end == std::string_view::npos) break;
    }
  }
  /// Puts a macro file of `records` (one a line) among the files.
  void AddMacro(const std::string& name,
                std::initializer_list<std::string> records) {
    std::string content;
    for (const std::string& record : records) content += record + "\n";
    files.Add(name, content);
  }

  /// Builds the source side over `text`, a new one each time; the format
  /// table is sorted first and the source position starts again at the
  /// first record.
  ItemStream& Start(std::string text) {
    table.SortTable();
    translator_side_.reset();
    source_side_.reset();
    position = SourcePosition();
    source_side_ =
        std::make_unique<SourceSide>(std::move(text), settings, diagnostics,
                                     console, files, state, position, table);
    return source_side_->stages.stream;
  }
  /// Builds the output stage onto `sink` and the translator's reader and
  /// diagnostics with `trace`, after `Start`.
  TranslatorSide& Translate(ItemSink& sink, PathTrace& trace) {
    translator_side_ = std::make_unique<TranslatorSide>(
        stream(), table, settings, diagnostics, console, state, sink, trace);
    return *translator_side_;
  }

  SourceReader& reader() { return source_side_->stages.reader; }
  LiteralStore& literals() { return source_side_->stages.literals; }
  MacroProcessor& macros() { return source_side_->stages.macros; }
  TextDirectives& directives() { return source_side_->stages.directives; }
  ItemStream& stream() { return source_side_->stages.stream; }
  Item& current() { return source_side_->stages.stream.current(); }
  OutputStage& output() { return translator_side_->output; }
  TranslatorSide& translator() { return *translator_side_; }

  Settings settings;
  DiagnosticCatalogue catalogue;
  /// Where the reader of the source last started stands.
  SourcePosition position;
  /// Every raise and message, in order.
  RecordingDiagnostics recorded;
  /// The recorder, and what a test adds (a reporter, for standard error).
  DiagnosticListeners listeners_of_diagnostics;
  Diagnostics diagnostics{catalogue, position, listeners_of_diagnostics};
  MemoryConsole console;
  /// The macro library and every other file of the run.
  MemoryFileSystem files;
  RunState state;
  FormatTable table{settings, diagnostics, state.division.letter()};

 private:
  std::unique_ptr<SourceSide> source_side_;
  std::unique_ptr<TranslatorSide> translator_side_;
};

}  // namespace kelpran::testing_support

#endif  // KELPRAN_TESTS_SUPPORT_TEST_PIPELINE_H_
