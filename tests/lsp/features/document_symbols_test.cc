/*
 * Checks what an editor shows of a program's shape: the nested outline, the line ranges that fold
 * and the symbols a query finds across several programs. All tests but the one for the query
 * matcher analyse a source held in a string and compare the result with literal lines or columns,
 * so moving a line or a name in a source changes the expected values. Outlines go through Show,
 * which flattens the tree into indented lines so that a mismatch reads as text.
 */
#include "lsp/features/document_symbols.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lsp/features/analysed_program.h"
#include "lsp/features/folding_ranges.h"
#include "lsp/features/workspace_symbols.h"

namespace kelpran::lsp {
namespace {

using testing_support::AnalysedProgram;

// In CLASSIFY a WHILE holds a SELECT whose OTHERWISE holds a POSIT, a SEQUENCE follows the WHILE
// at its level, and AFTER-IT comes after EPROC. The workspace test searches the same names, so a
// new name here can add to its results.
constexpr const char* kProgram =
    "       IDENTIFICATION DIVISION.\n"              // 1
    "       PROGRAM-ID. OUTLINE.\n"                  // 2
    "       DATA DIVISION.\n"                        // 3
    "       WORKING-STORAGE SECTION.\n"              // 4
    "       01  TOTALS.\n"                           // 5
    "           05  T-COUNT             PIC 99.\n"   // 6
    "           05  T-SUM               PIC 999.\n"  // 7
    "       01  X                       PIC 9.\n"    // 8
    "       PROCEDURE DIVISION.\n"                   // 9
    "       MAIN SECTION.\n"                         // 10
    "       M-START.\n"                              // 11
    "           PERFORM CLASSIFY\n"                  // 12
    "           STOP RUN.\n"                         // 13
    "       PROC CLASSIFY\n"                         // 14
    "       PROCBEGIN\n"                             // 15
    "       :ROWS\n"                                 // 16
    "           WHILE X < 4\n"                       // 17
    "           BEGIN\n"                             // 18
    "               SELECT\n"                        // 19
    "               CASE X = 1\n"                    // 20
    "               BEGIN\n"                         // 21
    "                   DISPLAY 'ONE'\n"             // 22
    "               OTHERWISE\n"                     // 23
    "               BEGIN\n"                         // 24
    "                   POSIT\n"                     // 25
    "                       QUIT\n"                  // 26
    "                   ADMIT\n"                     // 27
    "                       DISPLAY 'MORE'\n"        // 28
    "                   FI\n"                        // 29
    "               FI\n"                            // 30
    "               ADD 1 TO X\n"                    // 31
    "           FI\n"                                // 32
    "           SEQUENCE\n"                          // 33
    "               DISPLAY 'DONE'\n"                // 34
    "           FI\n"                                // 35
    "       EPROC\n"                                 // 36
    "       AFTER-IT.\n"                             // 37
    "           EXIT.\n";                            // 38

// The outline as indented lines: "NAME (DETAIL) FIRST-LAST @COLUMNS".
void Show(const std::vector<OutlineSymbol>& symbols, int depth,
          std::vector<std::string>& out) {
  // A symbol is written before its children, so the lines keep the order of the tree from top to
  // bottom.
  for (const OutlineSymbol& s : symbols) {
    // DATA DIVISION is at depth 0, so T-COUNT, at depth 3, gets six blanks.
    std::string line(static_cast<std::size_t>(depth) * 2, ' ');
    line += s.name;
    if (!s.detail.empty()) line += " (" + s.detail + ")";
    line += " " + std::to_string(s.first_line) + "-" +
            std::to_string(s.last_line) + " @" +
            std::to_string(s.selection.line) + ":" +
            std::to_string(s.selection.first_column) + "-" +
            std::to_string(s.selection.last_column);
    out.push_back(line);
    Show(s.children, depth + 1, out);
  }
}

TEST(DocumentSymbolsTest, ProcedureHoldsItsStructuresNested) {
  AnalysedProgram program(kProgram);
  std::vector<std::string> shown;
  Show(DocumentOutline(program.analysis()), 0, shown);
  EXPECT_EQ(shown, (std::vector<std::string>{
                       "IDENTIFICATION DIVISION 1-2 @1:8-21",
                       "DATA DIVISION 3-8 @3:8-11",
                       "  WORKING-STORAGE SECTION 4-8 @4:8-22",
                       "    TOTALS (01) 5-7 @5:12-17",
                       "      T-COUNT (05 PIC 99) 6-6 @6:16-22",
                       "      T-SUM (05 PIC 999) 7-7 @7:16-20",
                       "    X (01 PIC 9) 8-8 @8:12-12",
                       "PROCEDURE DIVISION 9-38 @9:8-16",
                       "  MAIN 10-13 @10:8-11",
                       "    M-START 11-13 @11:8-14",
                       "  CLASSIFY (PROC) 14-36 @14:13-20",
                       "    WHILE :ROWS (AAA-ROWS-WHILE) 17-32 @17:12-16",
                       "      SELECT (ABA-SELECT) 19-30 @19:16-21",
                       "        CASE 20-22 @20:16-19",
                       "        OTHERWISE 23-29 @23:16-24",
                       "          POSIT (ACA-POSIT) 25-29 @25:20-24",
                       "            ADMIT 27-28 @27:20-24",
                       "    SEQUENCE (AAB-SEQUENCE) 33-35 @33:12-19",
                       // In the procedure's section, not in MAIN.
                       "  AFTER-IT 37-38 @37:8-15",
                   }));
}

TEST(DocumentSymbolsTest, AnEntryAMacroBodyWritesStandsAtItsCall) {
  AnalysedProgram program(
      "       IDENTIFICATION DIVISION.\n"            // 1
      "       PROGRAM-ID. MACDATA.\n"                // 2
      "       DATA DIVISION.\n"                      // 3
      "       WORKING-STORAGE SECTION.\n"            // 4
      "       01  FIRST-ONE               PIC 9.\n"  // 5
      "       !FIELDS\n"                             // 6
      "       PROCEDURE DIVISION.\n"                 // 7
      "           STOP RUN.\n",                      // 8
      {testing_support::MacroFile{"FIELDS.DEF",
                                  "       MACBEGIN\n"
                                  "       01  FROM-MACRO              PIC X.\n"
                                  "       MACEND\n"}});
  std::vector<std::string> shown;
  Show(DocumentOutline(program.analysis()), 0, shown);
  EXPECT_EQ(shown, (std::vector<std::string>{
                       "IDENTIFICATION DIVISION 1-2 @1:8-21",
                       "DATA DIVISION 3-6 @3:8-11",
                       "  WORKING-STORAGE SECTION 4-6 @4:8-22",
                       "    FIRST-ONE (01 PIC 9) 5-5 @5:12-20",
                       "    FROM-MACRO (01 PIC X) 6-6 @6:1-1",
                       "PROCEDURE DIVISION 7-8 @7:8-16",
                   }));
}

TEST(DocumentSymbolsTest, TheFirstCaseOfASelectcaseIsItsKeyword) {
  AnalysedProgram program(
      "       IDENTIFICATION DIVISION.\n"            // 1
      "       PROGRAM-ID. CASES.\n"                  // 2
      "       DATA DIVISION.\n"                      // 3
      "       WORKING-STORAGE SECTION.\n"            // 4
      "       01  X                       PIC 9.\n"  // 5
      "       PROCEDURE DIVISION.\n"                 // 6
      "           PERFORM PICK\n"                    // 7
      "           STOP RUN.\n"                       // 8
      "       PROC PICK\n"                           // 9
      "       PROCBEGIN\n"                           // 10
      "           SELECTCASE X = 1\n"                // 11
      "           BEGIN\n"                           // 12
      "               DISPLAY 'ONE'\n"               // 13
      "           UNLESS X = 2\n"                    // 14
      "           BEGIN\n"                           // 15
      "               DISPLAY 'NOT TWO'\n"           // 16
      "           FI\n"                              // 17
      "       EPROC\n");                             // 18
  std::vector<std::string> shown;
  Show(DocumentOutline(program.analysis()), 0, shown);
  // Just the last four lines are compared; the divisions, the section and X before them are not
  // checked here.
  EXPECT_EQ(std::vector<std::string>(shown.end() - 4, shown.end()),
            (std::vector<std::string>{
                "  PICK (PROC) 9-18 @9:13-16",
                "    SELECTCASE (AAA-SELECTCASE) 11-17 @11:12-21",
                "      CASE 11-13 @11:12-21",
                "      UNLESS 14-16 @14:12-17",
            }));
}

TEST(FoldingRangesTest, StructuresProceduresParagraphsAndExecBlocksFold) {
  AnalysedProgram program(
      "       IDENTIFICATION DIVISION.\n"            // 1
      "       PROGRAM-ID. FOLDS.\n"                  // 2
      "       DATA DIVISION.\n"                      // 3
      "       WORKING-STORAGE SECTION.\n"            // 4
      "       01  X                       PIC 9.\n"  // 5
      "       PROCEDURE DIVISION.\n"                 // 6
      "       M-START.\n"                            // 7
      "           EXEC SQL\n"                        // 8
      "               SELECT 1 INTO :X FROM DUAL\n"  // 9
      "           END-EXEC\n"                        // 10
      "           PERFORM WORK\n"                    // 11
      "           STOP RUN.\n"                       // 12
      "       ONE-LINE. EXIT.\n"                     // 13
      "       PROC WORK\n"                           // 14
      "       PROCBEGIN\n"                           // 15
      "           UNTIL X = 3\n"                     // 16
      "           BEGIN\n"                           // 17
      "               ADD 1 TO X\n"                  // 18
      "           FI\n"                              // 19
      "       EPROC\n"                               // 20
      "       NO-END-EXEC.\n"                        // 21
      "           EXEC SQL\n"                        // 22
      "               DELETE FROM T.\n"              // 23
      "           EXIT.\n");                         // 24
  // A paragraph after a procedure's end stands beside it.
  std::vector<std::string> shown;
  Show(DocumentOutline(program.analysis()), 0, shown);
  EXPECT_EQ(std::vector<std::string>(shown.end() - 4, shown.end()),
            (std::vector<std::string>{"  ONE-LINE 13-13 @13:8-15",
                                      "  WORK (PROC) 14-20 @14:13-16",
                                      "    UNTIL (AAA-UNTIL) 16-19 @16:12-16",
                                      "  NO-END-EXEC 21-24 @21:8-18"}));
  // The full stop ends the block whose END-EXEC is missing.
  EXPECT_EQ(FoldingRanges(program.analysis()),
            (std::vector<FoldingLines>{
                {7, 12}, {8, 10}, {14, 20}, {16, 19}, {21, 24}, {22, 23}}));
}

// Case does not count, and a query matches when its characters occur in the name in order, gaps
// allowed. For T-COUNT, tcnt takes T, C, N and the last T; ctn takes C and that last T and then
// finds no N. An empty query matches CLASSIFY, and XX fails on X because one letter cannot serve
// twice.
TEST(WorkspaceSymbolsTest, QueryMatchesAPartOrTheLettersInOrder) {
  struct Case {
    std::string name;
    std::string query;
    bool matches;
  } cases[] = {
      {"T-COUNT", "count", true}, {"T-COUNT", "tcnt", true},
      {"T-COUNT", "ctn", false},  {"CLASSIFY", "", true},
      {"CLASSIFY", "sify", true}, {"X", "XX", false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(MatchesQuery(c.name, c.query), c.matches)
        << c.name << " " << c.query;
}

TEST(WorkspaceSymbolsTest, NamesOfEveryDocumentWholeMatchesFirst) {
  // The search gets pointers to analyses that the two AnalysedProgram objects own, so both objects
  // have to live through it.
  AnalysedProgram outline(kProgram);
  AnalysedProgram second(
      "       IDENTIFICATION DIVISION.\n"
      "       PROGRAM-ID. SECOND.\n"
      "       DATA DIVISION.\n"
      "       WORKING-STORAGE SECTION.\n"
      "       01  COUNT-SUM               PIC 99.\n"
      "       PROCEDURE DIVISION.\n"
      "       CLASS-UP.\n"
      "           STOP RUN.\n");
  std::vector<std::string> shown;
  // The container is the enclosing group, TOTALS for T-SUM. COUNT-SUM and CLASS-UP have none,
  // which leaves two blanks before the @.
  for (const WorkspaceSymbol& s :
       FindWorkspaceSymbols({&outline.analysis(), &second.analysis()}, "su"))
    shown.push_back(s.name + " in " + s.container + " @" +
                    std::to_string(s.spot.line) + ":" +
                    std::to_string(s.spot.first_column));
  // T-SUM and COUNT-SUM hold SU; CLASS-UP has its letters in order.
  EXPECT_EQ(shown, (std::vector<std::string>{"T-SUM in TOTALS @7:16",
                                             "COUNT-SUM in  @5:12",
                                             "CLASS-UP in  @7:8"}));
  // The match is the WHILE labelled :ROWS; no other name in the expected outline has these letters
  // in order.
  EXPECT_EQ(FindWorkspaceSymbols({&outline.analysis()}, "rows").size(), 1u);
  std::vector<std::string> names;
  for (const WorkspaceSymbol& s :
       FindWorkspaceSymbols({&outline.analysis()}, "t-"))
    names.push_back(s.name);
  // T-COUNT and T-SUM hold the query in one piece. AFTER-IT matches by its first T and the hyphen
  // further on, while M-START fails because its hyphen comes before both its Ts.
  EXPECT_EQ(names, (std::vector<std::string>{"T-COUNT", "T-SUM", "AFTER-IT"}));
}

}  // namespace
}  // namespace kelpran::lsp
