#ifndef KELPRAN_DRIVER_PIPELINE_H_
#define KELPRAN_DRIVER_PIPELINE_H_

#include <memory>
#include <string>
#include <vector>

#include "base/diagnostics.h"
#include "base/run_state.h"
#include "base/settings.h"
#include "macro/macro_call_recorder.h"
#include "macro/macro_processor.h"
#include "macro/text_directives.h"
#include "output/division_stage.h"
#include "output/item_sink.h"
#include "output/output_stage.h"
#include "output/output_tap.h"
#include "output/path_trace_inserter.h"
#include "platform/cfread.h"
#include "platform/clock.h"
#include "platform/console.h"
#include "platform/text_file.h"
#include "report/report_collector.h"
#include "report/xref_model.h"
#include "source/copybook_source.h"
#include "source/format_table.h"
#include "source/item_stream.h"
#include "source/literal_store.h"
#include "source/source_reader.h"
#include "translator/cobol_statement_scopes.h"
#include "translator/inverted.h"
#include "translator/item_reader.h"
#include "translator/main_pass.h"
#include "translator/procedure_record.h"
#include "translator/procedure_variant_translator.h"
#include "translator/quit.h"
#include "translator/recursive.h"
#include "translator/structure_engine.h"
#include "translator/structure_observer.h"
#include "translator/structure_stack.h"
#include "translator/translation_place.h"
#include "translator/translator_diagnostics.h"
#include "writer/program_writer.h"
#include "xref/cross_reference.h"

namespace kelpran {

/// The machine a run works on, on disk or in memory: the console, the
/// files (the table, the macro library, every output), the source and the
/// date of the run.
struct PipelinePlatform {
  Console& console;
  FileSystem& files;
  SourceOpener& source;
  Date today;
};

/// What the end of the stream feeds besides the cross-reference, chosen by
/// the front end.
struct PipelineConsumers {
  /// The translated program's file; none is written when empty.
  std::string program_file;
  /// Keeps, for the page, the lines of the translated program as written.
  bool keep_program_lines = false;
  /// The report model the run fills (the JSON document and the page are
  /// made from it), or null when neither is written.
  XrefModel* model = nullptr;
  /// Told every item the stream's end is handed, after the COBOL writer:
  /// a front end's own consumers.
  std::vector<ItemSink*> listeners;
};

/// The source end of the stream: source records become logical lines, and
/// logical lines classified items, with macro calls expanded and text
/// directives obeyed. A test of the source stages builds just these.
struct SourceStages {
  SourceStages(SourceOpener& source, Console& console, FileSystem& files,
               Settings& settings, Diagnostics& diagnostics, RunState& state,
               SourcePosition& position, FormatTable& table,
               MacroCallObserver& macro_observer,
               CopybookObserver& copybook_observer);

  SourceReader reader;
  /// The full text of the literals, for whoever needs them whole.
  LiteralStore literals;
  /// The reader subprogram, which reads the macro files.
  SequentialReader cfread;
  MacroProcessor macros;
  MacroCallRecorder macro_calls;
  TextDirectives directives;
  /// The copybooks of COPY statements.
  CopybookSource copybooks;
  ItemStream stream;
};

/// The head of the translator: the output stage, through which every
/// output item leaves for `next`, the reader of the stream's items, the
/// diagnostics about them and where the translation stands. A test of a
/// translator builds these onto a sink of its own.
struct TranslatorStages {
  TranslatorStages(ItemStream& stream, FormatTable& table, Settings& settings,
                   Diagnostics& diagnostics, Console& console, RunState& state,
                   ItemSink& next);

  OutputStage output;
  TranslatorDiagnostics diagnostics;
  ItemReader reader;
  TranslationPlace place;
};

/// The stages of one run, built once the parameters are settled, in the
/// order the items flow through them, with the consumers at the end of the
/// stream. Every front end builds its run through this one builder; a
/// pipeline holds all the state of its translation, so two of them, one
/// after the other, share nothing.
class Pipeline {
 public:
  Pipeline(const PipelinePlatform& platform, Settings& settings,
           Diagnostics& diagnostics, RunState& state, SourcePosition& position,
           const PipelineConsumers& consumers);
  Pipeline(const Pipeline&) = delete;
  Pipeline& operator=(const Pipeline&) = delete;

  /// Translates the program and ends the stream: the listing is written
  /// when the end-of-input item reaches the cross-reference, and a pass
  /// that ended before that (the input ended inside a procedure header, or
  /// skipped text ran to the end) still gets its listing.
  void Translate();

  /// The COBOL writer, or null when no translated program is written.
  const ProgramWriter* writer() const { return writer_.get(); }

 private:
  // A listing file that cannot be opened ends the run as soon as the
  // cross-reference has reported on the end of input: nothing after it is
  // translated, traced or counted.
  class ListingFailureStop : public ItemSink {
   public:
    explicit ListingFailureStop(const CrossReference& xref) : xref_(xref) {}
    void Receive(Item& item) override;

   private:
    const CrossReference& xref_;
  };

  StructureObserver no_observer_;
  MacroCallObserver no_macro_observer_;
  CopybookObserver no_copybook_observer_;

 public:
  FormatTable table;
  SourceStages source;
  CrossReference xref;
  OutputTap tap;
  PathTraceInserter trace;
  DivisionStage division;
  TranslatorStages translator;
  ProcedureRecord procedure;
  StructureStack structures;
  Quit quit;
  CobolStatementScopes scopes;
  InvertedProcedures inverted;
  RecursiveProcedures recursive;
  ProcedureVariantTranslator variants;
  StructureEngine engine;
  MainPass main_pass;

 private:
  std::unique_ptr<ProgramWriter> writer_;
  std::unique_ptr<ReportCollector> collector_;
  ListingFailureStop listing_stop_;
};

}  // namespace kelpran

#endif  // KELPRAN_DRIVER_PIPELINE_H_
