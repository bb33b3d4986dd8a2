#ifndef KELPRAN_TRANSLATOR_STRUCTURE_OBSERVER_H_
#define KELPRAN_TRANSLATOR_STRUCTURE_OBSERVER_H_

#include <string_view>

namespace kelpran {

/// Told of the procedures and structures as the translator opens and ends
/// them, for a report of the program's shape. Each call comes while the
/// source is at the line it is about. The base class takes no notice, for
/// runs that report nothing.
class StructureObserver {
 public:
  virtual ~StructureObserver() = default;
  /// `kind` is "PROC", "IPROC" or "RPROC"; `letter` begins every label the
  /// procedure's translation makes.
  virtual void ProcedureStarted(std::string_view /*kind*/,
                                std::string_view /*name*/, char /*letter*/) {}
  /// The procedure's end, or the end of its translation when it was
  /// abandoned.
  virtual void ProcedureEnded() {}
  /// A structure opened inside the one opened last and not yet ended:
  /// `kind` is its keyword, `label` the start of its generated labels (the
  /// letters and the structure's own name).
  virtual void StructureOpened(std::string_view /*kind*/,
                               std::string_view /*label*/) {}
  /// A part of the structure opened last starts: `keyword` is CASE, UNLESS
  /// or OTHERWISE for a case of a selection (the first case of a
  /// SELECTCASE is a CASE), ADMIT for the alternative of a backtracking.
  virtual void StructurePartStarted(std::string_view /*keyword*/) {}
  /// The structure opened last ends: after its terminator, or given up.
  virtual void StructureClosed(bool /*abandoned*/) {}
};

}  // namespace kelpran

#endif  // KELPRAN_TRANSLATOR_STRUCTURE_OBSERVER_H_
