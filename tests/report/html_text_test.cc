/*
 * Compares exact bytes for source text escaped as HTML, as HTML inside a script string, and as the
 * script string itself.
 */
#include "report/html_text.h"

#include <gtest/gtest.h>

#include <string>

namespace kelpran {
namespace {

TEST(HtmlTextTest, MarkupAndControlCharactersBecomeReferences) {
  const struct {
    std::string bytes;
    std::string html;
    // Differs from html only for a backslash, which becomes a numeric reference here, so the text
    // holds no bare quote or backslash.
    std::string script_html;
  } kCases[] = {
      {"MOVE 1 TO W-TOTAL.", "MOVE 1 TO W-TOTAL.", "MOVE 1 TO W-TOTAL."},
      {"'<A & \"B\">'", "&#39;&lt;A &amp; &quot;B&quot;&gt;&#39;",
       "&#39;&lt;A &amp; &quot;B&quot;&gt;&#39;"},
      {"C:\\MACLIB", "C:\\MACLIB", "C:&#92;MACLIB"},
      {"A\tB", "A\tB", "A\tB"},
      {std::string("A\x01\x7F"
                   "B"),
       "A\xEF\xBF\xBD\xEF\xBF\xBD"
       "B",
       "A\xEF\xBF\xBD\xEF\xBF\xBD"
       "B"},
      {"caf\xC3\xA9", "caf\xC3\xA9", "caf\xC3\xA9"},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(HtmlText(c.bytes), c.html) << c.bytes;
    std::string script;
    AppendScriptHtmlText(script, c.bytes);
    EXPECT_EQ(script, c.script_html) << c.bytes;
  }
}

TEST(HtmlTextTest, AScriptStringEscapesItsQuoteBackslashAndLineEnds) {
  std::string out = "'";
  AppendScriptString(out, "<a href=\"#s1\">it's</a>\n\\n\r");
  out += "'";
  // A real line end becomes backslash and n, while a typed backslash before n is doubled, so the
  // two stay distinct.
  EXPECT_EQ(out, "'<a href=\"#s1\">it\\'s</a>\\n\\\\n\\r'");
}

}  // namespace
}  // namespace kelpran
