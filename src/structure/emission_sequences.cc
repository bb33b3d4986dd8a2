/*
 * Builds the small COBOL fragments that larger structures are put together from and sends them to
 * the output stage. Several fragments overwrite the context's current item on the way, so a caller
 * that still needs that item must copy it first. The longer sequences are composed of the shorter
 * ones: a jump to an end label sets the indent, then emits GO TO, the label reference and the full
 * stop in that order.
 */
#include "structure/emission_sequences.h"

#include <algorithm>
#include <cstdint>

namespace kelpran {

namespace {

// The input column GO gets at least: the first column of area B.
constexpr std::uint16_t kGoColumn = 12;

void IndentOneStep(TranslatorContext& context) {
  context.item().indent =
      static_cast<std::uint16_t>(context.settings.indent_step);
}

}  // namespace

void EmitLabelDefinition(TranslatorContext& context, std::string_view label) {
  context.output.EmitParagraphHeader(label);
}

void EmitLabelReference(TranslatorContext& context, std::string_view label) {
  Item& item = context.item();
  item.text.Assign(label);
  item.type = item_type::kWord;
  // Only the characters before the first space count, so padding after a short label is left out
  // of the size.
  item.size = static_cast<std::uint16_t>(item.text.UpToSpace().size());
  item.new_position = 0;
  context.output.OutputItem();
}

void EmitGoTo(TranslatorContext& context) {
  Item& item = context.item();
  item.new_position = 0;
  // An item read at column 8 puts GO at 12; one read at column 20 keeps it at 20.
  context.output.EmitWordAt("GO", std::max(item.input_column, kGoColumn));
  context.output.EmitSpace();
  context.output.EmitWord("TO");
  context.output.EmitSpace();
}

void EmitContinue(TranslatorContext& context) {
  Item& item = context.item();
  item.new_position = 0;
  context.output.EmitWordAt("CONTINUE", std::max(item.input_column, kGoColumn));
}

void EmitNextSentenceElse(TranslatorContext& context) {
  OutputStage& output = context.output;
  IndentOneStep(context);
  output.EmitWordSpace("NEXT");
  output.EmitWordSpace("SENTENCE");
  output.EmitSpace();
  // The step in is meant for NEXT SENTENCE alone, so it is taken back before ELSE.
  context.item().indent = 0;
  output.EmitWordSpace("ELSE");
}

void EmitIf(TranslatorContext& context) { context.output.EmitWordSpace("IF"); }

void EmitExitTestToEnd(TranslatorContext& context, std::string_view end_label) {
  IndentOneStep(context);
  EmitGoTo(context);
  EmitLabelReference(context, end_label);
  context.output.EmitFullStop();
}

void EmitJumpToEnd(TranslatorContext& context, std::string_view end_label) {
  context.item().indent = 0;
  EmitGoTo(context);
  EmitLabelReference(context, end_label);
  context.output.EmitFullStop();
}

void EmitStructureEnd(TranslatorContext& context, std::string_view end_label) {
  if (context.state.sentence.word_count() > 0) context.output.EmitFullStop();
  context.output.EmitLineBreak();
  EmitLabelDefinition(context, end_label);
  context.output.EmitLineBreak();
}

}  // namespace kelpran
