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

}  // namespace

Pipeline::Pipeline(const PipelinePlatform& platform, Settings& settings,
                   Diagnostics& diagnostics, RunState& state,
                   SourcePosition& position,
                   const PipelineConsumers& consumers)
    :  // Source records become logical lines.
      reader(platform.source, settings, diagnostics, platform.console,
             position),
      // The full text of the literals, for whoever needs them whole.
      literals(settings, platform.console, position),
      // The end of the output stream: names and their lines are collected.
      xref(settings, platform.console, platform.files, position,
           state.trace_tag),
      tap(xref, state.last_output),
      // The word dictionary, read by the item stream and the emitters.
      table(settings, diagnostics, state.division.letter()),
      // Macro calls expand the macro files read through the reader
      // subprogram; the text directives read the stream's raw items.
      cfread(platform.files, platform.console),
      macros(literals, cfread, settings, diagnostics, state),
      macro_calls(macros, MacroObserverOf(consumers, no_macro_observer_),
                  position),
      directives(literals, table, settings, diagnostics, platform.console),
      // Logical lines become classified items.
      stream(reader, literals, table, macro_calls, directives, settings,
             platform.console, state),
      // Trace statements join the stream after the division stage.
      trace(stream.current(), table, tap),
      // Divisions, supplied full stops, %-symbols, generated declarations.
      division(settings, state, platform.today, trace, tap),
      // Every output item leaves through the output stage.
      output(stream.current(), table, settings, platform.console, state,
             division),
      // Trace points are asked for through the division stage, which
      // counts their words.
      context{stream, output,           diagnostics, settings,
              state,  platform.console, division},
      // The open structures, which QUIT searches for the one it leaves.
      quit(context, structures, procedure),
      // COBOL statements followed through their nesting; their line breaks
      // join the stream after the division stage.
      scopes(context, tap, quit),
      // Inverted and recursive procedures, and the pseudo input/output
      // and recursion keywords of every procedure.
      inverted(context, procedure),
      recursive(context, procedure, inverted),
      variants(context, procedure, inverted, recursive),
      // Procedures and the structures inside them.
      engine(context, scopes, structures, quit, procedure, variants,
             ObserverOf(consumers, no_observer_)),
      main_pass(context, scopes, engine, procedure, variants,
                ObserverOf(consumers, no_observer_)),
      listing_stop_(xref) {
  // The consumers at the end of the stream: the COBOL writer first, then
  // the front end's own; the report collector follows the cross-reference,
  // whose records it reads.
  if (!consumers.program_file.empty()) {
    writer_ = std::make_unique<ProgramWriter>(settings, platform.files,
                                              platform.console, position,
                                              literals, consumers.program_file);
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
