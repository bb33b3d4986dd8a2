/*
 * Puts a cursor into small COBOL programs held as strings and checks what a rename there would
 * touch. PrepareRename answers with the name under the cursor and its span, or with a refusal
 * text; RenameAt takes the new name too and answers with the spots to overwrite, or with a
 * refusal. An empty refusal means the rename may go ahead. Lines and columns count from 1 and the
 * last column is inclusive, so the numbers in the tests depend on the exact spacing of the program
 * strings. Spot lists are compared as vectors, so their order counts as well.
 */
#include "lsp/features/rename.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lsp/features/analysed_program.h"

namespace kelpran::lsp {
namespace {

using testing_support::AnalysedProgram;
using testing_support::MacroFile;
using testing_support::Place;

// COUNTER also stands in a literal and a comment line; each section holds
// a P-EXIT; a loop is named; TOTAL is written by a macro body.
constexpr const char* kProgram =
    "       IDENTIFICATION DIVISION.\n"              // 1
    "       PROGRAM-ID. RENAMES.\n"                  // 2
    "       DATA DIVISION.\n"                        // 3
    "       WORKING-STORAGE SECTION.\n"              // 4
    "       01  COUNTER                 PIC 99.\n"   // 5
    "       01  TOTAL                   PIC 999.\n"  // 6
    "       PROCEDURE DIVISION.\n"                   // 7
    "       MAIN SECTION.\n"                         // 8
    "       M-START.\n"                              // 9
    "      * COUNTER COUNTS THE ROUNDS\n"            // 10
    "           MOVE 0 TO COUNTER\n"                 // 11
    "           DISPLAY 'COUNTER' COUNTER\n"         // 12
    "           PERFORM P-EXIT\n"                    // 13
    "           PERFORM ROUNDS\n"                    // 14
    "           STOP RUN.\n"                         // 15
    "       P-EXIT.\n"                               // 16
    "           EXIT.\n"                             // 17
    "       OTHER-S SECTION.\n"                      // 18
    "       O-START.\n"                              // 19
    "           GO TO P-EXIT.\n"                     // 20
    "       P-EXIT.\n"                               // 21
    "           EXIT.\n"                             // 22
    "       PROC ROUNDS\n"                           // 23
    "       PROCBEGIN\n"                             // 24
    "       :SCAN\n"                                 // 25
    "           WHILE COUNTER < 9\n"                 // 26
    "           BEGIN\n"                             // 27
    "               ADD 1 TO COUNTER\n"              // 28
    "               IF COUNTER = 5\n"                // 29
    "                   QUIT :SCAN\n"                // 30
    "               !BUMP\n"                         // 31
    "           FI\n"                                // 32
    "       EPROC\n";                                // 33

// The only use of TOTAL outside its own entry: the main program never mentions it in its
// procedures. The refusal to rename TOTAL therefore rests on this body being read together with
// the program.
constexpr const char* kBumpMacro =
    "       MACBEGIN\n"
    "           ADD 1 TO TOTAL\n"
    "       MACEND\n";

// Googletest builds a new fixture for each test, so each one gets its own analysis of kProgram
// with BUMP.DEF supplied as the file behind !BUMP.
class RenameTest : public ::testing::Test {
 protected:
  // Must stay above analysis_: members are initialised in the order of declaration, and the
  // reference below is taken from this object.
  AnalysedProgram program_{kProgram, {MacroFile{"BUMP.DEF", kBumpMacro}}};
  const DocumentAnalysis& analysis_ = program_.analysis();
};

// An expected spot in the main source. The file name is part of the comparison, so an edit placed
// in a macro file would not match.
SourceSpot At(std::uint32_t line, std::uint32_t first, std::uint32_t last) {
  return {"PROG.CBL", line, first, last};
}

TEST_F(RenameTest, DataNameChangesEveryOccurrenceAndNothingElse) {
  // Column 27 is inside the word: 15 blanks and "ADD 1 TO " fill 24 columns, so COUNTER covers 25
  // to 31. The span returned is the whole word, wherever in it the cursor stands.
  const RenameTarget target = PrepareRename(analysis_, Place(28, 27));
  EXPECT_EQ(target.refusal, "");
  EXPECT_EQ(target.name, "COUNTER");
  EXPECT_EQ(target.spot, At(28, 25, 31));
  const RenameEdits edits = RenameAt(analysis_, Place(28, 27), "ROUNDS-DONE");
  EXPECT_EQ(edits.refusal, "");
  // The new name is longer than the old one, yet the spots keep the old widths: they say what is
  // to be replaced in the text as it was analysed.
  EXPECT_EQ(edits.spots, (std::vector<SourceSpot>{
                             At(5, 12, 18), At(11, 22, 28), At(12, 30, 36),
                             At(26, 18, 24), At(28, 25, 31), At(29, 19, 25)}));
}

// A paragraph name belongs to its section, so the two P-EXIT paragraphs are renamed apart. An
// unqualified reference goes to the paragraph of the section it stands in.
TEST_F(RenameTest, ParagraphOfOneSectionKeepsTheOtherSectionsNameSake) {
  EXPECT_EQ(RenameAt(analysis_, Place(13, 22), "MAIN-EXIT").spots,
            (std::vector<SourceSpot>{At(13, 20, 25), At(16, 8, 13)}));
  EXPECT_EQ(RenameAt(analysis_, Place(21, 9), "OTHER-EXIT").spots,
            (std::vector<SourceSpot>{At(20, 18, 23), At(21, 8, 13)}));
  // A PROC name is found from its PERFORM in the same way, although the PERFORM stands in another
  // section than the PROC.
  EXPECT_EQ(RenameAt(analysis_, Place(14, 22), "ROUNDS-OF").spots,
            (std::vector<SourceSpot>{At(14, 20, 25), At(23, 13, 18)}));
}

TEST_F(RenameTest, LabelChangesItsNamingWordAndItsQuits) {
  const RenameTarget target = PrepareRename(analysis_, Place(30, 27));
  EXPECT_EQ(target.refusal, "");
  EXPECT_EQ(target.name, "SCAN");
  EXPECT_EQ(target.spot, At(30, 26, 29));
  // Here the cursor is on the colon itself, column 8, and still selects the label; the edit starts
  // at column 9.
  EXPECT_EQ(RenameAt(analysis_, Place(25, 8), "LOOP").spots,
            (std::vector<SourceSpot>{At(25, 9, 12), At(30, 26, 29)}));
}

// Each refusal has to name its reason, since the text is compared in full. The places cover
// language words, text that is no code, a name also used in a macro body and a macro call.
TEST_F(RenameTest, RefusesWhatIsNoNameOfTheProgram) {
  struct Case {
    SourceSpot at;
    std::string refusal;
  } cases[] = {
      {Place(26, 13), "WHILE is a COBOL word, not a name of the program"},
      {Place(11, 13), "MOVE is a COBOL word, not a name of the program"},
      {Place(12, 24), "There is no name here to rename"},  // 'COUNTER'
      {Place(10, 12), "There is no name here to rename"},  // a comment
      {Place(6, 13),
       "TOTAL stands in the body of macro file BUMP.DEF: renaming it here "
       "would leave the body behind"},
      {Place(31, 17), "!BUMP calls a macro: rename its file instead"},
  };
  // Both entry points must refuse alike. NEW-NAME is a valid and unused word, so the refusal can
  // only come from the place, and a refused rename must carry no spots.
  for (const Case& c : cases) {
    EXPECT_EQ(PrepareRename(analysis_, c.at).refusal, c.refusal)
        << c.at.line << ":" << c.at.first_column;
    const RenameEdits edits = RenameAt(analysis_, c.at, "NEW-NAME");
    EXPECT_EQ(edits.refusal, c.refusal);
    EXPECT_EQ(edits.spots, std::vector<SourceSpot>{});
  }
}

// The place is the COUNTER entry, which can be renamed, so a refusal here is due to the new name
// alone. The two long names mark the limit: the one ending in CHARACTER has 30 characters and
// passes, the one with a final S has 31 and is refused. A name in use is refused whatever its
// kind, data or paragraph.
TEST_F(RenameTest, TheNewNameMustBeAWordTheProgramMayDefine) {
  struct Case {
    std::string new_name;
    std::string refusal;
  } cases[] = {
      {"TWO WORDS",
       "'TWO WORDS' is no COBOL word: letters, digits and hyphens, with a "
       "letter and no hyphen at either end"},
      {"-LEADING",
       "'-LEADING' is no COBOL word: letters, digits and hyphens, with a "
       "letter and no hyphen at either end"},
      {"1234",
       "'1234' is no COBOL word: letters, digits and hyphens, with a "
       "letter and no hyphen at either end"},
      {"A-NAME-OF-THIRTY-ONE-CHARACTER", ""},
      {"A-NAME-OF-THIRTY-ONE-CHARACTERS",
       "A-NAME-OF-THIRTY-ONE-CHARACTERS is longer than 30 characters"},
      {"PERFORM", "PERFORM is a reserved word or keyword"},
      {"SELECT", "SELECT is a reserved word or keyword"},
      {"TOTAL", "TOTAL is already a name of the program (data)"},
      {"M-START", "M-START is already a name of the program (paragraph)"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(RenameAt(analysis_, Place(5, 12), c.new_name).refusal, c.refusal)
        << c.new_name;
}

// A data name spelt as a PICTURE string keeps the pictures.
TEST(RenamePictureTest, APictureSpeltAsTheNameStays) {
  AnalysedProgram program(
      "       IDENTIFICATION DIVISION.\n"            // 1
      "       PROGRAM-ID. PICTURES.\n"               // 2
      "       DATA DIVISION.\n"                      // 3
      "       WORKING-STORAGE SECTION.\n"            // 4
      "       01  X                       PIC X.\n"  // 5
      "       01  Y                       PIC X.\n"  // 6
      "       PROCEDURE DIVISION.\n"                 // 7
      "           MOVE X TO Y\n"                     // 8
      "           STOP RUN.\n");                     // 9
  // Only the entry and the MOVE operand change; a picture rewritten to FLAG would break both
  // declarations.
  EXPECT_EQ(RenameAt(program.analysis(), Place(8, 17), "FLAG").spots,
            (std::vector<SourceSpot>{At(5, 12, 12), At(8, 17, 17)}));
  // The same letter in the same line gets the opposite answer: column 12 is the name, column 40
  // the picture.
  EXPECT_EQ(PrepareRename(program.analysis(), Place(5, 40)).refusal,
            "X is a PICTURE string, not a name");
}

// Two entries of one name in two groups: a rename cannot tell their uses
// apart, and is refused.
TEST(RenameQualifiedTest, ANameDefinedTwiceIsNotRenamed) {
  AnalysedProgram program(
      "       IDENTIFICATION DIVISION.\n"            // 1
      "       PROGRAM-ID. TWICE.\n"                  // 2
      "       DATA DIVISION.\n"                      // 3
      "       WORKING-STORAGE SECTION.\n"            // 4
      "       01  G1.\n"                             // 5
      "           05  A                   PIC 9.\n"  // 6
      "       01  G2.\n"                             // 7
      "           05  A                   PIC 9.\n"  // 8
      "       PROCEDURE DIVISION.\n"                 // 9
      "           MOVE A OF G1 TO A OF G2\n"         // 10
      "           STOP RUN.\n");                     // 11
  // The message lists the lines of both definitions.
  EXPECT_EQ(PrepareRename(program.analysis(), Place(10, 17)).refusal,
            "A is defined more than once (lines 6, 8): its uses are not told "
            "apart");
  // Asking from a definition instead of a use is refused too, so no spots come back.
  EXPECT_EQ(RenameAt(program.analysis(), Place(6, 16), "B").spots,
            std::vector<SourceSpot>{});
  // The group names are renamed as any other.
  EXPECT_EQ(RenameAt(program.analysis(), Place(10, 22), "FIRST-GROUP").spots,
            (std::vector<SourceSpot>{At(5, 12, 13), At(10, 22, 23)}));
}

// A host variable of an EXEC block is an occurrence of its name: its
// colon stays.
TEST(RenameHostVariableTest, TheColonOfAHostVariableStays) {
  AnalysedProgram program(
      "       IDENTIFICATION DIVISION.\n"                         // 1
      "       PROGRAM-ID. HOSTED.\n"                              // 2
      "       DATA DIVISION.\n"                                   // 3
      "       WORKING-STORAGE SECTION.\n"                         // 4
      "       01  WS-NAME                 PIC X(9).\n"            // 5
      "       PROCEDURE DIVISION.\n"                              // 6
      "           EXEC SQL SELECT NAME INTO :WS-NAME END-EXEC\n"  // 7
      "           DISPLAY WS-NAME\n"                              // 8
      "           STOP RUN.\n");                                  // 9
  // The cursor is on the plain COBOL use, so the search has to reach into the EXEC block from
  // outside.
  const RenameEdits edits =
      RenameAt(program.analysis(), Place(8, 21), "CUSTOMER");
  EXPECT_EQ(edits.refusal, "");
  EXPECT_EQ(edits.spots, (std::vector<SourceSpot>{At(5, 12, 18), At(7, 39, 45),
                                                  At(8, 20, 26)}));
}

}  // namespace
}  // namespace kelpran::lsp
