#ifndef KELPRAN_OUTPUT_PATH_TRACE_INSERTER_H_
#define KELPRAN_OUTPUT_PATH_TRACE_INSERTER_H_

#include <string_view>

#include "output/item_sink.h"
#include "output/path_trace.h"
#include "source/format_table.h"
#include "source/item.h"

namespace kelpran {

/// Width of a trace label; a longer label is cut.

/// Produces the trace statements
///   STRING "NNNN" "LABEL" DELIMITED SIZE INTO VALMOND-PARAM
///          PERFORM VALMOND-TRACE
/// item by item in the shared current item and hands each item to
/// `after_divisions`, the stream's entrance after the division stage, past
/// the output and division stages. The current
/// item is kept and put back around every request, so the requester goes on
/// with its own item.
class PathTraceInserter : public PathTrace {
 public:
  /// `current` is the one current item that the stages share.
  PathTraceInserter(Item& current, const FormatTable& table,
                    ItemSink& after_divisions);

  /// Numbers the trace point (0001 first, 0000 after 9999) and produces its
  /// statement and one more space.
  void TracePoint(std::string_view label) override;
  /// The statement numbered 9999 with label ***-EXIT-PROGRAM-***, then the
  /// word EXIT. The trace number counter is not changed.
  void TraceExitProgram() override;
  /// A line break, the statement numbered 9999 with label
  /// ***-STOP-RUN-***, then the word STOP. The counter is not changed.
  void TraceStopRun() override;

 private:
  void TraceStatement(std::string_view number, std::string_view label);
  void ProduceLineBreak();
  void ProduceWord(std::string_view word);
  void ProduceWordSpace(std::string_view word);
  /// A literal of `text` between quotation marks.
  void ProduceLiteral(std::string_view text);
  void ProduceSpace();
  /// Puts `kept` back as the current item, its text beyond column 129
  /// blanked.
  void Restore(const Item& kept);

  Item& current_;
  const FormatTable& table_;
  ItemSink& after_divisions_;
  int trace_number_ = 0;
};

}  // namespace kelpran

#endif  // KELPRAN_OUTPUT_PATH_TRACE_INSERTER_H_
