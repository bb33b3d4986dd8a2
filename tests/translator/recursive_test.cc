/*
 * Checks the COBOL made for recursive procedures, as lines of text, as single items and as
 * diagnostic codes. The generated code keeps a stack of states: entry pushes a level with state 1,
 * RCALL stores the state to come back to and jumps to the start, and RETURN or the end of the body
 * reaches the jump table, which pops a level and resumes the one below. States are numbered in the
 * order they are taken, so an added or moved keyword changes the labels after it. Run must come
 * first, since the other results are read from what it leaves behind.
 */
#include "translator/recursive.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "full_translator_fixture.h"

namespace kelpran {
namespace structure_test {
namespace {

using RecursiveTest = FullTranslatorTest;

TEST_F(RecursiveTest, WalkItemByItem) {
  const std::vector<std::string> text =
      Run({"    RPROC WALK.", "    PSVNAME W-PSV PSVTHREAD W-SP PROCBEGIN",
           "    MOVE 1 TO FOUND", "    RCALL", "    RETURN", "    EPROC"});
  // RCALL stores 2 at the current level, say level 1, and the jump to AAA-START raises W-SP to 2.
  // When that inner run ends, the jump table lowers W-SP to 1, finds state 2 there and goes to the
  // second label, AAA-0002, just after the call. When the outer run ends, W-SP drops to 0, which
  // is below 1, and control leaves through AAA-EPROC.
  EXPECT_EQ(
      text,
      Lines({"/", "WALK.", "AAA-START.",
             "ADD 1 TO W-SP. MOVE 1 TO W-PSV (W-SP) .", "AAA-0001.",
             "MOVE 1 TO FOUND", "MOVE 0002 TO W-PSV (W-SP) . GO TO AAA-START.",
             "AAA-0002.", "GO TO AAA-JUMP-TABLE.",
             "AAA-JUMP-TABLE.  SUBTRACT 1 FROM W-SP. IF W-SP < 1 GO TO "
             "AAA-EPROC. IF W-PSV (W-SP) < 1 OR > 0003 MOVE 1 TO W-PSV "
             "(W-SP) . GO TO AAA-0001, AAA-0002, AAA-0003, DEPENDING ON "
             "W-PSV (W-SP) .",
             "AAA-0003.", "AAA-EPROC. EXIT.", "**", "*", "$"}));
  // "P:" marks a paragraph label, "_" a space and "Z" a line end. A label can open a new line of
  // text with no "Z" before it, as P:AAA-0001 does, so these items show spacing that the text
  // comparison cannot.
  const std::vector<std::string> expected = {
      "P:AAA-START", ".", "_", "Z", "_", "_", "_", "_", "_",
      // The entry code: push a level, state 1.
      "ADD", "_", "1", "_", "TO", "_", "W-SP", ".", "_", "MOVE", "_", "1", "_",
      "TO", "_", "W-PSV", "_", "(", "W-SP", ")", "_", ".", "_", "P:AAA-0001",
      ".", "_", "Z", "_", "MOVE", "_", "1", "_", "TO", "_", "FOUND", "Z", "_",
      // RCALL: the state to return to, and the procedure from its start.
      "MOVE", "_", "0002", "_", "TO", "_", "W-PSV", "_", "(", "W-SP", ")", "_",
      ".", "_", "GO", "_", "TO", "_", "AAA-START", ".", "P:AAA-0002", ".", "_",
      "Z", "_",
      // RETURN.
      "GO", "_", "TO", "_", "AAA-JUMP-TABLE", ".", "Z", "_",
      // EPROC adds nothing: the body falls into the jump table.
      "P:AAA-JUMP-TABLE", ".", "_", "_",
      // The stack pop.
      "SUBTRACT", "_", "1", "_", "FROM", "_", "W-SP", ".", "_", "IF", "_",
      "W-SP", "_", "<", "_", "1", "_", "GO", "_", "TO", "_", "AAA-EPROC", ".",
      "_",
      // The dispatch on the state of the level below.
      "IF", "_", "W-PSV", "_", "(", "W-SP", ")", "_", "<", "_", "1", "_", "OR",
      "_", ">", "_", "0003", "_", "MOVE", "_", "1", "_", "TO", "_", "W-PSV",
      "_", "(", "W-SP", ")", "_", ".", "_", "GO", "_", "TO", "_", "AAA-0001",
      ",", "_", "AAA-0002", ",", "_", "AAA-0003", ",", "_", "DEPENDING", "_",
      "ON", "_", "W-PSV", "_", "(", "W-SP", ")", "_", ".", "_", "P:AAA-0003",
      ".", "_", "P:AAA-EPROC"};
  const std::vector<std::string> tokens = Tokens();
  // Items ahead of the start label are passed over, as the text comparison above already covers
  // the heading.
  auto first = std::find(tokens.begin(), tokens.end(), "P:AAA-START");
  ASSERT_LE(first + static_cast<long>(expected.size()), tokens.end());
  // Compares only as many items as are expected, so whatever follows the AAA-EPROC label is left
  // to the text comparison.
  EXPECT_EQ(std::vector<std::string>(first, first + expected.size()), expected);
  // PSVTHREAD is given here; leaving it out is what brings code 0304 in the cases below.
  EXPECT_TRUE(codes().empty());
}

struct RecursiveCase {
  // Also used as the name of the generated test, so it must be unique and hold only letters,
  // digits and underscores.
  const char* name;
  std::vector<std::string> lines;
  std::vector<std::string> text;
  // Codes only. An error reported as a message does not appear here, so the row with SREAD in an
  // RPROC expects an empty list.
  std::vector<std::string> codes;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// RecursiveCase. Without it a failure would print the struct's raw bytes.
void PrintTo(const RecursiveCase& c, std::ostream* os) { *os << c.name; }

// The upper limit in each jump table is the last state taken. With SREAD and RCALL in one RPROC,
// entry takes 1, SREAD 2, RCALL 3 and the end 4, hence "> 0004" and four labels. A state outside
// the range is set to 1 first, because GO TO DEPENDING ON does not jump for a value without a
// label. The full stop after that MOVE ends the IF, so the GO TO runs either way.
const RecursiveCase kRecursiveCases[] = {
    {"no_recursive_call",
     {"    RPROC WALK.", "    PSVNAME W-PSV PSVTHREAD W-SP PROCBEGIN",
      "    MOVE 1 TO FOUND", "    EPROC"},
     {"/", "WALK.", "AAA-START.", "ADD 1 TO W-SP. MOVE 1 TO W-PSV (W-SP) .",
      "AAA-0001.", "MOVE 1 TO FOUND",
      "AAA-JUMP-TABLE.  SUBTRACT 1 FROM W-SP. IF W-SP < 1 GO TO AAA-EPROC. "
      "IF W-PSV (W-SP) < 1 OR > 0002 MOVE 1 TO W-PSV (W-SP) . GO TO "
      "AAA-0001, AAA-0002, DEPENDING ON W-PSV (W-SP) .",
      "AAA-0002.", "AAA-EPROC. EXIT.", "**", "*", "$"},
     {}},
    // Without PSVTHREAD the stack pointer is named after the procedure.
    {"default_stack_pointer",
     {"    PROC P1. PROCBEGIN", "    EPROC", "    RPROC WALK.", "    PROCBEGIN",
      "    RCALL", "    EPROC"},
     {"/", "P1.", "AAA-START.", "AAA-EPROC. EXIT.", "**", "*", "/", "WALK.",
      "BAA-START.",
      "ADD 1 TO B-DEFAULT-SP. MOVE 1 TO B-DEFAULT-PSV (B-DEFAULT-SP) .",
      "BAA-0001.",
      "MOVE 0002 TO B-DEFAULT-PSV (B-DEFAULT-SP) . GO TO BAA-START.",
      "BAA-0002.",
      "BAA-JUMP-TABLE.  SUBTRACT 1 FROM B-DEFAULT-SP. IF B-DEFAULT-SP < 1 GO "
      "TO BAA-EPROC. IF B-DEFAULT-PSV (B-DEFAULT-SP) < 1 OR > 0003 MOVE 1 TO "
      "B-DEFAULT-PSV (B-DEFAULT-SP) . GO TO BAA-0001, BAA-0002, BAA-0003, "
      "DEPENDING ON B-DEFAULT-PSV (B-DEFAULT-SP) .",
      "BAA-0003.", "BAA-EPROC. EXIT.", "**", "*", "$"},
     {"0304"}},
    // RESET ends an RPROC as EPROC does.
    {"reset_adds_nothing_before_the_jump_table",
     {"    RPROC WALK.", "    PSVTHREAD W-SP PROCBEGIN", "    RESET"},
     {"/", "WALK.", "AAA-START.",
      "ADD 1 TO W-SP. MOVE 1 TO A-DEFAULT-PSV (W-SP) .", "AAA-0001.",
      "AAA-JUMP-TABLE.  SUBTRACT 1 FROM W-SP. IF W-SP < 1 GO TO AAA-EPROC. "
      "IF A-DEFAULT-PSV (W-SP) < 1 OR > 0002 MOVE 1 TO A-DEFAULT-PSV (W-SP) "
      ". GO TO AAA-0001, AAA-0002, DEPENDING ON A-DEFAULT-PSV (W-SP) .",
      "AAA-0002.", "AAA-EPROC. EXIT.", "**", "*", "$"},
     {}},
    // SREAD is an error here (it needs an IPROC) and is translated all the
    // same: it stores the state and leaves, its state listed in the jump
    // table.
    {"sread_in_a_recursive_procedure",
     {"    RPROC WALK.", "    PSVNAME W-PSV PSVTHREAD W-SP PROCBEGIN",
      "    SREAD", "    RCALL", "    EPROC"},
     {"/", "WALK.", "AAA-START.", "ADD 1 TO W-SP. MOVE 1 TO W-PSV (W-SP) .",
      "AAA-0001.", "MOVE 0002 TO W-PSV (W-SP) . GO TO AAA-EPROC.", "AAA-0002.",
      "MOVE 0003 TO W-PSV (W-SP) . GO TO AAA-START.", "AAA-0003.",
      "AAA-JUMP-TABLE.  SUBTRACT 1 FROM W-SP. IF W-SP < 1 GO TO AAA-EPROC. "
      "IF W-PSV (W-SP) < 1 OR > 0004 MOVE 1 TO W-PSV (W-SP) . GO TO "
      "AAA-0001, AAA-0002, AAA-0003, AAA-0004, DEPENDING ON W-PSV (W-SP) .",
      "AAA-0004.", "AAA-EPROC. EXIT.", "**", "*", "$"},
     {}},
    // RETURN and RCALL in a plain procedure name labels that only an
    // inverted or recursive procedure defines.
    {"return_and_rcall_in_a_plain_procedure",
     {"    PROC P1. PROCBEGIN", "    RETURN", "    RCALL", "    EPROC"},
     {"/", "P1.", "AAA-START.", "GO TO AAA-JUMP-TABLE.",
      "MOVE 0002 TO A-DEFAULT-PSV . GO TO AAA-START.", "AAA-0002.",
      "AAA-EPROC. EXIT.", "**", "*", "$"},
     {}},
    {"return_in_an_inverted_procedure",
     {"    IPROC R.", "    PSVNAME S PROCBEGIN", "    RETURN", "    EPROC"},
     {"/", "R.", "AAA-START.", "GO TO AAA-JUMP-TABLE .", "AAA-0001.",
      "GO TO AAA-JUMP-TABLE.", "MOVE 0002 TO S . GO TO AAA-EPROC",
      "AAA-JUMP-TABLE.  IF S < 1 OR > 0002 MOVE 1 TO S . GO TO AAA-0001, "
      "AAA-0002, DEPENDING ON S .",
      "AAA-0002.", "AAA-EPROC. EXIT.", "**", "*", "$"},
     {}},
    // Inside a structure, RCALL takes the next state all the same.
    {"rcall_in_a_loop",
     {"    RPROC WALK.", "    PSVTHREAD W-SP PSVNAME W-PSV PROCBEGIN",
      "    WHILE A BEGIN", "        RCALL", "    FI", "    EPROC"},
     {"/", "WALK.", "AAA-START.", "ADD 1 TO W-SP. MOVE 1 TO W-PSV (W-SP) .",
      "AAA-0001.", "AAA-WHILE. IF  A NEXT SENTENCE  ELSE GO TO AAA-END.",
      "MOVE 0002 TO W-PSV (W-SP) . GO TO AAA-START.", "AAA-0002.",
      "GO TO AAA-WHILE.", "AAA-END.",
      "AAA-JUMP-TABLE.  SUBTRACT 1 FROM W-SP. IF W-SP < 1 GO TO AAA-EPROC. "
      "IF W-PSV (W-SP) < 1 OR > 0003 MOVE 1 TO W-PSV (W-SP) . GO TO "
      "AAA-0001, AAA-0002, AAA-0003, DEPENDING ON W-PSV (W-SP) .",
      "AAA-0003.", "AAA-EPROC. EXIT.", "**", "*", "$"},
     {}},
};

// The parameter interface is added separately because FullTranslatorTest is already a test
// fixture; TestWithParam would bring in a second Test base.
class RecursiveCaseTest : public FullTranslatorTest,
                          public ::testing::WithParamInterface<RecursiveCase> {
};

TEST_P(RecursiveCaseTest, Translates) {
  EXPECT_EQ(Run(GetParam().lines), GetParam().text);
  // Read after Run, which raises the codes. A row with an empty list thus also checks that nothing
  // was raised.
  EXPECT_EQ(codes(), GetParam().codes);
}

// The generator names each test after its row instead of its index, so a failure points straight
// to the case.
INSTANTIATE_TEST_SUITE_P(Recursive, RecursiveCaseTest,
                         ::testing::ValuesIn(kRecursiveCases),
                         [](const auto& info) { return info.param.name; });

TEST_F(RecursiveTest, SectionDisplaysTheStateBeforeTheStackPop) {
  // Must be set before Run for the translation to see it.
  settings_.section = true;
  const std::vector<std::string> text =
      Run({"    RPROC WALK.", "    PSVNAME W-PSV PSVTHREAD W-SP PROCBEGIN",
           "    EPROC"});
  // Stops the test before text[5] is read if the output is too short. The jump table is the sixth
  // line, after the page mark, the name, the start label, the push and AAA-0001.
  ASSERT_GE(text.size(), 6u);
  // The DISPLAY has to precede the SUBTRACT: until then W-SP still points to the level that is
  // ending. After the pop it would show the caller's state or, from level 1, use subscript 0,
  // which COBOL tables do not have.
  EXPECT_EQ(
      text[5],
      "AAA-JUMP-TABLE.  DISPLAY \"WALK___PSV_=_\" W-PSV (W-SP) SUBTRACT 1 "
      "FROM W-SP. IF W-SP < 1 GO TO AAA-EPROC. IF W-PSV (W-SP) < 1 OR > "
      "0002 MOVE 1 TO W-PSV (W-SP) . GO TO AAA-0001, AAA-0002, "
      "DEPENDING ON W-PSV (W-SP) .");
  // The display after the entry label is a plain procedure's only.
  EXPECT_EQ(text[3], "ADD 1 TO W-SP. MOVE 1 TO W-PSV (W-SP) .");
}

TEST_F(RecursiveTest, DefaultStackPointerIsKeptForTheProcedure) {
  Run({"    RPROC WALK. PROCBEGIN", "    EPROC"});
  // The default name must be found in the procedure after the run, not just in the output. The A
  // is the first procedure's letter; the second procedure in the table above gets B-DEFAULT-SP.
  EXPECT_EQ(procedure_.thread_name.Trimmed(), "A-DEFAULT-SP");
  // One code only, although the name is used both in the entry code and in the jump table.
  EXPECT_EQ(codes(), Lines({"0304"}));
}

}  // namespace
}  // namespace structure_test
}  // namespace kelpran
