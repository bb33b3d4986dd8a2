#ifndef KELPRAN_OUTPUT_PATH_TRACE_H_
#define KELPRAN_OUTPUT_PATH_TRACE_H_

#include <string_view>

namespace kelpran {

/// Inserts path/trace statements at the trace points the translator names.
/// Each request does nothing while the path/trace switch is off.
class PathTrace {
 public:
  virtual ~PathTrace() = default;
  /// A trace statement for a branch or paragraph with `label`.
  virtual void TracePoint(std::string_view label) = 0;
  /// The trace statement in front of EXIT PROGRAM.
  virtual void TraceExitProgram() = 0;
  /// The trace statement in front of STOP RUN.
  virtual void TraceStopRun() = 0;
};

}  // namespace kelpran

#endif  // KELPRAN_OUTPUT_PATH_TRACE_H_
