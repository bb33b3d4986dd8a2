#include "translator/control_flow.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "translator/emission_sequences.h"
#include "translator_fixture.h"

namespace kelpran {
namespace structure_test {
namespace {

using ControlFlowTest = TranslatorTest;

// The comment line that reports `text` as an ignored item.
std::string Ignored(std::string_view text) {
  std::string line(1, '*');
  line.append(PadTo(text, 30)).append("**  INVALID ITEM IGNORED");
  return line;
}

// ---------------------------------------------------------------------------
// Loops.

TEST_F(ControlFlowTest, WhileItemByItem) {
  TranslateBody(
      {"    WHILE COUNT < 10 BEGIN", "        ADD 1 TO COUNT", "    FI"});
  std::vector<std::string> items;
  for (const Item& r : sink_.items()) items.push_back(Describe(r));
  // From the line break that opens the structure to the line break after
  // its END label. The space after WHILE is the first item of the
  // condition; ADD goes through the scopes.
  const std::vector<std::string> expected = {
      "X WHILE 0/0 J", "P AAA-WHILE 8/0 J",
      ". . 0/0",       "_ 0/0",
      "W IF 0/0 V",    "_ 0/0",
      "_ 0/0",         "W COUNT 0/0",
      "_ 0/0",         "W < 0/0",
      "_ 0/0",         "W 10 0/0",
      "_ 0/0",         "W NEXT 0/4",
      "_ 0/4",         "W SENTENCE 0/4",
      "_ 0/4",         "_ 0/4",
      "W ELSE 0/0",    "_ 0/0",
      "W GO 0/4 V",    "_ 0/4",
      "W TO 0/4",      "_ 0/4",
      "W AAA-END 0/4", ". . 0/4",
      "Z 0/0",         "_ 0/0",
      "W ADD 0/0 V",   "_ 0/0",
      "W 1 0/0",       "_ 0/0",
      "W TO 0/0",      "_ 0/0",
      "W COUNT 0/0",   "Z 0/0",
      "_ 0/0",         "W GO 0/0 V",
      "_ 0/0",         "W TO 0/0",
      "_ 0/0",         "W AAA-WHILE 0/0",
      ". . 0/0",       "X . 0/0",
      "P AAA-END 8/0", ". . 0/0",
      "_ 0/0",         "X 0/0"};
  auto first = std::find(items.begin(), items.end(), "X WHILE 0/0 J");
  ASSERT_NE(first, items.end());
  ASSERT_GE(items.end() - first, static_cast<long>(expected.size()));
  EXPECT_EQ(std::vector<std::string>(first, first + expected.size()), expected);
  EXPECT_EQ(scopes_.verbs(), Lines({"ADD"}));
  EXPECT_TRUE(codes().empty());
}

struct LoopCase {
  const char* name;
  std::vector<std::string> body;
  std::vector<std::string> text;
  std::vector<std::string> verbs;
};

void PrintTo(const LoopCase& c, std::ostream* os) { *os << c.name; }

const LoopCase kLoopCases[] = {
    {"while",
     {"    WHILE COUNT < 10 BEGIN", "        ADD 1 TO COUNT", "    FI"},
     {"AAA-WHILE. IF  COUNT < 10 NEXT SENTENCE  ELSE GO TO AAA-END.",
      "ADD 1 TO COUNT", "GO TO AAA-WHILE.", "AAA-END."},
     {"ADD"}},
    {"until",
     {"    UNTIL COUNT < 10 BEGIN", "        ADD 1 TO COUNT", "    FI"},
     {"AAA-UNTIL. IF  COUNT < 10 GO TO AAA-END.", "ADD 1 TO COUNT",
      "GO TO AAA-UNTIL.", "AAA-END."},
     {"ADD"}},
    {"empty_condition",
     {"    WHILE BEGIN", "        MOVE 1 TO X", "    FI"},
     {"AAA-WHILE. IF  NEXT SENTENCE  ELSE GO TO AAA-END.", "MOVE 1 TO X",
      "GO TO AAA-WHILE.", "AAA-END."},
     {}},
    // A verb ends the condition and passes as an ordinary word, not as a
    // statement for the scopes.
    {"condition_ended_by_a_verb",
     {"    WHILE X > 1 ADD 1 TO X", "    FI"},
     {"AAA-WHILE. IF  X > 1 NEXT SENTENCE  ELSE GO TO AAA-END.ADD 1 TO X",
      "GO TO AAA-WHILE.", "AAA-END."},
     {}},
    // So does a structure keyword, which then opens nothing.
    {"condition_ended_by_a_keyword",
     {"    UNTIL X > 1 SELECT", "        MOVE 1 TO X", "    FI"},
     {"AAA-UNTIL. IF  X > 1 GO TO AAA-END.SELECT", "MOVE 1 TO X",
      "GO TO AAA-UNTIL.", "AAA-END."},
     {}},
};

class LoopTest : public TranslatorTest,
                 public ::testing::WithParamInterface<LoopCase> {};

TEST_P(LoopTest, Translates) {
  EXPECT_EQ(TranslateBody(GetParam().body), InFirstProcedure(GetParam().text));
  EXPECT_EQ(scopes_.verbs(), GetParam().verbs);
  EXPECT_TRUE(codes().empty());
}

INSTANTIATE_TEST_SUITE_P(Loops, LoopTest, ::testing::ValuesIn(kLoopCases),
                         [](const auto& info) { return info.param.name; });

// ---------------------------------------------------------------------------
// Selections.

struct SelectionCase {
  const char* name;
  std::vector<std::string> body;
  std::vector<std::string> text;
  std::vector<std::string> codes;
};

void PrintTo(const SelectionCase& c, std::ostream* os) { *os << c.name; }

const SelectionCase kSelectionCases[] = {
    {"select_with_case_unless_otherwise",
     {"    SELECT", "    CASE X = 1 BEGIN", "        MOVE 1 TO Y",
      "    UNLESS X = 2 BEGIN", "        MOVE 2 TO Y", "    OTHERWISE BEGIN",
      "        MOVE 3 TO Y", "    FI"},
     {"AAA-SELECT.", "IF X = 1 NEXT SENTENCE  ELSE GO TO AAA-TEST-0001.",
      "AAA-CASE-0001.", "MOVE 1 TO Y", "GO TO AAA-END.",
      "AAA-TEST-0001.  IF X = 2 GO TO AAA-TEST-0002.", "AAA-CASE-0002.",
      "MOVE 2 TO Y", "GO TO AAA-END.", "AAA-TEST-0002.", "MOVE 3 TO Y",
      "GO TO AAA-END.", "AAA-TEST-0003.", "AAA-END."},
     {}},
    {"selectcase_opens_its_first_case",
     {"    SELECTCASE X = 1 BEGIN", "        MOVE 1 TO Y",
      "    OTHERWISE BEGIN", "        MOVE 3 TO Y", "    FI"},
     {"AAA-SELECTCASE.  IF X = 1 NEXT SENTENCE  ELSE GO TO AAA-TEST-0001.",
      "AAA-CASE-0001.", "MOVE 1 TO Y", "GO TO AAA-END.", "AAA-TEST-0001.",
      "MOVE 3 TO Y", "GO TO AAA-END.", "AAA-TEST-0002.", "AAA-END."},
     {}},
    {"empty_selection",
     {"    SELECT", "*   NOTHING YET", "    FI", "    MOVE 1 TO X"},
     {"AAA-SELECT.", "*   NOTHING YET", "AAA-END.", "MOVE 1 TO X"},
     {}},
    // After other text FI is a misplaced keyword before the first case.
    {"fi_after_text_before_the_first_case",
     {"    SELECT X", "    FI", "    CASE Y BEGIN", "        MOVE 1 TO Z",
      "    FI"},
     {"AAA-SELECT.  X", Ignored("FI"),
      "IF Y NEXT SENTENCE  ELSE GO TO AAA-TEST-0001.", "AAA-CASE-0001.",
      "MOVE 1 TO Z", "GO TO AAA-END.", "AAA-TEST-0001.", "AAA-END."},
     {"0312"}},
    {"case_then_begin_is_unconditional",
     {"    SELECT", "    CASE BEGIN", "        MOVE 1 TO Y", "    FI"},
     {"AAA-SELECT.", "MOVE 1 TO Y", "GO TO AAA-END.", "AAA-TEST-0001.",
      "AAA-END."},
     {}},
    // A word that is no verb starts a condition, even after OTHERWISE; the
    // case stays unconditional, so no test follows.
    {"otherwise_followed_by_a_statement_word",
     {"    SELECT", "    OTHERWISE EXHIBIT Y BEGIN", "    FI"},
     {"AAA-SELECT.", "IF EXHIBIT Y", "GO TO AAA-END.", "AAA-TEST-0001.",
      "AAA-END."},
     {}},
    // A verb right after the case keyword is the case's first statement.
    {"verb_after_the_case_keyword",
     {"    SELECT", "    OTHERWISE MOVE 1 TO Y", "    FI"},
     {"AAA-SELECT.", "MOVE 1 TO Y", "GO TO AAA-END.", "AAA-TEST-0001.",
      "AAA-END."},
     {}},
    {"second_unconditional_case",
     {"    SELECT", "    OTHERWISE BEGIN", "        MOVE 1 TO Y",
      "    OTHERWISE BEGIN", "        MOVE 2 TO Y", "    FI"},
     {"AAA-SELECT.", "MOVE 1 TO Y", "GO TO AAA-END.", "AAA-TEST-0001.",
      "MOVE 2 TO Y"},
     // BEGIN and FI are then misplaced in the procedure body.
     {"0316", "0399", "0314", "0314"}},
    {"verb_before_the_first_case",
     {"    SELECT", "    MOVE 1 TO Y", "    FI"},
     {"AAA-SELECT.", "1 TO Y"},
     {"0399", "0314"}},
    {"keyword_in_a_case_condition",
     {"    SELECT", "    CASE X = 1 WHILE", "        MOVE 1 TO Y", "    FI"},
     {"AAA-SELECT.", "IF X = 1", Ignored("WHILE"),
      "NEXT SENTENCE  ELSE GO TO AAA-TEST-0001.", "AAA-CASE-0001.", "*",
      "MOVE 1 TO Y", "GO TO AAA-END.", "AAA-TEST-0001.", "AAA-END."},
     {"0312"}},
    {"nested_selection_numbers_its_own_tests",
     {"    SELECT", "    CASE A BEGIN", "        SELECT",
      "        CASE B BEGIN", "        UNLESS C BEGIN", "        FI",
      "    UNLESS D BEGIN", "    FI"},
     {"AAA-SELECT.", "IF A NEXT SENTENCE  ELSE GO TO AAA-TEST-0001.",
      "AAA-CASE-0001.", "ABA-SELECT.",
      "IF B NEXT SENTENCE  ELSE GO TO ABA-TEST-0001.", "ABA-CASE-0001.",
      "GO TO ABA-END.", "ABA-TEST-0001.  IF C GO TO ABA-TEST-0002.",
      "ABA-CASE-0002.", "GO TO ABA-END.", "ABA-TEST-0002.", "ABA-END.",
      "GO TO AAA-END.", "AAA-TEST-0001.  IF D GO TO AAA-TEST-0002.",
      "AAA-CASE-0002.", "GO TO AAA-END.", "AAA-TEST-0002.", "AAA-END."},
     {}},
};

class SelectionTest : public TranslatorTest,
                      public ::testing::WithParamInterface<SelectionCase> {};

TEST_P(SelectionTest, Translates) {
  EXPECT_EQ(TranslateBody(GetParam().body), InFirstProcedure(GetParam().text));
  EXPECT_EQ(codes(), GetParam().codes);
  EXPECT_EQ(engine_->level(), 0);
}

INSTANTIATE_TEST_SUITE_P(Selections, SelectionTest,
                         ::testing::ValuesIn(kSelectionCases),
                         [](const auto& info) { return info.param.name; });

TEST_F(ControlFlowTest, CaseTestIsIndentedOneStep) {
  settings_.indent_step = 3;
  TranslateBody({"    SELECT", "    UNLESS X BEGIN", "    FI"});
  EXPECT_EQ(DescribeAll("AAA-TEST-0001"),
            Lines({"W AAA-TEST-0001 0/3", "P AAA-TEST-0001 8/0"}));
  EXPECT_EQ(DescribeAll("AAA-CASE-0001"), Lines({"P AAA-CASE-0001 8/0"}));
  // The jump to END after the case body is not indented. The END label
  // keeps the subtype of the FI it stands for.
  EXPECT_EQ(DescribeAll("AAA-END"),
            Lines({"W AAA-END 0/0", "P AAA-END 8/0 J"}));
}

// ---------------------------------------------------------------------------
// Sequences.

TEST_F(ControlFlowTest, NamedSequence) {
  EXPECT_EQ(
      TranslateBody({"    :INIT SEQUENCE", "        MOVE 0 TO A", "    FI"}),
      InFirstProcedure(
          {"AAA-INIT-SEQUENCE.", "MOVE 0 TO A", ".", "AAA-INIT-END."}));
  EXPECT_TRUE(codes().empty());
}

TEST_F(ControlFlowTest, SequenceWithoutWordsGetsNoFullStop) {
  EXPECT_EQ(TranslateBody({"    SEQUENCE", "    FI"}),
            InFirstProcedure({"AAA-SEQUENCE.", "AAA-END."}));
}

// ---------------------------------------------------------------------------
// Emission sequences.

TEST_F(ControlFlowTest, GoToStandsAtLeastInAreaB) {
  // With indentation step 0 a generated word is placed at its input column.
  settings_.indent_step_char = '0';
  settings_.indent_step = 0;
  Start({"    MOVE"});
  stream_->NextItem();
  stream_->current().input_column = 3;
  EmitGoTo(*output_);
  stream_->current().input_column = 20;
  EmitGoTo(*output_);
  std::vector<std::string> items;
  for (const Item& r : sink_.items())
    items.push_back(Describe(r) + " @" + std::to_string(r.input_column));
  EXPECT_EQ(items,
            Lines({"W GO 12/0 V @12", "_ 0/0 @0", "W TO 0/0 @0", "_ 0/0 @0",
                   "W GO 20/0 V @20", "_ 0/0 @0", "W TO 0/0 @0", "_ 0/0 @0"}));
}

TEST_F(ControlFlowTest, LabelReferenceSkipsTheTableAndTheSpace) {
  // A label that the format table lists as a verb keeps position 0.
  table_.AddRecord(TableRecord("AAA-END", 'V') + "12");
  table_.SortTable();
  Start({"    MOVE"});
  EmitLabelReference(*output_, "AAA-END");
  EmitLabelDefinition(*output_, "AAA-END");
  std::vector<std::string> items;
  for (const Item& r : sink_.items())
    items.push_back(Describe(r) + " size " + std::to_string(r.size));
  EXPECT_EQ(items, Lines({"W AAA-END 0/0 size 7", "P AAA-END 8/0 size 7",
                          ". . 0/0 size 1", "_ 0/0 size 1"}));
}

TEST_F(ControlFlowTest, StructureEndFullStopOnlyAfterWords) {
  Start({"    MOVE"});
  state_.sentence.EndSentence();
  state_.sentence.CountWords(2);
  EmitStructureEnd(*output_, state_.sentence, "AAA-END");
  state_.sentence.EndSentence();
  EmitStructureEnd(*output_, state_.sentence, "AAB-END");
  std::vector<std::string> items;
  for (const Item& r : sink_.items()) items.push_back(Describe(r));
  EXPECT_EQ(items, Lines({". . 0/0", "X . 0/0", "P AAA-END 8/0", ". . 0/0",
                          "_ 0/0", "X 0/0", "X 0/0", "P AAB-END 8/0", ". . 0/0",
                          "_ 0/0", "X 0/0"}));
}

}  // namespace
}  // namespace structure_test
}  // namespace kelpran
