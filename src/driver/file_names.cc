/*
 * Takes file names apart and joins them again, letting a caller supply missing parts in between.
 */
#include "driver/file_names.h"

namespace kelpran {

void SplitName(const FileName& name, NameParts* parts) {
  std::string_view text = name.Trimmed();
  std::size_t last_component = text.rfind('/');
  last_component =
      last_component == std::string_view::npos ? 0 : last_component + 1;
  std::size_t period = text.rfind('.');
  // In "a.b/prog" the period belongs to a directory, so the whole text is the base.
  if (period == std::string_view::npos || period < last_component)
    period = text.size();
  std::string_view base = text.substr(0, period);
  if (!base.empty()) parts->base.assign(base);
  if (period == text.size()) return;
  std::string_view extension = text.substr(period + 1);
  if (!extension.empty()) parts->extension.assign(extension);
}

FileName RebuildName(const NameParts& parts) {
  // The period goes in even before an empty extension: "prog" becomes "prog.".
  return FileName(parts.base + "." + parts.extension);
}

}  // namespace kelpran
