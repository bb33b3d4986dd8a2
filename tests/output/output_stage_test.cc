/*
 * Checks how the output stage turns words, spaces, full stops, line breaks and whole lines into
 * items for the sink behind it. Stage and tests share one current item: a test sets or spoils it,
 * an operation overwrites the fields it is answerable for, and the recording sink keeps what
 * arrives. Class and position of an ordinary word come from a small table, sorted before the first
 * lookup. Trace lines go to the console and depend on the diagnostic level.
 */
#include "output/output_stage.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "base/diagnostics.h"
#include "base/fixed_text.h"
#include "base/run_state.h"
#include "base/settings.h"
#include "platform/console.h"
#include "source/format_table.h"
#include "source/item.h"
#include "support/recording_sinks.h"
#include "support/stage_ground.h"

namespace kelpran {
namespace {

using testing_support::RecordingSink;
using testing_support::Seen;
using testing_support::SeenOf;
using testing_support::TableRecord;

class OutputStageTest : public ::testing::Test,
                        protected testing_support::StageGround {
 protected:
  OutputStageTest() {
    // VALUE is entered for division D alone; PERFORM has a blank there and is still found in
    // division P.
    for (const std::string& record :
         {TableRecord("GO", 'V', ' ', "12"), TableRecord("TO", 'R', ' '),
          TableRecord("PERFORM", 'V', ' ', "12"),
          TableRecord("WHILE", 'J', ' ', "12"), TableRecord("ZERO", 'L', ' '),
          TableRecord("VALUE", 'R', 'D', "40")})
      table_.AddRecord(record);
    table_.SortTable();
  }

  // Leftovers of an earlier item, which an emit operation must not keep.
  void Dirty() {
    // The values differ from what the tests expect, so a field left alone shows up. The indent is
    // not spoiled, because words and spaces pass it on.
    current_.type = item_type::kLiteral;
    current_.subtype = 'Q';
    current_.size = 99;
    current_.input_column = 17;
    current_.new_position = 44;
  }

  MemoryConsole console_;
  RecordingSink next_;
  Item current_;
  // Declared last, so that the item, console and sink it refers to are constructed before it; the
  // table, settings and state come earlier still, from the base class.
  OutputStage output_{current_, table_, settings_, console_, state_, next_};
};

TEST_F(OutputStageTest, LevelThreeTracesEveryItemOfAGeneratedGoTo) {
  settings_.diag_level = '3';
  state_.cobol_level = 2;
  state_.indentation.MoveTo(8);
  current_.indent = 4;

  output_.EmitWordSpace("GO");
  output_.EmitWordSpace("TO");

  // After 30 characters of text a trace line shows type, subtype, COBOL level, the item's indent
  // and the current indentation; the two levels carry a sign, the indent does not.
  const std::string blank(30, ' ');
  EXPECT_EQ(console_.lines(), (std::vector<std::string>{
                                  PadTo("GO", 30) + "  W V +0002  0004  +0008",
                                  blank + "      +0002  0004  +0008",
                                  PadTo("TO", 30) + "  W R +0002  0004  +0008",
                                  blank + "      +0002  0004  +0008",
                              }));
  EXPECT_EQ(next_.seen(), (std::vector<Seen>{
                              {'W', 'V', "GO", 2, 12, 4},
                              {' ', ' ', "", 1, 0, 4},
                              {'W', 'R', "TO", 2, 0, 4},
                              {' ', ' ', "", 1, 0, 4},
                          }));
}

TEST_F(OutputStageTest, TraceShowsNegativeLevelsAndTheFirstThirtyCharacters) {
  settings_.diag_level = '3';
  state_.cobol_level = -1;
  state_.indentation.MoveTo(-4);
  current_.indent = 12;
  // 33 characters go in; the trace keeps 26 + 4 of them, up to BCDE.
  output_.EmitWord(std::string(26, 'A') + "BCDEFGH");
  ASSERT_EQ(console_.lines().size(), 1u);
  EXPECT_EQ(console_.lines()[0],
            std::string(26, 'A') + "BCDE  W   -0001  0012  -0004");
}

TEST_F(OutputStageTest, OtherLevelsShowNoTrace) {
  // 4 and 9 are tried as well because the trace belongs to level 3 exactly and not to that level
  // and above.
  for (char level : {'1', '2', '4', '9'}) {
    settings_.diag_level = level;
    output_.EmitWordSpace("GO");
    output_.EmitFullStop();
  }
  EXPECT_TRUE(console_.lines().empty());
  // Four levels times three items (GO, its space, the full stop): without a trace the items still
  // go out.
  EXPECT_EQ(next_.items().size(), 12u);
}

TEST_F(OutputStageTest, EmitWordSizesTheFirstWordAndKeepsTheWholeText) {
  Dirty();
  // The size stops at the first space, giving 2, yet the text is not taken for the verb GO, which
  // would give class V and position 12.
  current_.text.Assign("GO TO");
  output_.EmitWord();
  ASSERT_EQ(next_.items().size(), 1u);
  const Item& item = next_.items()[0];
  EXPECT_EQ(SeenOf(item), (Seen{'W', ' ', "GO TO", 2, 0}));
  EXPECT_EQ(item.input_column, 0);
}

struct PlacementCase {
  const char* word;
  char division;
  char lev;
  char subtype;
  std::uint16_t new_position;
};

class EmitWordPlacementTest
    : public OutputStageTest,
      public ::testing::WithParamInterface<PlacementCase> {};

TEST_P(EmitWordPlacementTest, TakesPositionAndClassFromTheTable) {
  const PlacementCase& c = GetParam();
  state_.division.Enter(c.division);
  settings_.indent_step_char = c.lev;
  // With LEV 0 the leftover column 17 would become the position of CUSTOMER if it were not cleared
  // before the position is chosen.
  Dirty();
  output_.EmitWord(c.word);
  ASSERT_EQ(next_.items().size(), 1u);
  const Item& item = next_.items()[0];
  EXPECT_EQ(item.type, item_type::kWord);
  EXPECT_EQ(item.subtype, c.subtype);
  EXPECT_EQ(item.new_position, c.new_position);
  EXPECT_EQ(item.input_column, 0);
  EXPECT_EQ(item.size, std::string_view(c.word).size());
}

INSTANTIATE_TEST_SUITE_P(
    Words, EmitWordPlacementTest,
    ::testing::Values(
        // A verb with a position.
        PlacementCase{"PERFORM", 'P', '4', 'V', 12},
        // A structure keyword is never found for a generated word.
        PlacementCase{"WHILE", 'P', '4', ' ', 0},
        // Class L without a position.
        PlacementCase{"ZERO", 'P', '4', 'L', 0},
        // Not in the table.
        PlacementCase{"CUSTOMER", 'P', '4', ' ', 0},
        // LEV 0 would take the input column, which an emitted word has as 0.
        PlacementCase{"CUSTOMER", 'P', '0', ' ', 0},
        PlacementCase{"ZERO", 'P', '0', 'L', 0},
        PlacementCase{"PERFORM", 'P', '0', 'V', 12},
        // An entry of one division only.
        PlacementCase{"VALUE", 'D', '4', 'R', 40},
        PlacementCase{"VALUE", 'P', '4', ' ', 0}));

TEST_F(OutputStageTest, EmitSpaceIsABlankItemOfSizeOne) {
  Dirty();
  current_.text.Assign("LEFT");
  output_.EmitSpace();
  ASSERT_EQ(next_.items().size(), 1u);
  EXPECT_EQ(SeenOf(next_.items()[0]), (Seen{' ', ' ', "", 1, 0}));
  EXPECT_EQ(next_.items()[0].input_column, 0);
}

TEST_F(OutputStageTest, FullStopIsOneDotWithoutPosition) {
  Dirty();
  next_.Clear();
  output_.EmitFullStop();
  ASSERT_EQ(next_.items().size(), 1u);
  EXPECT_EQ(SeenOf(next_.items()[0]), (Seen{'.', ' ', ".", 1, 0}));
}

TEST_F(OutputStageTest, LineBreakKeepsTextAndSize) {
  current_.type = item_type::kWord;
  current_.subtype = 'V';
  current_.text.Assign("MOVE");
  current_.size = 4;
  current_.new_position = 12;
  // Only the type changes, so a line break still carries MOVE and its position; a receiver has to
  // go by the type.
  output_.EmitLineBreak();
  ASSERT_EQ(next_.items().size(), 1u);
  EXPECT_EQ(SeenOf(next_.items()[0]), (Seen{'X', 'V', "MOVE", 4, 12}));
}

TEST_F(OutputStageTest, ParagraphHeaderIsAnAreaANameFullStopAndSpace) {
  // The name keeps the subtype J it finds, the full stop blanks it, and the indent 6 gives way to
  // 0 for the whole header.
  current_.subtype = 'J';
  current_.indent = 6;
  output_.EmitParagraphHeader("ABA-LOOP1-WHILE");
  EXPECT_EQ(next_.seen(), (std::vector<Seen>{
                              {'P', 'J', "ABA-LOOP1-WHILE", 15, 8, 0},
                              {'.', ' ', ".", 1, 0, 0},
                              {' ', ' ', "", 1, 0, 0},
                          }));
}

TEST_F(OutputStageTest, SectionHeaderAddsTheWordSection) {
  current_.indent = 6;
  output_.EmitSectionHeader("AAA");
  EXPECT_EQ(next_.seen(), (std::vector<Seen>{
                              {'P', ' ', "AAA", 3, 8, 0},
                              {' ', ' ', "", 1, 0, 0},
                              {'W', ' ', "SECTION", 7, 0, 0},
                              {'.', ' ', ".", 1, 0, 0},
                              {' ', ' ', "", 1, 0, 0},
                          }));
}

TEST_F(OutputStageTest, CommentLineMovesTheTextBehindAnAsterisk) {
  Dirty();
  // One asterisk is put before the five given. The size is 66, for columns 7 to 72, however short
  // the text.
  output_.EmitCommentLine("*****" + PadTo("WHILE", 20));
  ASSERT_EQ(next_.items().size(), 1u);
  EXPECT_EQ(SeenOf(next_.items()[0]), (Seen{'*', ' ', "******WHILE", 66, 7}));
  // The item now holds the asterisk alone, so a caller that still needs the text has to keep a
  // copy.
  EXPECT_TRUE(current_.Is("*"));
  EXPECT_EQ(current_.type, item_type::kWholeLine);
}

TEST_F(OutputStageTest, CommentLineKeepsSeventyThreeCharacters) {
  std::string text;
  for (int i = 0; i < 100; ++i) text.push_back(static_cast<char>('A' + i % 26));
  current_.text.Assign(text);
  output_.EmitCommentLine();
  ASSERT_EQ(next_.items().size(), 1u);
  std::string expected = "*";
  // The asterisk and 73 characters make 74; the other 27 are dropped.
  expected.append(text, 0, 73);
  EXPECT_EQ(next_.items()[0].text.View(), PadTo(expected, kItemTextWidth));
}

TEST_F(OutputStageTest, OutputItemPassesTheCurrentItemAsItIs) {
  current_.type = item_type::kLiteral;
  current_.subtype = 'I';
  current_.text.Assign("/0001");
  current_.size = 5;
  // Unlike the emit operations for words and spaces, this one leaves the input column and the
  // class as the caller set them.
  current_.input_column = 23;
  current_.new_position = 30;
  current_.indent = 8;
  output_.OutputItem();
  ASSERT_EQ(next_.items().size(), 1u);
  EXPECT_EQ(SeenOf(next_.items()[0]), (Seen{'L', 'I', "/0001", 5, 30, 8}));
  EXPECT_EQ(next_.items()[0].input_column, 23);
}

}  // namespace
}  // namespace kelpran
