/*
 * Turns raw bytes into HTML text in one pass, with plain ASCII copied, special characters replaced
 * and the bytes from 0x80 up left to AppendUtf8Character.
 */
#include "report/html_text.h"

#include "report/utf8_text.h"

namespace kelpran {

void AppendHtmlText(std::string& out, std::string_view bytes) {
  std::size_t i = 0;
  while (i < bytes.size()) {
    const unsigned char c = static_cast<unsigned char>(bytes[i]);
    if (c >= 0x80) {
      // The call returns the index to go on from, so the step at the end of the loop must be
      // skipped.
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
      default:
        if (c < 0x20 || c == 0x7F)
          out.append("\xEF\xBF\xBD");
        else
          out.push_back(static_cast<char>(c));
    }
    ++i;
  }
}

std::string HtmlText(std::string_view bytes) {
  std::string out;
  AppendHtmlText(out, bytes);
  return out;
}

}  // namespace kelpran
