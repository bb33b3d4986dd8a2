#ifndef KELPRAN_MACRO_TEXT_DIRECTIVES_H_
#define KELPRAN_MACRO_TEXT_DIRECTIVES_H_

#include <array>
#include <cstdint>
#include <string_view>

#include "base/diagnostics.h"
#include "base/fixed_text.h"
#include "base/settings.h"
#include "platform/console.h"
#include "source/format_table.h"
#include "source/item.h"
#include "source/item_stream.h"
#include "source/literal_store.h"

namespace kelpran {

/// Most operands one directive collects, and the width kept of each.
inline constexpr int kDirectiveOperandLimit = 20;
inline constexpr std::size_t kOperandWidth = 60;
/// The longest directive word, "&INCLUSION".
inline constexpr std::size_t kDirectiveWordWidth = 10;

/// Acts on the text directives, the words starting with "&": conditional
/// text (&IFDEF, &IFDEFALL, &IFDEFANY, &ELSE, &ENDIF), defined names
/// (&DEFINE), the inclusion letters (&INCLUSION), path and trace insertion
/// (&TRACEON, &TRACEOFF) and &PARAM. A directive reads its operands and any
/// text it skips from the stream's raw items, and leaves a blank space item
/// current in its place.
class TextDirectives : public DirectiveCheck {
 public:
  /// `settings` holds the two switches that directives change: the
  /// path/trace switch and the inclusion set. A skipped parked literal
  /// gives its slot in `literals` back.
  TextDirectives(LiteralStore& literals, FormatTable& table, Settings& settings,
                 Diagnostics& diagnostics, Console& console);

  /// Carries out the directive that the current item of `items`, which the
  /// stream is about to deliver (a word starting with "&"), names.
  void ActOnDirective(RawItems& items) override;
  /// Warns of a conditional still open.
  void EndOfInput() override;

 private:
  /// How a directive's operand list ends.
  enum class OperandList {
    kOne,          // one operand; a line break or full stop first cancels
    kUpToTwo,      // at most two; a line break or full stop ends the list
    kUpToFullStop  // at most 20; a full stop ends the list and is used up
  };

  struct Operand {
    std::uint16_t size = 0;
    FixedText<kOperandWidth> text;
  };

  /// Collects the operands; false when the directive is cancelled.
  bool CollectOperands(RawItems& items, OperandList list);
  /// Reads the next raw item; false, and notes it, when there is none.
  bool NextRaw(RawItems& items);
  bool IsDefined(const Operand& operand) const;
  /// Goes on with the text after a condition: kept when true, skipped up to
  /// the next &ELSE or &ENDIF when false.
  void Condition(RawItems& items, bool holds);
  /// Discards items up to the next &ENDIF (or &ELSE with `stop_at_else`).
  void Skip(RawItems& items, bool stop_at_else);
  void Define();
  /// A conditional starts at the directive `word`; it stays open up to the
  /// &ENDIF that closes it.
  void Open(std::string_view word);
  void Close();
  void Warn(std::uint32_t line, std::string_view text);
  /// A display of the diagnostic level 4 trace.
  void Trace(std::string_view line);

  LiteralStore& literals_;
  FormatTable& table_;
  Settings& settings_;
  Diagnostics& diagnostics_;
  Console& console_;

  std::array<Operand, kDirectiveOperandLimit> operands_;
  int operand_count_ = 0;
  // The second operand of a list of two as its item came: the value of a
  // &DEFINE, which is taken whole.
  Item value_item_;
  bool out_of_items_ = false;
  // Conditionals do not nest: one is open or none, and the directive that
  // opened it and its line are kept for the warning when none closes it.
  bool conditional_open_ = false;
  FixedText<kDirectiveWordWidth> open_word_;
  std::uint32_t open_line_ = 0;
  std::string line_;  // a console line being built, reused
};

}  // namespace kelpran

#endif  // KELPRAN_MACRO_TEXT_DIRECTIVES_H_
