#include "translator/quit.h"

#include "translator/emission_sequences.h"

namespace kelpran {

Quit::Quit(ItemReader& reader, TranslatorDiagnostics& diagnostics,
           OutputStage& output, ItemStream& stream, const Settings& settings,
           const StructureStack& structures, ProcedureRecord& procedure)
    : reader_(reader),
      diagnostics_(diagnostics),
      output_(output),
      stream_(stream),
      settings_(settings),
      structures_(structures),
      procedure_(procedure) {}

// QUIT [:name]
bool Quit::TranslateQuit() {
  ItemStream& stream = stream_;
  Item& item = reader_.item();
  // An ignored QUIT is reported at its own line, not at the item after it.
  const Item quit = item;
  reader_.NextItem();
  // Label items are delivered while QUIT looks for the name of the
  // structure to leave.
  while (!stream.end_of_items() && !IsWord(item) &&
         !item.IsType(item_type::kFullStop) &&
         !item.IsType(item_type::kComma) &&
         !item.IsType(item_type::kSemicolon)) {
    output_.OutputItem();
    stream.SetLabelWanted(true);
    reader_.NextItem();
  }
  stream.SetLabelWanted(false);

  Label& target = procedure_.quit_target;
  target.Clear();
  if (stream.CurrentIsLabel() && !settings_.plain_source) {
    target.Assign(item.text.First(kLabelWidth));
    target[0] = '-';
    reader_.NextItem();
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
    diagnostics_.Raise(diagnostic::kQuitIgnored, quit);
    return false;
  }
  const Item kept = item;
  EmitGoTo(output_);
  EmitLabelReference(
      output_, StructureLabel(*found, found->IsBacktracking() ? "ADMIT" : "END")
                   .Trimmed());
  output_.EmitFullStop();
  output_.EmitSpace();
  item = kept;
  return true;
}

// IF ... QUIT [:name]
// The statements a QUIT leaves are closed whether or not it jumps, so the
// COBOL text must end them too: without the full stop the statements after
// an ignored QUIT would become part of the IF.
void Quit::TranslateQuitInStatement() {
  if (TranslateQuit()) return;
  Item& item = reader_.item();
  const Item kept = item;
  EmitContinue(output_);
  output_.EmitFullStop();
  output_.EmitSpace();
  item = kept;
}

}  // namespace kelpran
