/*
 * Turns collected diagnostics into the JSON an editor expects. Diagnostics count lines from 1 and
 * name a word, while the protocol wants zero-based lines and character offsets in the agreed
 * encoding. So each word is looked up in the document's text by bytes, and the byte offsets are
 * converted last. Notes go through the same range lookup, against the document or against the text
 * of the file they name.
 */
#include "lsp/diagnostics_publisher.h"

#include <cctype>

namespace kelpran::lsp {

namespace {

using Json = nlohmann::json;

// A character that continues a COBOL word.
bool InWord(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_';
}

// Compares as many characters as `a` has, so `b` must be at least that long; the caller passes
// equal lengths.
bool SameLetters(std::string_view a, std::string_view b) {
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (std::toupper(static_cast<unsigned char>(a[i])) !=
        std::toupper(static_cast<unsigned char>(b[i])))
      return false;
  }
  return true;
}

// The byte of the first whole occurrence of `word` in `line`; npos for
// none.
std::size_t FindWord(std::string_view line, std::string_view word) {
  if (word.empty() || word.size() > line.size()) return std::string_view::npos;
  for (std::size_t at = 0; at + word.size() <= line.size(); ++at) {
    if (!SameLetters(line.substr(at, word.size()), word)) continue;
    // A boundary is needed only where the word's own edge is a word character, so a name in quotes
    // or brackets is found anywhere. Looking for RATE in "MOVE TAX-RATE TO RATE" passes over byte
    // 9, as a hyphen stands before it, and gives byte 17.
    const bool starts =
        at == 0 || !InWord(line[at - 1]) || !InWord(word.front());
    const std::size_t end = at + word.size();
    const bool ends =
        end == line.size() || !InWord(line[end]) || !InWord(word.back());
    if (starts && ends) return at;
  }
  return std::string_view::npos;
}

Json Position(std::uint32_t line, std::uint32_t character) {
  return Json{{"line", line}, {"character", character}};
}

Json Range(std::uint32_t line, std::uint32_t first, std::uint32_t end) {
  return Json{{"start", Position(line, first)}, {"end", Position(line, end)}};
}

}  // namespace

Json DiagnosticRange(const LineIndex& lines, std::uint32_t line,
                     std::string_view word, PositionEncoding encoding) {
  if (line == 0) return Range(0, 0, 0);
  const std::uint32_t index = line - 1;
  const std::string_view shown = lines.Line(index);
  std::size_t first = FindWord(shown, word);
  // Means nothing when the word was not found: the sum wraps round, and the branch below sets both
  // ends anew.
  std::size_t end = first + word.size();
  if (first == std::string_view::npos) {
    first = shown.find_first_not_of(" \t");
    if (first == std::string_view::npos) first = shown.size();
    end = shown.find_last_not_of(" \t");
    // On a blank line both ends are the line's length, which gives an empty range at its end.
    end = end == std::string_view::npos ? first : end + 1;
  }
  return Range(index, CharacterOfByte(shown, first, encoding),
               CharacterOfByte(shown, end, encoding));
}

int ProtocolSeverity(Severity severity) {
  switch (severity) {
    case Severity::kError:
      return 1;
    case Severity::kWarning:
      return 2;
    // Whatever is neither an error nor a warning is shown as information.
    default:
      return 3;
  }
}

Json DiagnosticsJson(const std::vector<FoundDiagnostic>& found,
                     std::string_view text, PositionEncoding encoding,
                     const NoteFileFinder& find_file) {
  Json list = Json::array();
  const LineIndex lines(text);
  for (const FoundDiagnostic& diagnostic : found) {
    Json one{{"range", DiagnosticRange(lines, diagnostic.line, diagnostic.word,
                                       encoding)},
             {"severity", ProtocolSeverity(diagnostic.severity)},
             {"source", diagnostic.source}};
    std::string message = diagnostic.text;
    // The word is named after the text, unless the text names it.
    const std::string quoted = "'" + diagnostic.word + "'";
    // The word TOTAL with the text "not defined" gives "not defined 'TOTAL'"; a text that already
    // has 'TOTAL' in quotes is left alone.
    if (!diagnostic.word.empty() && message.find(quoted) == std::string::npos)
      message += " " + quoted;
    one["message"] = message;
    if (!diagnostic.code.empty()) one["code"] = diagnostic.code;
    if (!diagnostic.notes.empty()) {
      Json related = Json::array();
      for (const DiagnosticNote& note : diagnostic.notes) {
        const NoteFile file = find_file(note.file);
        // A note carries no word, so its range covers its line's text. A note without a file name
        // is placed in the document's own lines, already indexed above.
        const Json range = note.file.empty()
                               ? DiagnosticRange(lines, note.line, "", encoding)
                               : DiagnosticRange(LineIndex(file.text),
                                                 note.line, "", encoding);
        related.push_back({{"location", {{"uri", file.uri}, {"range", range}}},
                           {"message", note.text}});
      }
      one["relatedInformation"] = std::move(related);
    }
    list.push_back(std::move(one));
  }
  return list;
}

}  // namespace kelpran::lsp
