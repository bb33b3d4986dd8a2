/*
 * Checks the text and the range a hover gives at a position, and the translation whose lines some
 * of those hovers quote. The fixture analyses one program, and the tests ask HoverAt about data
 * names, a structure keyword, a directive, a line past the end and a procedure name. The last test
 * reads the whole translation, where the six digits that open a line are its source line.
 */
#include "lsp/features/hover.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "lsp/features/analysed_program.h"
#include "lsp/features/translation.h"

namespace kelpran::lsp {
namespace {

using testing_support::AnalysedProgram;
using testing_support::Place;

// T-SUM has five digits and a sign, six half-bytes in COMP-3 and so 3 bytes; T-FLAG adds 1, which
// makes TOTALS 4. The level 88 takes no storage.
constexpr const char* kProgram =
    "       IDENTIFICATION DIVISION.\n"           // 1
    "       PROGRAM-ID. SHOWN.\n"                 // 2
    "       DATA DIVISION.\n"                     // 3
    "       WORKING-STORAGE SECTION.\n"           // 4
    "       01  TOTALS.\n"                        // 5
    "           05  T-SUM   PIC S9(5) COMP-3.\n"  // 6
    "           05  T-FLAG  PIC X.\n"             // 7
    "               88  T-ON VALUE 'Y'.\n"        // 8
    "       PROCEDURE DIVISION.\n"                // 9
    "           PERFORM ADD-UP\n"                 // 10
    "           STOP RUN.\n"                      // 11
    "       PROC ADD-UP\n"                        // 12
    "       PROCBEGIN\n"                          // 13
    "           WHILE T-SUM < 3\n"                // 14
    "           BEGIN\n"                          // 15
    "               ADD 1 TO T-SUM\n"             // 16
    "           FI\n"                             // 17
    "       EPROC\n"                              // 18
    "           &DEFINE DONE\n";                  // 19

class HoverTest : public ::testing::Test {
 protected:
  AnalysedProgram program_{kProgram};
  // Refers to the analysis program_ owns, so program_ has to be declared first: members are
  // initialised in the order of their declaration.
  const DocumentAnalysis& analysis_ = program_.analysis();
};

TEST_F(HoverTest, DataNameShowsItsEntry) {
  struct Case {
    SourceSpot place;
    std::string markdown;
    SourceSpot spot;
  } cases[] = {
      {Place(16, 26),
       "**T-SUM**: level 05, PIC S9(5), COMP-3, 3 bytes, in TOTALS (line 6)",
       {"PROG.CBL", 16, 25, 29}},
      {Place(5, 12),
       "**TOTALS**: level 01, DISPLAY, 4 bytes (line 5)",
       {"PROG.CBL", 5, 12, 17}},
      {Place(8, 21),
       "**T-ON**: level 88, in T-FLAG (line 8)",
       {"PROG.CBL", 8, 20, 23}},
  };
  for (const Case& c : cases) {
    const std::optional<HoverText> hover = HoverAt(analysis_, c.place);
    ASSERT_TRUE(hover.has_value()) << c.place.line;
    EXPECT_EQ(hover->markdown, c.markdown);
    EXPECT_EQ(hover->spot, c.spot);
  }
}

TEST_F(HoverTest, StructureKeywordShowsWhatItsLineBecomes) {
  const std::optional<HoverText> hover = HoverAt(analysis_, Place(14, 13));
  ASSERT_TRUE(hover.has_value());
  EXPECT_EQ(hover->markdown,
            "```cobol\n"
            "000014 AAA-WHILE. IF T-SUM < 3\n"
            "```");
  EXPECT_EQ(hover->spot, (SourceSpot{"PROG.CBL", 14, 12, 16}));
  // A directive leaves nothing in the translation.
  EXPECT_EQ(HoverAt(analysis_, Place(19, 13))->markdown,
            "No COBOL line comes from this line.");
  EXPECT_FALSE(HoverAt(analysis_, Place(20, 1)).has_value());
}

TEST_F(HoverTest, ProcedureNameShowsWhatItNamesAndItsLine) {
  const std::optional<HoverText> hover = HoverAt(analysis_, Place(10, 21));
  ASSERT_TRUE(hover.has_value());
  EXPECT_EQ(hover->markdown,
            "**ADD-UP**: PROC, lines 12-18\n\n"
            "```cobol\n"
            "000010     PERFORM ADD-UP\n"
            "```");
  EXPECT_EQ(hover->spot, (SourceSpot{"PROG.CBL", 10, 20, 25}));
}

TEST_F(HoverTest, TranslationMapsEachLineToItsSource) {
  const ProgramTranslation translation = TranslationOf(analysis_);
  std::vector<std::string> shown;
  std::size_t start = 0;
  for (std::uint32_t source : translation.lines) {
    const std::size_t end = translation.text.find('\n', start);
    shown.push_back(std::to_string(source) + " " +
                    translation.text.substr(start, end - start));
    start = end + 1;
  }
  // Each pass moves start beyond one newline, so an entry too few in lines would leave it short of
  // the end of the text.
  EXPECT_EQ(start, translation.text.size());
  EXPECT_EQ(shown, (std::vector<std::string>{
                       "1 000001 IDENTIFICATION DIVISION.",
                       "2 000002 PROGRAM-ID. SHOWN.",
                       "3 000003 DATA DIVISION.",
                       "4 000004 WORKING-STORAGE SECTION.",
                       "5 000005 01  TOTALS.",
                       "6 000006     05  T-SUM   PIC S9(5) COMP-3.",
                       "7 000007     05  T-FLAG  PIC X.",
                       "8 000008         88  T-ON VALUE 'Y'.",
                       "9 000009 PROCEDURE DIVISION.",
                       "10 000010     PERFORM ADD-UP",
                       "11 000011     STOP RUN.",
                       "12 000012/",
                       "12 000012 ADD-UP",
                       "13 000013     SECTION.",
                       "13 000013 AAA-START.",
                       "14 000014 AAA-WHILE. IF T-SUM < 3",
                       "15 000015         NEXT SENTENCE ELSE GO TO AAA-END.",
                       "16 000016         ADD 1 TO T-SUM",
                       "17 000017     GO TO AAA-WHILE.",
                       "17 000017 AAA-END.",
                       "18 000018 AAA-EPROC. EXIT.",
                       "18 000018**",
                       "18 000018*",
                   }));
}

}  // namespace
}  // namespace kelpran::lsp
