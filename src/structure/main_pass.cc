/*
 * Walks a program item by item, copying text between procedures to the output and turning each
 * procedure into labelled paragraphs with an entry and an exit. The current item in the context is
 * shared with the output stage, which builds generated text in it, so code that emits ahead of an
 * item still to be handled saves that item and puts it back. The procedure record must get its
 * letter, kind and name before labels and messages are made from it. End of input travels upward
 * as false or kEndOfInput and stops the main loop.
 */
#include "structure/main_pass.h"

#include <string>

#include "structure/emission_sequences.h"
#include "structure/keywords.h"

namespace kelpran {

namespace {

/// The quote character of generated literals.
constexpr char kQuote = '"';
/// Characters of an ignored item that its comment line shows.
constexpr std::size_t kIgnoredItemWidth = 30;
/// Width of the whole-line items the main pass makes.
constexpr std::uint16_t kWholeLineSize = 66;

// The letter goes straight in front of the suffix: 'B' with "AA-START" gives "BAA-START".
std::string ProcedureLabel(char letter, std::string_view suffix) {
  std::string label(1, letter);
  label.append(suffix);
  return label;
}

}  // namespace

// The item's text is copied before anything is emitted, because the comment line is built in the
// current item. The ignored item is gone afterwards, so callers go on with NextItem.
void InvalidItemComment(TranslatorContext& context) {
  std::string text(context.item().text.First(kIgnoredItemWidth));
  text.append("**  INVALID ITEM IGNORED");
  context.output.EmitCommentLine(text);
}

void EndOfFileComment(TranslatorContext& context) {
  context.output.EmitCommentLine("*");
  context.output.EmitCommentLine("*     ERROR   UNEXPECTED END OF FILE");
  context.output.EmitCommentLine("*");
}

MainPass::MainPass(TranslatorContext& context, CobolScopes& scopes,
                   StructureEngine& engine, ProcedureRecord& procedure,
                   ProcedureVariants& variants, StructureObserver& observer)
    : context_(context),
      scopes_(scopes),
      engine_(engine),
      observer_(observer),
      procedure_(procedure),
      variants_(variants) {}

// program: {COBOL text | procedure}...
void MainPass::TranslateProgram() {
  engine_.StartProcedure();
  context_.NextItem();
  if (context_.stream.end_of_items()) return;
  // Each step runs only if the one before it returned true, and each leaves the item that the next
  // one starts on. A false from any of them means the input is used up.
  while (PassOutsideProcedures() && FindProcedureStart() &&
         TranslateProcedure()) {
  }
}

bool MainPass::PassOutsideProcedures() {
  Item& item = context_.item();
  context_.outside_procedures = true;
  for (;;) {
    if (context_.stream.end_of_items()) {
      EndOfInputReached();
      return false;
    }
    // The keyword is left current for FindProcedureStart to judge. With plain_source set this test
    // never succeeds, so the entire input passes through as text and only its end leaves the loop.
    if (item.IsSubtype(item_subtype::kStructureKeyword) &&
        !context_.settings.plain_source)
      return true;
    PassOrProcessStatement(context_, scopes_);
  }
}

// Once a structure keyword has been met, COBOL statements between
// procedures are no longer followed.
bool MainPass::FindProcedureStart() {
  Item& item = context_.item();
  for (;;) {
    if (context_.stream.end_of_items()) {
      EndOfInputReached();
      return false;
    }
    if (IsProcedureStart(item)) return true;
    if (item.IsSubtype(item_subtype::kStructureKeyword)) {
      // A structure keyword with no procedure around it, such as a stray FI, is reported and
      // replaced by a comment line; the search then goes on to the next item.
      context_.RaiseMisplaced(diagnostic::kStructureOutsideProcedure, 0);
      InvalidItemComment(context_);
    } else {
      context_.output.OutputItem();
    }
    context_.NextItem();
  }
}

// PROC | IPROC | RPROC name header PROCBEGIN body EPROC | RESET
bool MainPass::TranslateProcedure() {
  StartProcedure();
  switch (TranslateHeader()) {
    case HeaderEnd::kProcBegin:
      break;
    case HeaderEnd::kAbandoned:
      // An abandoned header gets no body and no exit paragraph, but the input is not used up, so
      // true lets the main loop look for the next procedure.
      observer_.ProcedureEnded();
      return true;
    case HeaderEnd::kEndOfInput:
      EndOfInputInProcedure();
      return false;
  }
  // PROCBEGIN itself is dropped.
  procedure_.resume_counter = 1;
  context_.NextItem();
  if (HasVariant()) {
    // The entry code is built in the current item, which already holds the first item of the body;
    // without the copy that item would be lost.
    const Item first = context_.item();
    variants_.EmitEntryCode();
    context_.item() = first;
  }
  // TranslateBody has already reported an end of input itself, unlike the header, whose end is
  // reported above.
  if (!TranslateBody()) return false;
  EndProcedure();
  return true;
}

void MainPass::StartProcedure() {
  RunState& state = context_.state;
  Item& item = context_.item();
  if (state.division.EnterProcedureDivision()) {
    context_.Raise(diagnostic::kNoProcedureDivision);
    context_.console.WriteLine("Warning: No PROCEDURE DIVISION found");
  }
  procedure_.Clear();
  engine_.StartProcedure();
  context_.outside_procedures = false;
  // A label given in one procedure never names a structure of the next.
  context_.stream.pending_label().Clear();

  ++procedure_number_;
  // Past the limit the numbering starts again at 1, so label letters repeat those of earlier
  // procedures; the diagnostic tells of it.
  if (procedure_number_ > kProcedureLimit) {
    procedure_number_ = 1;
    context_.Raise(diagnostic::kTooManyProcedures);
  }
  procedure_.letter = LabelLetter(procedure_number_);
  // Kind and line are taken from the opening keyword here, before the same item is overwritten to
  // become the page eject line.
  procedure_.kind.Assign(item.text.First(procedure_.kind.kWidth));
  procedure_.opened_line = item.line;
  procedure_.psv_name.Assign(ProcedureLabel(procedure_.letter, "-DEFAULT-PSV"));

  // A page eject line in front of every procedure.
  item.text.Assign("/");
  item.type = item_type::kWholeLine;
  item.subtype = item_subtype::kNone;
  item.new_position = 7;
  item.size = kWholeLineSize;
  context_.output.OutputItem();
}

// header: name [.] [header items] PROCBEGIN
HeaderEnd MainPass::TranslateHeader() {
  const HeaderEnd named = TranslateProcedureName();
  // At this point kProcBegin only means that the name was read; PROCBEGIN itself may still lie
  // ahead.
  if (named != HeaderEnd::kProcBegin) return named;
  EmitEntryParagraph();
  if (HasVariant()) return variants_.TranslateHeader();
  return PassHeaderToProcBegin();
}

// name [text] [.] (without the full stop, a section)
HeaderEnd MainPass::TranslateProcedureName() {
  Item& item = context_.item();
  context_.NextItem();
  while (!IsWord(item)) {
    if (context_.stream.end_of_items()) return HeaderEnd::kEndOfInput;
    if (IsLayout(item)) {
      context_.output.OutputItem();
    } else {
      context_.RaiseNaming(diagnostic::kInvalidProcedureHeaderItem);
      InvalidItemComment(context_);
    }
    context_.NextItem();
  }
  // Only the record's copy is cut to kProcedureNameWidth; the item written out below keeps its
  // text.
  procedure_.name.Assign(item.text.First(kProcedureNameWidth));
  observer_.ProcedureStarted(procedure_.kind.Trimmed(),
                             procedure_.name.Trimmed(), procedure_.letter);
  item.type = item_type::kAreaAName;
  item.new_position = 8;
  item.indent = 0;
  context_.output.OutputItem();

  context_.NextItem();
  while (!item.IsType(item_type::kFullStop) &&
         !item.IsSubtype(item_subtype::kStructureKeyword)) {
    if (context_.stream.end_of_items()) return HeaderEnd::kEndOfInput;
    PassOrProcessStatement(context_, scopes_);
  }
  if (item.IsType(item_type::kFullStop)) {
    // Nothing needs saving here: the full stop in the input is replaced by the generated one, and
    // the next item is read straight after.
    context_.output.EmitFullStop();
    context_.output.EmitSpace();
    context_.NextItem();
  } else {
    // Without a full stop after its name the procedure is a section; the
    // keyword stays current.
    const Item keyword = item;
    context_.output.EmitWord("SECTION");
    context_.output.EmitFullStop();
    // `item` refers to the current item, which the two emissions have built over, so the keyword
    // must be put back for the header loop to find it.
    item = keyword;
  }
  return HeaderEnd::kProcBegin;
}

void MainPass::EmitEntryParagraph() {
  // The item after the name is still unhandled and is restored at the end. For letter 'B' and name
  // PAY-CALC, with the section setting on and a plain procedure, the output is the paragraph
  // BAA-START followed by DISPLAY "PAY-CALC" and a full stop.
  const Item next = context_.item();
  EmitLabelDefinition(context_, ProcedureLabel(procedure_.letter, "AA-START"));
  if (context_.settings.section && procedure_.IsPlain()) {
    OutputStage& output = context_.output;
    output.EmitWordSpace("DISPLAY");
    std::string literal(1, kQuote);
    literal.append(procedure_.name.UpToSpace());
    literal.push_back(kQuote);
    output.EmitWord(literal);
    output.EmitSpace();
    output.EmitFullStop();
  }
  context_.item() = next;
}

HeaderEnd MainPass::PassHeaderToProcBegin() {
  Item& item = context_.item();
  // Header items are copied through until PROCBEGIN, which stays current for TranslateProcedure to
  // drop. If it never comes, the rest of the input goes out as header text before the error
  // comment.
  while (!item.Is("PROCBEGIN")) {
    if (context_.stream.end_of_items()) {
      EndOfFileComment(context_);
      return HeaderEnd::kEndOfInput;
    }
    context_.output.OutputItem();
    context_.NextItem();
  }
  return HeaderEnd::kProcBegin;
}

// body: {COBOL statement | structure}... up to EPROC | RESET
bool MainPass::TranslateBody() {
  Item& item = context_.item();
  for (;;) {
    if (context_.stream.end_of_items()) {
      EndOfInputInProcedure();
      return false;
    }
    // The end keyword stays current, because EndProcedure still emits through its item.
    if (IsProcedureEnd(item)) return true;
    if (item.IsSubtype(item_subtype::kStructureKeyword)) {
      // The order decides who handles a keyword: structures first, then procedure keywords, then
      // scope verbs. What is left has no place here and must be stepped over, or the loop would
      // meet it again for ever.
      if (IsStructureStart(item)) {
        engine_.TranslateStructure();
      } else if (IsProcedureKeyword(item)) {
        variants_.TranslateProcedureKeyword();
      } else if (CobolScopes::IsScopeVerb(item)) {
        scopes_.ProcessCobolStructure();
      } else {
        context_.RaiseMisplaced(diagnostic::kMisplacedSubcommand, 0);
        context_.NextItem();
      }
    } else {
      PassOrProcessStatement(context_, scopes_);
    }
  }
}

void MainPass::EndProcedure() {
  // The variant's exit code stands before the exit paragraph's label, so control runs through it
  // into that paragraph.
  if (HasVariant()) variants_.EmitExitCode();
  OutputStage& output = context_.output;
  EmitLabelDefinition(context_, ProcedureLabel(procedure_.letter, "AA-EPROC"));
  output.EmitWord("EXIT");
  output.EmitFullStop();
  // The comment line "**" uses the procedure-end item up; the "*" it leaves
  // in the current item goes out once more as a comment line of its own.
  output.EmitCommentLine("*");
  output.OutputItem();
  observer_.ProcedureEnded();
  context_.NextItem();
}

void MainPass::EndOfInputInProcedure() {
  // Gives a text such as "PROC PAY-CALC", reported at the line where the procedure was opened
  // rather than at the end of the input.
  std::string what(TrimRight(procedure_.kind.View()));
  what.push_back(' ');
  what.append(procedure_.name.UpToSpace());
  context_.RaiseLeftOpen(diagnostic::kEndOfInputInProcedure, what,
                         procedure_.opened_line);
  EndOfInputReached();
}

void MainPass::EndOfInputReached() {
  context_.console.WriteLine("END OF INPUT REACHED");
}

bool MainPass::HasVariant() const { return !procedure_.IsPlain(); }

}  // namespace kelpran
