#ifndef KELPRAN_TESTS_SUPPORT_SOURCE_TEXT_H_
#define KELPRAN_TESTS_SUPPORT_SOURCE_TEXT_H_

// The source text of a test, one fixed-format record per line. A record has
// the sequence area in columns 1-6, the indicator in column 7, area A in
// columns 8-11 and area B from column 12; a test names the columns its lines
// start in and writes only the text.

#include <string>
#include <string_view>
#include <vector>

namespace kelpran::testing_support {

/// Where a test's lines go in the record: after `sequence` (columns 1-6),
/// each line starts in `first_column`, the columns between left blank. A
/// line that starts with "*" is a comment line: its "*" is the indicator,
/// in column 7, wherever the text would start.
class SourceColumns {
 public:
  constexpr SourceColumns(std::string_view sequence, int first_column)
      : sequence_(sequence), first_column_(first_column) {}

  /// One record holding `line`, without a line terminator.
  std::string Record(std::string_view line) const {
    std::string record(sequence_);
    const int start = line.starts_with("*") ? kIndicatorColumn : first_column_;
    record.append(static_cast<std::size_t>(start - kIndicatorColumn), ' ');
    record.append(line);
    return record;
  }

  /// The source text: one record for each of `lines`, each ended by "\n".
  std::string Text(const std::vector<std::string>& lines) const {
    std::string text;
    for (const std::string& line : lines)
      text.append(Record(line)).append("\n");
    return text;
  }

 private:
  static constexpr int kIndicatorColumn = 7;

  std::string_view sequence_;
  int first_column_;
};

/// Numbered records; each line gives its own indicator (column 7 on).
inline constexpr SourceColumns kNumberedFromIndicator{"000100", 7};
/// Numbered records; each line starts in area A (column 8).
inline constexpr SourceColumns kNumberedAreaA{"000100", 8};
/// A blank sequence area; each line starts in area A (column 8).
inline constexpr SourceColumns kAreaA{"      ", 8};
/// A blank sequence area; each line starts in area B (column 12).
inline constexpr SourceColumns kAreaB{"      ", 12};

/// The case a program is spelt in: upper case, lower case, or mixed
/// (small and capital letters by turns along each line).
enum class Spelling { kUpper, kLower, kMixed };

/// The fixed-format text `text` spelt in `spelling`: the letters from
/// column 8 on, outside literals, on every line but the comment lines;
/// a literal and a comment keep their case, as the sequence area and the
/// indicator do.
inline std::string Spelt(std::string_view text, Spelling spelling) {
  std::string out;
  std::size_t column = 0;
  char quote = 0;
  bool comment = false;
  bool small = true;
  for (char c : text) {
    ++column;
    if (c == '\n') {
      column = 0;
      quote = 0;
      comment = false;
      small = true;
    } else if (column == 7) {
      comment = c == '*' || c == '/';
    } else if (column > 7 && !comment) {
      if (quote != 0) {
        if (c == quote) quote = 0;
      } else if (c == '\'' || c == '"') {
        quote = c;
      } else if (spelling == Spelling::kUpper) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
      } else if (c >= 'A' && c <= 'Z') {
        if (spelling == Spelling::kLower || small)
          c = static_cast<char>(c - 'A' + 'a');
        small = !small;
      }
    }
    out.push_back(c);
  }
  return out;
}

}  // namespace kelpran::testing_support

#endif  // KELPRAN_TESTS_SUPPORT_SOURCE_TEXT_H_
