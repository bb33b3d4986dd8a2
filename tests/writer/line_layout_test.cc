#include "writer/line_layout.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/settings.h"
#include "source/item.h"

namespace kelpran {
namespace {

// What the layout hands its sink, one entry per line.
struct PutLine {
  std::string text;
  std::uint32_t number = 0;
  bool overflow = false;
  bool takes_directive = false;

  bool operator==(const PutLine&) const = default;
};

void PrintTo(const PutLine& line, std::ostream* os) {
  *os << '"' << line.text << "\" #" << line.number
      << (line.overflow ? " overflow" : "")
      << (line.takes_directive ? " directive" : "");
}

class RecordingLines : public LineSink {
 public:
  void PutLine(std::string_view line, std::uint32_t line_number, bool overflow,
               bool takes_directive) override {
    lines.push_back(
        {std::string(line), line_number, overflow, takes_directive});
  }
  std::vector<kelpran::PutLine> lines;
};

// An output line numbered `number` in the standard layout (a sequence area
// of six), holding each text from its column (counted from 1).
std::string Columns(std::uint32_t number,
                    std::vector<std::pair<int, std::string>> texts,
                    int sequence_width = 6) {
  std::string digits = std::to_string(number);
  std::string line =
      std::string(static_cast<std::size_t>(sequence_width) - digits.size(),
                  '0') +
      digits;
  for (const auto& [column, text] : texts) {
    if (line.size() < static_cast<std::size_t>(column - 1))
      line.resize(static_cast<std::size_t>(column - 1), ' ');
    line.replace(static_cast<std::size_t>(column - 1), text.size(), text);
  }
  return line;
}

PutLine Plain(std::string text, std::uint32_t number) {
  return {std::move(text), number, false, false};
}

// A word the translation made: no input column.
Item Generated(std::string_view text, int indent = 0, int new_position = 0) {
  Item item;
  item.type = item_type::kWord;
  item.text.Assign(text);
  item.size = static_cast<std::uint16_t>(text.size());
  item.indent = static_cast<std::uint16_t>(indent);
  item.new_position = static_cast<std::uint16_t>(new_position);
  return item;
}

// A word from the source at `input_column` (the internal layout).
Item FromSource(std::string_view text, int input_column) {
  Item item = Generated(text);
  item.input_column = static_cast<std::uint16_t>(input_column);
  return item;
}

Item Typed(char type, std::string_view text, int input_column = 0) {
  Item item = FromSource(text, input_column);
  item.type = type;
  return item;
}

class LineLayoutTest : public ::testing::Test {
 protected:
  // Places `item`'s own text on a line numbered `number`.
  void Place(const Item& item, std::uint32_t number = 1,
             bool takes_directive = false) {
    layout_.Text(item, item.text.Trimmed(), item.IsType(item_type::kLiteral),
                 number, takes_directive);
  }
  const std::vector<PutLine>& Lines() {
    layout_.Flush();
    return sink_.lines;
  }

  Layout output_;
  Layout input_;
  RecordingLines sink_;
  LineLayout layout_{output_, input_, sink_};
};

// A generated statement starts at area B plus its indent, its words one
// column apart, its full stop right after the last word.
TEST_F(LineLayoutTest, GeneratedWordsStartAtAreaBPlusTheirIndent) {
  Place(Generated("MOVE", 4), 12);
  Place(Generated("A"), 12);
  layout_.Space();
  Place(Generated("TO"), 12);
  layout_.Space();
  Place(Generated("B"), 12);
  Place(Typed(item_type::kFullStop, "."), 12);
  layout_.EndLine();
  EXPECT_EQ(
      Lines(),
      (std::vector<PutLine>{Plain(Columns(12, {{16, "MOVE A TO B."}}), 12)}));
}

// Every length of word is put whole and alone: no character of it is lost
// or doubled, and nothing is written past it, so the word after it and the
// lines after it hold only their own text.
TEST_F(LineLayoutTest, WordsOfEveryLengthArePutExactly) {
  const std::string letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-ABC";
  std::vector<PutLine> expected;
  for (std::size_t length = 1; length <= 40; ++length) {
    const auto number = static_cast<std::uint32_t>(length);
    const std::string word = letters.substr(0, length);
    const std::string after = letters.substr(length % 7, 1);
    Place(Generated(word), number);
    layout_.Space();
    Place(Generated(after), number);
    layout_.EndLine();
    expected.push_back(Plain(
        Columns(number, {{12, word}, {13 + static_cast<int>(length), after}}),
        number));
  }
  EXPECT_EQ(Lines(), expected);
}

// An area-A word opens a line, in area A or in the area-A column it had in
// the source.
TEST_F(LineLayoutTest, AnAreaANameOpensALineInAreaA) {
  Place(Generated("PERFORM"), 3);
  Place(Typed(item_type::kAreaAName, "MAIN-PARA"), 4);
  Place(Typed(item_type::kFullStop, "."), 4);
  Place(Typed(item_type::kAreaAName, "NEXT-PARA", 10), 5);
  EXPECT_EQ(Lines(),
            (std::vector<PutLine>{Plain(Columns(3, {{12, "PERFORM"}}), 3),
                                  Plain(Columns(4, {{8, "MAIN-PARA."}}), 4),
                                  Plain(Columns(5, {{10, "NEXT-PARA"}}), 5)}));
}

// Source words keep their columns while the line is in step with its
// source line; a generated word puts the line out of step.
TEST_F(LineLayoutTest, SourceWordsKeepTheirColumnsWhileInStep) {
  layout_.EndLine();
  Place(FromSource("MOVE", 12));
  layout_.Space();
  Place(FromSource("A", 20));
  layout_.Space();
  Place(Generated("TO"));
  layout_.Space();
  Place(FromSource("B", 40));
  layout_.EndLine();
  Place(FromSource("DISPLAY", 16), 2);
  EXPECT_EQ(Lines(), (std::vector<PutLine>{
                         Plain(Columns(1, {{12, "MOVE"}, {20, "A TO B"}}), 1),
                         Plain(Columns(2, {{16, "DISPLAY"}}), 2)}));
}

// After a line break inside a source line the next line is not in step:
// its first word goes to area B whatever its source column.
TEST_F(LineLayoutTest, ALineAfterABreakStartsAtAreaB) {
  Place(FromSource("IF", 12));
  layout_.BreakLine();
  Place(FromSource("ADD", 30));
  EXPECT_EQ(Lines(),
            (std::vector<PutLine>{Plain(Columns(1, {{12, "IF"}}), 1),
                                  Plain(Columns(1, {{12, "ADD"}}), 1)}));
}

// Source words that arrive without a space stay together (they were cut
// apart at a %-symbol); a generated word after a source word is one column
// further; "(" and ")" made as words close up around a subscript.
TEST_F(LineLayoutTest, WordsWithoutASpaceBetween) {
  Place(FromSource("W-", 12));
  Place(FromSource("NAME", 14));
  Place(Generated("X"));
  Place(Generated("("));
  Place(Generated("I"));
  Place(Generated(")"));
  EXPECT_EQ(
      Lines(),
      (std::vector<PutLine>{Plain(Columns(1, {{12, "W-NAME X (I)"}}), 1)}));
}

// A text right after a full stop, comma or semicolon is one column further.
TEST_F(LineLayoutTest, ASeparatorIsFollowedByASpace) {
  Place(Generated("A"));
  Place(Typed(item_type::kComma, ","));
  Place(Generated("B"));
  Place(Typed(item_type::kFullStop, "."));
  Place(Generated("C"));
  EXPECT_EQ(Lines(),
            (std::vector<PutLine>{Plain(Columns(1, {{12, "A, B. C"}}), 1)}));
}

// A new position moves a text to the right only; a tab likewise, and on a
// line without text it sets where the first text goes, at area B at least.
TEST_F(LineLayoutTest, NewPositionsAndTabsMoveTextsRightOnly) {
  Place(Generated("PIC", 0, 40));
  Place(Generated("X", 0, 20));
  layout_.EndLine();
  layout_.Tab(9);
  Place(Generated("Y"), 2);
  layout_.Tab(30);
  Place(Generated("Z"), 2);
  layout_.Tab(10);
  Place(Generated("W"), 2);
  EXPECT_EQ(Lines(), (std::vector<PutLine>{
                         Plain(Columns(1, {{40, "PIC X"}}), 1),
                         Plain(Columns(2, {{12, "Y"}, {30, "Z W"}}), 2)}));
}

// A text that would pass the last column (72) moves to a new line at area B
// plus its indent, and that line holds the rest of the one before.
TEST_F(LineLayoutTest, ATextPastTheLastColumnMovesToANewLine) {
  const std::string long_word(58, 'A');
  Place(Generated(long_word), 7);
  layout_.Space();
  Place(Generated("BB"), 7);
  layout_.Space();
  Place(Generated("CCCC", 3), 7);
  layout_.Space();
  Place(Generated("DD"), 7);
  EXPECT_EQ(Lines(), (std::vector<PutLine>{
                         Plain(Columns(7, {{12, long_word + " BB"}}), 7),
                         {Columns(7, {{15, "CCCC DD"}}), 7, true, false}}));
}

// A literal too long for any line is continued with "-" in the indicator
// column, its continued text starting with its quotation mark; a line never
// ends on the first of a doubled quotation mark.
TEST_F(LineLayoutTest, ALongLiteralIsContinued) {
  const std::string plain = "'" + std::string(68, 'A') + "'";
  Place(Typed(item_type::kLiteral, plain), 3);
  layout_.EndLine();
  const std::string doubled = "'" + std::string(59, 'B') + "''CCC'";
  Place(Typed(item_type::kLiteral, doubled), 4);
  EXPECT_EQ(
      Lines(),
      (std::vector<PutLine>{
          Plain(Columns(3, {{12, plain.substr(0, 61)}}), 3),
          Plain(Columns(3, {{7, "-"}, {12, "'" + plain.substr(61)}}), 3),
          Plain(Columns(4, {{13, doubled.substr(0, 60)}}), 4),
          Plain(Columns(4, {{7, "-"}, {12, "'" + doubled.substr(60)}}), 4)}));
}

// A full stop that arrives before any text of a new line ends the line
// before; after a whole line it cannot, and a supplied full stop right
// after a full stop is left out.
TEST_F(LineLayoutTest, AFullStopJoinsTheLineBefore) {
  Place(Generated("STOP"));
  layout_.Space();
  Place(Generated("RUN"));
  layout_.EndLine();
  Place(Typed(item_type::kFullStop, "."), 2);
  Item supplied = Typed(item_type::kFullStop, ".");
  supplied.subtype = item_subtype::kSuppliedFullStop;
  Place(supplied, 2);
  layout_.WholeLine("* NOTE", 7, 3, false);
  Place(Typed(item_type::kFullStop, "."), 4);
  EXPECT_EQ(Lines(),
            (std::vector<PutLine>{Plain(Columns(1, {{12, "STOP RUN."}}), 1),
                                  Plain(Columns(3, {{7, "* NOTE"}}), 3),
                                  Plain(Columns(4, {{12, "."}}), 4)}));
}

// A whole line starts at its new position (the indicator column at least)
// and is cut at the last column; empty lines are written only on request,
// never for consecutive ends and breaks.
TEST_F(LineLayoutTest, WholeLinesAndEmptyLines) {
  layout_.WholeLine("*" + std::string(80, '='), 3, 8, true);
  layout_.EndLine();
  layout_.BreakLine();
  layout_.EndLine();
  layout_.EmptyLine();
  layout_.WholeLine("EXEC SQL", 12, 9, false);
  EXPECT_EQ(Lines(),
            (std::vector<PutLine>{
                {Columns(8, {{7, "*" + std::string(65, '=')}}), 8, false, true},
                Plain("", 0),
                Plain(Columns(9, {{12, "EXEC SQL"}}), 9)}));
}

// The line a marked text opens may take a line directive; the lines it is
// continued onto may not.
TEST_F(LineLayoutTest, OnlyTheLineATextOpensTakesADirective) {
  Place(Generated("MOVE"), 5, true);
  layout_.Space();
  Place(Generated("A"), 5, true);
  layout_.EndLine();
  const std::string literal = "'" + std::string(68, 'X') + "'";
  Place(Typed(item_type::kLiteral, literal), 6, true);
  EXPECT_EQ(
      Lines(),
      (std::vector<PutLine>{
          {Columns(5, {{12, "MOVE A"}}), 5, false, true},
          {Columns(6, {{12, literal.substr(0, 61)}}), 6, false, true},
          Plain(Columns(6, {{7, "-"}, {12, "'" + literal.substr(61)}}), 6)}));
}

// The number of the output line where the last text placed begins: a line
// held for a full stop counts, a continued literal counts where it begins.
TEST_F(LineLayoutTest, TheLastTextLineIsWhereTheTextBegins) {
  EXPECT_EQ(layout_.last_text_line(), 0u);
  Place(Generated("A"));
  EXPECT_EQ(layout_.last_text_line(), 1u);
  layout_.EndLine();
  layout_.EmptyLine();
  Place(Generated("B"), 2);
  EXPECT_EQ(layout_.last_text_line(), 3u);
  layout_.EndLine();
  Place(Typed(item_type::kLiteral, "'" + std::string(100, 'Q') + "'"), 3);
  EXPECT_EQ(layout_.last_text_line(), 4u);
  Place(Generated("C"), 3);
  EXPECT_EQ(layout_.last_text_line(), 5u);
}

// In an output layout with a sequence area of eight the columns of the
// items move two to the right and the sequence area holds eight digits.
TEST(LineLayoutWiderTest, ColumnsMoveWithTheSequenceArea) {
  Layout output;
  output.sequence_width = 8;
  Layout input;
  RecordingLines sink;
  LineLayout layout(output, input, sink);
  layout.EndLine();
  layout.Text(Typed(item_type::kAreaAName, "MAIN", 8), "MAIN", false, 123,
              false);
  layout.EndLine();
  layout.Text(FromSource("MOVE", 12), "MOVE", false, 124, false);
  layout.Space();
  layout.Text(Generated("X", 0, 40), "X", false, 124, false);
  layout.Flush();
  EXPECT_EQ(sink.lines,
            (std::vector<PutLine>{
                Plain(Columns(123, {{10, "MAIN"}}, 8), 123),
                Plain(Columns(124, {{14, "MOVE"}, {42, "X"}}, 8), 124)}));
}

}  // namespace
}  // namespace kelpran
