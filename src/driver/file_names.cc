#include "driver/file_names.h"

#include <string>

namespace kelpran {

void SplitName(const Name& name, NameParts* parts) {
  std::string_view text = name.View();
  std::size_t first = text.find('.');
  std::string_view base = text.substr(0, first);
  if (!base.empty()) parts->base.Assign(base);
  if (first == std::string_view::npos) return;
  std::string_view rest = text.substr(first + 1);
  std::string_view extension = rest.substr(0, rest.find('.'));
  if (!extension.empty()) parts->extension.Assign(extension);
}

Name RebuildName(const NameParts& parts) {
  std::string text(parts.base.UpToSpace());
  text.push_back('.');
  text.append(parts.extension.UpToSpace());
  return Name(text);
}

}  // namespace kelpran
