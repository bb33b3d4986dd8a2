#include "driver/run.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "driver/command_line.h"
#include "platform/clock.h"
#include "platform/console.h"
#include "platform/memory_file_system.h"
#include "support/source_text.h"

namespace kelpran {
namespace {

using testing_support::kNumberedAreaA;

const std::string kClean =
    kNumberedAreaA.Text({"PROCEDURE DIVISION.", "    PROC MAIN.",
                         "    PROCBEGIN", "    WHILE A < 5", "    BEGIN",
                         "        ADD 1 TO A", "    FI", "    EPROC"});
// EPROC before the FI of the loop: 0311E.
const std::string kMissingFi = kNumberedAreaA.Text(
    {"PROCEDURE DIVISION.", "    PROC MAIN.", "    PROCBEGIN",
     "    WHILE A < 5", "    BEGIN", "        ADD 1 TO A", "    EPROC"});
// QUIT outside every POSIT: 0318W.
const std::string kWarning =
    kNumberedAreaA.Text({"PROCEDURE DIVISION.", "    PROC MAIN.",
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

// A dialogue that could not be written fails what would have succeeded;
// standard error says so once, after everything else.
TEST(ConsoleFailureTest, TurnsSuccessIntoOneAndIsSaidOnce) {
  const std::string kSaid =
      "kelpran: error: cannot write standard output: No space left on device";
  struct Case {
    const char* name;
    std::vector<std::string> arguments;
    int status;
  } cases[] = {
      {"clean_run", {"PROG"}, 1},
      {"help", {"--help"}, 1},
      {"version", {"--version"}, 1},
      {"failed_run", {"MISSING"}, 1},
      {"usage_error", {"--bogus"}, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MemoryFileSystem files;
    files.Add("PROG.CBL", kClean);
    MemoryConsole console;
    console.FailOutput("No space left on device");
    FixedClock clock({}, {});
    EXPECT_EQ(Main(c.arguments, console, files, clock), c.status);
    ASSERT_FALSE(console.errors().empty());
    EXPECT_EQ(console.errors().back(), kSaid);
    EXPECT_EQ(std::count(console.errors().begin(), console.errors().end(),
                         kSaid),
              1);
  }
}

TEST(ConsoleFailureTest, ARunWithoutItIsNotChanged) {
  MemoryFileSystem files;
  files.Add("PROG.CBL", kClean);
  MemoryConsole console;
  FixedClock clock({}, {});
  EXPECT_EQ(Main({"--help"}, console, files, clock), 0);
  EXPECT_EQ(console.errors(), std::vector<std::string>{});
  // The help goes out line by line.
  ASSERT_GT(console.lines().size(), 40u);
  EXPECT_EQ(console.lines()[0],
            "Usage: kelpran [OPTION ...] [VALUE ...] [KEYWORD=VALUE ...]");
  EXPECT_EQ(console.lines()[1], "       kelpran -h | --help | --version");
}

}  // namespace
}  // namespace kelpran
