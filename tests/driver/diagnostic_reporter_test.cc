/*
 * Raises diagnostics into a reporter and compares the lines it puts on the error side of a memory
 * console. The reporter holds back what is raised for one source line and shows it when a
 * diagnostic for another line arrives or Flush is called, so the tests flush before they read the
 * last lines. Settings and catalogue entries may change between raises, and the reporter works
 * with the changed values.
 */
#include "driver/diagnostic_reporter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kelpran {
namespace {

class ReporterTest : public ::testing::Test {
 protected:
  ReporterTest() : reporter_(catalogue_, settings_, console_) {
    settings_.source_name.Assign("PROG.CBL");
  }
  void RaiseAt(std::uint32_t line, std::string_view code) {
    DiagnosticDetail detail;
    detail.line = line;
    reporter_.Raised(code, detail);
  }

  // The reporter is declared last because members are constructed in this order and destroyed in
  // reverse, and its constructor is given the three above.
  DiagnosticCatalogue catalogue_;
  Settings settings_;
  MemoryConsole console_;
  DiagnosticReporter reporter_;
};

TEST_F(ReporterTest, ShowsOneLinePerCodeAndLineWhenTheLineMovesOn) {
  RaiseAt(12, "0310");
  for (int i = 0; i < 48; ++i) RaiseAt(12, "0111");
  RaiseAt(12, "0310");
  EXPECT_TRUE(console_.errors().empty());
  RaiseAt(14, "0314");
  EXPECT_EQ(console_.errors(),
            (std::vector<std::string>{
                "PROG.CBL:12: error: 0310E End of input before end of "
                "structure (2 times)",
                "PROG.CBL:12: error: 0111E Too many continuation lines. Limit "
                "is     0010 (48 times)"}));
  reporter_.Flush();
  EXPECT_EQ(console_.errors().back(),
            "PROG.CBL:14: warning: 0314W Misplaced structure subcommand");
  EXPECT_TRUE(console_.lines().empty());
}

TEST_F(ReporterTest, CommentsOnlyAboveTraceLevelOne) {
  RaiseAt(0, "0410");
  RaiseAt(3, "0100");
  reporter_.Flush();
  EXPECT_TRUE(console_.errors().empty());
  settings_.diag_level = '2';
  RaiseAt(0, "0410");
  RaiseAt(3, "0777");
  reporter_.Flush();
  EXPECT_EQ(console_.errors(),
            (std::vector<std::string>{
                "PROG.CBL: note: 0410C KELPRAN version & date :  IBM PC  1.11",
                "PROG.CBL:3: note: 0100C Undefined error"}));
}

// Each call's trace is taken when it is raised, from character 7 of the
// entry as for every code, so the next call's rewrite does not change it.
TEST_F(ReporterTest, RewrittenEntryShowsWhatItSaidWhenRaised) {
  // The blank after the colon is character 7, which is why two blanks stand between the code and
  // MACRO in the expected lines.
  settings_.diag_level = '3';
  CatalogueText& entry = catalogue_.MutableEntry(kUndefinedErrorEntry);
  entry.Put(5, PadTo(": MACRO  AA", 55));
  RaiseAt(2, "0100");
  entry.Put(5, PadTo(": MACRO  BB", 55));
  RaiseAt(3, "0100");
  reporter_.Flush();
  EXPECT_EQ(console_.errors(),
            (std::vector<std::string>{"PROG.CBL:2: note: 0100C  MACRO  AA",
                                      "PROG.CBL:3: note: 0100C  MACRO  BB"}));
}

// Equal raises without notes merge into one counted line. Equal raises that carry notes are both
// shown, each followed by its own notes.
TEST_F(ReporterTest, NamesTheWordAndShowsTheNotesAtTheirPlaces) {
  DiagnosticDetail misplaced;
  misplaced.line = 31;
  misplaced.word = "OTHERWSE";
  reporter_.Raised("0314", misplaced);
  reporter_.Raised("0314", misplaced);
  DiagnosticDetail open_end;
  open_end.line = 40;
  // An empty file name in a note stands for the source and prints as PROG.CBL.
  open_end.notes = {{"", 20, "WHILE opened here"},
                    {"MAC/HELO.DEF", 3, "in macro HELO called here"}};
  reporter_.Raised("0310", open_end);
  reporter_.Raised("0310", open_end);
  reporter_.Flush();
  EXPECT_EQ(console_.errors(),
            (std::vector<std::string>{
                "PROG.CBL:31: warning: 0314W Misplaced structure subcommand "
                "'OTHERWSE' (2 times)",
                "PROG.CBL:40: error: 0310E End of input before end of structure",
                "PROG.CBL:20: note: WHILE opened here",
                "MAC/HELO.DEF:3: note: in macro HELO called here",
                "PROG.CBL:40: error: 0310E End of input before end of structure",
                "PROG.CBL:20: note: WHILE opened here",
                "MAC/HELO.DEF:3: note: in macro HELO called here"}));
}

// What follows from a cause adds its notes to the cause and shows no line
// of its own, whatever its severity and wherever it was raised.
TEST_F(ReporterTest, FollowingDiagnosticsJoinTheirCause) {
  // The second 0310 is marked as following, so it does not turn the cause into "(2 times)"; only
  // its note is added. 0399 and 0307 bring no notes and leave no trace.
  DiagnosticDetail cause;
  cause.line = 7;
  cause.notes = {{"", 4, "WHILE opened here"}};
  reporter_.Raised("0310", cause);
  DiagnosticDetail following;
  following.line = 7;
  following.follows_cause = true;
  reporter_.Raised("0399", following);
  reporter_.Raised("0307", following);
  following.notes = {{"", 2, "WHILE opened here"}};
  reporter_.Raised("0310", following);
  following.notes = {{"", 1, "PROC P1 opened here"}};
  reporter_.Raised("0302", following);
  reporter_.Flush();
  EXPECT_EQ(console_.errors(),
            (std::vector<std::string>{
                "PROG.CBL:7: error: 0310E End of input before end of structure",
                "PROG.CBL:4: note: WHILE opened here",
                "PROG.CBL:2: note: WHILE opened here",
                "PROG.CBL:1: note: PROC P1 opened here"}));
}

}  // namespace
}  // namespace kelpran
