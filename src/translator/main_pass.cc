/*
 * Drives the translation from the first item to the end of input, alternating between text outside
 * procedures and whole procedures. A procedure goes through start, header, optional entry code,
 * body and end, and each stage leaves the first item it has not used as the current one for the
 * next. Reader and output stage share that current item, so emitting generated words destroys the
 * item last read; code that still needs it saves and restores a copy. Inverted and recursive
 * procedures take the same path, with the variants object supplying their header, entry and exit
 * code.
 */
#include "translator/main_pass.h"

#include <string>

#include "translator/emission_sequences.h"
#include "translator/keywords.h"

namespace kelpran {

namespace {

/// The quote character of generated literals.
constexpr char kQuote = '"';
/// Characters of an ignored item that its comment line shows.
constexpr std::size_t kIgnoredItemWidth = 30;
/// Width of the whole-line items the main pass makes.
constexpr std::uint16_t kWholeLineSize = 66;

// The label is the procedure's letter followed directly by the suffix: letter B and "AA-START"
// give "BAA-START".
std::string ProcedureLabel(char letter, std::string_view suffix) {
  std::string label(1, letter);
  label.append(suffix);
  return label;
}

}  // namespace

void InvalidItemComment(OutputStage& output) {
  // The ignored text is copied out first, because emitting the comment line reuses the current
  // item it comes from.
  std::string text(output.current().text.First(kIgnoredItemWidth));
  text.append("**  INVALID ITEM IGNORED");
  output.EmitCommentLine(text);
}

void EndOfFileComment(OutputStage& output) {
  output.EmitCommentLine("*");
  output.EmitCommentLine("*     ERROR   UNEXPECTED END OF FILE");
  output.EmitCommentLine("*");
}

MainPass::MainPass(ItemReader& reader, TranslatorDiagnostics& diagnostics,
                   OutputStage& output, ItemStream& stream,
                   const Settings& settings, ProcedureDivisionEntry& divisions,
                   Console& console, TranslationPlace& place,
                   CobolScopes& scopes, StructureEngine& engine,
                   ProcedureRecord& procedure, ProcedureVariants& variants,
                   StructureObserver& observer)
    : reader_(reader),
      diagnostics_(diagnostics),
      output_(output),
      stream_(stream),
      settings_(settings),
      divisions_(divisions),
      console_(console),
      place_(place),
      scopes_(scopes),
      engine_(engine),
      observer_(observer),
      procedure_(procedure),
      variants_(variants) {}

// program: {COBOL text | procedure}...
void MainPass::TranslateProgram() {
  engine_.StartProcedure();
  reader_.NextItem();
  // Empty input ends here, without the console message that the later end-of-input paths write.
  if (reader_.end_of_items()) return;
  // The order matters: each step starts from the item the one before left current. A false result
  // means the input has ended, while a procedure given up in its header returns true, so the
  // search for the next one goes on.
  while (PassOutsideProcedures() && FindProcedureStart() &&
         TranslateProcedure()) {
  }
}

bool MainPass::PassOutsideProcedures() {
  Item& item = reader_.item();
  place_.PassOutsideProcedures();
  for (;;) {
    if (reader_.end_of_items()) {
      EndOfInputReached();
      return false;
    }
    // With plain_source set, keywords do not stop this loop, so the whole input is passed through
    // here and no procedure is translated.
    if (item.IsSubtype(item_subtype::kStructureKeyword) &&
        !settings_.plain_source)
      return true;
    PassOrProcessStatement(reader_, output_, scopes_);
  }
}

// Once a structure keyword has been met, COBOL statements between
// procedures are no longer followed.
bool MainPass::FindProcedureStart() {
  Item& item = reader_.item();
  for (;;) {
    if (reader_.end_of_items()) {
      EndOfInputReached();
      return false;
    }
    // The keyword that ended PassOutsideProcedures is still current on entry, so a procedure start
    // is found at once without reading on.
    if (IsProcedureStart(item)) return true;
    if (item.IsSubtype(item_subtype::kStructureKeyword)) {
      diagnostics_.RaiseMisplaced(diagnostic::kStructureOutsideProcedure, 0);
      InvalidItemComment(output_);
    } else {
      output_.OutputItem();
    }
    reader_.NextItem();
  }
}

// PROC | IPROC | RPROC name header PROCBEGIN body EPROC | RESET
bool MainPass::TranslateProcedure() {
  // StartProcedure must come first, since it clears the procedure record that the header then
  // fills in.
  StartProcedure();
  switch (TranslateHeader()) {
    case HeaderEnd::kProcBegin:
      break;
    case HeaderEnd::kAbandoned:
      // The item that stopped the header is left unread, so the next round of the main loop judges
      // it afresh.
      observer_.ProcedureEnded();
      return true;
    case HeaderEnd::kEndOfInput:
      EndOfInputInProcedure();
      return false;
  }
  // PROCBEGIN itself is dropped.
  procedure_.resume_counter = 1;
  reader_.NextItem();
  if (HasVariant()) {
    // Entry code is built in the shared current item, so the first item of the body is set aside
    // and put back before the body is translated.
    const Item first = reader_.item();
    variants_.EmitEntryCode();
    reader_.item() = first;
  }
  // TranslateBody has already reported the end of input when it returns false, so nothing more is
  // raised here.
  if (!TranslateBody()) return false;
  EndProcedure();
  return true;
}

void MainPass::StartProcedure() {
  Item& item = reader_.item();
  if (divisions_.EnterForProcedure()) {
    diagnostics_.Raise(diagnostic::kNoProcedureDivision);
    console_.WriteLine("Warning: No PROCEDURE DIVISION found");
  }
  procedure_.Clear();
  engine_.StartProcedure();
  place_.EnterProcedure();
  // A label given in one procedure never names a structure of the next.
  stream_.pending_label().Clear();

  ++procedure_number_;
  // Number 36 gets the letter "9", the last one before the asterisks of the label alphabet. The
  // 37th procedure goes back to 1 and "A", so its labels can repeat those of the first.
  if (procedure_number_ > kProcedureLimit) {
    procedure_number_ = 1;
    diagnostics_.Raise(diagnostic::kTooManyProcedures);
  }
  procedure_.letter = LabelLetter(procedure_number_);
  // Kind and line are taken now because the procedure keyword's item is overwritten below by the
  // page eject line.
  procedure_.kind.Assign(item.text.First(procedure_.kind.kWidth));
  procedure_.opened_line = item.line;
  // The variant header compares the PSV name with this same default, such as "A-DEFAULT-PSV", to
  // tell whether PSVNAME has already been given. The two spellings must stay equal.
  procedure_.psv_name.Assign(ProcedureLabel(procedure_.letter, "-DEFAULT-PSV"));

  // A page eject line in front of every procedure.
  item.text.Assign("/");
  item.type = item_type::kWholeLine;
  item.subtype = item_subtype::kNone;
  item.new_position = 7;
  item.size = kWholeLineSize;
  output_.OutputItem();
}

// header: name [.] [header items] PROCBEGIN
HeaderEnd MainPass::TranslateHeader() {
  const HeaderEnd named = TranslateProcedureName();
  // From the name stage, kProcBegin means only that the header may go on; PROCBEGIN itself has not
  // necessarily been reached.
  if (named != HeaderEnd::kProcBegin) return named;
  EmitEntryParagraph();
  if (HasVariant()) return variants_.TranslateHeader();
  return PassHeaderToProcBegin();
}

// name [text] [.] (without the full stop, a section)
HeaderEnd MainPass::TranslateProcedureName() {
  Item& item = reader_.item();
  reader_.NextItem();
  while (!IsWord(item)) {
    if (reader_.end_of_items()) return HeaderEnd::kEndOfInput;
    if (IsLayout(item)) {
      output_.OutputItem();
    } else {
      diagnostics_.RaiseNaming(diagnostic::kInvalidProcedureHeaderItem);
      InvalidItemComment(output_);
    }
    reader_.NextItem();
  }
  // The name is cut to the record's width, but the item sent to the output below keeps its full
  // text.
  procedure_.name.Assign(item.text.First(kProcedureNameWidth));
  observer_.ProcedureStarted(procedure_.kind.Trimmed(),
                             procedure_.name.Trimmed(), procedure_.letter);
  item.type = item_type::kAreaAName;
  item.new_position = 8;
  item.indent = 0;
  output_.OutputItem();

  reader_.NextItem();
  // Text between the name and its full stop is handled as ordinary COBOL. A structure keyword also
  // ends the loop, so that a header without a full stop does not swallow PROCBEGIN.
  while (!item.IsType(item_type::kFullStop) &&
         !item.IsSubtype(item_subtype::kStructureKeyword)) {
    if (reader_.end_of_items()) return HeaderEnd::kEndOfInput;
    PassOrProcessStatement(reader_, output_, scopes_);
  }
  if (item.IsType(item_type::kFullStop)) {
    output_.EmitFullStop();
    output_.EmitSpace();
    reader_.NextItem();
  } else {
    // Without a full stop after its name the procedure is a section; the
    // keyword stays current.
    const Item keyword = item;
    // The emitted words overwrite the current item, hence the copy of the keyword that is put back
    // afterwards.
    output_.EmitWord("SECTION");
    output_.EmitFullStop();
    item = keyword;
  }
  return HeaderEnd::kProcBegin;
}

void MainPass::EmitEntryParagraph() {
  // The first header item is already current here and would be lost to the label and display, so
  // it is restored at the end.
  const Item next = reader_.item();
  EmitLabelDefinition(output_, ProcedureLabel(procedure_.letter, "AA-START"));
  // Only plain procedures show their name here; an inverted one has its display in the jump table,
  // together with the PSV.
  if (settings_.section && procedure_.IsPlain()) {
    OutputStage& output = output_;
    output.EmitWordSpace("DISPLAY");
    std::string literal(1, kQuote);
    literal.append(procedure_.name.UpToSpace());
    literal.push_back(kQuote);
    output.EmitWord(literal);
    output.EmitSpace();
    output.EmitFullStop();
  }
  reader_.item() = next;
}

HeaderEnd MainPass::PassHeaderToProcBegin() {
  Item& item = reader_.item();
  // Header items of a plain procedure are copied through uninterpreted. PROCBEGIN is left current
  // for TranslateProcedure to drop.
  while (!item.Is("PROCBEGIN")) {
    if (reader_.end_of_items()) {
      EndOfFileComment(output_);
      return HeaderEnd::kEndOfInput;
    }
    output_.OutputItem();
    reader_.NextItem();
  }
  return HeaderEnd::kProcBegin;
}

// body: {COBOL statement | structure}... up to EPROC | RESET
bool MainPass::TranslateBody() {
  Item& item = reader_.item();
  for (;;) {
    if (reader_.end_of_items()) {
      EndOfInputInProcedure();
      return false;
    }
    // The end keyword is not consumed, because the exit code still has to tell RESET from EPROC.
    if (IsProcedureEnd(item)) return true;
    // Whichever branch is taken must move the reader on, or the loop would meet the same item
    // again. The last branch does so itself, dropping the misplaced keyword after reporting it.
    if (item.IsSubtype(item_subtype::kStructureKeyword)) {
      if (IsStructureStart(item)) {
        engine_.TranslateStructure();
      } else if (IsProcedureKeyword(item)) {
        variants_.TranslateProcedureKeyword();
      } else if (CobolScopes::IsScopeVerb(item)) {
        scopes_.ProcessCobolStructure();
      } else {
        diagnostics_.RaiseMisplaced(diagnostic::kMisplacedSubcommand, 0);
        reader_.NextItem();
      }
    } else {
      PassOrProcessStatement(reader_, output_, scopes_);
    }
  }
}

void MainPass::EndProcedure() {
  // The exit code has to come before anything else is emitted, while the current item is still
  // EPROC or RESET. The paragraph below is also the target of the jumps that leave an inverted
  // procedure.
  if (HasVariant()) variants_.EmitExitCode();
  OutputStage& output = output_;
  EmitLabelDefinition(output_, ProcedureLabel(procedure_.letter, "AA-EPROC"));
  output.EmitWord("EXIT");
  output.EmitFullStop();
  // The comment line "**" uses the procedure-end item up; the "*" it leaves
  // in the current item goes out once more as a comment line of its own.
  output.EmitCommentLine("*");
  output.OutputItem();
  observer_.ProcedureEnded();
  // Reads past the end keyword, so that the next round starts with the text after the procedure.
  reader_.NextItem();
}

void MainPass::EndOfInputInProcedure() {
  // The kind is trimmed before the name is added, giving the message a text such as "IPROC
  // READER", along with the line where the procedure was opened.
  std::string what(TrimRight(procedure_.kind.View()));
  what.push_back(' ');
  what.append(procedure_.name.UpToSpace());
  diagnostics_.RaiseLeftOpen(diagnostic::kEndOfInputInProcedure, what,
                             procedure_.opened_line);
  EndOfInputReached();
}

void MainPass::EndOfInputReached() {
  console_.WriteLine("END OF INPUT REACHED");
}

bool MainPass::HasVariant() const { return !procedure_.IsPlain(); }

}  // namespace kelpran
