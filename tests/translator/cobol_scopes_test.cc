/*
 * Checks how COBOL statements with a scope (IF, EVALUATE, PERFORM, SEARCH and others) are followed
 * from verb to end while their items pass to the output. A test sets up the harness, runs source
 * lines through it and compares the event log: items with their indentation, line breaks ("X"),
 * trace points, diagnostics ("!") and comment lines. It then looks at what is left behind, namely
 * the current item, which belongs to the caller, the COBOL level and the indentation. Settings and
 * probes have to be in place before Run, since the whole log is made during that call.
 */
#include "translator/cobol_scopes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "scope_harness.h"
#include "translator/cobol_statement_scopes.h"

namespace kelpran {
namespace {

using namespace scope_testing;

Item Word(std::string_view text) {
  Item item;
  item.type = item_type::kWord;
  item.text.Assign(text);
  return item;
}

// The second list holds near misses: a longer word that starts with a verb (IFS, IF-X), a shorter
// one (I), an end word, and the empty text.
TEST(IsScopeVerbTest, TheTwentyThreeVerbsAndNothingElse) {
  for (std::string_view verb :
       {"PERFORM",  "SEARCH",  "READ",       "EVALUATE", "IF",     "ADD",
        "CALL",     "COMPUTE", "DELETE",     "DISABLE",  "DIVIDE", "ENABLE",
        "MULTIPLY", "RETURN",  "REWRITE",    "START",    "STRING", "SUBTRACT",
        "UNSTRING", "WRITE",   "TRANSCEIVE", "SEND",     "RECEIVE"})
    EXPECT_TRUE(CobolScopes::IsScopeVerb(Word(verb))) << verb;
  for (std::string_view other :
       {"MOVE", "DISPLAY", "END-IF", "IF-X", "IFS", "I", "ELSE", ""})
    EXPECT_FALSE(CobolScopes::IsScopeVerb(Word(other))) << other;
  // The whole text must be the verb.
  EXPECT_FALSE(CobolScopes::IsScopeVerb(Word("IF A")));
}

// Gives each test a harness of its own, so changed settings and an unfinished level never reach
// the next test.
class CobolScopesTest : public ::testing::Test {
 protected:
  void Run(const std::vector<std::string>& lines) { h_.Run(lines); }
  const EventLog& log() const { return h_.log; }

  ScopeHarness h_;
};

// --- IF ---

TEST_F(CobolScopesTest, IfWithThenAndEndIf) {
  // The line break before IF already has the indentation of the body, 4, while IF, THEN and END-IF
  // stand at 0. The full stop after END-IF is not consumed: it stays current for the caller.
  Run({"     IF A THEN", "         MOVE 1 TO X", "     END-IF."});
  EXPECT_EQ(log(), (EventLog{"X IF 4", "IF 0", "A 4", "THEN 0", "trace IF-THEN",
                             "MOVE 4", "1 4", "TO 4", "X 4", "END-IF 0"}));
  EXPECT_EQ(h_.Current(), ". 0");
  EXPECT_EQ(h_.state.cobol_level, 0);
  EXPECT_EQ(h_.state.indentation.current(), 0);
}

// With blanks kept, "_" is a space and "Z" a line end. The trace point comes directly after THEN,
// ahead of the line end that follows it in the source.
TEST_F(CobolScopesTest, EveryItemPassesInOrderSpacesAndLineEndsIncluded) {
  h_.output_sink.keep_blanks = true;
  Run({"     IF A THEN", "         MOVE 1 TO X", "     END-IF."});
  EXPECT_EQ(log(),
            (EventLog{"X IF 4", "IF 0", "_ 4", "A 4", "_ 4", "THEN 0",
                      "trace IF-THEN", "Z", "_ 4", "MOVE 4", "_ 4", "1 4",
                      "_ 4", "TO 4", "_ 4", "X 4", "Z", "_ 4", "END-IF 0"}));
}

// Without THEN it is the verb MOVE that shows the condition is over, so the point is put out just
// before MOVE passes.
TEST_F(CobolScopesTest, IfWithoutThenGetsItsTracePointBeforeTheVerb) {
  Run({"     IF A MOVE 1 TO X."});
  EXPECT_EQ(log(), (EventLog{"X IF 4", "IF 0", "A 4", "trace IF-THEN", "MOVE 4",
                             "1 4", "TO 4", "X 4"}));
  EXPECT_EQ(h_.Current(), ". 0");
}

// A full stop right after the condition does not close the IF: it passes at indentation 4, the
// next sentence is still read as the body, and ELSE finds its IF open. Only the ELSE part has a
// trace point here. The second full stop, after the ELSE part, does close it.
TEST_F(CobolScopesTest, IfEndingAtAFullStopReadsOnIntoTheNextSentence) {
  Run({"     IF A.", "     MOVE 1 TO X", "     ELSE MOVE 2 TO X."});
  EXPECT_EQ(log(), (EventLog{"X IF 4", "IF 0", "A 4", ". 4", "MOVE 4", "1 4",
                             "TO 4", "X 4", "ELSE 0", "trace IF-ELSE", "MOVE 4",
                             "2 4", "TO 4", "X 4"}));
  EXPECT_EQ(h_.Current(), ". 0");
}

TEST_F(CobolScopesTest, NoTracePointsWhileThePathTraceSwitchIsOff) {
  h_.settings.SetPathTrace(false);
  Run({"     IF A MOVE 1 TO X ELSE MOVE 2 TO X."});
  EXPECT_EQ(log(), (EventLog{"X IF 4", "IF 0", "A 4", "MOVE 4", "1 4", "TO 4",
                             "X 4", "ELSE 0", "MOVE 4", "2 4", "TO 4", "X 4"}));
}

// Each level adds one step: the outer body stands at 4 and the inner at 8, and an inner IF, ELSE
// or END-IF stands at the 4 of the body around it. After the inner END-IF the indentation is back
// at 4 for MOVE 3.
TEST_F(CobolScopesTest, NestedIfIndentationWithStepFour) {
  Run({"     IF A", "         IF B", "             MOVE 1 TO X",
       "         ELSE", "             MOVE 2 TO X", "         END-IF",
       "         MOVE 3 TO Y", "     END-IF."});
  EXPECT_EQ(
      log(),
      (EventLog{"X IF 4", "IF 0", "A 4",           "trace IF-THEN", "X IF 8",
                "IF 4",   "B 8",  "trace IF-THEN", "MOVE 8",        "1 8",
                "TO 8",   "X 8",  "ELSE 4",        "trace IF-ELSE", "MOVE 8",
                "2 8",    "TO 8", "X 8",           "END-IF 4",      "MOVE 4",
                "3 4",    "TO 4", "Y 4",           "END-IF 0"}));
}

// The three settings belong together, as the step is held both as a character and as a number,
// with the half step beside them. At level two the body stands at 2 * 3 = 6 and WHEN at 6 - 1 = 5.
TEST_F(CobolScopesTest, IndentationFollowsTheStep) {
  h_.settings.indent_step_char = '3';
  h_.settings.indent_step = 3;
  h_.settings.half_step = 1;
  Run({"     IF A", "         EVALUATE B", "         WHEN 1 MOVE 1 TO X",
       "         END-EVALUATE", "     END-IF."});
  EXPECT_EQ(log(),
            (EventLog{"X IF 3", "IF 0", "A 3", "trace IF-THEN", "X EVALUATE 6",
                      "EVALUATE 3", "B 6", "X WHEN 5", "WHEN 5 @12", "1 6",
                      "trace EVAL-WHEN-0001", "MOVE 6", "1 6", "TO 6", "X 6",
                      "END-EVALUATE 3", "END-IF 0"}));
}

// The first ELSE goes to the inner IF. That IF then has its ELSE part, so the second ELSE can only
// belong to the outer one: the inner IF closes without an event of its own, and ELSE passes at 0
// instead of 4.
TEST_F(CobolScopesTest, ElseInTheInnerElsePartClosesTheInnerIf) {
  Run({"     IF A", "         IF B MOVE 1 TO X", "         ELSE MOVE 2 TO X",
       "     ELSE MOVE 3 TO X."});
  EXPECT_EQ(log(),
            (EventLog{"X IF 4", "IF 0",          "A 4",    "trace IF-THEN",
                      "X IF 8", "IF 4",          "B 8",    "trace IF-THEN",
                      "MOVE 8", "1 8",           "TO 8",   "X 8",
                      "ELSE 4", "trace IF-ELSE", "MOVE 8", "2 8",
                      "TO 8",   "X 8",           "ELSE 0", "trace IF-ELSE",
                      "MOVE 4", "3 4",           "TO 4",   "X 4"}));
  EXPECT_EQ(h_.Current(), ". 0");
}

// Two levels are open at the QUIT, yet only the PERFORM gets a closing comment line, with level 1;
// the IF gets none. Compare the full stop, which writes one such line for each level.
TEST_F(CobolScopesTest, QuitInsideAnIfClosesEveryLevelAtOnce) {
  h_.settings.diag_level = '2';
  h_.settings.SetPathTrace(false);
  Run({"     PERFORM UNTIL X = 1", "         IF B QUIT", "         DISPLAY Y",
       "     END-PERFORM."});
  // The verb is padded to 42 columns so that the level number keeps its place: PERFORM has 7
  // letters and takes 35 blanks.
  const std::string end_of_perform =
      "* **END OF PERFORM" + std::string(35, ' ') + "1";
  EXPECT_EQ(log(), (EventLog{"X PERFORM 4", "* ******PERFORM LEVEL=          1",
                             "PERFORM 0", "UNTIL 4", "X 4", "= 4", "1 4",
                             "X IF 8", "* ******IF LEVEL=          2", "IF 4",
                             "B 8", "quit L=2", "hook X 8", end_of_perform}));
  // The item after the QUIT is current; the rest of the PERFORM is the
  // caller's.
  EXPECT_EQ(h_.Current(), "Z");
  // The line end has lost the indentation of both levels, so what the caller reads next starts at
  // 0.
  EXPECT_EQ(h_.current().indent, 0);
  EXPECT_EQ(h_.state.cobol_level, 0);
  EXPECT_EQ(h_.state.indentation.current(), 0);
  EXPECT_EQ(h_.Next(), "_ 0");
  EXPECT_EQ(h_.Next(), "DISPLAY 0");
}

// A QUIT on its own line after a statement acts like one directly after the condition. Both
// END-IFs stay unread, since no level is open for them any more.
TEST_F(CobolScopesTest, QuitInTheThenPartOfANestedIf) {
  Run({"     IF A", "         IF B MOVE 1 TO X", "              QUIT",
       "         END-IF", "     END-IF."});
  EXPECT_EQ(log(), (EventLog{"X IF 4", "IF 0", "A 4", "trace IF-THEN", "X IF 8",
                             "IF 4", "B 8", "trace IF-THEN", "MOVE 8", "1 8",
                             "TO 8", "X 8", "quit L=2"}));
  EXPECT_EQ(h_.state.cobol_level, 0);
  EXPECT_EQ(h_.Current(), "Z");
}

// --- EVALUATE ---

TEST_F(CobolScopesTest, WhenOfAnEvaluateAtLevelTwoStandsHalfAStepBack) {
  // The body of the EVALUATE stands at 8 and the half step is 2, which puts each WHEN and the line
  // break before it at 6. WHEN OTHER is numbered like any other branch.
  Run({"     IF A", "         EVALUATE B", "         WHEN 1 MOVE 1 TO X",
       "         WHEN OTHER MOVE 2 TO X", "         END-EVALUATE",
       "     END-IF."});
  EXPECT_EQ(log(), (EventLog{"X IF 4",
                             "IF 0",
                             "A 4",
                             "trace IF-THEN",
                             "X EVALUATE 8",
                             "EVALUATE 4",
                             "B 8",
                             "X WHEN 6",
                             "WHEN 6 @12",
                             "1 8",
                             "trace EVAL-WHEN-0001",
                             "MOVE 8",
                             "1 8",
                             "TO 8",
                             "X 8",
                             "X WHEN 6",
                             "WHEN 6 @12",
                             "OTHER 8",
                             "trace EVAL-WHEN-0002",
                             "MOVE 8",
                             "2 8",
                             "TO 8",
                             "X 8",
                             "END-EVALUATE 4",
                             "END-IF 0"}));
}

// A branch is counted when its first statement comes, not at its WHEN. WHEN 1 and WHEN 2 share the
// DISPLAY X and so the number 0001, and WHEN 3 gets 0002.
TEST_F(CobolScopesTest, WhensThatFollowOneAnotherCountOneBranch) {
  Run({"     EVALUATE X", "     WHEN 1 WHEN 2 DISPLAY X",
       "     WHEN 3 DISPLAY Y", "     END-EVALUATE."});
  EXPECT_EQ(
      log(),
      (EventLog{"X EVALUATE 4", "EVALUATE 0", "X 4", "X WHEN 2", "WHEN 2 @12",
                "1 4", "X WHEN 2", "WHEN 2 @12", "2 4", "trace EVAL-WHEN-0001",
                "DISPLAY 4", "X 4", "X WHEN 2", "WHEN 2 @12", "3 4",
                "trace EVAL-WHEN-0002", "DISPLAY 4", "Y 4", "END-EVALUATE 0"}));
  EXPECT_EQ(h_.Current(), ". 0");
}

// The line break before a phrase carries the text of the phrase word, so the probe matches WHEN
// twice: first the break of type X, then the word itself, which has to remain of type W.
TEST_F(CobolScopesTest, PhraseWordsKeepTheirOwnType) {
  std::vector<char> types;
  h_.output_sink.probe = [&types](const Item& item) {
    if (item.Is("WHEN")) types.push_back(item.type);
  };
  Run({"     EVALUATE X WHEN 1 DISPLAY X."});
  EXPECT_EQ(types, (std::vector<char>{'X', 'W'}));
}

// --- PERFORM ---

TEST_F(CobolScopesTest, PerformOfAProcedureNameIsOutOfLine) {
  // A procedure name after PERFORM means there is no body to wait for, so the level closes right
  // after the name. UNTIL and the rest are read by the caller at indentation 0.
  Run({"     PERFORM PARA-A UNTIL X = 1."});
  EXPECT_EQ(log(), (EventLog{"X PERFORM 4", "PERFORM 0", "PARA-A 4"}));
  EXPECT_EQ(h_.Current(), "_ 0");
  EXPECT_EQ(h_.state.cobol_level, 0);
  EXPECT_EQ(h_.Next(), "UNTIL 0");
}

// VARYING is the last item taken at level 1. The level closes behind it, and the loop variable is
// already the caller's, at indentation 0.
TEST_F(CobolScopesTest, PerformVaryingClosesAfterVarying) {
  Run({"     PERFORM VARYING I FROM 1 BY 1 UNTIL I > 9", "         DISPLAY I",
       "     END-PERFORM."});
  EXPECT_EQ(log(), (EventLog{"X PERFORM 4", "PERFORM 0", "VARYING 4"}));
  EXPECT_EQ(h_.Current(), "_ 0");
  EXPECT_EQ(h_.Next(), "I 0");
}

// Unlike a procedure name or VARYING, UNTIL keeps the level open. The first statement verb ends
// the condition and brings the trace point, and END-PERFORM closes the level.
TEST_F(CobolScopesTest, PerformUntilIsInLine) {
  Run({"     PERFORM UNTIL X = 1", "         DISPLAY X", "     END-PERFORM."});
  EXPECT_EQ(log(), (EventLog{"X PERFORM 4", "PERFORM 0", "UNTIL 4", "X 4",
                             "= 4", "1 4", "trace PERFORM", "DISPLAY 4", "X 4",
                             "END-PERFORM 0"}));
  EXPECT_EQ(h_.Current(), ". 0");
}

// The trace point waits for a first statement, so a PERFORM with an empty body has none.
TEST_F(CobolScopesTest, PerformUntilEndingBeforeAnyStatement) {
  Run({"     PERFORM UNTIL X = 1 END-PERFORM."});
  EXPECT_EQ(log(), (EventLog{"X PERFORM 4", "PERFORM 0", "UNTIL 4", "X 4",
                             "= 4", "1 4", "END-PERFORM 0"}));
}

// --- SEARCH ---

TEST_F(CobolScopesTest, SearchWithTwoAtPhrases) {
  // A second AT END raises 0324 ahead of its line break but is translated all the same. AT and
  // WHEN phrases share one count, so the WHEN here is number 0003.
  Run({"     SEARCH T AT END DISPLAY A", "     AT END DISPLAY B",
       "     WHEN X = 1 DISPLAY C", "     END-SEARCH."});
  EXPECT_EQ(log(), (EventLog{"X SEARCH 4",
                             "SEARCH 0",
                             "T 4",
                             "X AT 2",
                             "AT 2 @12",
                             "END 4",
                             "trace SEARCH-0001",
                             "DISPLAY 4",
                             "A 4",
                             "!0324",
                             "X AT 2",
                             "AT 2 @12",
                             "END 4",
                             "trace SEARCH-0002",
                             "DISPLAY 4",
                             "B 4",
                             "X WHEN 2",
                             "WHEN 2 @12",
                             "X 4",
                             "= 4",
                             "1 4",
                             "trace SEARCH-0003",
                             "DISPLAY 4",
                             "C 4",
                             "END-SEARCH 0"}));
  EXPECT_EQ(h_.Current(), ". 0");
}

// --- Common rules ---

TEST_F(CobolScopesTest, EndOfInputInsideNestedIfs) {
  // The end of input passes once as "$"; then both open levels are abandoned, each raising 0313,
  // 0398 and 0307 again, which makes six diagnostics.
  Run({"     IF A", "         IF B", "             DISPLAY X"});
  EXPECT_EQ(log(),
            (EventLog{"X IF 4", "IF 0", "A 4", "trace IF-THEN", "X IF 8",
                      "IF 4", "B 8", "trace IF-THEN", "DISPLAY 8", "X 8", "$",
                      "!0313", "!0398", "!0307", "!0313", "!0398", "!0307"}));
  EXPECT_EQ(h_.state.cobol_level, 0);
  // Abandoning changes no indentation.
  EXPECT_EQ(h_.state.indentation.current(), 8);
}

// The levels close from the inside out: 3, 2, 1. Before each closing comment line the hook sees a
// line break at the indentation of the body being closed: 12, 8, 4. The full stop itself passes
// none of them and is current at the end.
TEST_F(CobolScopesTest, FullStopClosesEveryLevelOneAfterTheOther) {
  h_.settings.diag_level = '2';
  Run({"     IF A", "         PERFORM UNTIL X = 1", "             EVALUATE Y",
       "             WHEN 1 DISPLAY Y."});
  // EVALUATE has 8 letters and takes 34 blanks, IF takes 40, so the level always stands in the
  // same column.
  auto end_of = [](std::string verb, char level) {
    return "* **END OF " + verb + std::string(42 - verb.size(), ' ') + level;
  };
  EXPECT_EQ(log(), (EventLog{"X IF 4",
                             "* ******IF LEVEL=          1",
                             "IF 0",
                             "A 4",
                             "trace IF-THEN",
                             "X PERFORM 8",
                             "* ******PERFORM LEVEL=          2",
                             "PERFORM 4",
                             "UNTIL 8",
                             "X 8",
                             "= 8",
                             "1 8",
                             "trace PERFORM",
                             "X EVALUATE 12",
                             "* ******EVALUATE LEVEL=          3",
                             "EVALUATE 8",
                             "Y 12",
                             "X WHEN 10",
                             "WHEN 10 @12",
                             "1 12",
                             "trace EVAL-WHEN-0001",
                             "DISPLAY 12",
                             "Y 12",
                             "hook X 12",
                             end_of("EVALUATE", '3'),
                             "hook X 8",
                             end_of("PERFORM", '2'),
                             "hook X 4",
                             end_of("IF", '1')}));
  EXPECT_EQ(h_.Current(), ". 0");
  EXPECT_EQ(h_.state.cobol_level, 0);
  EXPECT_EQ(h_.state.indentation.current(), 0);
}

// The opening comment line goes between the line break and the verb, the closing one after END-IF.
// The source item after the statement has to survive the writing of that last line, which is why
// both its text and its type are checked.
TEST_F(CobolScopesTest, CommentLinesFrameAStatementAtDiagnosticLevelTwo) {
  h_.settings.diag_level = '2';
  h_.settings.SetPathTrace(false);
  Run({"     IF A THEN DISPLAY X END-IF."});
  EXPECT_EQ(log(),
            (EventLog{"X IF 4", "* ******IF LEVEL=          1", "IF 0", "A 4",
                      "THEN 0", "DISPLAY 4", "X 4", "END-IF 0", "hook X 4",
                      "* **END OF IF" + std::string(40, ' ') + "1"}));
  EXPECT_EQ(h_.Current(), ". 0");
  EXPECT_EQ(h_.current().type, item_type::kFullStop);
}

// The break is traced with +0000 and the verb with +0001, so the level is counted between the two.
// The indentation runs the other way: 4 for the break and 0 for the verb, as in the event logs
// above.
TEST_F(CobolScopesTest, TheLineBreakBeforeAStatementIsTracedAtTheLevelBelow) {
  h_.settings.diag_level = '3';
  h_.settings.SetPathTrace(false);
  Run({"     IF A DISPLAY X."});
  const std::vector<std::string>& lines = h_.console.lines();
  // Stops the test here when there is too little output, as the next lines index into it.
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines[0], PadTo("IF", 30) + "  X V +0000  0004  +0004");
  EXPECT_EQ(lines[1], PadTo("IF", 30) + "  W V +0001  0000  +0004");
}

// One statement that is broken off or malformed, with what it leaves. The codes are log events
// with their "!", and the current item is written as Current() gives it, with its indentation
// where it has one.
struct DiagnosticCase {
  const char* name;
  std::vector<std::string> lines;
  // The diagnostics raised, in order.
  std::vector<std::string> codes;
  // The current item afterwards.
  std::string current;
};

// A structure keyword ends the open statements and stays current for the caller. Each level
// reports for itself: EVALUATE, PERFORM and SEARCH raise 0311 and 0399, IF only 0311, so an
// EVALUATE inside an IF gives 0311, 0399, 0311. In READ and ON phrases the procedure end is quiet
// where QUIT raises 0311, and among the operands before an ON phrase even QUIT is quiet. The end
// of input gives the same three codes wherever it comes. A verb in a subject raises 0314, but the
// statement is still read up to its full stop.
const DiagnosticCase kDiagnosticCases[] = {
    {"structure_keyword_in_an_if",
     {"     IF A DISPLAY X EPROC"},
     {"!0311"},
     "EPROC 0"},
    {"structure_keyword_in_an_if_condition",
     {"     IF A FI"},
     {"!0311"},
     "FI 0"},
    {"structure_keyword_in_an_evaluate",
     {"     EVALUATE X WHEN 1 DISPLAY X FI"},
     {"!0311", "!0399"},
     "FI 0"},
    {"structure_keyword_in_a_perform_body",
     {"     PERFORM UNTIL X DISPLAY X EPROC"},
     {"!0311", "!0399"},
     "EPROC 0"},
    {"structure_keyword_in_a_search",
     {"     SEARCH T WHEN X DISPLAY X RESET"},
     {"!0311", "!0399"},
     "RESET 0"},
    {"structure_keyword_closes_each_level",
     {"     IF A", "         EVALUATE X WHEN 1 DISPLAY X FI"},
     {"!0311", "!0399", "!0311"},
     "FI 0"},
    {"verb_in_an_evaluate_subject",
     {"     EVALUATE DISPLAY WHEN 1 GO."},
     {"!0314"},
     ". 0"},
    {"verb_in_a_search_subject",
     {"     SEARCH MOVE AT END GO."},
     {"!0314"},
     ". 0"},
    {"end_of_input_after_perform",
     {"     PERFORM"},
     {"!0313", "!0398", "!0307"},
     "$"},
    {"end_of_input_in_an_evaluate_subject",
     {"     EVALUATE X"},
     {"!0313", "!0398", "!0307"},
     "$"},
    {"end_of_input_in_a_when_condition",
     {"     EVALUATE X WHEN 1"},
     {"!0313", "!0398", "!0307"},
     "$"},
    {"end_of_input_in_read_phrase_words",
     {"     READ F AT END"},
     {"!0313", "!0398", "!0307"},
     "$"},
    {"end_of_input_among_on_phrase_operands",
     {"     ADD 1 TO X"},
     {"!0313", "!0398", "!0307"},
     "$"},
    {"end_of_input_among_on_phrase_words",
     {"     ADD 1 TO X ON SIZE"},
     {"!0313", "!0398", "!0307"},
     "$"},
    {"end_of_input_in_write_phrase_words",
     {"     WRITE R INVALID KEY"},
     {"!0313", "!0398", "!0307"},
     "$"},
    {"structure_keyword_in_a_read_phrase",
     {"     READ F AT END DISPLAY X QUIT"},
     {"!0311"},
     "QUIT 0"},
    {"procedure_end_ends_a_read_quietly",
     {"     READ F AT END DISPLAY X FI"},
     {},
     "FI 0"},
    {"structure_keyword_in_a_write_second_phrase",
     {"     WRITE R INVALID KEY DISPLAY X NOT INVALID KEY DISPLAY Y EPROC"},
     {"!0311"},
     "EPROC 0"},
    {"second_invalid_phrase_of_a_read",
     {"     READ F INVALID KEY DISPLAY X INVALID KEY DISPLAY Y."},
     {"!0324"},
     "INVALID 0"},
    {"invalid_after_not_in_a_write",
     {"     WRITE R NOT INVALID KEY DISPLAY X INVALID KEY DISPLAY Y."},
     {"!0324"},
     "INVALID 0"},
    {"procedure_end_closes_an_on_body_quietly",
     {"     ADD 1 TO X ON SIZE ERROR DISPLAY X EPROC"},
     {},
     "EPROC 0"},
    {"structure_keyword_in_an_on_body",
     {"     ADD 1 TO X ON SIZE ERROR DISPLAY X QUIT"},
     {"!0311"},
     "QUIT 0"},
    {"structure_keyword_among_on_operands",
     {"     ADD 1 TO X QUIT"},
     {},
     "QUIT 0"},
};

TEST_F(CobolScopesTest, Diagnostics) {
  for (const DiagnosticCase& c : kDiagnosticCases) {
    SCOPED_TRACE(c.name);
    // A fresh harness for each case, because log, level and indentation would otherwise run on
    // from the case before.
    ScopeHarness h;
    h.Run(c.lines);
    EventLog codes;
    for (const std::string& event : h.log)
      if (event[0] == '!') codes.push_back(event);
    EXPECT_EQ(codes, c.codes);
    EXPECT_EQ(h.Current(), c.current);
    EXPECT_EQ(h.state.cobol_level, 0);
  }
}

// 37 nested IFs are one more than the 36 levels that can be open at once. The 37th is refused with
// 0121, while the 36 around it still have to close properly.
TEST_F(CobolScopesTest, AThirtySeventhLevelIsNotOpened) {
  std::vector<std::string> lines;
  for (int i = 0; i < 37; ++i) lines.push_back("     IF A");
  for (int i = 0; i < 37; ++i) lines.push_back("     END-IF");
  lines.push_back("     .");
  int deepest = 0;
  // The level is back at 0 when Run returns, so the deepest one has to be noted while the items
  // pass.
  h_.output_sink.probe = [this, &deepest](const Item&) {
    if (h_.state.cobol_level > deepest) deepest = h_.state.cobol_level;
  };
  Run(lines);
  EXPECT_EQ(deepest, 36);
  int line_breaks = 0;
  EventLog ends;
  // Zero stands for "not found"; the check below makes sure of a real position before refusal - 1
  // is used as an index.
  std::size_t refusal = 0;
  for (std::size_t i = 0; i < log().size(); ++i) {
    if (log()[i] == "!0121") refusal = i;
    if (log()[i].starts_with("X IF")) ++line_breaks;
    if (log()[i].starts_with("END-IF")) ends.push_back(log()[i]);
  }
  // The refused IF gets no line break of its own, which leaves 36 for 37 verbs.
  EXPECT_EQ(line_breaks, 36);
  ASSERT_GT(refusal, 0u);
  EXPECT_EQ(std::count(log().begin(), log().end(), "!0121"), 1);
  // The 37th IF passes as an ordinary item of the 36th.
  EXPECT_EQ(log()[refusal - 1], "trace IF-THEN");
  // 144 is 36 * 4, the body of the 36th IF; an IF that opened a level would have passed at the
  // indentation outside its own body.
  EXPECT_EQ(log()[refusal + 1], "IF 144");
  EXPECT_EQ(log()[refusal + 2], "A 144");
  // Its END-IF ends the 36th IF, and so on outwards; the last END-IF is
  // left to the caller.
  ASSERT_EQ(ends.size(), 36u);
  // Each END-IF stands one step outside the body it closes: the first at 35 * 4 = 140, the last,
  // with i = 35, at 0.
  for (std::size_t i = 0; i < ends.size(); ++i)
    EXPECT_EQ(ends[i], "END-IF " + std::to_string(140 - 4 * i));
  EXPECT_EQ(h_.state.cobol_level, 0);
  // The line end after the 36th END-IF is current, and the 37th END-IF comes up only when the
  // caller reads on.
  EXPECT_EQ(h_.Current(), "Z");
  EXPECT_EQ(h_.Next(), "_ 0");
  EXPECT_EQ(h_.Next(), "END-IF 0");
}

}  // namespace
}  // namespace kelpran
