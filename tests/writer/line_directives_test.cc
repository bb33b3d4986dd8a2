#include "writer/line_directives.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace kelpran {
namespace {

const CopybookFiles no_copybooks;

struct Step {
  std::string line;
  std::uint32_t number;
  bool overflow;
  bool needed;
  bool takes_directive = true;
};

// Each step is a line handed over in turn, and whether it gets a directive.
TEST(LineDirectivesTest, DirectiveWhereTheNumberDoesNotFollow) {
  const std::vector<Step> steps = {
      {"000001 IDENTIFICATION DIVISION.", 1, false, true},  // the first line
      {"000002 PROGRAM-ID. P.", 2, false, false},
      {"000002* a comment", 2, false, false},  // counts as 3
      {"", 0, false, false},                   // counts as 4
      {"000005 PROCEDURE DIVISION.", 5, false, false},
      {"000005 AAA-START.", 5, false, true},  // generated
      {"000006     DISPLAY 'A", 6, false, false},
      {"000006-    'B'", 6, false, false},          // continuation
      {"000008D    DISPLAY 'C'", 8, false, false},  // debugging line
      {"000008     MOVE A", 8, false, true},
      {"000008     TO B", 8, true, false},  // overflow: 9
      {"000010     ADD 1 TO B", 10, false, false},
      {"000009     ADD 2 TO B", 9, false, true},  // backwards
  };
  LineDirectives directives("PROG.CBL", 6, no_copybooks);
  for (const Step& step : steps)
    EXPECT_EQ(directives.Needed(step.line, step.number, step.overflow,
                                step.takes_directive),
              step.needed)
        << step.line;
  // After a copied text the compiler counts by the file again.
  directives.Lose();
  EXPECT_TRUE(directives.Needed("000010     ADD 3 TO B", 10, false, true));
  EXPECT_FALSE(directives.Needed("000011     ADD 4 TO B", 11, false, true));
}

// A line where the compiler takes no directive stays without one and takes
// the next number; the next line that takes one is set right.
TEST(LineDirectivesTest, NoDirectiveWhereTheCompilerTakesNone) {
  const std::vector<Step> steps = {
      {"000001     IF A IS LESS", 1, false, true},
      {"000003        THAN B", 3, false, false, false},  // counts as 2
      {"000004     DISPLAY A", 4, false, true},          // 3 is not 4
      {"000005     ADD 1", 5, false, false, false},      // follows anyway
      {"000006        TO A", 6, false, false, false},
      {"000008     DISPLAY A", 8, false, true, true},
  };
  LineDirectives directives("PROG.CBL", 6, no_copybooks);
  for (const Step& step : steps)
    EXPECT_EQ(directives.Needed(step.line, step.number, step.overflow,
                                step.takes_directive),
              step.needed)
        << step.line;
  // Before the first directive, and after a copied text, the lines wait
  // for one that takes it.
  directives.Lose();
  EXPECT_FALSE(directives.Needed("000009        TO B", 9, false, false));
  EXPECT_TRUE(directives.Needed("000010     ADD 3 TO B", 10, false, true));
  EXPECT_FALSE(directives.Needed("000011     ADD 4 TO B", 11, false, true));
}

TEST(LineDirectivesTest, SequenceWidthPlacesTheIndicator) {
  LineDirectives directives("P.CBL", 2, no_copybooks);
  EXPECT_TRUE(directives.Needed("01   MOVE A TO B", 1, false, true));
  EXPECT_FALSE(directives.Needed("02*  comment", 5, false, true));
  EXPECT_FALSE(directives.Needed("03   MOVE B TO C", 3, false, true));
}

TEST(LineDirectivesTest, TheSwitchBackTakesTheNumberBefore) {
  LineDirectives directives("GRADES.CBL", 6, no_copybooks);
  EXPECT_EQ(directives.Lines(21),
            (std::array<std::string, 3>{"       >>SOURCE FORMAT IS FREE",
                                        "#line 20 \"GRADES.CBL\"",
                                        "       >>SOURCE FORMAT IS FIXED"}));
  EXPECT_EQ(directives.Lines(1)[1], "#line 0 \"GRADES.CBL\"");
}

// A copybook's lines are numbered apart from the source's: a line of it
// needs a directive naming its file, and its lines follow each other.
TEST(LineDirectivesTest, CopybookLinesNameTheirFile) {
  CopybookFiles copybooks;
  copybooks.Number("cpy/LOOP.cpy");
  ASSERT_EQ(copybooks.Number("cpy/TWO.cpy"), 2);
  LineDirectives directives("PROG.CBL", 6, copybooks);
  const std::uint32_t second = CopybookLineNumber(2, 3);
  EXPECT_TRUE(directives.Needed("000011     PERFORM A", 11, false, true));
  EXPECT_TRUE(directives.Needed("000003     ADD 1 TO N", second, false, true));
  EXPECT_FALSE(
      directives.Needed("000004     ADD 2 TO N", second + 1, false, true));
  EXPECT_TRUE(directives.Needed("000012     STOP RUN", 12, false, true));
  EXPECT_EQ(directives.Lines(second)[1], "#line 2 \"cpy/TWO.cpy\"");
  EXPECT_EQ(directives.Lines(CopybookLineNumber(1, 1))[1],
            "#line 0 \"cpy/LOOP.cpy\"");
  EXPECT_EQ(directives.Lines(12)[1], "#line 11 \"PROG.CBL\"");
}

}  // namespace
}  // namespace kelpran
