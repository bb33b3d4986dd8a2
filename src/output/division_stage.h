#ifndef KELPRAN_OUTPUT_DIVISION_STAGE_H_
#define KELPRAN_OUTPUT_DIVISION_STAGE_H_

#include <cstdint>
#include <string_view>

#include "base/fixed_text.h"
#include "base/run_state.h"
#include "base/settings.h"
#include "output/item_sink.h"
#include "output/path_trace.h"
#include "output/percent_symbols.h"
#include "output/procedure_division_entry.h"
#include "platform/clock.h"
#include "source/item.h"

namespace kelpran {

/// Width of the program name and the paragraph name.
inline constexpr std::size_t kDivisionNameWidth = 30;

/// The stage every output item passes on its way to the cross-reference:
/// it follows the divisions and the header paragraphs of the text and
/// shapes the items by where they stand.
///
/// * The divisions: it keeps the current division, and the program and
///   paragraph names that the %-symbols (`PercentSymbols`) and the trace
///   points name.
/// * The sentences: it supplies the full stop in front of an area-A word,
///   puts area-A words on a line of their own and breaks the line after a
///   comma when asked, and keeps the sentence counters' words and ends: a
///   sentence ends when its full stop passes on, and a trace statement
///   counts as two words, so the translator asks for its trace points here
///   too.
/// * While path/trace insertion is on (division_trace_insertion.cc): the
///   declarations the trace statements need, the DEBUGGING MODE clause, and
///   the trace points at the start of each paragraph and in front of EXIT
///   PROGRAM and STOP RUN.
class DivisionStage : public ItemSink,
                      public PathTrace,
                      public ProcedureDivisionEntry {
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

  bool EnterForProcedure() override {
    return state_.division.EnterProcedureDivision();
  }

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

  static constexpr std::uint16_t kAreaAColumn = 8;
  static constexpr std::uint16_t kCommentColumn = 7;
  static constexpr std::uint16_t kAreaBColumn = 12;
  /// The size of the lines the stage inserts.
  static constexpr std::uint16_t kInsertedLineSize = 60;

  /// Items that leave a header state unchanged.
  static bool IsSpacing(const Item& item) {
    switch (item.type) {
      case item_type::kSpace:
      case item_type::kLineBreak:
      case item_type::kTab:
      case item_type::kEndOfLine:
        return true;
      default:
        return false;
    }
  }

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
  void SupplyFullStop();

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
  PathTrace& trace_;
  ItemSink& next_;
  PercentSymbols symbols_;

  State stage_state_ = State::kNormal;
  FixedText<kDivisionNameWidth> program_name_{" unknown module name"};
  FixedText<kDivisionNameWidth> paragraph_name_;
  FixedText<kDivisionNameWidth> trace_label_;
  /// The held-back EXIT or STOP.
  Item held_;
};

}  // namespace kelpran

#endif  // KELPRAN_OUTPUT_DIVISION_STAGE_H_
