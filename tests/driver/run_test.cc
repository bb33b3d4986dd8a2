#include "driver/run.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "driver/command_line.h"
#include "platform/clock.h"
#include "platform/console.h"
#include "platform/text_file.h"

namespace kelpran {
namespace {

std::string Source(const std::vector<std::string>& lines) {
  std::string content;
  for (const std::string& line : lines) content.append("000100 " + line + "\n");
  return content;
}

const std::string kClean =
    Source({"PROCEDURE DIVISION.", "    PROC MAIN.", "    PROCBEGIN",
            "    WHILE A < 5", "    BEGIN", "        ADD 1 TO A", "    FI",
            "    EPROC"});
// EPROC before the FI of the loop: 0311E.
const std::string kMissingFi =
    Source({"PROCEDURE DIVISION.", "    PROC MAIN.", "    PROCBEGIN",
            "    WHILE A < 5", "    BEGIN", "        ADD 1 TO A", "    EPROC"});
// QUIT outside every POSIT: 0318W.
const std::string kWarning = Source({"PROCEDURE DIVISION.", "    PROC MAIN.",
                                     "    PROCBEGIN", "    QUIT", "    EPROC"});

struct ExitCase {
  const char* name;
  const std::string* source;
  std::vector<std::string> arguments;
  bool with_output;  // -o among the arguments
  int status;
  bool output_left;
};

void PrintTo(const ExitCase& c, std::ostream* os) { *os << c.name; }

const ExitCase kExitCases[] = {
    {"clean_run", &kClean, {"PROG", "-o", "OUT.COB"}, true, 0, true},
    {"warnings_do_not_count",
     &kWarning,
     {"PROG", "-o", "OUT.COB"},
     true,
     0,
     true},
    {"error_leaves_no_output",
     &kMissingFi,
     {"PROG", "-o", "OUT.COB"},
     true,
     1,
     false},
    {"keep_output_leaves_it",
     &kMissingFi,
     {"--keep-output", "PROG", "--output=OUT.COB"},
     true,
     1,
     true},
    // Without -o a file of that name is none of the run's business.
    {"error_without_output_file", &kMissingFi, {"PROG"}, false, 1, true},
};

class ExitStatusTest : public ::testing::TestWithParam<ExitCase> {};

// The listing is written whatever the status; the translated program only
// when the run did its job or was told to keep it. An older translation of
// that name never survives a failed run.
TEST_P(ExitStatusTest, StatusAndFilesLeft) {
  const ExitCase& c = GetParam();
  MemoryFileSystem files;
  files.Add("PROG.CBL", *c.source);
  files.Add("OUT.COB", "an older translation\n");
  MemoryConsole console;
  FixedClock clock({}, {});
  EXPECT_EQ(Main(c.arguments, console, files, clock), c.status);
  EXPECT_TRUE(files.Has("KELPRAN.LST"));
  ASSERT_EQ(files.Has("OUT.COB"), c.output_left);
  if (c.output_left) {
    EXPECT_EQ(files.Content("OUT.COB").find("AAA-START") != std::string::npos,
              c.with_output);
  }
}

INSTANTIATE_TEST_SUITE_P(Runs, ExitStatusTest, ::testing::ValuesIn(kExitCases),
                         [](const auto& info) { return info.param.name; });

TEST(RemoveOutputTest, FailureToRemoveIsShown) {
  MemoryFileSystem files;
  files.Add("PROG.CBL", kMissingFi);
  MemoryConsole console;
  FixedClock clock({}, {});
  kelpran::Run run(console, files, clock);
  run.SetOutputFile("OUT.COB");
  files.FailOpen("OUT.COB", FileStatus::NoPermission());
  EXPECT_EQ(run.RunMain({"PROG"}), 1);
  const std::vector<std::string>& lines = console.lines();
  EXPECT_NE(std::find(lines.begin(), lines.end(),
                      "Error 3 55 in removing output file OUT.COB"),
            lines.end());
}

}  // namespace
}  // namespace kelpran
