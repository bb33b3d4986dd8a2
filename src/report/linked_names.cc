/*
 * Turns lines of program text into HTML in which listed names stand as short link elements. The
 * constructor fills one map from capitalised name to entry and definition lines, and AppendLine
 * then scans a line word by word and looks the words up in it. A hit goes to AppendLink, which
 * picks the definition to lead to; the text between hits is copied through the HTML escaping.
 */
#include "report/linked_names.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "report/html_text.h"
#include "report/listed_names.h"

namespace kelpran {

namespace {

constexpr bool IsWordCharacterTested(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
         (c >= '0' && c <= '9') || c == '-' || c == '_';
}

// Every character of a line is tested: looked up.
constexpr std::array<bool, 256> kWordCharacters = [] {
  std::array<bool, 256> table{};
  for (int c = 0; c < 256; ++c)
    table[c] = IsWordCharacterTested(static_cast<char>(c));
  return table;
}();

bool IsWordCharacter(char c) {
  // The cast keeps the index in 0 to 255: where char is signed, a byte such as 0xE9 would
  // otherwise be a negative index.
  return kWordCharacters[static_cast<unsigned char>(c)];
}

constexpr char Upper(char c) {
  return c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c;
}

void AppendNumber(std::string& out, std::uint64_t n) {
  // Twenty digits hold the largest 64-bit value, 18446744073709551615.
  char digits[20];
  const auto end = std::to_chars(digits, digits + sizeof digits, n).ptr;
  out.append(digits, static_cast<std::size_t>(end - digits));
}

void AppendAnchor(std::string& out, char prefix, std::uint64_t n) {
  out += prefix;
  AppendNumber(out, n);
}

}  // namespace

LinkedNames::LinkedNames(const CrossReference& xref, const XrefModel& model,
                         const NameClasses& classes,
                         const std::vector<std::uint32_t>& entries,
                         std::size_t source_lines, std::size_t translated_lines)
    : source_lines_(source_lines), translated_lines_(translated_lines) {
  names_.reserve(entries.size());
  std::vector<NameReference> references;
  for (std::uint32_t e : entries) {
    Target target;
    target.entry = e;
    classes.ListedReferences(e, references);
    for (const NameReference& r : references) {
      const LineOccurrence o = OccurrenceOf(xref, model, r.number);
      // The first definition in recorded order wins. Without one both lines stay 0, which
      // IsSourceLine and IsTranslatedLine reject.
      if (o.kind == OccurrenceKind::kDefinition) {
        target.definition_line = o.line;
        target.definition_output_line = o.output_line;
        break;
      }
    }
    std::string key(classes.ListedName(e));
    for (char& c : key) c = Upper(c);
    // emplace keeps what is there: of two names equal in capitals, the one earlier in `entries`
    // gets the links.
    names_.emplace(std::move(key), target);
  }
}

void LinkedNames::AppendLine(std::string& out, std::string_view text,
                             const Layout& layout, char prefix,
                             std::uint32_t line) const {
  // With a sequence_width of 6 and a text_width of 61, the indicator is at index 6 and words are
  // looked for from index 7 up to, but not including, 72.
  const std::size_t indicator = static_cast<std::size_t>(layout.sequence_width);
  const std::size_t text_end =
      static_cast<std::size_t>(layout.sequence_width + 5 + layout.text_width);
  const bool comment = text.size() > indicator &&
                       (text[indicator] == '*' || text[indicator] == '/');
  if (comment || text.size() <= indicator + 1) {
    AppendScriptHtmlText(out, text);
    return;
  }
  std::size_t plain = 0;  // the start of the text not yet written
  char quote = 0;
  const std::size_t end = std::min(text.size(), text_end);
  std::array<char, kXrefNameWidth> key;
  for (std::size_t i = indicator + 1; i < end;) {
    const char c = text[i];
    if (quote != 0) {
      // Only the mark that opened the literal closes it. A doubled mark closes and reopens it at
      // once, so the scan stays inside the literal.
      if (c == quote) quote = 0;
      ++i;
      continue;
    }
    if (c == '\'' || c == '"') {
      quote = c;
      ++i;
      continue;
    }
    if (!IsWordCharacter(c)) {
      ++i;
      continue;
    }
    std::size_t word_end = i;
    while (word_end < end && IsWordCharacter(text[word_end])) ++word_end;
    // A longer word is looked up by its first kXrefNameWidth characters, though the link spans the
    // whole word.
    const std::size_t key_size = std::min(word_end - i, key.size());
    for (std::size_t k = 0; k < key_size; ++k) key[k] = Upper(text[i + k]);
    auto found = names_.find(std::string_view(key.data(), key_size));
    if (found != names_.end()) {
      AppendScriptHtmlText(out, text.substr(plain, i - plain));
      AppendLink(out, text.substr(i, word_end - i), found->second, prefix,
                 line);
      // `plain` moves on a hit alone, so words that were not found go out with the next stretch of
      // plain text.
      plain = word_end;
    }
    i = word_end;
  }
  // Also writes what lies beyond the text area, and the whole line when nothing was found.
  AppendScriptHtmlText(out, text.substr(plain));
}

void LinkedNames::AppendLink(std::string& out, std::string_view word,
                             const Target& target, char prefix,
                             std::uint32_t line) const {
  char definition = 0;
  std::uint32_t definition_line = 0;
  if (prefix == 't' && IsTranslatedLine(target.definition_output_line)) {
    if (target.definition_output_line != line) {
      definition = 't';
      definition_line = target.definition_output_line;
    }
  } else if (IsSourceLine(target.definition_line) &&
             !(prefix == 's' && target.definition_line == line)) {
    definition = 's';
    definition_line = target.definition_line;
  }
  // The page's script makes the links of the short form: <i d="s6"
  // x="3">NAME</i> leads to line 6 and entry 3, <i x="3">NAME</i> to the
  // entry alone.
  out += "<i ";
  if (definition != 0) {
    out += "d=\"";
    AppendAnchor(out, definition, definition_line);
    out += "\" ";
  }
  out += "x=\"";
  AppendNumber(out, target.entry);
  out += "\">";
  AppendScriptHtmlText(out, word);
  out += "</i>";
}

}  // namespace kelpran
