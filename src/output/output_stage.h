#ifndef KELPRAN_OUTPUT_OUTPUT_STAGE_H_
#define KELPRAN_OUTPUT_OUTPUT_STAGE_H_

#include <cstdint>
#include <string_view>

#include "base/run_state.h"
#include "base/settings.h"
#include "output/item_sink.h"
#include "platform/console.h"
#include "source/format_table.h"
#include "source/item.h"

namespace kelpran {

/// The emit operations and the output stage: every item of the translated
/// program, read or generated, leaves through here. The emit operations
/// build the item in the shared current item and hand it to `OutputItem`,
/// which shows the level-3 trace and passes the item to the next stage.
class OutputStage {
 public:
  OutputStage(Item& current, FormatTable& table, const Settings& settings,
              Console& console, const RunState& state, ItemSink& next);

  /// Passes the current item on as the next output item.
  void OutputItem() {
    if (settings_.TracesOutputItems()) OutputTrace();
    next_.Receive(current_);
  }

  /// A word item of the text already in the current item, placed by the
  /// format table.
  void EmitWord();
  /// `EmitWord` of `word`.
  void EmitWord(std::string_view word);
  /// `EmitWord` of `word` with `input_column` as its input column, which
  /// places it there when the indentation step is "0".
  void EmitWordAt(std::string_view word, std::uint16_t input_column);
  void EmitSpace();
  void EmitWordSpace(std::string_view word);
  void EmitFullStop();
  /// The current item, unchanged but for its type, as a line break.
  void EmitLineBreak();
  /// `name` as an area-A word, a full stop and a space.
  void EmitParagraphHeader(std::string_view name);
  /// `name` as an area-A word, a space, SECTION, a full stop and a space.
  void EmitSectionHeader(std::string_view name);
  /// The text already in the current item, moved one position right behind
  /// a "*", as a whole-line item; the current item is left holding "*".
  void EmitCommentLine();
  /// `EmitCommentLine` of `text`.
  void EmitCommentLine(std::string_view text);

  Item& current() { return current_; }

 private:
  /// The current text as a generated word standing for `input_column`.
  void EmitWordFrom(std::uint16_t input_column);
  void EmitAreaAName(std::string_view name);
  /// The level-3 trace line of the current item.
  void OutputTrace();

  Item& current_;
  FormatTable& table_;
  const Settings& settings_;
  Console& console_;
  const RunState& state_;
  ItemSink& next_;
};

}  // namespace kelpran

#endif  // KELPRAN_OUTPUT_OUTPUT_STAGE_H_
