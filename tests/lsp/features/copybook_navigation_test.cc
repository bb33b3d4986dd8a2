// The server's navigation through a copybook: a data name a copybook
// defines leads to its line there, and its references are the program's.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lsp/features/analysed_program.h"
#include "lsp/features/navigation.h"
#include "lsp/server_settings.h"
#include "lsp/source_spot.h"

namespace kelpran::lsp {
namespace {

using testing_support::AnalysedProgram;
using testing_support::MacroFile;
using testing_support::Place;

constexpr const char* kProgram =
    "       IDENTIFICATION DIVISION.\n"  // 1
    "       PROGRAM-ID. CUSTOMERS.\n"    // 2
    "       DATA DIVISION.\n"            // 3
    "       WORKING-STORAGE SECTION.\n"  // 4
    "       COPY CUSTREC.\n"             // 5
    "       PROCEDURE DIVISION.\n"       // 6
    "           MOVE 42 TO CUST-ID\n"    // 7
    "           DISPLAY CUST-ID\n"       // 8
    "           STOP RUN.\n";            // 9

// Eleven blanks, the level number and two more blanks put CUST-ID in columns 16 to 22 of the
// second line.
constexpr const char* kCopybook =
    "       01  CUST-REC.\n"
    "           05  CUST-ID            PIC 9(4).\n";

TEST(CopybookNavigationTest, DataNameLeadsToItsLineInTheCopybook) {
  AnalysedProgram program(kProgram, {MacroFile{"CUSTREC.cpy", kCopybook}});
  const DocumentAnalysis& analysis = program.analysis();
  const SourceSpot definition{"CUSTREC.cpy", 2, 16, 22};
  EXPECT_EQ(FindDefinition(analysis, Place(8, 22)),
            std::vector<SourceSpot>{definition});
  EXPECT_EQ(
      FindReferences(analysis, Place(7, 24), /*include_declaration=*/true),
      (std::vector<SourceSpot>{
          definition, {"PROG.CBL", 7, 23, 29}, {"PROG.CBL", 8, 20, 26}}));
}

// The server's settings name the folders copybooks are looked for in, as
// -I does on the command line.
TEST(CopybookNavigationTest, CopybookOfAFolderGivenLeadsToItsFile) {
  // Here the option and its folder share one string; the next test gives them as two.
  const ResolvedSettings resolved = ResolveServerParameters({"-I cpy"});
  ASSERT_EQ(resolved.warnings, std::vector<std::string>{});
  AnalysedProgram program(kProgram, {MacroFile{"cpy/CUSTREC.cpy", kCopybook}},
                          &resolved.settings);
  EXPECT_EQ(FindDefinition(program.analysis(), Place(8, 22)),
            (std::vector<SourceSpot>{{"cpy/CUSTREC.cpy", 2, 16, 22}}));
  // A COPY that finds its file leaves no diagnostic, so each one present fails the test with its
  // code and text.
  for (const FoundDiagnostic& found : program.analysis().found.found())
    ADD_FAILURE() << found.code << " " << found.text;
}

TEST(CopybookNavigationTest, MissingCopybookNamesTheFoldersSearched) {
  const ResolvedSettings resolved =
      ResolveServerParameters({"-I", "cpy"}, {"/abs/lib"}, "/opt/cobcpy");
  // The copybook lies in lib, which is none of the folders given: /abs/lib is a different path, so
  // the COPY finds nothing.
  AnalysedProgram program(kProgram, {MacroFile{"lib/CUSTREC.cpy", kCopybook}},
                          &resolved.settings);
  const std::vector<FoundDiagnostic>& found = program.analysis().found.found();
  ASSERT_FALSE(found.empty());
  EXPECT_EQ(found.front().code, "0520W");
  EXPECT_EQ(found.front().line, 5u);
  // The one note lists the current folder, then the -I folder, then those of the second and third
  // arguments.
  ASSERT_EQ(found.front().notes.size(), 1u);
  EXPECT_EQ(found.front().notes.front().text,
            "looked for in ., cpy, /abs/lib, /opt/cobcpy");
}

}  // namespace
}  // namespace kelpran::lsp
