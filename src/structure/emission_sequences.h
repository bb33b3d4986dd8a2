#ifndef KELPRAN_STRUCTURE_EMISSION_SEQUENCES_H_
#define KELPRAN_STRUCTURE_EMISSION_SEQUENCES_H_

#include <string_view>

#include "scope/translator_context.h"

namespace kelpran {

// The short item sequences every generated structure is built from. Each
// builds its items in the current item and hands them to the output stage.

/// `label` as a paragraph name: area-A word, full stop, space.
void EmitLabelDefinition(TranslatorContext& context, std::string_view label);
/// `label` as a word, without the generated-word lookup and without a space
/// after it.
void EmitLabelReference(TranslatorContext& context, std::string_view label);
/// GO TO and a space, GO at input column 12 or further right.
void EmitGoTo(TranslatorContext& context);
/// CONTINUE, where a GO TO would stand.
void EmitContinue(TranslatorContext& context);
/// NEXT SENTENCE and two spaces one step in, ELSE and a space.
void EmitNextSentenceElse(TranslatorContext& context);
/// IF and a space.
void EmitIf(TranslatorContext& context);
/// GO TO `end_label` and a full stop, one step in.
void EmitExitTestToEnd(TranslatorContext& context, std::string_view end_label);
/// GO TO `end_label` and a full stop, not indented.
void EmitJumpToEnd(TranslatorContext& context, std::string_view end_label);
/// A full stop if the sentence has words, then `end_label` as a paragraph
/// between two line breaks.
void EmitStructureEnd(TranslatorContext& context, std::string_view end_label);

}  // namespace kelpran

#endif  // KELPRAN_STRUCTURE_EMISSION_SEQUENCES_H_
