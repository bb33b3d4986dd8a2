#ifndef KELPRAN_DRIVER_PIPELINE_H_
#define KELPRAN_DRIVER_PIPELINE_H_

#include "base/diagnostics.h"
#include "base/run_state.h"
#include "base/settings.h"
#include "macro/macro_call_recorder.h"
#include "macro/macro_processor.h"
#include "macro/text_directives.h"
#include "output/division_stage.h"
#include "output/output_stage.h"
#include "output/output_tap.h"
#include "output/path_trace_inserter.h"
#include "platform/cfread.h"
#include "platform/clock.h"
#include "platform/console.h"
#include "platform/text_file.h"
#include "scope/cobol_statement_scopes.h"
#include "scope/translator_context.h"
#include "source/format_table.h"
#include "source/item_stream.h"
#include "source/literal_store.h"
#include "source/source_reader.h"
#include "structure/inverted.h"
#include "structure/main_pass.h"
#include "structure/procedure_record.h"
#include "structure/procedure_variant_translator.h"
#include "structure/quit.h"
#include "structure/recursive.h"
#include "structure/structure_engine.h"
#include "structure/structure_observer.h"
#include "structure/structure_stack.h"
#include "xref/cross_reference.h"

namespace kelpran {

class SourceOpener;

/// The stages of one run, built once the parameters are settled, in the
/// order the items flow through them.
struct Pipeline {
  Pipeline(Settings& settings, Diagnostics& diagnostics, RunState& state,
           SourcePosition& position, Console& console, FileSystem& files,
           SourceOpener& opener, Date today, StructureObserver& observer,
           MacroCallObserver& macro_observer)
      // Source records become logical lines.
      : reader(opener, settings, diagnostics, console, position),
        // The full text of the literals, for whoever needs them whole.
        literals(settings, console, position),
        // The end of the output stream: names and their lines are collected.
        xref(settings, console, files, position, state.trace_tag),
        tap(xref, state.last_output),
        // The word dictionary, read by the item stream and the emitters.
        table(settings, diagnostics, state.division.letter()),
        // Macro calls expand the macro files read through the reader
        // subprogram; the text directives read the stream's raw items.
        cfread(files, console),
        macros(literals, cfread, settings, diagnostics, state),
        macro_calls(macros, macro_observer, position),
        directives(literals, table, settings, diagnostics, console),
        // Logical lines become classified items.
        stream(reader, literals, table, macro_calls, directives, settings,
               console, state),
        // Trace statements go straight to the end of the output stream.
        trace(stream.current(), table, tap),
        // Divisions, supplied full stops, %-symbols, generated declarations.
        division(settings, state, today, trace, tap),
        // Every output item leaves through the output stage.
        output(stream.current(), table, settings, console, state, division),
        // Trace points are asked for through the division stage, which
        // counts their words.
        context{stream, output,  diagnostics, settings,
                state,  console, division},
        // The open structures, which QUIT searches for the one it leaves.
        quit(context, structures, procedure),
        // COBOL statements followed through their nesting.
        scopes(context, tap, quit),
        // Inverted and recursive procedures, and the pseudo input/output
        // and recursion keywords of every procedure.
        inverted(context, procedure),
        recursive(context, procedure, inverted),
        variants(context, procedure, inverted, recursive),
        // Procedures and the structures inside them.
        engine(context, scopes, structures, quit, procedure, variants,
               observer),
        main_pass(context, scopes, engine, procedure, variants, observer) {}

  SourceReader reader;
  LiteralStore literals;
  CrossReference xref;
  OutputTap tap;
  FormatTable table;
  SequentialReader cfread;
  MacroProcessor macros;
  MacroCallRecorder macro_calls;
  TextDirectives directives;
  ItemStream stream;
  PathTraceInserter trace;
  DivisionStage division;
  OutputStage output;
  TranslatorContext context;
  ProcedureRecord procedure;
  StructureStack structures;
  Quit quit;
  CobolStatementScopes scopes;
  InvertedProcedures inverted;
  RecursiveProcedures recursive;
  ProcedureVariantTranslator variants;
  StructureEngine engine;
  MainPass main_pass;
};

}  // namespace kelpran

#endif  // KELPRAN_DRIVER_PIPELINE_H_
