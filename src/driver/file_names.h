#ifndef KELPRAN_DRIVER_FILE_NAMES_H_
#define KELPRAN_DRIVER_FILE_NAMES_H_

#include "base/settings.h"

namespace kelpran {

/// The two parts of a file name while it is normalised.
struct NameParts {
  Name base;
  FixedText<3> extension;
};

/// Splits a 40-character name at its periods: the text before the first
/// period goes to the base, the text between the first and the second period
/// to the extension (cut to 3). A part that receives nothing keeps what it
/// held.
void SplitName(const Name& name, NameParts* parts);

/// The name rebuilt from its parts: the base up to its first space, a period,
/// the extension up to its first space.
Name RebuildName(const NameParts& parts);

}  // namespace kelpran

#endif  // KELPRAN_DRIVER_FILE_NAMES_H_
