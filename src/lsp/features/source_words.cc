/*
 * Splits source lines into words and literals with the columns they cover. A document line has its
 * tabs expanded, is dropped if its indicator column marks it as no text, and is then scanned from
 * left to right by SourceLineWords, which lets LiteralEnd or WordEnd find where each piece stops.
 * The lookups by column and for the PROCEDURE DIVISION header split lines again on each call, as
 * no words are cached.
 */
#include "lsp/features/source_words.h"

#include <algorithm>

#include "base/letter_case.h"
#include "base/tab_stops.h"

namespace kelpran::lsp {

namespace {

bool IsQuote(char c) { return c == '\'' || c == '"'; }

bool EndsWord(char c) {
  return c == ' ' || c == '(' || c == ')' || c == ';' || c == '%' || IsQuote(c);
}

// A full stop or a comma ends a word when a space or the line's end
// follows it.
bool IsSeparatorAt(std::string_view text, std::size_t at) {
  return (text[at] == '.' || text[at] == ',') &&
         (at + 1 == text.size() || text[at + 1] == ' ');
}

// The literal that starts at `at`: up to its closing quotation mark, or the
// end of the text.
std::size_t LiteralEnd(std::string_view text, std::size_t at) {
  const char quote = text[at];
  std::size_t end = at + 1;
  // In 'A''B' the pair at offsets 2 and 3 is stepped over, and the mark at 5 closes the literal,
  // so 6 is returned.
  while (end < text.size()) {
    if (text[end] == quote) {
      if (end + 1 < text.size() && text[end + 1] == quote) {
        end += 2;
        continue;
      }
      return end + 1;
    }
    ++end;
  }
  return end;
}

std::size_t WordEnd(std::string_view text, std::size_t at) {
  // A `%` begins a word of its own: it ends the word before it.
  std::size_t end = at + 1;
  // Starts past the first character, so a word holds at least one and the caller's scan moves on.
  // The point in 12.5 stays in the word because no space follows it.
  while (end < text.size() && !EndsWord(text[end]) && !IsSeparatorAt(text, end))
    ++end;
  return end;
}

}  // namespace

std::string ExpandedLine(std::string_view line) {
  if (!HoldsTab(line)) return std::string(line);
  // No character takes up more than a full tab stop, so this size is enough; the resize then cuts
  // it to the length in use.
  std::string expanded(line.size() * kTabStopWidth, ' ');
  expanded.resize(ExpandTabs(line, expanded.data(), expanded.size()));
  return expanded;
}

bool IsTextLine(std::string_view expanded, const Settings& settings) {
  const auto indicator =
      static_cast<std::size_t>(settings.input_layout.indicator_column() - 1);
  if (expanded.size() <= indicator) return true;
  const char c = expanded[indicator];
  switch (c) {
    case ' ':
    case '-':
    case 'D':
      return true;
    case '*':
    case '/':
      return false;
    default:
      return settings.inclusion().UpToSpace().find(c) != std::string_view::npos;
  }
}

std::vector<SourceWord> SourceLineWords(std::string_view expanded,
                                        const Settings& settings) {
  std::vector<SourceWord> words;
  if (!IsTextLine(expanded, settings)) return words;
  const Layout& layout = settings.input_layout;
  // The indicator column counts from 1, so as an offset from 0 it points just past the indicator:
  // with column 7 the scan starts at offset 7, column 8.
  const auto start = static_cast<std::size_t>(layout.indicator_column());
  const auto end =
      static_cast<std::size_t>(layout.sequence_width + 5 + layout.text_width);
  if (expanded.size() <= start) return words;
  const std::string_view text =
      expanded.substr(0, std::min(end, expanded.size()));
  int parentheses = 0;
  for (std::size_t at = start; at < text.size();) {
    const char c = text[at];
    if (c == ' ' || c == ';' || IsSeparatorAt(text, at)) {
      if (c == '.' && IsSeparatorAt(text, at) && !words.empty())
        words.back().full_stop = true;
      ++at;
      continue;
    }
    if (c == '(' || c == ')') {
      // Held at 0 so that a stray closing parenthesis does not hide a later opening one.
      parentheses = std::max(0, parentheses + (c == '(' ? 1 : -1));
      ++at;
      continue;
    }
    const bool literal = IsQuote(c);
    const std::size_t past = literal ? LiteralEnd(text, at) : WordEnd(text, at);
    const std::string_view written = text.substr(at, past - at);
    // Columns count from 1 and include both ends: a word at offsets 7 to 9 has past 10 and covers
    // columns 8 to 10.
    words.push_back({std::string(written),
                     literal ? std::string(written) : UpperCaseCopy(written),
                     static_cast<std::uint32_t>(at + 1),
                     static_cast<std::uint32_t>(past), literal,
                     parentheses > 0});
    at = past;
  }
  return words;
}

std::vector<SourceWord> DocumentLineWords(const DocumentAnalysis& analysis,
                                          std::uint32_t line) {
  const std::vector<std::string>& lines = analysis.texts.source_lines;
  if (line == 0 || line > lines.size()) return {};
  // The expanded line is a temporary; the words own copies of their text and outlive it.
  return SourceLineWords(ExpandedLine(lines[line - 1]), analysis.settings);
}

std::optional<SourceWord> DocumentWordAt(const DocumentAnalysis& analysis,
                                         std::uint32_t line,
                                         std::uint32_t column) {
  for (SourceWord& word : DocumentLineWords(analysis, line))
    if (word.first_column <= column && column <= word.last_column)
      return std::move(word);
  return std::nullopt;
}

std::uint32_t ProcedureDivisionLine(const DocumentAnalysis& analysis) {
  const auto count =
      static_cast<std::uint32_t>(analysis.texts.source_lines.size());
  for (std::uint32_t line = 1; line <= count; ++line) {
    const std::vector<SourceWord> words = DocumentLineWords(analysis, line);
    if (words.size() >= 2 && words[0].key == "PROCEDURE" &&
        words[1].key == "DIVISION")
      return line;
  }
  return 0;
}

}  // namespace kelpran::lsp
