#ifndef KELPRAN_TRANSLATOR_PROCEDURE_RECORD_H_
#define KELPRAN_TRANSLATOR_PROCEDURE_RECORD_H_

#include <cstddef>
#include <cstdint>

#include "base/fixed_text.h"
#include "source/item_stream.h"

namespace kelpran {

/// Width of a procedure name.
inline constexpr std::size_t kProcedureNameWidth = 30;

/// The procedure being translated. Cleared when a procedure starts, so
/// nothing of one procedure carries over into the next.
struct ProcedureRecord {
  /// The letter of the procedure number; the first letter of every label
  /// generated in the procedure.
  char letter = ' ';
  /// "PROC " (with its space), "IPROC" or "RPROC".
  FixedText<5> kind;
  /// The program-state variable of an inverted or recursive procedure and
  /// its subscript.
  Label psv_name;
  Label thread_name;
  /// The structure name a QUIT names, "-" in place of its ":".
  Label quit_target;
  int goto_list_counter = 0;
  /// The number of the last resume label.
  int resume_counter = 0;
  FixedText<kProcedureNameWidth> name;
  /// The source line of the procedure's keyword.
  std::uint32_t opened_line = 0;

  void Clear() { *this = ProcedureRecord(); }
  bool IsPlain() const { return kind.Is("PROC"); }
};

}  // namespace kelpran

#endif  // KELPRAN_TRANSLATOR_PROCEDURE_RECORD_H_
