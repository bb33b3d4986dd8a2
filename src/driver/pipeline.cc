#include "driver/pipeline.h"

#include "base/run_stop.h"

namespace kelpran {

namespace {

StructureObserver& ObserverOf(const PipelineConsumers& consumers,
                              StructureObserver& none) {
  if (consumers.model == nullptr) return none;
  return *consumers.model;
}

MacroCallObserver& MacroObserverOf(const PipelineConsumers& consumers,
                                   MacroCallObserver& none) {
  if (consumers.model == nullptr) return none;
  return *consumers.model;
}

CopybookObserver& CopybookObserverOf(const PipelineConsumers& consumers,
                                     CopybookObserver& none) {
  if (consumers.model == nullptr) return none;
  return *consumers.model;
}

}  // namespace

SourceStages::SourceStages(SourceOpener& source, Console& console,
                           FileSystem& files, Settings& settings,
                           Diagnostics& diagnostics, RunState& state,
                           SourcePosition& position, FormatTable& table,
                           MacroCallObserver& macro_observer,
                           CopybookObserver& copybook_observer)
    : reader(source, settings, diagnostics, console, position),
      literals(settings, console, position),
      cfread(files, console),
      macros(literals, cfread, settings, diagnostics, state),
      macro_calls(macros, macro_observer, position),
      // The text directives read the stream's raw items.
      directives(literals, table, settings, diagnostics, console),
      // Copybooks are read through the run's files, as the macro files are.
      copybooks(files, settings, diagnostics, console, literals,
                state.division.letter(), state.indentation.current(),
                copybook_observer),
      stream(reader, literals, table, macro_calls, directives, copybooks,
             settings, diagnostics, console, state) {}

TranslatorStages::TranslatorStages(ItemStream& stream, FormatTable& table,
                                   Settings& settings,
                                   Diagnostics& run_diagnostics,
                                   Console& console, RunState& state,
                                   ItemSink& next)
    : output(stream.current(), table, settings, console, state, next),
      // The translator reads the stream's items and raises the diagnostics
      // about them.
      diagnostics(stream, run_diagnostics),
      reader(stream, output, state, diagnostics) {}

Pipeline::Pipeline(const PipelinePlatform& platform, Settings& settings,
                   Diagnostics& diagnostics, RunState& state,
                   SourcePosition& position,
                   const PipelineConsumers& consumers)
    :  // The word dictionary, read by the item stream and the emitters.
      table(settings, diagnostics, state.division.letter()),
      source(platform.source, platform.console, platform.files, settings,
             diagnostics, state, position, table,
             MacroObserverOf(consumers, no_macro_observer_),
             CopybookObserverOf(consumers, no_copybook_observer_)),
      // The end of the output stream: names and their lines are collected.
      xref(settings, platform.console, platform.files, position,
           state.trace_tag),
      tap(xref, state.last_output),
      // Trace statements join the stream after the division stage.
      trace(source.stream.current(), table, tap),
      // Divisions, supplied full stops, %-symbols, generated declarations.
      division(settings, state, platform.today, trace, tap),
      // Every output item leaves through the output stage; trace points are
      // asked for through the division stage, which counts their words.
      translator(source.stream, table, settings, diagnostics, platform.console,
                 state, division),
      // The open structures, which QUIT searches for the one it leaves.
      quit(translator.reader, translator.diagnostics, translator.output,
           source.stream, settings, structures, procedure),
      // COBOL statements followed through their nesting; their line breaks
      // join the stream after the division stage.
      scopes(translator.reader, translator.diagnostics, translator.output,
             settings, state, division, translator.place, tap, quit),
      // Inverted and recursive procedures, and the pseudo input/output
      // and recursion keywords of every procedure.
      inverted(translator.reader, translator.diagnostics, translator.output,
               settings, procedure),
      recursive(translator.reader, translator.diagnostics, translator.output,
                procedure, inverted),
      variants(translator.reader, diagnostics, procedure, inverted, recursive),
      // Procedures and the structures inside them.
      engine(translator.reader, translator.diagnostics, translator.output,
             source.stream, settings, state.sentence, scopes, structures, quit,
             procedure, variants, ObserverOf(consumers, no_observer_)),
      main_pass(translator.reader, translator.diagnostics, translator.output,
                source.stream, settings, division, platform.console,
                translator.place, scopes, engine, procedure, variants,
                ObserverOf(consumers, no_observer_)),
      listing_stop_(xref) {
  // The consumers at the end of the stream: the COBOL writer first, then
  // the front end's own; the report collector follows the cross-reference,
  // whose records it reads.
  if (!consumers.program_file.empty()) {
    writer_ = std::make_unique<ProgramWriter>(
        settings, platform.files, platform.console, position, source.literals,
        source.copybooks.copybooks(), consumers.program_file);
    tap.AddListener(writer_.get());
    if (consumers.keep_program_lines) writer_->KeepLines();
  }
  for (ItemSink* listener : consumers.listeners) tap.AddListener(listener);
  tap.AddEndOfInputListener(&listing_stop_);
  if (consumers.model != nullptr) {
    collector_ =
        std::make_unique<ReportCollector>(*consumers.model, xref, state);
    tap.AddFollower(collector_.get());
  }
}

void Pipeline::Translate() {
  main_pass.TranslateProgram();
  if (xref.report_done()) return;
  Item end_of_input;
  end_of_input.type = item_type::kEndOfInput;
  tap.Receive(end_of_input);
}

void Pipeline::ListingFailureStop::Receive(Item& /*item*/) {
  if (xref_.listing_not_opened()) throw RunStop{1};
}

}  // namespace kelpran
