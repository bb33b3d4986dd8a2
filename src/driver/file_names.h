#ifndef KELPRAN_DRIVER_FILE_NAMES_H_
#define KELPRAN_DRIVER_FILE_NAMES_H_

#include <string>

#include "base/settings.h"

namespace kelpran {

/// The two parts of a file name while it is normalised.
struct NameParts {
  std::string base;
  std::string extension;
};

/// Splits a file name into its base and its extension. A name is a path:
/// only its last component has an extension, the text after that
/// component's last period; everything before that period is the base. A
/// part that receives nothing keeps what it held.
void SplitName(const FileName& name, NameParts* parts);

/// The name rebuilt from its parts: the base, a period, the extension.
FileName RebuildName(const NameParts& parts);

}  // namespace kelpran

#endif  // KELPRAN_DRIVER_FILE_NAMES_H_
