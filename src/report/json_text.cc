/*
 * Writes JSON strings into memory the caller has sized for the worst case, and grows the block
 * behind JsonText. WriteJsonString alternates between copying a run of plain characters and
 * treating the one character that ended it.
 */
#include "report/json_text.h"

#include <array>

#include "report/utf8_text.h"

namespace kelpran {

namespace {

constexpr char kHex[] = "0123456789abcdef";

// The bytes that stand in a JSON string as they are.
constexpr std::array<bool, 256> kPlain = [] {
  std::array<bool, 256> plain{};
  for (int c = 0x20; c < 0x80; ++c) plain[static_cast<std::size_t>(c)] = true;
  plain['"'] = plain['\\'] = false;
  return plain;
}();

// Checks no bounds: the caller's room must suffice.
char* Put(char* out, std::string_view text) {
  std::memcpy(out, text.data(), text.size());
  return out + text.size();
}

}  // namespace

char* WriteJsonString(char* out, std::string_view bytes) {
  *out++ = '"';
  std::size_t i = 0;
  while (i < bytes.size()) {
    // A run of characters that stand as they are goes in at once.
    std::size_t plain = i;
    while (plain < bytes.size() &&
           kPlain[static_cast<unsigned char>(bytes[plain])])
      ++plain;
    out = Put(out, bytes.substr(i, plain - i));
    i = plain;
    if (i == bytes.size()) break;
    const unsigned char c = static_cast<unsigned char>(bytes[i]);
    if (c >= 0x80) {
      // A length of 0 means the bytes here are not UTF-8, and the one byte is written as a Latin-1
      // character in two: 0xE9 becomes 0xC3 0xA9.
      const std::size_t length = Utf8Length(bytes, i);
      if (length > 0) {
        out = Put(out, bytes.substr(i, length));
        i += length;
      } else {
        *out++ = static_cast<char>(0xC0 | (c >> 6));
        *out++ = static_cast<char>(0x80 | (c & 0x3F));
        ++i;
      }
      continue;
    }
    switch (c) {
      case '"':
        out = Put(out, "\\\"");
        break;
      case '\\':
        out = Put(out, "\\\\");
        break;
      case '\n':
        out = Put(out, "\\n");
        break;
      case '\r':
        out = Put(out, "\\r");
        break;
      case '\t':
        out = Put(out, "\\t");
        break;
      case '\b':
        out = Put(out, "\\b");
        break;
      case '\f':
        out = Put(out, "\\f");
        break;
      default:
        out = Put(out, "\\u00");
        *out++ = kHex[c >> 4];
        *out++ = kHex[c & 0xF];
    }
    ++i;
  }
  *out++ = '"';
  return out;
}

void AppendJsonString(std::string& out, std::string_view bytes) {
  const std::size_t start = out.size();
  // Makes room for the worst case, then cuts back to what was written: "ab" gets 14 bytes and
  // keeps 4.
  out.resize(start + JsonStringRoom(bytes.size()));
  char* end = WriteJsonString(out.data() + start, bytes);
  out.resize(static_cast<std::size_t>(end - out.data()));
}

// Starts at 65536 bytes and doubles until the text fits: 65000 used and 1000 more give 131072. The
// block may move, so pointers into it from before are no longer valid.
void JsonText::Grow(std::size_t n) {
  std::size_t size = block_.empty() ? std::size_t{1} << 16 : block_.size();
  while (size < used_ + n) size *= 2;
  block_.resize(size);
}

}  // namespace kelpran
