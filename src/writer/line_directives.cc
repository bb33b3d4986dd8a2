#include "writer/line_directives.h"

#include <utility>

#include "source/source_characters.h"

namespace kelpran {

LineDirectives::LineDirectives(std::string source_name, int sequence_width,
                               const CopybookFiles& copybooks)
    : source_name_(std::move(source_name)),
      copybooks_(copybooks),
      indicator_index_(static_cast<std::size_t>(sequence_width)) {}

bool LineDirectives::Needed(std::string_view line, std::uint32_t line_number,
                            bool overflow, bool takes_directive) {
  // Program text: something after the indicator, which is blank or marks a
  // debugging line.
  const bool program_text = line.size() > indicator_index_ + 1 &&
                            (line[indicator_index_] == ' ' ||
                             IsDebuggingIndicator(line[indicator_index_]));
  if (!program_text || (overflow && counting_)) {
    ++next_line_;
    return false;
  }
  const bool needed = !counting_ || line_number != next_line_;
  if (needed && !takes_directive) {
    // Unmarked: the compiler goes on counting as it did.
    ++next_line_;
    return false;
  }
  counting_ = true;
  next_line_ = line_number + 1;
  return needed;
}

std::array<std::string, 3> LineDirectives::Lines(
    std::uint32_t line_number) const {
  // The compiler takes the switches in area A, and "#line" only at the
  // first column of a free-format line.
  std::string_view file = source_name_;
  std::uint32_t line = line_number;
  if (line_number >= kCopybookLineStride) {
    file = copybooks_.File(
        static_cast<std::uint16_t>(line_number / kCopybookLineStride));
    line = line_number % kCopybookLineStride;
  }
  const std::uint32_t before = line > 0 ? line - 1 : 0;
  return {"       >>SOURCE FORMAT IS FREE",
          "#line " + std::to_string(before) + " \"" + std::string(file) + "\"",
          "       >>SOURCE FORMAT IS FIXED"};
}

}  // namespace kelpran
