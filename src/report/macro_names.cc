#include "report/macro_names.h"

#include <algorithm>

namespace kelpran {

std::vector<NamedMacro> NamedMacros(const XrefModel& model) {
  const std::vector<MacroCall>& calls = model.macro_calls();
  std::vector<std::uint32_t> order(calls.size());
  for (std::uint32_t i = 0; i < order.size(); ++i) order[i] = i;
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
    if (macro.file_read == 0 && call.place.file_opened)
      macro.file_read = call.file_number;
  }
  return macros;
}

}  // namespace kelpran
