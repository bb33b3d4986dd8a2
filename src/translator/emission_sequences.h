#ifndef KELPRAN_TRANSLATOR_EMISSION_SEQUENCES_H_
#define KELPRAN_TRANSLATOR_EMISSION_SEQUENCES_H_

#include <string_view>

#include "base/sentence.h"
#include "base/settings.h"
#include "output/output_stage.h"

namespace kelpran {

// The short item sequences every generated structure is built from. Each
// builds its items in the output stage's current item and hands them on.

/// `label` as a paragraph name: area-A word, full stop, space.
void EmitLabelDefinition(OutputStage& output, std::string_view label);
/// `label` as a word, without the generated-word lookup and without a space
/// after it.
void EmitLabelReference(OutputStage& output, std::string_view label);
/// GO TO and a space, GO at input column 12 or further right.
void EmitGoTo(OutputStage& output);
/// CONTINUE, where a GO TO would stand.
void EmitContinue(OutputStage& output);
/// NEXT SENTENCE and two spaces one indentation step in, ELSE and a space.
void EmitNextSentenceElse(OutputStage& output, const Settings& settings);
/// IF and a space.
void EmitIf(OutputStage& output);
/// GO TO `end_label` and a full stop, one indentation step in.
void EmitExitTestToEnd(OutputStage& output, const Settings& settings,
                       std::string_view end_label);
/// GO TO `end_label` and a full stop, not indented.
void EmitJumpToEnd(OutputStage& output, std::string_view end_label);
/// A full stop if the sentence has words, then `end_label` as a paragraph
/// between two line breaks.
void EmitStructureEnd(OutputStage& output, const SentenceCounters& sentence,
                      std::string_view end_label);

}  // namespace kelpran

#endif  // KELPRAN_TRANSLATOR_EMISSION_SEQUENCES_H_
