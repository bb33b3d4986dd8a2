#ifndef KELPRAN_MACRO_MACRO_NAME_H_
#define KELPRAN_MACRO_MACRO_NAME_H_

#include <cstddef>

#include "base/fixed_text.h"

namespace kelpran {

/// Width of a macro's name: the call word after its "!", cut to 8.
inline constexpr std::size_t kMacroNameWidth = 8;
using MacroName = FixedText<kMacroNameWidth>;

}  // namespace kelpran

#endif  // KELPRAN_MACRO_MACRO_NAME_H_
