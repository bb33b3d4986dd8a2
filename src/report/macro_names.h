#ifndef KELPRAN_REPORT_MACRO_NAMES_H_
#define KELPRAN_REPORT_MACRO_NAMES_H_

#include <cstdint>
#include <string_view>
#include <vector>

#include "report/xref_model.h"

namespace kelpran {

/// A name the program calls as a macro. The listing knows nothing of it,
/// as a call leaves no word in the translation; the reports list it as a
/// name all the same: its file defines it, and each call uses it.
struct NamedMacro {
  std::string_view name;
  /// Its calls, as indexes into the model's macro calls, in program order.
  std::vector<std::uint32_t> calls;
  /// The number of its file among the macro files (from 1) once a call
  /// opened the file; 0 while none could.
  std::uint16_t file_read = 0;
};

/// The names the model's macro calls call, each once, in the listing's
/// order: the byte order of the names. They point into the model.
std::vector<NamedMacro> NamedMacros(const XrefModel& model);

}  // namespace kelpran

#endif  // KELPRAN_REPORT_MACRO_NAMES_H_
