#ifndef KELPRAN_OUTPUT_DIVISION_STAGE_H_
#define KELPRAN_OUTPUT_DIVISION_STAGE_H_

#include <cstdint>
#include <string_view>

#include "base/fixed_text.h"
#include "base/run_state.h"
#include "base/settings.h"
#include "output/item_sink.h"
#include "output/path_trace.h"
#include "platform/clock.h"
#include "source/item.h"

namespace kelpran {

/// Width of the program name and the paragraph name.
inline constexpr std::size_t kDivisionNameWidth = 30;
/// Width of a macro name.

/// The stage every output item passes on its way to the cross-reference.
/// It keeps the current division, supplies the full stop in front of an
/// area-A word, breaks lines, replaces the %-symbols, keeps the program and
/// paragraph names and counts the words of the sentence. While path/trace
/// insertion is on it also inserts the declarations the trace statements
/// need, the DEBUGGING MODE clause, and asks for trace points at the start
/// of each paragraph and in front of EXIT PROGRAM and STOP RUN.
///
/// It keeps the sentence counters' words and ends: a sentence ends when its
/// full stop passes on, and a trace statement counts as two words, so the
/// translator asks for its trace points here too.
class DivisionStage : public ItemSink, public PathTrace {
 public:
  /// The last verb the stream's end was handed and the macro called last
  /// are facts of `state`.
  DivisionStage(Settings& settings, RunState& state, Date today,
                PathTrace& trace, ItemSink& next);

  /// Acts on `item`, the shared current item, and passes it (and whatever
  /// is inserted around it) to the next stage.
  void Receive(Item& item) override;

  /// `trace`'s trace point, then 2 more words in the sentence.
  void TracePoint(std::string_view label) override {
    trace_.TracePoint(label);
    state_.sentence.CountWords(2);
  }
  void TraceExitProgram() override { trace_.TraceExitProgram(); }
  void TraceStopRun() override { trace_.TraceStopRun(); }

 private:
  /// Where the stage stands between two items.
  enum class State {
    kNormal,
    /// After the area-A word WORKING-STORAGE, up to its full stop.
    kWorkingStorage,
    /// After SOURCE-COMPUTER, up to its full stop.
    kSourceComputer,
    /// The first item of the SOURCE-COMPUTER paragraph (path/trace on).
    kSourceComputerStart,
    /// The rest of the SOURCE-COMPUTER paragraph (path/trace on).
    kSourceComputerRest,
    /// After PROGRAM-ID, up to the program name.
    kProgramId,
    /// After a paragraph or section name, up to the header's full stop.
    kParagraphName,
    /// After a paragraph header's full stop (path/trace on), up to the
    /// first statement.
    kParagraphStart,
    /// The word EXIT held back (path/trace on).
    kExitHeld,
    /// The word STOP held back (path/trace on).
    kStopHeld,
  };

  void Normal(Item& item);
  void AreaAWord(Item& item);
  /// An area-A word that is not a division header.
  void AreaAName(Item& item);
  /// Any item but an area-A word, in the normal state.
  void OtherItem(Item& item);
  void Word(Item& item);
  /// Outside a plain source a full stop takes the indentation back to 0.
  void FullStop(Item& item);
  void Literal(Item& item);
  void Comma(Item& item);
  void Declaratives();
  void SupplyFullStop();
  void SubstituteSymbol(Item& item);
  void SetSymbolValue(Item& item, std::string_view value);

  void WorkingStorage(Item& item);
  void SourceComputer(Item& item);
  void SourceComputerParagraph(Item& item);
  void ProgramId(Item& item);
  void ParagraphName(Item& item);
  void ParagraphStart(Item& item);
  void ExitHeld(Item& item);
  void StopHeld(Item& item);
  /// What ends a hold in every case but the one the word was held for.
  bool ReleasesHeldWord(const Item& item) const;

  void Pass(Item& item) {
    const bool full_stop = item.IsType(item_type::kFullStop);
    next_.Receive(item);
    if (full_stop) state_.sentence.EndSentence();
  }
  void PassAsLineBreak(Item& item);
  /// Passes `item` as a line break and makes it an area-A name, not yet
  /// passed.
  void StartLineInAreaA(Item& item);
  void Hold(const Item& item, State state);
  void PassHeld();
  /// Passes a fresh item of `type` with `text`, `size` and `new_position`.
  void Insert(char type, std::string_view text, std::uint16_t size,
              std::uint16_t new_position);

  Settings& settings_;
  RunState& state_;
  const Date today_;
  PathTrace& trace_;
  ItemSink& next_;

  State stage_state_ = State::kNormal;
  FixedText<kDivisionNameWidth> program_name_{" unknown module name"};
  FixedText<kDivisionNameWidth> paragraph_name_;
  FixedText<kDivisionNameWidth> trace_label_;
  /// The %1 symbol's counter: six digits.
  std::uint32_t symbol_counter_ = 0;
  /// 0 before DECLARATIVES, 1 inside, 2 after END DECLARATIVES.
  int declaratives_phase_ = 0;
  bool saved_path_trace_ = false;
  /// The held-back EXIT or STOP.
  Item held_;
};

}  // namespace kelpran

#endif  // KELPRAN_OUTPUT_DIVISION_STAGE_H_
