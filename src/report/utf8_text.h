#ifndef KELPRAN_REPORT_UTF8_TEXT_H_
#define KELPRAN_REPORT_UTF8_TEXT_H_

#include <cstddef>
#include <string>
#include <string_view>

namespace kelpran {

/// The length of the UTF-8 sequence that starts at `at`, or 0 when the bytes
/// there form none (a stray continuation byte, a cut or overlong sequence, a
/// surrogate, a code point beyond U+10FFFF).
std::size_t Utf8Length(std::string_view bytes, std::size_t at);

/// Appends the character of `bytes` at `at` (a byte of 0x80 or more) in
/// UTF-8: bytes that form UTF-8 pass as they are; any other byte is taken
/// as a Latin-1 character (the code page COBOL sources mostly come in), so
/// the reports are always valid UTF-8. Returns where the next character
/// starts.
std::size_t AppendUtf8Character(std::string& out, std::string_view bytes,
                                std::size_t at);

}  // namespace kelpran

#endif  // KELPRAN_REPORT_UTF8_TEXT_H_
