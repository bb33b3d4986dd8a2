#ifndef KELPRAN_WRITER_LINE_DIRECTIVES_H_
#define KELPRAN_WRITER_LINE_DIRECTIVES_H_

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "source/copybook_source.h"

namespace kelpran {

/// How the writer numbers the lines of a copybook: the copybook's number
/// times this, plus its line there. The last digits, which the sequence
/// area shows, are the line in the copybook, and the lines of one copybook
/// follow each other as the source's do.
inline constexpr std::uint32_t kCopybookLineStride = 10'000'000;

/// The number the writer gives line `line` of the copybook numbered
/// `copybook`; a copybook past the numbers that fit is not told apart from
/// the source.
inline std::uint32_t CopybookLineNumber(std::uint16_t copybook,
                                        std::uint32_t line) {
  constexpr std::uint32_t kMostCopybooks =
      0xFFFFFFFFu / kCopybookLineStride - 1;
  if (copybook > kMostCopybooks || line >= kCopybookLineStride) return line;
  return copybook * kCopybookLineStride + line;
}

/// Where the compiler must be told the source line: before each line of
/// program text whose source line is not the one after the line before.
/// Empty lines, comment lines and continuation lines hold nothing the
/// compiler reports; they take the next number and never get a directive,
/// which would also cut a continued literal apart. Nor does the rest of a
/// line that ran past the last text column: it may begin anywhere in a
/// statement, also where the compiler reads the next word as part of the
/// one before (after FUNCTION, PIC, NOT ...) and takes no directive, so it
/// takes the next number. A line where the compiler takes no directive
/// (`DirectivePlaces`) stays without one and takes the next number too;
/// the next directive written puts the numbers right again.
class LineDirectives {
 public:
  /// `source_name` is the name the compiler's messages give; the lines of
  /// a copybook (`CopybookLineNumber`) are named as lines of their file of
  /// `copybooks`.
  LineDirectives(std::string source_name, int sequence_width,
                 const CopybookFiles& copybooks);

  /// True when `line`, numbered `line_number`, needs a directive in front;
  /// counts the line. `overflow`: it holds the rest of a line that ran past
  /// the last text column; `takes_directive`: the compiler takes a
  /// directive in front of it.
  bool Needed(std::string_view line, std::uint32_t line_number, bool overflow,
              bool takes_directive);
  /// The directive that numbers the next line `line_number`: a switch to
  /// free format, `#line` and a switch back to fixed format, whose own
  /// number is the one `#line` gives.
  std::array<std::string, 3> Lines(std::uint32_t line_number) const;
  /// The compiler no longer counts from the last directive.
  void Lose() { counting_ = false; }

 private:
  const std::string source_name_;
  const CopybookFiles& copybooks_;
  const std::size_t indicator_index_;
  /// The compiler counts from a directive: not at the start, nor after a
  /// copied text until the next directive.
  bool counting_ = false;
  /// The number it gives the next line then.
  std::uint32_t next_line_ = 0;
};

}  // namespace kelpran

#endif  // KELPRAN_WRITER_LINE_DIRECTIVES_H_
