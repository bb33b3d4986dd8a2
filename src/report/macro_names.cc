/*
 * Gathers the model's macro calls into one record per name, merges those records with the listed
 * entries, and gives a macro's calls as occurrences. The merge is a single forward pass over two
 * sequences, so it depends on the order NamedMacros produces. Its rows hold pointers into that
 * vector, which must stay alive and unchanged while they are used.
 */
#include "report/macro_names.h"

#include <algorithm>

namespace kelpran {

std::vector<NamedMacro> NamedMacros(const XrefModel& model) {
  const std::vector<MacroCall>& calls = model.macro_calls();
  std::vector<std::uint32_t> order(calls.size());
  for (std::uint32_t i = 0; i < order.size(); ++i) order[i] = i;
  // Sorting puts equal names side by side, so the loop below need compare with the last macro
  // alone; stability keeps the calls of one name in program order.
  std::stable_sort(order.begin(), order.end(),
                   [&calls](std::uint32_t a, std::uint32_t b) {
                     return calls[a].name < calls[b].name;
                   });
  std::vector<NamedMacro> macros;
  for (std::uint32_t i : order) {
    const MacroCall& call = calls[i];
    if (macros.empty() || macros.back().name != call.name)
      macros.push_back({call.name, {}, 0});
    NamedMacro& macro = macros.back();
    macro.calls.push_back(i);
    // The first call that opened the file settles the number; later ones leave it.
    if (macro.file_read == 0 && call.place.file_opened)
      macro.file_read = call.file_number;
  }
  return macros;
}

std::vector<NameRow> WithMacroNames(const CrossReference& xref,
                                    const std::vector<std::uint32_t>& entries,
                                    const std::vector<NamedMacro>& macros) {
  std::vector<NameRow> rows;
  rows.reserve(entries.size() + macros.size());
  auto macro = macros.cbegin();
  for (std::uint32_t e : entries) {
    // The listing's order is that of the entries' own names.
    const std::string_view name = xref.entry(e).name.Trimmed();
    // Macros A and C with entries B and C give three rows: A as macro, B as entry, C as both.
    for (; macro != macros.cend() && macro->name < name; ++macro)
      rows.push_back({0, &*macro});
    const bool same = macro != macros.cend() && macro->name == name;
    // Stepping past the matched macro keeps it from getting a second row.
    rows.push_back({e, same ? &*macro++ : nullptr});
  }
  for (; macro != macros.cend(); ++macro) rows.push_back({0, &*macro});
  return rows;
}

std::vector<LineOccurrence> MacroOccurrences(const XrefModel& model,
                                             const NamedMacro& macro) {
  std::vector<LineOccurrence> occurrences;
  for (std::uint32_t k : macro.calls) {
    const std::uint32_t line = model.macro_calls()[k].line;
    if (occurrences.empty() && macro.file_read != 0)
      occurrences.push_back({line, 0, OccurrenceKind::kDefinition});
    occurrences.push_back({line, 0, OccurrenceKind::kUse});
  }
  return occurrences;
}

}  // namespace kelpran
