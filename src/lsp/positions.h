#ifndef KELPRAN_LSP_POSITIONS_H_
#define KELPRAN_LSP_POSITIONS_H_

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace kelpran::lsp {

/// The units in which a client counts the characters of a line: UTF-16
/// code units unless it offers to count UTF-8 bytes. Either way a tab is
/// one unit.
enum class PositionEncoding { kUtf16, kUtf8 };

/// The byte of `line` at which the `character`th unit starts; the line's
/// length for a unit past its end. A unit inside a character (the second
/// half of a surrogate pair) leads to the character's end.
std::size_t ByteOfCharacter(std::string_view line, std::uint32_t character,
                            PositionEncoding encoding);

/// The number of units before byte `byte` of `line`.
std::uint32_t CharacterOfByte(std::string_view line, std::size_t byte,
                              PositionEncoding encoding);

/// The column (from 1) at which byte `byte` of `line` stands as the reader
/// sees the line: a tab moves on to the next tab stop, every other byte
/// takes a column.
std::uint32_t ColumnOfByte(std::string_view line, std::size_t byte);

/// The byte of `line` that stands at column `column` (from 1) as the
/// reader sees it: the tab that covers it, or the line's length for a
/// column past its end.
std::size_t ByteOfColumn(std::string_view line, std::uint32_t column);

/// The protocol's character of column `column`, and back.
inline std::uint32_t CharacterOfColumn(std::string_view line,
                                       std::uint32_t column,
                                       PositionEncoding encoding) {
  return CharacterOfByte(line, ByteOfColumn(line, column), encoding);
}
inline std::uint32_t ColumnOfCharacter(std::string_view line,
                                       std::uint32_t character,
                                       PositionEncoding encoding) {
  return ColumnOfByte(line, ByteOfCharacter(line, character, encoding));
}

/// Where the line that starts at or before `from` ends: its first "\r" or
/// "\n", or the text's end.
std::size_t LineEnd(std::string_view text, std::size_t from);
/// The start of the line after the terminator at `end`.
std::size_t NextLineStart(std::string_view text, std::size_t end);

/// The text of line `line` (from 0) of `text`, without its terminator;
/// empty past the last line.
std::string_view LineOf(std::string_view text, std::uint32_t line);

/// The byte of `text` where line `line` (from 0) starts; the text's length
/// past the last line.
std::size_t LineStart(std::string_view text, std::uint32_t line);

/// The lines of a text, found once: line `n` (from 0) of a long text in
/// one step. The text must outlive the index.
class LineIndex {
 public:
  explicit LineIndex(std::string_view text);
  /// The number of lines: a text that ends with a line end has no empty
  /// line after it.
  std::size_t size() const { return starts_.size(); }
  /// The text of line `line` without its terminator; empty past the last.
  std::string_view Line(std::uint32_t line) const;

 private:
  std::string_view text_;
  std::vector<std::size_t> starts_;
};

}  // namespace kelpran::lsp

#endif  // KELPRAN_LSP_POSITIONS_H_
