/*
 * Converts places in UTF-8 text between byte offsets, protocol characters and display columns.
 * Byte offsets are the common ground: characters and columns are turned into each other through
 * them. The UTF-16 walks advance by SequenceAt, which takes at least one byte even on malformed
 * input, so they come to an end. Lines are split by pairing LineEnd with NextLineStart, and
 * LineIndex stores the starts this yields so that a look-up needs no rescan from the top.
 */
#include "lsp/positions.h"

#include "base/tab_stops.h"

namespace kelpran::lsp {

namespace {

// The bytes of the UTF-8 sequence that `lead` starts, and the UTF-16 units
// it takes; a byte that starts no sequence counts as one character.
struct Sequence {
  std::size_t bytes;
  std::uint32_t utf16_units;
};

Sequence SequenceAt(std::string_view line, std::size_t at) {
  const auto lead = static_cast<unsigned char>(line[at]);
  std::size_t bytes = 1;
  if (lead >= 0xF0 && lead < 0xF8) {
    bytes = 4;
  } else if (lead >= 0xE0) {
    bytes = lead < 0xF0 ? 3 : 1;
  } else if (lead >= 0xC0) {
    bytes = 2;
  }
  // A sequence cut off by the line's end, or broken by a byte that is no continuation byte, counts
  // as its first byte alone, and reading resumes at the very next byte.
  if (at + bytes > line.size()) return {1, 1};
  for (std::size_t i = 1; i < bytes; ++i) {
    if ((static_cast<unsigned char>(line[at + i]) & 0xC0) != 0x80)
      return {1, 1};
  }
  // Code points that need four bytes lie above U+FFFF and take a surrogate pair in UTF-16.
  return {bytes, bytes == 4 ? 2u : 1u};
}

}  // namespace

std::size_t ByteOfCharacter(std::string_view line, std::uint32_t character,
                            PositionEncoding encoding) {
  if (encoding == PositionEncoding::kUtf8)
    return character < line.size() ? character : line.size();
  std::size_t at = 0;
  std::uint32_t units = 0;
  // For "a" followed by a four-byte character, unit 2 falls inside the pair: the walk goes from
  // byte 1, unit 1 to byte 5, unit 3, and 5 is returned.
  while (at < line.size() && units < character) {
    const Sequence sequence = SequenceAt(line, at);
    at += sequence.bytes;
    units += sequence.utf16_units;
  }
  return at;
}

std::uint32_t CharacterOfByte(std::string_view line, std::size_t byte,
                              PositionEncoding encoding) {
  if (byte > line.size()) byte = line.size();
  if (encoding == PositionEncoding::kUtf8)
    return static_cast<std::uint32_t>(byte);
  std::size_t at = 0;
  std::uint32_t units = 0;
  // A byte inside a sequence has that whole sequence counted, since the walk stops only at or past
  // `byte`.
  while (at < byte) {
    const Sequence sequence = SequenceAt(line, at);
    at += sequence.bytes;
    units += sequence.utf16_units;
  }
  return units;
}

std::uint32_t ColumnOfByte(std::string_view line, std::size_t byte) {
  if (byte > line.size()) byte = line.size();
  std::uint32_t column = 1;
  for (std::size_t at = 0; at < byte; ++at) {
    if (line[at] == '\t') {
      // Were the stops 8 wide, a tab at column 3 would add 8 - 2 % 8 = 6 and lead to column 9.
      column += kTabStopWidth - (column - 1) % kTabStopWidth;
    } else {
      ++column;
    }
  }
  // Past the end, the column goes on as if the line were longer.
  return column;
}

std::size_t ByteOfColumn(std::string_view line, std::uint32_t column) {
  std::uint32_t next = 1;
  for (std::size_t at = 0; at < line.size(); ++at) {
    std::uint32_t after = next + 1;
    if (line[at] == '\t')
      after = next + kTabStopWidth - (next - 1) % kTabStopWidth;
    if (column < after) return at;
    next = after;
  }
  return line.size();
}

// A line ends at "\n", "\r\n" or a "\r" alone, for the reader of the
// source as for the protocol.
std::size_t LineEnd(std::string_view text, std::size_t from) {
  for (std::size_t at = from; at < text.size(); ++at) {
    if (text[at] == '\n' || text[at] == '\r') return at;
  }
  return text.size();
}

std::size_t NextLineStart(std::string_view text, std::size_t end) {
  if (end >= text.size()) return text.size();
  if (text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n')
    return end + 2;
  return end + 1;
}

std::size_t LineStart(std::string_view text, std::uint32_t line) {
  std::size_t at = 0;
  for (std::uint32_t n = 0; n < line && at < text.size(); ++n)
    at = NextLineStart(text, LineEnd(text, at));
  return at;
}

std::string_view LineOf(std::string_view text, std::uint32_t line) {
  const std::size_t start = LineStart(text, line);
  return text.substr(start, LineEnd(text, start) - start);
}

LineIndex::LineIndex(std::string_view text) : text_(text) {
  for (std::size_t at = 0; at < text.size();) {
    // For "a\r\nb\n" the starts are 0 and 3; the last terminator leads to 5, the text's length,
    // which ends the loop before an empty third line is stored.
    starts_.push_back(at);
    at = NextLineStart(text, LineEnd(text, at));
  }
}

std::string_view LineIndex::Line(std::uint32_t line) const {
  if (line >= starts_.size()) return {};
  const std::size_t start = starts_[line];
  return text_.substr(start, LineEnd(text_, start) - start);
}

}  // namespace kelpran::lsp
