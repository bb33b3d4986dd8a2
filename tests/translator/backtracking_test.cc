#include "translator/backtracking.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "full_translator_fixture.h"
#include "translator/cobol_statement_scopes.h"

namespace kelpran {
namespace structure_test {
namespace {

using BacktrackingTest = FullTranslatorTest;

// The tokens from the first token `from` on, `count` of them.
std::vector<std::string> Slice(const std::vector<std::string>& tokens,
                               std::string_view from, std::size_t count) {
  auto first = std::find(tokens.begin(), tokens.end(), from);
  if (first == tokens.end()) return {"no " + std::string(from)};
  const std::size_t left = static_cast<std::size_t>(tokens.end() - first);
  return std::vector<std::string>(first, first + std::min(count, left));
}

TEST_F(BacktrackingTest, PositWithAQuitInANestedSelectionItemByItem) {
  const std::vector<std::string> text =
      RunBody({"    POSIT", "        MOVE 0 TO ERR", "        SELECT",
               "        CASE BAD BEGIN", "            QUIT", "        FI",
               "    ADMIT", "        MOVE 1 TO ERR", "    FI"});
  EXPECT_EQ(text, InFirstProcedure(
                      {"AAA-POSIT.", "MOVE 0 TO ERR", ".", "ABA-SELECT.",
                       "IF BAD NEXT SENTENCE  ELSE GO TO ABA-TEST-0001.",
                       "ABA-CASE-0001.", "GO TO AAA-ADMIT. GO TO ABA-END.",
                       "ABA-TEST-0001.", "ABA-END.", "GO TO AAA-END.",
                       "AAA-ADMIT.", "MOVE 1 TO ERR", ".", "AAA-END."}));
  const std::vector<std::string> expected = {
      // The head label; the first item of the path is the line end.
      "X", "P:AAA-POSIT", ".", "_", "Z", "_", "MOVE", "_", "0", "_", "TO", "_",
      "ERR", "Z", "_",
      // The selection nested in the path opens at level 2.
      ".", "X", "P:ABA-SELECT", ".", "_", "Z", "_", "_", "IF", "_", "BAD", "_",
      "NEXT", "_", "SENTENCE", "_", "_", "ELSE", "_", "GO", "_", "TO", "_",
      "ABA-TEST-0001", ".", "P:ABA-CASE-0001", ".", "_", "Z", "_",
      // QUIT passes the items up to the next word, then jumps to the ADMIT
      // label of the enclosing POSIT.
      "Z", "_", "GO", "_", "TO", "_", "AAA-ADMIT", ".", "_", "GO", "_", "TO",
      "_", "ABA-END", ".", "P:ABA-TEST-0001", ".", "_", "X", "P:ABA-END", ".",
      "_", "X", "Z", "_",
      // ADMIT: past the alternative to END, then the ADMIT label.
      "GO", "_", "TO", "_", "AAA-END", ".", "X", "P:AAA-ADMIT", ".", "_", "Z",
      "_", "MOVE", "_", "1", "_", "TO", "_", "ERR", "Z", "_",
      // FI: the structure end.
      ".", "X", "P:AAA-END", ".", "_", "X"};
  EXPECT_EQ(Slice(Tokens(), "X", expected.size()), expected);
  EXPECT_TRUE(codes().empty());
  EXPECT_EQ(engine_->level(), 0);
}

TEST_F(BacktrackingTest, GeneratedItemsCarryTheirFields) {
  settings_.indent_step = 4;
  RunBody({"    POSIT", "        QUIT", "    ADMIT", "    FI"});
  // Neither the QUIT's jump nor the jump past the alternative is indented.
  EXPECT_EQ(DescribeAll("AAA-ADMIT"),
            Lines({"W AAA-ADMIT 0/0", "P AAA-ADMIT 8/0"}));
  EXPECT_EQ(DescribeAll("AAA-END"),
            Lines({"W AAA-END 0/0", "P AAA-END 8/0 J"}));
  EXPECT_EQ(DescribeAll("AAA-POSIT"), Lines({"P AAA-POSIT 8/0 J"}));
}

struct PositCase {
  const char* name;
  std::vector<std::string> body;
  std::vector<std::string> text;
  std::vector<std::string> codes;
};

void PrintTo(const PositCase& c, std::ostream* os) { *os << c.name; }

const PositCase kPositCases[] = {
    {"assume_differs_only_in_its_head_label",
     {"    ASSUME", "        MOVE 1 TO X", "    ADMIT", "        MOVE 2 TO X",
      "    FI"},
     {"AAA-ASSUME.", "MOVE 1 TO X", "GO TO AAA-END.", "AAA-ADMIT.",
      "MOVE 2 TO X", ".", "AAA-END."},
     {}},
    {"named_posit_names_all_three_labels",
     {"    :TRY POSIT", "        MOVE 1 TO X", "    ADMIT", "    FI"},
     {"AAA-TRY-POSIT.", "MOVE 1 TO X", "GO TO AAA-TRY-END.", "AAA-TRY-ADMIT.",
      "AAA-TRY-END."},
     {}},
    {"empty_parts",
     {"    POSIT", "    ADMIT", "    FI"},
     {"AAA-POSIT.", "GO TO AAA-END.", "AAA-ADMIT.", "AAA-END."},
     {}},
    // The FI is taken for the ADMIT, and the next FI ends the structure.
    {"fi_before_admit",
     {"    POSIT", "        MOVE 1 TO X", "    FI", "        MOVE 2 TO X",
      "    FI", "    MOVE 3 TO X"},
     {"AAA-POSIT.", "MOVE 1 TO X", "GO TO AAA-END.", "AAA-ADMIT.",
      "MOVE 2 TO X", ".", "AAA-END.", "MOVE 3 TO X"},
     {"0317"}},
    // A second ADMIT is a misplaced subcommand of the ADMIT part.
    {"second_admit_is_dropped",
     {"    POSIT", "    ADMIT", "        MOVE 1 TO X", "    ADMIT",
      "        MOVE 2 TO X", "    FI"},
     {"AAA-POSIT.", "GO TO AAA-END.", "AAA-ADMIT.", "MOVE 1 TO X",
      "MOVE 2 TO X", ".", "AAA-END."},
     {"0314"}},
    // QUIT in the ADMIT part finds the same POSIT, which is still open.
    {"quit_in_the_admit_part_enters_it_again",
     {"    POSIT", "    ADMIT", "        MOVE 1 TO X", "        QUIT",
      "    FI"},
     {"AAA-POSIT.", "GO TO AAA-END.", "AAA-ADMIT.", "MOVE 1 TO X",
      "GO TO AAA-ADMIT.", "AAA-END."},
     {}},
    // An unnamed QUIT leaves the innermost POSIT only.
    {"nested_posits",
     {"    POSIT", "        POSIT", "            QUIT", "        ADMIT",
      "            MOVE 1 TO X", "        FI", "        QUIT", "    ADMIT",
      "    FI"},
     {"AAA-POSIT.", "ABA-POSIT.", "GO TO ABA-ADMIT. GO TO ABA-END.",
      "ABA-ADMIT.", "MOVE 1 TO X", ".", "ABA-END.",
      "GO TO AAA-ADMIT. GO TO AAA-END.", "AAA-ADMIT.", "AAA-END."},
     {}},
    // A named QUIT leaves the structure of that name, of whatever kind.
    {"named_quit_leaves_a_named_loop",
     {"    POSIT", "        :SCAN WHILE A BEGIN", "            QUIT :SCAN",
      "        FI", "    ADMIT", "    FI"},
     {"AAA-POSIT.",
      "ABA-SCAN-WHILE. IF  A NEXT SENTENCE  ELSE GO TO "
      "ABA-SCAN-END.",
      "GO TO ABA-SCAN-END.", "GO TO ABA-SCAN-WHILE.", "ABA-SCAN-END.",
      "GO TO AAA-END.", "AAA-ADMIT.", "AAA-END."},
     {}},
    {"named_quit_leaves_an_outer_posit_for_its_admit_part",
     {"    :OUTER POSIT", "        POSIT", "            QUIT :OUTER",
      "        ADMIT", "        FI", "    ADMIT", "    FI"},
     {"AAA-OUTER-POSIT.", "ABA-POSIT.", "GO TO AAA-OUTER-ADMIT.",
      "GO TO ABA-END.", "ABA-ADMIT.", "ABA-END.", "GO TO AAA-OUTER-END.",
      "AAA-OUTER-ADMIT.", "AAA-OUTER-END."},
     {}},
    // The name after QUIT is used up, the word after it is not.
    {"named_quit_without_such_structure",
     {"    POSIT", "        QUIT :NOPE MOVE 1 TO X", "    ADMIT", "    FI"},
     {"AAA-POSIT.", "MOVE 1 TO X", "GO TO AAA-END.", "AAA-ADMIT.", "AAA-END."},
     {"0318"}},
    {"quit_in_a_loop_outside_any_posit",
     {"    WHILE A BEGIN", "        QUIT", "    FI"},
     {"AAA-WHILE. IF  A NEXT SENTENCE  ELSE GO TO AAA-END.", "GO TO AAA-WHILE.",
      "AAA-END."},
     {"0318"}},
    // A procedure end in the path ends the structure, END label and all,
    // and is used up; the procedure ends at the next EPROC.
    {"procedure_end_in_the_path",
     {"    POSIT", "        MOVE 1 TO X", "    EPROC", "    MOVE 2 TO X"},
     {"AAA-POSIT.", "MOVE 1 TO X", ".", "AAA-END.", "MOVE 2 TO X"},
     {"0311", "0399"}},
    {"procedure_end_in_the_admit_part",
     {"    POSIT", "    ADMIT", "    RESET", "    MOVE 2 TO X"},
     {"AAA-POSIT.", "GO TO AAA-END.", "AAA-ADMIT.", "AAA-END.", "MOVE 2 TO X"},
     {"0311", "0399"}},
};

class PositTest : public FullTranslatorTest,
                  public ::testing::WithParamInterface<PositCase> {};

TEST_P(PositTest, Translates) {
  EXPECT_EQ(RunBody(GetParam().body), InFirstProcedure(GetParam().text));
  EXPECT_EQ(codes(), GetParam().codes);
  EXPECT_EQ(engine_->level(), 0);
}

INSTANTIATE_TEST_SUITE_P(Backtracking, PositTest,
                         ::testing::ValuesIn(kPositCases),
                         [](const auto& info) { return info.param.name; });

TEST_F(BacktrackingTest, EndOfInputAbandonsTheStructure) {
  for (const std::vector<std::string>& lines :
       {Lines{"    PROC P1.", "    PROCBEGIN", "    POSIT", "    MOVE 1 TO X"},
        Lines{"    PROC P1.", "    PROCBEGIN", "    POSIT", "    ADMIT",
              "    MOVE 1 TO X"}}) {
    sink_.Clear();
    const std::vector<std::string> text = Run(lines);
    EXPECT_EQ(codes(), Lines({"0310", "0399", "0307", "0302"}));
    // No END label.
    EXPECT_EQ(AreaANames().back(),
              lines.size() == 4 ? "AAA-POSIT" : "AAA-ADMIT");
    EXPECT_EQ(text.back(), "$");
    EXPECT_EQ(engine_->level(), 0);
    codes_.Clear();
  }
}

TEST_F(BacktrackingTest, LabelAfterTheQuitNameIsHeldBackAgain) {
  const std::vector<std::string> text =
      RunBody({"    POSIT", "        QUIT", "        MOVE 1 TO X :LOOP",
               "        WHILE BEGIN", "        FI", "    ADMIT", "    FI"});
  EXPECT_EQ(text,
            InFirstProcedure(
                {"AAA-POSIT.", "GO TO AAA-ADMIT. MOVE 1 TO X", ".",
                 "ABA-LOOP-WHILE. IF  NEXT SENTENCE  ELSE GO TO ABA-LOOP-END.",
                 "GO TO ABA-LOOP-WHILE.", "ABA-LOOP-END.", "GO TO AAA-END.",
                 "AAA-ADMIT.", "AAA-END."}));
  EXPECT_TRUE(codes().empty());
}

TEST_F(BacktrackingTest, QuitNameOnTheNextLineIsStillItsName) {
  const std::vector<std::string> text = RunBody(
      {"    :SCAN WHILE BEGIN", "        QUIT", "        :SCAN", "    FI"});
  EXPECT_EQ(text,
            InFirstProcedure({"AAA-SCAN-WHILE. IF  NEXT SENTENCE  ELSE GO TO "
                              "AAA-SCAN-END.",
                              "GO TO AAA-SCAN-END.", "GO TO AAA-SCAN-WHILE.",
                              "AAA-SCAN-END."}));
  EXPECT_TRUE(stream_->pending_label().IsBlank());
}

// With the real COBOL statement scopes: a QUIT inside an IF leaves the IF
// and the hypothesis path at once.
class QuitInsideAnIfTest : public FullTranslatorTest {
 protected:
  std::vector<std::string> RunWithScopes(const std::vector<std::string>& body) {
    std::vector<std::string> lines = {"    PROC P1.", "    PROCBEGIN"};
    lines.insert(lines.end(), body.begin(), body.end());
    lines.push_back("    EPROC");
    Start(lines);
    scopes_real_ = std::make_unique<CobolStatementScopes>(
        translator_->reader, translator_->diagnostics, *output_, settings_,
        state_, translator_->trace, translator_->place, sink_, *quit_);
    BuildEngine(*scopes_real_, *variants_);
    main_pass_->TranslateProgram();
    return Render(sink_.items());
  }
  std::unique_ptr<CobolStatementScopes> scopes_real_;
};

TEST_F(QuitInsideAnIfTest, JumpsToTheAdmitLabel) {
  const std::vector<std::string> text =
      RunWithScopes({"    POSIT", "        IF BAD QUIT", "        MOVE 1 TO X",
                     "    ADMIT", "        MOVE 2 TO X", "    FI"});
  // The jump follows the line end after QUIT, and its full stop ends the IF.
  EXPECT_EQ(text,
            InFirstProcedure({"AAA-POSIT.", "IF BAD",
                              "GO TO AAA-ADMIT. MOVE 1 TO X", "GO TO AAA-END.",
                              "AAA-ADMIT.", "MOVE 2 TO X", ".", "AAA-END."}));
  EXPECT_TRUE(codes().empty());
  EXPECT_EQ(state_.cobol_level, 0);
}

// An ignored QUIT still ends the IF in the COBOL text: CONTINUE and a full
// stop stand in its place, so MOVE follows the IF instead of belonging to it.
TEST_F(QuitInsideAnIfTest, OutsideAnyPositLeavesContinueAndAFullStop) {
  const std::vector<std::string> text =
      RunWithScopes({"    WHILE A BEGIN", "        IF BAD QUIT",
                     "        MOVE 1 TO X", "    FI"});
  EXPECT_EQ(text, InFirstProcedure(
                      {"AAA-WHILE. IF  A NEXT SENTENCE  ELSE GO TO AAA-END.",
                       "IF BAD", "CONTINUE. MOVE 1 TO X", "GO TO AAA-WHILE.",
                       "AAA-END."}));
  EXPECT_EQ(codes(), Lines({"0318"}));
}

TEST_F(QuitInsideAnIfTest, NamedQuitWithoutSuchStructureLeavesContinue) {
  const std::vector<std::string> text =
      RunWithScopes({"    POSIT", "        IF A IF B QUIT :NOPE MOVE 1 TO X",
                     "        MOVE 2 TO X", "    ADMIT", "    FI"});
  EXPECT_EQ(text,
            InFirstProcedure({"AAA-POSIT.", "IF A",
                              "IF B  CONTINUE.  MOVE 1 TO X", "MOVE 2 TO X",
                              "GO TO AAA-END.", "AAA-ADMIT.", "AAA-END."}));
  EXPECT_EQ(codes(), Lines({"0318"}));
  EXPECT_EQ(state_.cobol_level, 0);
}

// In a structure body an ignored QUIT ends no COBOL statement: nothing is
// emitted for it.
TEST_F(QuitInsideAnIfTest, InAStructureBodyEmitsNothing) {
  const std::vector<std::string> text = RunWithScopes(
      {"    WHILE A BEGIN", "        QUIT", "        MOVE 1 TO X", "    FI"});
  EXPECT_EQ(text, InFirstProcedure(
                      {"AAA-WHILE. IF  A NEXT SENTENCE  ELSE GO TO AAA-END.",
                       "MOVE 1 TO X", "GO TO AAA-WHILE.", "AAA-END."}));
  EXPECT_EQ(codes(), Lines({"0318"}));
}

}  // namespace
}  // namespace structure_test
}  // namespace kelpran
