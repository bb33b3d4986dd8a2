#ifndef KELPRAN_REPORT_JSON_TEXT_H_
#define KELPRAN_REPORT_JSON_TEXT_H_

#include <cstdint>
#include <string>
#include <string_view>

namespace kelpran {

/// Appends `bytes` to `out` as a JSON string, quotation marks included.
/// Quotation marks and backslashes are escaped, control characters written
/// as \n, \t ... or \u00XX. Bytes that form UTF-8 pass as they are; any
/// other byte is taken as a Latin-1 character (the code page COBOL sources
/// mostly come in) and written as that character in UTF-8, so the document
/// is always valid UTF-8.
void AppendJsonString(std::string& out, std::string_view bytes);

/// Builds a JSON document a piece at a time: the writer of the document
/// puts the punctuation, this puts the values.
class JsonText {
 public:
  /// `"key":` (after a comma unless it is the first member); `key` holds
  /// nothing that needs escaping.
  JsonText& Key(std::string_view key);
  JsonText& String(std::string_view value);
  JsonText& Number(std::uint64_t value);
  JsonText& Bool(bool value);
  JsonText& Null();
  /// Opens an object or an array; the next member or element is the first.
  JsonText& Open(char bracket);
  JsonText& Close(char bracket);
  /// A comma before the next element of an array (not before the first).
  JsonText& Element();
  /// Ends the current line of the document.
  JsonText& NewLine();

  std::string& text() { return text_; }

 private:
  std::string text_;
  bool first_ = true;
};

}  // namespace kelpran

#endif  // KELPRAN_REPORT_JSON_TEXT_H_
