#ifndef KELPRAN_REPORT_HTML_TEXT_H_
#define KELPRAN_REPORT_HTML_TEXT_H_

#include <string>
#include <string_view>

namespace kelpran {

/// Appends `bytes` to `out` as HTML text, fit for an element or a quoted
/// attribute: `&`, `<`, `>` and both quotation marks become references,
/// control characters other than the tab become U+FFFD, and the rest is
/// UTF-8 as `AppendUtf8Character` makes it.
void AppendHtmlText(std::string& out, std::string_view bytes);

/// As AppendHtmlText, with a backslash as a reference too: the HTML can
/// then stand as it is inside a script's single-quoted string, which holds
/// no quotation mark of its own kind either (`'` is a reference already).
void AppendScriptHtmlText(std::string& out, std::string_view bytes);

/// Appends `text` as the inside of a script's single-quoted string: a
/// backslash, the quotation mark and the line ends escaped.
void AppendScriptString(std::string& out, std::string_view text);

/// `bytes` as HTML text.
std::string HtmlText(std::string_view bytes);

}  // namespace kelpran

#endif  // KELPRAN_REPORT_HTML_TEXT_H_
