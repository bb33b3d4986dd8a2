#include "driver/diagnostic_reporter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kelpran {
namespace {

class ReporterTest : public ::testing::Test {
 protected:
  ReporterTest() : reporter_(diagnostics_, settings_, console_) {
    settings_.source_name.Assign("PROG.CBL");
    diagnostics_.SetSink(&reporter_);
  }
  void RaiseAt(std::uint32_t line, std::string_view code) {
    reporter_.Raised(code, line);
  }

  Diagnostics diagnostics_;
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
            "PROG.CBL:14: warning: 0314W Misplaced stucture subcommand");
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

TEST_F(ReporterTest, RewrittenEntryIsShownAsItStands) {
  settings_.diag_level = '2';
  diagnostics_.MutableEntry(kUndefinedErrorEntry).Put(5, PadTo(": MACRO  ADDTO", 55));
  RaiseAt(9, "0100");
  reporter_.Flush();
  EXPECT_EQ(console_.errors(),
            (std::vector<std::string>{"PROG.CBL:9: note: 0100C: MACRO  ADDTO"}));
}

}  // namespace
}  // namespace kelpran
