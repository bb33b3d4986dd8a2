/*
 * Builds the short runs of generated COBOL words that the structure translators share. Each
 * function works directly in the output stage's single current item, overwriting what it held, so
 * a caller that still needs the item just read must copy it first. Larger sequences are composed
 * from smaller ones, as when an exit test sets the indent, then emits the jump, the label and the
 * full stop.
 */
#include "translator/emission_sequences.h"

#include <algorithm>
#include <cstdint>

namespace kelpran {

namespace {

// The input column GO gets at least: the first column of area B.
constexpr std::uint16_t kGoColumn = 12;

void IndentOneStep(OutputStage& output, const Settings& settings) {
  output.current().indent = static_cast<std::uint16_t>(settings.indent_step);
}

}  // namespace

void EmitLabelDefinition(OutputStage& output, std::string_view label) {
  output.EmitParagraphHeader(label);
}

void EmitLabelReference(OutputStage& output, std::string_view label) {
  Item& item = output.current();
  // The item may still hold the last source item, so its letter case, type, size and position are
  // all replaced along with the text. The size stops at the first space, which leaves out padding.
  item.text.Assign(label);
  ForgetLetterCase(item);
  item.type = item_type::kWord;
  item.size = static_cast<std::uint16_t>(item.text.UpToSpace().size());
  item.new_position = 0;
  output.OutputItem();
}

void EmitGoTo(OutputStage& output) {
  Item& item = output.current();
  item.new_position = 0;
  // GO keeps the source item's column when that is further right: column 20 stays 20, while column
  // 8 becomes 12.
  output.EmitWordAt("GO", std::max(item.input_column, kGoColumn));
  output.EmitSpace();
  output.EmitWord("TO");
  output.EmitSpace();
}

void EmitContinue(OutputStage& output) {
  Item& item = output.current();
  item.new_position = 0;
  output.EmitWordAt("CONTINUE", std::max(item.input_column, kGoColumn));
}

void EmitNextSentenceElse(OutputStage& output, const Settings& settings) {
  IndentOneStep(output, settings);
  output.EmitWordSpace("NEXT");
  output.EmitWordSpace("SENTENCE");
  output.EmitSpace();
  // The indent stays in the current item until changed, so it is cleared here to bring ELSE back
  // out.
  output.current().indent = 0;
  output.EmitWordSpace("ELSE");
}

void EmitIf(OutputStage& output) { output.EmitWordSpace("IF"); }

void EmitExitTestToEnd(OutputStage& output, const Settings& settings,
                       std::string_view end_label) {
  IndentOneStep(output, settings);
  EmitGoTo(output);
  EmitLabelReference(output, end_label);
  output.EmitFullStop();
}

void EmitJumpToEnd(OutputStage& output, std::string_view end_label) {
  // Clears an indent that an earlier sequence, such as EmitExitTestToEnd, may have left behind.
  output.current().indent = 0;
  EmitGoTo(output);
  EmitLabelReference(output, end_label);
  output.EmitFullStop();
}

void EmitStructureEnd(OutputStage& output, const SentenceCounters& sentence,
                      std::string_view end_label) {
  if (sentence.word_count() > 0) output.EmitFullStop();
  output.EmitLineBreak();
  EmitLabelDefinition(output, end_label);
  output.EmitLineBreak();
}

}  // namespace kelpran
