/*
 * Checks the answers to cursor positions in a COBOL program: where a name is defined, where it is
 * used, which uses write it, and who calls whom. The fixture analyses one program with its macro
 * file; the tests pass it Place positions and compare the spots returned with ones built by At and
 * InBump. Two shorter programs cover lower-case source and a procedure that calls itself. Call
 * lists go through Shown, which turns them into text. Expected lines and columns are literal, so
 * an edit to a source string moves them.
 */
#include "lsp/features/navigation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lsp/features/analysed_program.h"
#include "lsp/features/call_hierarchy.h"
#include "lsp/features/document_symbols.h"

namespace kelpran::lsp {

// GoogleTest finds PrintTo through the namespace of its argument, so it stands in kelpran::lsp
// beside Highlight and not in the unnamed namespace below, where that lookup would miss it.
void PrintTo(const Highlight& highlight, std::ostream* out) {
  // The overload for SourceSpot writes the spot, which gives, for example, PROG.CBL:10:22-28
  // write.
  PrintTo(highlight.spot, out);
  *out << (highlight.kind == HighlightKind::kWrite ? " write" : " read");
}

namespace {

using testing_support::AnalysedProgram;
using testing_support::MacroFile;
using testing_support::Place;

// Two sections that each hold a P-EXIT, a procedure with a named loop
// left by QUIT, a macro call and a data name written, read and qualified.
constexpr const char* kProgram =
    "       IDENTIFICATION DIVISION.\n"              // 1
    "       PROGRAM-ID. NAV.\n"                      // 2
    "       DATA DIVISION.\n"                        // 3
    "       WORKING-STORAGE SECTION.\n"              // 4
    "       01  COUNTER                 PIC 99.\n"   // 5
    "       01  TOTAL                   PIC 999.\n"  // 6
    "       PROCEDURE DIVISION.\n"                   // 7
    "       MAIN SECTION.\n"                         // 8
    "       M-START.\n"                              // 9
    "           MOVE 0 TO COUNTER\n"                 // 10
    "           PERFORM P-EXIT\n"                    // 11
    "           PERFORM P-EXIT OF OTHER-S\n"         // 12
    "           PERFORM COUNT-UP\n"                  // 13
    "           STOP RUN.\n"                         // 14
    "       P-EXIT.\n"                               // 15
    "           EXIT.\n"                             // 16
    "       OTHER-S SECTION.\n"                      // 17
    "       O-START.\n"                              // 18
    "           GO TO P-EXIT.\n"                     // 19
    "       P-EXIT.\n"                               // 20
    "           EXIT.\n"                             // 21
    "       PROC COUNT-UP\n"                         // 22
    "       PROCBEGIN\n"                             // 23
    "       :SCAN\n"                                 // 24
    "           WHILE COUNTER < 9\n"                 // 25
    "           BEGIN\n"                             // 26
    "               ADD 1 TO COUNTER\n"              // 27
    "               IF COUNTER = 5\n"                // 28
    "                   QUIT :SCAN\n"                // 29
    "               !BUMP TOTAL\n"                   // 30
    "           FI\n"                                // 31
    "           DISPLAY 'COUNTER' COUNTER\n"         // 32
    "       EPROC\n";                                // 33

constexpr const char* kBumpMacro =
    "       MACRO FIELD\n"
    "       MACBEGIN\n"
    "           ADD COUNTER TO &FIELD\n"
    "       MACEND\n";

class NavigationTest : public ::testing::Test {
 protected:
  AnalysedProgram program_{kProgram, {MacroFile{"BUMP.DEF", kBumpMacro}}};
  // Bound to the analysis that program_ owns, so the order of these two members matters.
  const DocumentAnalysis& analysis_ = program_.analysis();
};

// Both columns belong to the spot: At(5, 12, 18) is the seven letters of COUNTER in its entry.
SourceSpot At(std::uint32_t line, std::uint32_t first, std::uint32_t last) {
  return {"PROG.CBL", line, first, last};
}

SourceSpot InBump(std::uint32_t line, std::uint32_t first, std::uint32_t last) {
  return {"BUMP.DEF", line, first, last};
}

TEST_F(NavigationTest, DataNameLeadsToItsEntry) {
  // COUNTER in ADD 1 TO COUNTER.
  EXPECT_EQ(FindDefinition(analysis_, Place(27, 26)),
            (std::vector<SourceSpot>{At(5, 12, 18)}));
}

TEST_F(NavigationTest, ReferencesOfADataNameReachIntoTheMacroBody) {
  const std::vector<SourceSpot> uses{At(10, 22, 28),    At(25, 18, 24),
                                     At(27, 25, 31),    At(28, 19, 25),
                                     InBump(3, 16, 22), At(32, 30, 36)};
  EXPECT_EQ(
      FindReferences(analysis_, Place(10, 25), /*include_declaration=*/false),
      uses);
  std::vector<SourceSpot> with_definition{At(5, 12, 18)};
  with_definition.insert(with_definition.end(), uses.begin(), uses.end());
  EXPECT_EQ(
      FindReferences(analysis_, Place(5, 12), /*include_declaration=*/true),
      with_definition);
}

TEST_F(NavigationTest, HighlightsWriteWhereTheNameIsDefinedOrChanged) {
  using enum HighlightKind;
  EXPECT_EQ(FindHighlights(analysis_, Place(28, 20)),
            (std::vector<Highlight>{{At(5, 12, 18), kWrite},
                                    {At(10, 22, 28), kWrite},
                                    {At(25, 18, 24), kRead},
                                    {At(27, 25, 31), kWrite},
                                    {At(28, 19, 25), kRead},
                                    {At(32, 30, 36), kRead}}));
}

// Each section's P-EXIT is a symbol of its own: a reference leads to the
// one of its own section, or of the section OF names.
TEST_F(NavigationTest, ParagraphTargetsLeadToTheRightSection) {
  struct Case {
    SourceSpot place;
    std::vector<SourceSpot> definition;
  } cases[] = {
      {Place(11, 22), {At(15, 8, 13)}},   // PERFORM P-EXIT in MAIN
      {Place(12, 22), {At(20, 8, 13)}},   // PERFORM P-EXIT OF OTHER-S
      {Place(19, 19), {At(20, 8, 13)}},   // GO TO P-EXIT in OTHER-S
      {Place(12, 32), {At(17, 8, 14)}},   // OTHER-S
      {Place(13, 24), {At(22, 13, 20)}},  // the procedure COUNT-UP
      {Place(15, 9), {At(15, 8, 13)}},    // a header leads to itself
  };
  for (const Case& c : cases)
    EXPECT_EQ(FindDefinition(analysis_, c.place), c.definition)
        << c.place.line << ":" << c.place.first_column;
  EXPECT_EQ(
      FindReferences(analysis_, Place(20, 8), /*include_declaration=*/true),
      (std::vector<SourceSpot>{At(12, 20, 25), At(19, 18, 23), At(20, 8, 13)}));
}

TEST_F(NavigationTest, QuitLabelLeadsToItsStructure) {
  EXPECT_EQ(FindDefinition(analysis_, Place(29, 26)),
            (std::vector<SourceSpot>{At(25, 12, 16)}));
  EXPECT_EQ(
      FindReferences(analysis_, Place(24, 9), /*include_declaration=*/true),
      (std::vector<SourceSpot>{At(24, 8, 12), At(29, 25, 29)}));
  EXPECT_EQ(
      FindReferences(analysis_, Place(24, 9), /*include_declaration=*/false),
      (std::vector<SourceSpot>{At(29, 25, 29)}));
}

TEST_F(NavigationTest, MacroCallLeadsToItsFile) {
  // Column 16 is the ! itself, which already leads to the macro file. The target is the first
  // column of that file, not a line of its body.
  EXPECT_EQ(FindDefinition(analysis_, Place(30, 16)),
            (std::vector<SourceSpot>{{"BUMP.DEF", 1, 1, 1}}));
  // The spot of the call leaves out the !, and no spot in the macro file is added though the
  // declaration is asked for.
  EXPECT_EQ(FindReferences(analysis_, Place(30, 17), true),
            (std::vector<SourceSpot>{At(30, 17, 20)}));
}

TEST_F(NavigationTest, NothingIsDefinedInLiteralsOrKeywords) {
  for (SourceSpot place : {Place(32, 25),  // 'COUNTER'
                           Place(25, 13),  // WHILE
                           Place(40, 1)}) {
    EXPECT_EQ(FindDefinition(analysis_, place), std::vector<SourceSpot>{})
        << place.line << ":" << place.first_column;
    EXPECT_EQ(FindHighlights(analysis_, place), std::vector<Highlight>{});
  }
}

// A call as "NAME (DETAIL) FIRST-LAST from LINE:FIRST-LAST ...".
std::vector<std::string> Shown(const std::vector<CallOfItem>& calls) {
  std::vector<std::string> shown;
  for (const CallOfItem& call : calls) {
    std::string line = call.item.name + " (" + call.item.detail + ") " +
                       std::to_string(call.item.first_line) + "-" +
                       std::to_string(call.item.last_line) + " from";
    // A call made by falling through has no spot, so its text ends with a bare "from".
    for (const SourceSpot& s : call.from)
      line += " " + std::to_string(s.line) + ":" +
              std::to_string(s.first_column) + "-" +
              std::to_string(s.last_column);
    shown.push_back(line);
  }
  return shown;
}

TEST_F(NavigationTest, CallHierarchyFollowsPerformGoToAndFallThrough) {
  const std::optional<CallItem> item =
      PrepareCallHierarchy(analysis_, Place(19, 19));
  ASSERT_TRUE(item.has_value());
  EXPECT_EQ(item->name, "P-EXIT");
  EXPECT_EQ(item->selection, At(20, 8, 13));
  EXPECT_EQ(
      Shown(IncomingCalls(analysis_, item->selection)),
      (std::vector<std::string>{"M-START (paragraph) 9-14 from 12:20-25",
                                "O-START (paragraph) 18-19 from 19:18-23"}));
  // M-START's two calls to a P-EXIT stay apart because they lead to different paragraphs.
  EXPECT_EQ(Shown(OutgoingCalls(analysis_, Place(9, 8))),
            (std::vector<std::string>{"P-EXIT (paragraph) 15-16 from 11:20-25",
                                      "P-EXIT (paragraph) 20-21 from 12:20-25",
                                      "COUNT-UP (PROC) 22-33 from 13:20-27"}));
  // The QUIT and the macro call inside COUNT-UP do not count as calls.
  EXPECT_EQ(Shown(OutgoingCalls(analysis_, Place(22, 13))),
            std::vector<std::string>{});
  EXPECT_EQ(Shown(IncomingCalls(analysis_, Place(22, 13))),
            (std::vector<std::string>{"M-START (paragraph) 9-14 from 13:20-27",
                                      "P-EXIT (paragraph) 20-21 from"}));
  EXPECT_FALSE(PrepareCallHierarchy(analysis_, Place(10, 23)).has_value());
}

// A program in lower case: its QUIT label leads to its structure, and the
// outline names its divisions as the translation does.
TEST(LowerCaseNavigationTest, LabelsAndHeadersInLowerCase) {
  AnalysedProgram program(std::string(testing_support::kLowerCaseProgram));
  EXPECT_EQ(FindDefinition(program.analysis(), Place(14, 22)),
            (std::vector<SourceSpot>{At(12, 12, 16)}));
  EXPECT_EQ(FindDefinition(program.analysis(), Place(12, 18)),
            (std::vector<SourceSpot>{At(5, 12, 12)}));
  EXPECT_EQ(FindReferences(program.analysis(), Place(11, 9), true),
            (std::vector<SourceSpot>{At(11, 8, 12), At(14, 21, 25)}));
  const std::vector<OutlineSymbol> outline =
      DocumentOutline(program.analysis());
  ASSERT_EQ(outline.size(), 3u);
  EXPECT_EQ(outline[2].name, "PROCEDURE DIVISION");
  EXPECT_EQ(outline[2].children.at(0).name, "WORK");
}

// RCALL calls the RPROC it stands in: the procedure calls itself.
TEST(CallHierarchyTest, RcallIsARecursiveCall) {
  AnalysedProgram program(
      "       IDENTIFICATION DIVISION.\n"                        // 1
      "       PROGRAM-ID. DOWN.\n"                               // 2
      "       DATA DIVISION.\n"                                  // 3
      "       WORKING-STORAGE SECTION.\n"                        // 4
      "       01  RECURSION-STACK.\n"                            // 5
      "           05  W-PSV               PIC 9(4) OCCURS 9.\n"  // 6
      "       01  W-SP                    PIC 9 VALUE 0.\n"      // 7
      "       PROCEDURE DIVISION.\n"                             // 8
      "           PERFORM COUNT-DOWN\n"                          // 9
      "           STOP RUN.\n"                                   // 10
      "       RPROC COUNT-DOWN\n"                                // 11
      "           PSVNAME W-PSV\n"                               // 12
      "           PSVTHREAD W-SP\n"                              // 13
      "       PROCBEGIN\n"                                       // 14
      "           SELECT\n"                                      // 15
      "           CASE W-SP = 3\n"                               // 16
      "           BEGIN\n"                                       // 17
      "               RETURN\n"                                  // 18
      "           FI\n"                                          // 19
      "           RCALL\n"                                       // 20
      "       EPROC\n");                                         // 21
  EXPECT_EQ(
      Shown(OutgoingCalls(program.analysis(), Place(11, 14))),
      (std::vector<std::string>{"COUNT-DOWN (RPROC) 11-21 from 20:12-16"}));
  EXPECT_EQ(
      Shown(IncomingCalls(program.analysis(), Place(11, 14))),
      (std::vector<std::string>{"COUNT-DOWN (RPROC) 11-21 from 20:12-16"}));
}

}  // namespace
}  // namespace kelpran::lsp
