/*
 * Translates small sources with IPROC, RPROC and PROC procedures and compares the COBOL that comes
 * out and the diagnostic codes. An inverted procedure is left at an SREAD or SWRITE by storing a
 * state number and going to the exit paragraph; its jump table uses that number to pick the
 * paragraph to go on with. Run does a whole pass and fills the sink, and Tokens, DescribeAll and
 * CommentLines then look at what it left, so settings are changed before Run and results read
 * after it.
 */
#include "translator/inverted.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "full_translator_fixture.h"

namespace kelpran {
namespace structure_test {
namespace {

using InvertedTest = FullTranslatorTest;

// The comment line that reports `text` as an ignored item.
std::string Ignored(std::string_view text) {
  // The text fills a field of 30 after the asterisk, so the second pair of asterisks starts at
  // offset 31 whatever the word: EPROC is followed by 25 blanks.
  std::string line(1, '*');
  line.append(PadTo(text, 30)).append("**  INVALID ITEM IGNORED");
  return line;
}

// The tokens from the first area-A word `label` on, up to and including
// the area-A word `last`.
std::vector<std::string> Between(const std::vector<std::string>& tokens,
                                 std::string_view label,
                                 std::string_view last) {
  // Without the label this gives the end of the tokens, the second search starts there too, and
  // the result is empty.
  auto first =
      std::find(tokens.begin(), tokens.end(), "P:" + std::string(label));
  auto end = std::find(first, tokens.end(), "P:" + std::string(last));
  // Takes the last word itself into the half-open range; if it was not found, the tokens run to
  // their end.
  if (end != tokens.end()) ++end;
  return std::vector<std::string>(first, end);
}

// One SREAD gives three states: 1 for the start, 2 for the point after the SREAD and 3 for the
// finished procedure. The numbers in the tests that use this source follow from that.
const Lines kReader = {"    IPROC READER.", "    PSVNAME RD-STATE PROCBEGIN",
                       "    MOVE 1 TO X",   "    SREAD",
                       "    MOVE 2 TO X",   "    EPROC"};

TEST_F(InvertedTest, ReaderItemByItem) {
  const std::vector<std::string> text = Run(kReader);
  // The full stop after the last GO TO comes from the division stage, in
  // front of the jump table's label.
  EXPECT_EQ(text,
            Lines({"/", "READER.", "AAA-START.", "GO TO AAA-JUMP-TABLE .",
                   "AAA-0001.", "MOVE 1 TO X",
                   "MOVE 0002 TO RD-STATE . GO TO AAA-EPROC.", "AAA-0002.",
                   "MOVE 2 TO X", "MOVE 0003 TO RD-STATE . GO TO AAA-EPROC",
                   "AAA-JUMP-TABLE.  IF RD-STATE < 1 OR > 0003 MOVE 1 TO "
                   "RD-STATE . GO TO AAA-0001, AAA-0002, AAA-0003, DEPENDING "
                   "ON RD-STATE .",
                   "AAA-0003.", "AAA-EPROC. EXIT.", "**", "*", "$"}));
  // Rendered lines hide where one item ends and the next begins. As tokens, a label and its full
  // stop are two items, and P: tells the definition of AAA-0002 in area A from a plain word in a
  // GO TO.
  const std::vector<std::string> expected = {
      // The header: PSVNAME and its word are used up, the spaces pass.
      "P:AAA-START", ".", "_", "Z", "_", "_", "_",
      // The entry code, in front of the line end after PROCBEGIN.
      "GO", "_", "TO", "_", "AAA-JUMP-TABLE", "_", ".", "_", "P:AAA-0001", ".",
      "_", "Z", "_", "MOVE", "_", "1", "_", "TO", "_", "X", "Z", "_",
      // SREAD: the next state, out of the section, the next state's label.
      "MOVE", "_", "0002", "_", "TO", "_", "RD-STATE", "_", ".", "_", "GO", "_",
      "TO", "_", "AAA-EPROC", ".", "P:AAA-0002", ".", "_", "Z", "_", "MOVE",
      "_", "2", "_", "TO", "_", "X", "Z", "_",
      // EPROC: the finished state.
      "MOVE", "_", "0003", "_", "TO", "_", "RD-STATE", "_", ".", "_", "GO", "_",
      "TO", "_", "AAA-EPROC",
      // The jump table.
      "P:AAA-JUMP-TABLE", ".", "_", "_", "IF", "_", "RD-STATE", "_", "<", "_",
      "1", "_", "OR", "_", ">", "_", "0003", "_", "MOVE", "_", "1", "_", "TO",
      "_", "RD-STATE", "_", ".", "_", "GO", "_", "TO", "_", "AAA-0001", ",",
      "_", "AAA-0002", ",", "_", "AAA-0003", ",", "_", "DEPENDING", "_", "ON",
      "_", "RD-STATE", "_", ".", "_", "P:AAA-0003", ".", "_",
      // The exit paragraph of every procedure.
      "P:AAA-EPROC"};
  // The range ends at the exit paragraph's own label: the AAA-EPROC after the two GO TOs is a
  // plain word without the P: mark and does not match.
  EXPECT_EQ(Between(Tokens(), "AAA-START", "AAA-EPROC"), expected);
  EXPECT_TRUE(codes().empty());
  EXPECT_EQ(procedure_.psv_name.Trimmed(), "RD-STATE");
  // The counter holds the number of the last resume point, 2 after the one SREAD. The finished
  // state is one higher, 0003, and storing it does not move the counter.
  EXPECT_EQ(procedure_.resume_counter, 2);
}

TEST_F(InvertedTest, CommaItemsAndGeneratedWords) {
  Run(kReader);
  std::vector<std::string> commas;
  for (const Item& r : sink_.items())
    if (r.IsType(item_type::kComma))
      commas.push_back(Describe(r) + " size " + std::to_string(r.size));
  // Three equal entries, by the count and value constructor: the jump table puts a comma after
  // AAA-0001, AAA-0002 and AAA-0003, the last one in front of DEPENDING.
  EXPECT_EQ(commas, Lines(3, ", , 0/0 size 1"));
  // Resume labels are defined as paragraphs and listed as plain words.
  EXPECT_EQ(DescribeAll("AAA-0003"),
            Lines({"W AAA-0003 0/0", "P AAA-0003 8/0"}));
  // Once as the state stored at EPROC and once as the upper bound in the jump table. With a
  // smaller bound the finished state would be set back to 1.
  EXPECT_EQ(DescribeAll("0003"), Lines({"W 0003 0/0", "W 0003 0/0"}));
}

struct InvertedCase {
  // Becomes the end of the test's name, so GoogleTest needs it unique in the table and made of
  // letters, digits and underscores.
  const char* name;
  std::vector<std::string> lines;
  std::vector<std::string> text;
  std::vector<std::string> codes;
};

void PrintTo(const InvertedCase& c, std::ostream* os) { *os << c.name; }

// Words used up in a header leave their spaces behind, hence the blanks after the entry label.
// With READER., PSVNAME, RD-STATE and PROCBEGIN on one line there are four: the label's own and
// those after the first three words. A second PSVNAME with its word makes six. The upper bound in
// a jump table is the number of SREADs and SWRITEs plus two: a loop with an SREAD and a SWRITE
// after it give 0004.
const InvertedCase kInvertedCases[] = {
    {"thread_subscripts_every_psv_reference",
     {"    IPROC READER.", "    PSVNAME RD-STATE PSVTHREAD T-IDX PROCBEGIN",
      "    SREAD", "    EPROC"},
     {"/", "READER.", "AAA-START.", "GO TO AAA-JUMP-TABLE .", "AAA-0001.",
      "MOVE 0002 TO RD-STATE (T-IDX) . GO TO AAA-EPROC.", "AAA-0002.",
      "MOVE 0003 TO RD-STATE (T-IDX) . GO TO AAA-EPROC",
      "AAA-JUMP-TABLE.  IF RD-STATE (T-IDX) < 1 OR > 0003 MOVE 1 TO "
      "RD-STATE (T-IDX) . GO TO AAA-0001, AAA-0002, AAA-0003, DEPENDING ON "
      "RD-STATE (T-IDX) .",
      "AAA-0003.", "AAA-EPROC. EXIT.", "**", "*", "$"},
     {}},
    // RESET makes state 1 the next one: the procedure starts afresh.
    {"reset_starts_the_procedure_afresh",
     {"    IPROC READER.", "    PSVNAME RD-STATE PROCBEGIN", "    SWRITE",
      "    RESET"},
     {"/", "READER.", "AAA-START.", "GO TO AAA-JUMP-TABLE .", "AAA-0001.",
      "MOVE 0002 TO RD-STATE . GO TO AAA-EPROC.", "AAA-0002.",
      "MOVE 1 TO RD-STATE . GO TO AAA-EPROC",
      "AAA-JUMP-TABLE.  IF RD-STATE < 1 OR > 0003 MOVE 1 TO RD-STATE . "
      "GO TO AAA-0001, AAA-0002, AAA-0003, DEPENDING ON RD-STATE .",
      "AAA-0003.", "AAA-EPROC. EXIT.", "**", "*", "$"},
     {}},
    {"no_pseudo_input_output",
     {"    IPROC READER. PSVNAME RD-STATE PROCBEGIN", "    MOVE 1 TO X",
      "    EPROC"},
     {"/", "READER.", "AAA-START.    GO TO AAA-JUMP-TABLE .", "AAA-0001.",
      "MOVE 1 TO X", "MOVE 0002 TO RD-STATE . GO TO AAA-EPROC",
      "AAA-JUMP-TABLE.  IF RD-STATE < 1 OR > 0002 MOVE 1 TO RD-STATE . "
      "GO TO AAA-0001, AAA-0002, DEPENDING ON RD-STATE .",
      "AAA-0002.", "AAA-EPROC. EXIT.", "**", "*", "$"},
     {}},
    {"default_psv_of_the_second_procedure",
     {"    PROC P1. PROCBEGIN", "    EPROC", "    IPROC P2. PROCBEGIN",
      "    EPROC"},
     {"/", "P1.", "AAA-START.", "AAA-EPROC. EXIT.", "**", "*", "/", "P2.",
      "BAA-START.  GO TO BAA-JUMP-TABLE .", "BAA-0001.",
      "MOVE 0002 TO B-DEFAULT-PSV . GO TO BAA-EPROC",
      "BAA-JUMP-TABLE.  IF B-DEFAULT-PSV < 1 OR > 0002 MOVE 1 TO "
      "B-DEFAULT-PSV . GO TO BAA-0001, BAA-0002, DEPENDING ON B-DEFAULT-PSV .",
      "BAA-0002.", "BAA-EPROC. EXIT.", "**", "*", "$"},
     {}},
    // A plain procedure has no jump table: the state is stored all the same.
    {"sread_in_a_plain_procedure",
     {"    PROC P1. PROCBEGIN", "    SREAD", "    MOVE 1 TO X", "    EPROC"},
     {"/", "P1.", "AAA-START.", "MOVE 0002 TO A-DEFAULT-PSV . GO TO AAA-EPROC.",
      "AAA-0002.", "MOVE 1 TO X", "AAA-EPROC. EXIT.", "**", "*", "$"},
     {}},
    // States are numbered in source order, inside structures too.
    {"resume_points_inside_structures",
     {"    IPROC R. PSVNAME S PROCBEGIN", "    WHILE A BEGIN", "        SREAD",
      "    FI", "    SWRITE", "    EPROC"},
     {"/", "R.", "AAA-START.    GO TO AAA-JUMP-TABLE .", "AAA-0001.",
      "AAA-WHILE. IF  A NEXT SENTENCE  ELSE GO TO AAA-END.",
      "MOVE 0002 TO S . GO TO AAA-EPROC.", "AAA-0002.", "GO TO AAA-WHILE.",
      "AAA-END.", "MOVE 0003 TO S . GO TO AAA-EPROC.", "AAA-0003.",
      "MOVE 0004 TO S . GO TO AAA-EPROC",
      "AAA-JUMP-TABLE.  IF S < 1 OR > 0004 MOVE 1 TO S . GO TO AAA-0001, "
      "AAA-0002, AAA-0003, AAA-0004, DEPENDING ON S .",
      "AAA-0004.", "AAA-EPROC. EXIT.", "**", "*", "$"},
     {}},
    // The first name counts; the later PSVNAME and its word are dropped.
    {"second_psv_name_is_ignored",
     {"    IPROC R. PSVNAME S1 PSVNAME S2 PROCBEGIN", "    EPROC"},
     {"/", "R.", "AAA-START.      GO TO AAA-JUMP-TABLE .", "AAA-0001.",
      "MOVE 0002 TO S1 . GO TO AAA-EPROC",
      "AAA-JUMP-TABLE.  IF S1 < 1 OR > 0002 MOVE 1 TO S1 . GO TO AAA-0001, "
      "AAA-0002, DEPENDING ON S1 .",
      "AAA-0002.", "AAA-EPROC. EXIT.", "**", "*", "$"},
     {"0323"}},
    {"second_thread_name_is_ignored",
     {"    IPROC R. PSVTHREAD T1 PSVNAME S PSVTHREAD T2 PROCBEGIN",
      "    EPROC"},
     {"/", "R.", "AAA-START.        GO TO AAA-JUMP-TABLE .", "AAA-0001.",
      "MOVE 0002 TO S (T1) . GO TO AAA-EPROC",
      "AAA-JUMP-TABLE.  IF S (T1) < 1 OR > 0002 MOVE 1 TO S (T1) . GO TO "
      "AAA-0001, AAA-0002, DEPENDING ON S (T1) .",
      "AAA-0002.", "AAA-EPROC. EXIT.", "**", "*", "$"},
     {"0323"}},
    // Other header items pass; another structure keyword passes and is
    // reported.
    {"other_header_items",
     {"    IPROC R.", "    MOVE 1 TO X WHILE", "    PSVNAME", "    S",
      "    PROCBEGIN", "    EPROC"},
     {"/", "R.", "AAA-START.", "MOVE 1 TO X WHILE", "GO TO AAA-JUMP-TABLE .",
      "AAA-0001.", "MOVE 0002 TO S . GO TO AAA-EPROC",
      "AAA-JUMP-TABLE.  IF S < 1 OR > 0002 MOVE 1 TO S . GO TO AAA-0001, "
      "AAA-0002, DEPENDING ON S .",
      "AAA-0002.", "AAA-EPROC. EXIT.", "**", "*", "$"},
     {"0321"}},
    // A structure keyword for the name gives the procedure up: its body is
    // text between procedures, and the next procedure is translated.
    {"keyword_for_the_psv_name_abandons_the_procedure",
     {"    IPROC READER.", "    PSVNAME PROCBEGIN", "    MOVE 1 TO X",
      "    EPROC", "    PROC P2. PROCBEGIN", "    EPROC"},
     {"/", "READER.", "AAA-START.", Ignored("PROCBEGIN"), "MOVE 1 TO X",
      Ignored("EPROC"), "/", "P2.", "BAA-START.", "BAA-EPROC. EXIT.", "**", "*",
      "$"},
     {"0322", "0301", "0301"}},
    {"keyword_for_the_thread_name_abandons_the_procedure",
     {"    RPROC WALK. PSVTHREAD EPROC"},
     {"/", "WALK.", "AAA-START.", Ignored("EPROC"), "$"},
     {"0322", "0301"}},
};

class InvertedCaseTest : public FullTranslatorTest,
                         public ::testing::WithParamInterface<InvertedCase> {};

TEST_P(InvertedCaseTest, Translates) {
  EXPECT_EQ(Run(GetParam().lines), GetParam().text);
  EXPECT_EQ(codes(), GetParam().codes);
}

INSTANTIATE_TEST_SUITE_P(Inverted, InvertedCaseTest,
                         ::testing::ValuesIn(kInvertedCases),
                         [](const auto& info) { return info.param.name; });

TEST_F(InvertedTest, SectionShowsTheStateInTheJumpTable) {
  settings_.section = true;
  const std::vector<std::string> text =
      Run({"    IPROC READER. PSVNAME RD-STATE PSVTHREAD T-IDX PROCBEGIN",
           "    EPROC"});
  // No display of the name after the entry label: that is a plain
  // procedure's.
  EXPECT_EQ(text,
            Lines({"/", "READER.", "AAA-START.      GO TO AAA-JUMP-TABLE .",
                   "AAA-0001.",
                   "MOVE 0002 TO RD-STATE (T-IDX) . GO TO "
                   "AAA-EPROC",
                   "AAA-JUMP-TABLE.  DISPLAY \"READER___PSV_=_\" RD-STATE "
                   "(T-IDX) IF RD-STATE (T-IDX) < 1 OR > 0002 MOVE 1 TO "
                   "RD-STATE (T-IDX) . GO TO AAA-0001, AAA-0002, DEPENDING ON "
                   "RD-STATE (T-IDX) .",
                   "AAA-0002.", "AAA-EPROC. EXIT.", "**", "*", "$"}));
  const std::vector<std::string> tokens = Tokens();
  auto display = std::find(tokens.begin(), tokens.end(), "DISPLAY");
  // An assertion that ends the test, since the next statement copies ten tokens and would read
  // past a shorter list.
  ASSERT_LT(display + 10, tokens.end());
  // The literal is one item, underscores included, while the subscript is three items with no
  // space between them: a bracket, T-IDX and a bracket. The tenth token is the space in front of
  // IF.
  EXPECT_EQ(std::vector<std::string>(display, display + 10),
            Lines({"DISPLAY", "_", "\"READER___PSV_=_\"", "_", "RD-STATE", "_",
                   "(", "T-IDX", ")", "_"}));
}

TEST_F(InvertedTest, LongProcedureNameInTheDisplay) {
  settings_.section = true;
  // The name has 30 characters, 26 letters and four digits. With the nine added characters and two
  // quotation marks the literal comes to 41, and it has to come out as one uncut word.
  Run({"    IPROC ABCDEFGHIJKLMNOPQRSTUVWXYZ0123. PROCBEGIN", "    EPROC"});
  EXPECT_EQ(DescribeAll("\"ABCDEFGHIJKLMNOPQRSTUVWXYZ0123___PSV_=_\""),
            Lines({"W \"ABCDEFGHIJKLMNOPQRSTUVWXYZ0123___PSV_=_\" 0/0"}));
}

TEST_F(InvertedTest, EndOfInputInTheHeaderShowsTheEndOfFileComment) {
  Run({"    IPROC READER.", "    MOVE 1 TO X"});
  EXPECT_EQ(codes(), Lines({"0302"}));
  // The slash is the line the procedure began with; the end-of-file comment takes the three lines
  // after it.
  EXPECT_EQ(CommentLines(),
            Lines({"/", "**", "**     ERROR   UNEXPECTED END OF FILE", "**"}));
  EXPECT_EQ(console_.lines(), Lines({"END OF INPUT REACHED"}));
}

TEST_F(InvertedTest, EndOfInputLookingForThePsvNameShowsNoComment) {
  // PSVNAME has been taken and its word is being looked for when the input ends. The code and the
  // console line are those of an end elsewhere in the header, but the slash from the start of the
  // procedure is the one comment line.
  Run({"    IPROC READER.", "    PSVNAME"});
  EXPECT_EQ(codes(), Lines({"0302"}));
  EXPECT_EQ(CommentLines(), Lines({"/"}));
  EXPECT_EQ(console_.lines(), Lines({"END OF INPUT REACHED"}));
}

}  // namespace
}  // namespace structure_test
}  // namespace kelpran
