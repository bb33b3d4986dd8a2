#ifndef KELPRAN_SOURCE_COMPILER_DIRECTIVE_H_
#define KELPRAN_SOURCE_COMPILER_DIRECTIVE_H_

#include <cstddef>
#include <string_view>

namespace kelpran {

// A line of a fixed-format program can hold a directive for the compiler
// instead of COBOL text: ">>" from the indicator column on, behind spaces
// when it is not in the indicator column itself (>>SOURCE, >>IF, >>DEFINE,
// >>D ...), or "$SET" in the indicator column. Such a line is the
// compiler's: it passes through as it stands, as a comment line does, and
// no word of it is scanned.

/// The index in `text` where the directive of a line starts, `text` being
/// the line from its indicator column on; npos when the line holds none.
std::size_t CompilerDirectiveStart(std::string_view text);

/// True when `directive`, the text from its ">>" or "$SET" on, switches
/// the compiler to free-format source: >>SOURCE [FORMAT] [IS] FREE,
/// >>FORMAT [IS] FREE, or $SET SOURCEFORMAT"FREE" (also with a space before
/// the quotes, in apostrophes or parentheses), in any case.
bool SwitchesToFreeFormat(std::string_view directive);

}  // namespace kelpran

#endif  // KELPRAN_SOURCE_COMPILER_DIRECTIVE_H_
