#include "report/html_text.h"

#include <array>

#include "report/utf8_text.h"

namespace kelpran {

namespace {

// Whether a byte stands for itself in HTML text: printable ASCII other
// than the marked-up characters (the backslash is decided by the caller).
constexpr bool StandsForItself(unsigned char c) {
  return c >= 0x20 && c < 0x7F && c != '&' && c != '<' && c != '>' &&
         c != '"' && c != '\'' && c != '\\';
}

// The same, looked up: a text is mostly such bytes.
constexpr std::array<bool, 256> kStandsForItself = [] {
  std::array<bool, 256> table{};
  for (int c = 0; c < 256; ++c)
    table[c] = StandsForItself(static_cast<unsigned char>(c));
  return table;
}();

// The characters a script's single-quoted string holds escaped.
constexpr std::array<bool, 256> kEscapedInScript = [] {
  std::array<bool, 256> table{};
  for (unsigned char c : {'\\', '\'', '\n', '\r'}) table[c] = true;
  return table;
}();

// `backslash` names the reference a backslash becomes, or is null for a
// backslash kept as it is.
void AppendText(std::string& out, std::string_view bytes,
                const char* backslash) {
  std::size_t i = 0;
  while (i < bytes.size()) {
    // A run of plain characters is copied at once.
    std::size_t run = i;
    while (run < bytes.size() &&
           kStandsForItself[static_cast<unsigned char>(bytes[run])])
      ++run;
    out.append(bytes.data() + i, run - i);
    i = run;
    if (i == bytes.size()) break;
    const unsigned char c = static_cast<unsigned char>(bytes[i]);
    if (c >= 0x80) {
      i = AppendUtf8Character(out, bytes, i);
      continue;
    }
    switch (c) {
      case '&':
        out.append("&amp;");
        break;
      case '<':
        out.append("&lt;");
        break;
      case '>':
        out.append("&gt;");
        break;
      case '"':
        out.append("&quot;");
        break;
      case '\'':
        out.append("&#39;");
        break;
      case '\t':
        out.push_back('\t');
        break;
      case '\\':
        if (backslash != nullptr)
          out.append(backslash);
        else
          out.push_back('\\');
        break;
      default:
        out.append("\xEF\xBF\xBD");
    }
    ++i;
  }
}

}  // namespace

void AppendHtmlText(std::string& out, std::string_view bytes) {
  AppendText(out, bytes, nullptr);
}

void AppendScriptHtmlText(std::string& out, std::string_view bytes) {
  AppendText(out, bytes, "&#92;");
}

void AppendScriptString(std::string& out, std::string_view text) {
  std::size_t i = 0;
  while (i < text.size()) {
    // A run of characters that need no escape is copied at once.
    std::size_t run = i;
    while (run < text.size() &&
           !kEscapedInScript[static_cast<unsigned char>(text[run])])
      ++run;
    out.append(text.data() + i, run - i);
    if (run == text.size()) break;
    switch (text[run]) {
      case '\\':
        out += "\\\\";
        break;
      case '\'':
        out += "\\'";
        break;
      case '\n':
        out += "\\n";
        break;
      default:
        out += "\\r";
    }
    i = run + 1;
  }
}

std::string HtmlText(std::string_view bytes) {
  std::string out;
  AppendHtmlText(out, bytes);
  return out;
}

}  // namespace kelpran
