#include "report/json_text.h"

#include "report/utf8_text.h"

namespace kelpran {

namespace {

constexpr char kHex[] = "0123456789abcdef";

}  // namespace

void AppendJsonString(std::string& out, std::string_view bytes) {
  out.push_back('"');
  std::size_t i = 0;
  while (i < bytes.size()) {
    // A run of characters that stand as they are goes in at once.
    std::size_t plain = i;
    while (plain < bytes.size()) {
      const unsigned char p = static_cast<unsigned char>(bytes[plain]);
      if (p < 0x20 || p >= 0x80 || p == '"' || p == '\\') break;
      ++plain;
    }
    out.append(bytes.substr(i, plain - i));
    i = plain;
    if (i == bytes.size()) break;
    const unsigned char c = static_cast<unsigned char>(bytes[i]);
    if (c >= 0x80) {
      i = AppendUtf8Character(out, bytes, i);
      continue;
    }
    switch (c) {
      case '"':
        out.append("\\\"");
        break;
      case '\\':
        out.append("\\\\");
        break;
      case '\n':
        out.append("\\n");
        break;
      case '\r':
        out.append("\\r");
        break;
      case '\t':
        out.append("\\t");
        break;
      case '\b':
        out.append("\\b");
        break;
      case '\f':
        out.append("\\f");
        break;
      default:
        if (c < 0x20) {
          out.append("\\u00");
          out.push_back(kHex[c >> 4]);
          out.push_back(kHex[c & 0xF]);
        } else {
          out.push_back(static_cast<char>(c));
        }
    }
    ++i;
  }
  out.push_back('"');
}

// Keys are the document's own names and the run parameters' keywords:
// letters, digits and "_", nothing to escape.
JsonText& JsonText::Key(std::string_view key) {
  if (!first_) text_.push_back(',');
  first_ = false;
  text_.push_back('"');
  text_.append(key);
  text_.append("\":");
  return *this;
}

JsonText& JsonText::String(std::string_view value) {
  AppendJsonString(text_, value);
  return *this;
}

JsonText& JsonText::Number(std::uint64_t value) {
  char digits[20];
  int n = 0;
  do {
    digits[n++] = static_cast<char>('0' + value % 10);
    value /= 10;
  } while (value != 0);
  while (n > 0) text_.push_back(digits[--n]);
  return *this;
}

JsonText& JsonText::Bool(bool value) {
  text_.append(value ? "true" : "false");
  return *this;
}

JsonText& JsonText::Null() {
  text_.append("null");
  return *this;
}

JsonText& JsonText::Open(char bracket) {
  text_.push_back(bracket);
  first_ = true;
  return *this;
}

JsonText& JsonText::Close(char bracket) {
  text_.push_back(bracket);
  first_ = false;
  return *this;
}

JsonText& JsonText::Element() {
  if (!first_) text_.push_back(',');
  first_ = false;
  return *this;
}

JsonText& JsonText::NewLine() {
  text_.push_back('\n');
  return *this;
}

}  // namespace kelpran
