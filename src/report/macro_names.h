#ifndef KELPRAN_REPORT_MACRO_NAMES_H_
#define KELPRAN_REPORT_MACRO_NAMES_H_

#include <cstdint>
#include <string_view>
#include <vector>

#include "report/listed_names.h"
#include "report/xref_model.h"
#include "xref/cross_reference.h"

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

/// A name a report lists: one the cross-reference lists, one called as a
/// macro, or one that is both.
struct NameRow {
  /// The cross-reference's entry; 0 for none.
  std::uint32_t entry = 0;
  /// The macro of that name; null for none.
  const NamedMacro* macro = nullptr;
};

/// The listed entries `entries` (in the listing's order) with the macros
/// `macros` (from NamedMacros) among them in that order; an entry and a
/// macro of one name make one row. The rows point into `macros`.
std::vector<NameRow> WithMacroNames(const CrossReference& xref,
                                    const std::vector<std::uint32_t>& entries,
                                    const std::vector<NamedMacro>& macros);

/// The occurrences of a macro's name at their lines: the file, where it
/// is defined, at its first call when a call could open it; then each
/// call's, a use, which leaves no line in the translated file.
std::vector<LineOccurrence> MacroOccurrences(const XrefModel& model,
                                             const NamedMacro& macro);

}  // namespace kelpran

#endif  // KELPRAN_REPORT_MACRO_NAMES_H_
