#ifndef KELPRAN_OUTPUT_PATH_TRACE_H_
#define KELPRAN_OUTPUT_PATH_TRACE_H_

#include <cstddef>
#include <string_view>

namespace kelpran {

/// Width of a trace label.
inline constexpr std::size_t kTraceLabelWidth = 30;

/// Inserts path/trace statements at the trace points the translator names.
///
/// The path/trace switch is tested by the requester, never here: a stage
/// asks for a trace point only while the switch is on, and every request
/// produces its statement. The requester has to test the switch anyway for
/// what it does around the request (holding back EXIT and STOP, waiting for
/// the first statement of a paragraph), and a request that began while the
/// switch was on must finish even if a directive turns it off in between;
/// the EXIT PROGRAM and STOP RUN requests also produce the word EXIT or
/// STOP that the requester held back.
class PathTrace {
 public:
  virtual ~PathTrace() = default;
  /// A numbered trace statement for a branch or paragraph with `label`.
  virtual void TracePoint(std::string_view label) = 0;
  /// The trace statement in front of EXIT PROGRAM, and the word EXIT.
  virtual void TraceExitProgram() = 0;
  /// A line break, the trace statement in front of STOP RUN, and the word
  /// STOP.
  virtual void TraceStopRun() = 0;
};

}  // namespace kelpran

#endif  // KELPRAN_OUTPUT_PATH_TRACE_H_
