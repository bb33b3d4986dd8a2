/*
 * Measures and checks one UTF-8 sequence, and on that result either copies it whole or widens a
 * single byte to two, returning the position to go on from.
 */
#include "report/utf8_text.h"

#include <cstdint>

namespace kelpran {

std::size_t Utf8Length(std::string_view bytes, std::size_t at) {
  const auto byte = [&](std::size_t i) {
    return static_cast<unsigned char>(bytes[i]);
  };
  const unsigned char lead = byte(at);
  std::size_t length;
  std::uint32_t code;
  // C0 and C1 could only start overlong forms, so two-byte codes need no range check below. ASCII
  // bytes also give 0.
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    code = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    code = lead & 0x0F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    code = lead & 0x07;
  } else {
    return 0;
  }
  if (at + length > bytes.size()) return 0;
  for (std::size_t i = 1; i < length; ++i) {
    if ((byte(at + i) & 0xC0) != 0x80) return 0;
    code = (code << 6) | (byte(at + i) & 0x3F);
  }
  if (length == 3 && (code < 0x800 || (code >= 0xD800 && code <= 0xDFFF)))
    return 0;
  if (length == 4 && (code < 0x10000 || code > 0x10FFFF)) return 0;
  return length;
}

std::size_t AppendUtf8Character(std::string& out, std::string_view bytes,
                                std::size_t at) {
  const std::size_t length = Utf8Length(bytes, at);
  if (length > 0) {
    out.append(bytes.substr(at, length));
    return at + length;
  }
  const unsigned char c = static_cast<unsigned char>(bytes[at]);
  // The top two bits go into the lead byte and the low six into the continuation: E9 becomes C3
  // A9.
  out.push_back(static_cast<char>(0xC0 | (c >> 6)));
  out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  return at + 1;
}

}  // namespace kelpran
