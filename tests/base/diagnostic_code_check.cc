// Built by the DiagnosticCode tests with KELPRAN_CODE set to a code: the
// file compiles only when the catalogue holds that code.
#include "base/diagnostics.h"

namespace kelpran {

inline constexpr DiagnosticCode kChecked{KELPRAN_CODE};

}  // namespace kelpran
