#include "lsp/positions.h"

#include <gtest/gtest.h>

#include <string>

namespace kelpran::lsp {
namespace {

struct ColumnCase {
  const char* name;
  std::string line;
  std::uint32_t character;
  PositionEncoding encoding;
  std::uint32_t column;
};

class ColumnTest : public ::testing::TestWithParam<ColumnCase> {};

// A character of the protocol and a column as the reader sees the line map
// to each other both ways.
TEST_P(ColumnTest, MapsBothWays) {
  const ColumnCase& c = GetParam();
  EXPECT_EQ(ColumnOfCharacter(c.line, c.character, c.encoding), c.column);
  EXPECT_EQ(CharacterOfColumn(c.line, c.column, c.encoding), c.character);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, ColumnTest,
    ::testing::Values(
        ColumnCase{"Plain", "       MOVE A TO B", 7, PositionEncoding::kUtf16,
                   8},
        // A tab is one unit and moves on to the next stop: 1, 9, 17.
        ColumnCase{"AfterTab", "\tMOVE", 1, PositionEncoding::kUtf16, 9},
        ColumnCase{"AfterTwoTabs", "\t\tX", 2, PositionEncoding::kUtf16, 17},
        ColumnCase{"TabAfterText", "ab\tX", 3, PositionEncoding::kUtf8, 9},
        // "é" is two bytes, two columns for the reader, one UTF-16 unit.
        ColumnCase{"TwoByteUtf16", "\xc3\xa9X", 1, PositionEncoding::kUtf16, 3},
        ColumnCase{"TwoByteUtf8", "\xc3\xa9X", 2, PositionEncoding::kUtf8, 3},
        // A character outside the basic plane is a surrogate pair.
        ColumnCase{"SurrogatePair", "\xf0\x9f\x98\x80X", 2,
                   PositionEncoding::kUtf16, 5},
        ColumnCase{"FourByteUtf8", "\xf0\x9f\x98\x80X", 4,
                   PositionEncoding::kUtf8, 5},
        ColumnCase{"EndOfLine", "AB", 2, PositionEncoding::kUtf16, 3}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Positions, AColumnInsideATabIsTheTab) {
  EXPECT_EQ(ByteOfColumn("\tX", 5), 0u);
  EXPECT_EQ(ByteOfColumn("\tX", 9), 1u);
  EXPECT_EQ(ByteOfColumn("\tX", 40), 2u);
}

TEST(Positions, AUnitInsideAPairLeadsToItsEnd) {
  EXPECT_EQ(ByteOfCharacter("\xf0\x9f\x98\x80X", 1, PositionEncoding::kUtf16),
            4u);
  EXPECT_EQ(ByteOfCharacter("AB", 9, PositionEncoding::kUtf16), 2u);
  EXPECT_EQ(ByteOfCharacter("AB", 9, PositionEncoding::kUtf8), 2u);
}

TEST(Positions, ABrokenSequenceCountsByteByByte) {
  // A lead byte without its continuation bytes is one character.
  EXPECT_EQ(CharacterOfByte("\xe2X", 2, PositionEncoding::kUtf16), 2u);
  EXPECT_EQ(CharacterOfByte("\xf0\x9f", 2, PositionEncoding::kUtf16), 2u);
}

TEST(Positions, LinesEndAsTheReaderEndsThem) {
  const std::string text = "one\ntwo\r\nthree\rfour";
  EXPECT_EQ(LineOf(text, 0), "one");
  EXPECT_EQ(LineOf(text, 1), "two");
  EXPECT_EQ(LineOf(text, 2), "three");
  EXPECT_EQ(LineOf(text, 3), "four");
  EXPECT_EQ(LineOf(text, 4), "");
  EXPECT_EQ(LineStart(text, 3), 15u);
  EXPECT_EQ(LineStart(text, 9), text.size());
}

}  // namespace
}  // namespace kelpran::lsp
