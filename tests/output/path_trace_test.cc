/*
 * Checks the COBOL statement inserted at a trace point: a STRING that puts a number and a label
 * into VALMOND-PARAM, then a PERFORM of VALMOND-TRACE. The inserter uses the shared current item
 * as its work area, sends the pieces to the recording sink and afterwards puts the item back. A
 * counter inside it goes up by one per trace point, while the EXIT PROGRAM and STOP RUN forms
 * carry the fixed number 9999. Clearing the sink therefore does not reset the numbering.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/diagnostics.h"
#include "base/fixed_text.h"
#include "base/run_state.h"
#include "base/settings.h"
#include "output/path_trace_inserter.h"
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

// `text` between quotation marks.
std::string Quoted(std::string_view text) {
  std::string out = "\"";
  out.append(text);
  out.push_back('"');
  return out;
}

// The items of a trace statement whose line break is `line_break`, with
// `number` and `label` as its literals and the indent of the item it was
// produced from.
std::vector<Seen> Statement(const Seen& line_break, std::string_view number,
                            std::string_view label) {
  std::uint16_t indent = line_break.indent;
  Seen space{' ', ' ', "", 1, 0, indent};
  std::vector<Seen> out = {
      line_break, {'W', 'V', "STRING", 6, 12, indent}, space, space};
  out.push_back({'L', ' ', Quoted(number),
                 static_cast<std::uint16_t>(number.size() + 2), 0, indent});
  out.push_back(space);
  out.push_back({'L', ' ', Quoted(label),
                 static_cast<std::uint16_t>(label.size() + 2), 0, indent});
  out.push_back(space);
  // The two VALMOND names have a blank class because the table has no entry for them; among these
  // words only PERFORM has a position.
  for (const Seen& word : {Seen{'W', 'R', "DELIMITED", 9, 0, indent},
                           Seen{'W', 'R', "SIZE", 4, 0, indent},
                           Seen{'W', 'R', "INTO", 4, 0, indent},
                           Seen{'W', ' ', "VALMOND-PARAM", 13, 0, indent},
                           Seen{'W', 'V', "PERFORM", 7, 12, indent},
                           Seen{'W', ' ', "VALMOND-TRACE", 13, 0, indent}}) {
    out.push_back(word);
    out.push_back(space);
  }
  return out;
}

class PathTraceTest : public ::testing::Test,
                      protected testing_support::StageGround {
 protected:
  PathTraceTest() {
    for (const std::string& record :
         {TableRecord("STRING", 'V', ' ', "12"),
          TableRecord("PERFORM", 'V', ' ', "12"), TableRecord("DELIMITED", 'R'),
          TableRecord("SIZE", 'R'), TableRecord("INTO", 'R'),
          TableRecord("EXIT", 'V', ' ', "12"),
          TableRecord("STOP", 'V', ' ', "12")})
      table_.AddRecord(record);
    table_.SortTable();
    SetCurrent("MOVE", 'V', 12);
  }

  void SetCurrent(std::string_view text, char subtype,
                  std::uint16_t new_position) {
    current_.type = item_type::kWord;
    current_.subtype = subtype;
    current_.text.Assign(text);
    current_.size = static_cast<std::uint16_t>(text.size());
    // Not 0, so that the inserted words, which have no input column, can be told from the item
    // they are put in front of.
    current_.input_column = 13;
    current_.new_position = new_position;
    current_.indent = 4;
  }
  // The current item as the line break that starts a statement.
  Seen LineBreakOfCurrent() const {
    Seen seen = SeenOf(current_);
    seen.type = item_type::kLineBreak;
    return seen;
  }
  // The trace number literals produced so far.
  std::vector<std::string> Numbers() const {
    std::vector<std::string> out;
    const std::vector<Item>& items = hook_.items();
    // The bound is a sum because size() - 4 would wrap round on a short or empty list.
    for (std::size_t i = 0; i + 4 < items.size(); ++i)
      if (items[i].Is("STRING")) out.emplace_back(items[i + 3].text.Trimmed());
    return out;
  }

  RecordingSink hook_;
  Item current_;
  // A new inserter for each test, so numbering begins at 0001 unless the test itself makes earlier
  // calls.
  PathTraceInserter inserter_{current_, table_, hook_};
};

TEST_F(PathTraceTest, TracePointProducesTheStatementAndOneMoreSpace) {
  // Eleven calls come first so that the next number is 12 and shows the padding to four digits.
  for (int i = 0; i < 11; ++i) inserter_.TracePoint("EARLIER");
  hook_.Clear();

  inserter_.TracePoint("PARA-1");

  const Seen space{' ', ' ', "", 1, 0, 4};
  // Of the last two spaces one belongs to VALMOND-TRACE and one closes the trace point; the exit
  // and stop forms do not send that second one.
  EXPECT_EQ(hook_.seen(), (std::vector<Seen>{
                              {'X', 'V', "MOVE", 4, 12, 4},
                              {'W', 'V', "STRING", 6, 12, 4},
                              space,
                              space,
                              {'L', ' ', "\"0012\"", 6, 0, 4},
                              space,
                              {'L', ' ', "\"PARA-1\"", 8, 0, 4},
                              space,
                              {'W', 'R', "DELIMITED", 9, 0, 4},
                              space,
                              {'W', 'R', "SIZE", 4, 0, 4},
                              space,
                              {'W', 'R', "INTO", 4, 0, 4},
                              space,
                              {'W', ' ', "VALMOND-PARAM", 13, 0, 4},
                              space,
                              {'W', 'V', "PERFORM", 7, 12, 4},
                              space,
                              {'W', ' ', "VALMOND-TRACE", 13, 0, 4},
                              space,
                              space,
                          }));
  for (const Item& item : hook_.items()) {
    // The line break is made from MOVE and is left out, since only the generated items have to be
    // without an input column.
    if (!item.IsType(item_type::kLineBreak)) {
      EXPECT_EQ(item.input_column, 0);
    }
  }
}

TEST_F(PathTraceTest, NumbersStartAtOne) {
  inserter_.TracePoint("A");
  inserter_.TracePoint("B");
  inserter_.TracePoint("C");
  EXPECT_EQ(Numbers(),
            (std::vector<std::string>{"\"0001\"", "\"0002\"", "\"0003\""}));
}

TEST_F(PathTraceTest, TracePointPutsTheCurrentItemBackWithItsTailBlanked) {
  std::string text;
  for (std::size_t i = 0; i < kItemTextWidth; ++i)
    text.push_back(static_cast<char>('A' + i % 26));
  current_.text.Assign(text);
  current_.type = item_type::kLiteral;
  current_.subtype = 'I';
  // The size lies beyond the 129 characters that survive: it comes back as 133 although the text
  // is blank from character 130 on.
  current_.size = 133;
  const Item before = current_;

  inserter_.TracePoint("PARA-1");

  EXPECT_EQ(current_.text.View(), PadTo(text.substr(0, 129), kItemTextWidth));
  EXPECT_EQ(current_.type, before.type);
  EXPECT_EQ(current_.subtype, before.subtype);
  EXPECT_EQ(current_.size, before.size);
  EXPECT_EQ(current_.input_column, before.input_column);
  EXPECT_EQ(current_.new_position, before.new_position);
  EXPECT_EQ(current_.indent, before.indent);
}

TEST_F(PathTraceTest, ExitProgramIsNumbered9999AndLeavesTheTraceNumber) {
  inserter_.TracePoint("FIRST");
  SetCurrent("PROGRAM", 'R', 0);
  hook_.Clear();

  inserter_.TraceExitProgram();

  std::vector<Seen> expected =
      Statement(LineBreakOfCurrent(), "9999", "***-EXIT-PROGRAM-***");
  // EXIT is sent behind the trace statement, so that the trace runs before the program is left. No
  // space follows it, and PROGRAM stays the current item without being sent.
  expected.push_back({'W', 'V', "EXIT", 4, 12, 4});
  EXPECT_EQ(hook_.seen(), expected);
  EXPECT_TRUE(current_.Is("PROGRAM"));
  EXPECT_EQ(current_.type, item_type::kWord);
  EXPECT_EQ(current_.subtype, 'R');

  hook_.Clear();
  inserter_.TracePoint("NEXT");
  EXPECT_EQ(Numbers(), (std::vector<std::string>{"\"0002\""}));
}

TEST_F(PathTraceTest, StopRunStartsWithAnExtraLineBreak) {
  SetCurrent("RUN", 'R', 0);

  inserter_.TraceStopRun();

  // This line break comes on top of the one inside the statement; both are made from RUN.
  std::vector<Seen> expected = {LineBreakOfCurrent()};
  for (const Seen& seen :
       Statement(LineBreakOfCurrent(), "9999", "***-STOP-RUN-***"))
    expected.push_back(seen);
  expected.push_back({'W', 'V', "STOP", 4, 12, 4});
  EXPECT_EQ(hook_.seen(), expected);
  EXPECT_TRUE(current_.Is("RUN"));

  // The counter is left alone: the next trace point is the first.
  hook_.Clear();
  inserter_.TracePoint("NEXT");
  EXPECT_EQ(Numbers(), (std::vector<std::string>{"\"0001\""}));
}

TEST_F(PathTraceTest, NumberWrapsFrom9999To0000) {
  // 9998 calls leave the counter one short of its last four-digit value. The number 9999 can thus
  // come from an ordinary trace point as well; the label tells the two apart.
  for (int i = 0; i < 9998; ++i) inserter_.TracePoint("P");
  hook_.Clear();
  inserter_.TracePoint("P");
  inserter_.TracePoint("P");
  inserter_.TracePoint("P");
  EXPECT_EQ(Numbers(),
            (std::vector<std::string>{"\"9999\"", "\"0000\"", "\"0001\""}));
}

TEST_F(PathTraceTest, LabelIsCutAtThirtyCharactersOrAtASpace) {
  // The cut comes at the first space or after 30 characters, whichever is first: 31 times S and
  // then a space gives 30 S. An empty label still gives the two quotation marks, size 2.
  struct {
    std::string label;
    std::string literal;
  } cases[] = {
      {"INIT-P", "\"INIT-P\""},
      {PadTo("INIT-P", 30), "\"INIT-P\""},
      {std::string(30, 'L'), Quoted(std::string(30, 'L'))},
      {std::string(30, 'L').append("ONGER"), Quoted(std::string(30, 'L'))},
      {"IF-THEN ELSE", "\"IF-THEN\""},
      {std::string(31, 'S').append(" X"), Quoted(std::string(30, 'S'))},
      {"", "\"\""},
  };
  for (const auto& c : cases) {
    hook_.Clear();
    inserter_.TracePoint(c.label);
    ASSERT_GT(hook_.items().size(), 6u);
    const Item& literal = hook_.items()[6];
    EXPECT_EQ(literal.type, item_type::kLiteral) << c.label;
    EXPECT_EQ(literal.text.Trimmed(), c.literal) << c.label;
    EXPECT_EQ(literal.size, c.literal.size()) << c.label;
  }
}

}  // namespace
}  // namespace kelpran
