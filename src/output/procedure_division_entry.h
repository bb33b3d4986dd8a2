#ifndef KELPRAN_OUTPUT_PROCEDURE_DIVISION_ENTRY_H_
#define KELPRAN_OUTPUT_PROCEDURE_DIVISION_ENTRY_H_

namespace kelpran {

/// The division stage keeps the current division. A procedure that starts
/// outside the PROCEDURE DIVISION enters it; the main pass asks for that
/// here, at the procedure's start.
class ProcedureDivisionEntry {
 public:
  virtual ~ProcedureDivisionEntry() = default;
  /// Enters the PROCEDURE DIVISION for a procedure that starts; true when
  /// the procedure started outside it.
  virtual bool EnterForProcedure() = 0;
};

}  // namespace kelpran

#endif  // KELPRAN_OUTPUT_PROCEDURE_DIVISION_ENTRY_H_
