#include "structure/quit.h"

#include "structure/emission_sequences.h"

namespace kelpran {

Quit::Quit(TranslatorContext& context, const StructureStack& structures,
           ProcedureRecord& procedure)
    : context_(context), structures_(structures), procedure_(procedure) {}

// QUIT [:name]
bool Quit::TranslateQuit() {
  ItemStream& stream = context_.stream;
  Item& item = context_.item();
  // An ignored QUIT is reported at its own line, not at the item after it.
  const Item quit = item;
  context_.NextItem();
  // Label items are delivered while QUIT looks for the name of the
  // structure to leave.
  while (!stream.end_of_items() && !IsWord(item) &&
         !item.IsType(item_type::kFullStop) &&
         !item.IsType(item_type::kComma) &&
         !item.IsType(item_type::kSemicolon)) {
    context_.output.OutputItem();
    stream.SetLabelWanted(true);
    context_.NextItem();
  }
  stream.SetLabelWanted(false);

  Label& target = procedure_.quit_target;
  target.Clear();
  if (stream.CurrentIsLabel() && !context_.settings.plain_source) {
    target.Assign(item.text.First(kLabelWidth));
    target[0] = '-';
    context_.NextItem();
  }

  const StructureRecord* found = nullptr;
  for (int level = structures_.level(); level >= 1 && found == nullptr;
       --level) {
    const StructureRecord& candidate = structures_.Level(level);
    if (target.IsBlank() ? candidate.IsBacktracking()
                         : candidate.name == target)
      found = &candidate;
  }
  if (found == nullptr) {
    context_.Raise(diagnostic::kQuitIgnored, quit);
    return false;
  }
  const Item kept = item;
  EmitGoTo(context_);
  EmitLabelReference(
      context_,
      StructureLabel(*found, found->IsBacktracking() ? "ADMIT" : "END")
          .Trimmed());
  context_.output.EmitFullStop();
  context_.output.EmitSpace();
  item = kept;
  return true;
}

// IF ... QUIT [:name]
// The statements a QUIT leaves are closed whether or not it jumps, so the
// COBOL text must end them too: without the full stop the statements after
// an ignored QUIT would become part of the IF.
void Quit::TranslateQuitInStatement() {
  if (TranslateQuit()) return;
  Item& item = context_.item();
  const Item kept = item;
  EmitContinue(context_);
  context_.output.EmitFullStop();
  context_.output.EmitSpace();
  item = kept;
}

}  // namespace kelpran
