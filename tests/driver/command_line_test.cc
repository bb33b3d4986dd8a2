/*
 * Drives Main, the way into the whole program, with argument lists against a file system and
 * console held in memory and a fixed clock, so a test can look at the exit status, the printed
 * lines and the files left behind. Three outcomes are told apart: help gives 0 and stops there, a
 * usage error gives 2 with two lines on standard error, and a real run gives 0 and writes its
 * results. KELPRAN.LST, the listing's name when PRINT= is absent, serves as the sign that a run
 * took place. The copybook test also changes the real process environment.
 */
#include "driver/command_line.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "base/fixed_text.h"
#include "platform/clock.h"
#include "platform/console.h"
#include "platform/memory_file_system.h"

namespace kelpran {
namespace {

const std::string kProgram =
    "000100 PROCEDURE DIVISION.\n"
    "000200     MOVE A TO B.\n";

// The text's lines, as the console is given them one by one.
std::vector<std::string> LinesOf(const std::string& text) {
  // Splits at each line end; what follows the last one is kept even when it is empty, so "a\nb"
  // gives {"a", "b"} and "a\n" gives {"a", ""}.
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find('\n', start)) != std::string::npos;
       start = end + 1)
    lines.push_back(text.substr(start, end - start));
  lines.push_back(text.substr(start));
  return lines;
}

TEST(HelpTest, ShortAndLongOptionShowTheSameText) {
  // PROG is not in the file system, so the third case also shows that -h wins over a source name
  // before the source is looked for.
  for (const std::vector<std::string>& arguments :
       std::vector<std::vector<std::string>>{
           {"-h"}, {"--help"}, {"PROG", "-h"}}) {
    MemoryFileSystem files;
    MemoryConsole console;
    FixedClock clock({}, {});
    EXPECT_EQ(Main(arguments, console, files, clock), 0);
    EXPECT_EQ(console.lines(), LinesOf(HelpText()));
    EXPECT_EQ(console.errors(), std::vector<std::string>{});
    EXPECT_FALSE(files.Has("KELPRAN.LST"));
  }
}

struct UsageCase {
  std::vector<std::string> arguments;
  // The text after "kelpran: "; the test adds that prefix and the hint line that follows.
  std::string message;
};

class UsageErrorTest : public ::testing::TestWithParam<UsageCase> {};

// A usage error is told on standard error; nothing is read or written.
TEST_P(UsageErrorTest, IsToldAndNothingIsDone) {
  MemoryFileSystem files;
  // The source exists, so a run started by mistake would have something to read, and its listing
  // would then show up in the last check.
  files.Add("PROG.CBL", kProgram);
  MemoryConsole console;
  FixedClock clock({}, {});
  EXPECT_EQ(Main(GetParam().arguments, console, files, clock), 2);
  EXPECT_EQ(console.lines(), std::vector<std::string>{});
  EXPECT_EQ(
      console.errors(),
      (std::vector<std::string>{"kelpran: " + GetParam().message,
                                "Try 'kelpran --help' for more information."}));
  EXPECT_FALSE(files.Has("KELPRAN.LST"));
}

// Both orders of option and source are tried, because "--html" must not take a following PROG as
// its folder. "-help" and "--expand-copies" show that near spellings are refused rather than
// matched by prefix.
INSTANTIATE_TEST_SUITE_P(
    Options, UsageErrorTest,
    ::testing::Values(
        UsageCase{{"--html", "PROG"}, "option '--html=' needs a folder name"},
        UsageCase{{"PROG", "--html="}, "option '--html=' needs a folder name"},
        UsageCase{{"PROG", "--html"}, "option '--html=' needs a folder name"},
        UsageCase{{"-x", "PROG"}, "unknown option '-x'"},
        UsageCase{{"--htm", "PROG"}, "unknown option '--htm'"},
        UsageCase{{"-help"}, "unknown option '-help'"},
        UsageCase{{"PROG", "-o"}, "option '-o' needs a file name"},
        UsageCase{{"PROG", "-I"}, "option '-I' needs a folder name"},
        UsageCase{{"-I", "", "PROG"}, "option '-I' needs a folder name"},
        UsageCase{{"PROG", "--expand-copies"},
                  "unknown option '--expand-copies'"}));

// Each argument reaches the run whole, spaces and all.
TEST(ArgumentTest, SpacedNamesNameTheirFiles) {
  MemoryFileSystem files;
  files.Add("dir with space/my prog.CBL", kProgram);
  MemoryConsole console;
  FixedClock clock({}, {});
  EXPECT_EQ(Main({"IN=dir with space/my prog.CBL", "-o", "out dir/P.cob",
                  "PRINT=my list.LST"},
                 console, files, clock),
            0);
  EXPECT_TRUE(files.Has("out dir/P.cob"));
  EXPECT_TRUE(files.Has("my list.LST"));
  const std::vector<std::string>& lines = console.lines();
  // The find compares whole console lines, so the padding of the name to 40 characters must match
  // too.
  EXPECT_NE(
      std::find(lines.begin(), lines.end(),
                "Input file is  " + PadTo("dir with space/my prog.CBL", 40)),
      lines.end());
  EXPECT_EQ(console.errors(), std::vector<std::string>{});
}

// -I takes its folder as the next argument or joined to it, and the
// folders are searched in their order after the source's own; a folder
// name with a space is one argument.
TEST(ArgumentTest, CopybookFoldersInTheirOrder) {
  MemoryFileSystem files;
  files.Add("PROG.CBL",
            "       IDENTIFICATION DIVISION.\n"
            "       PROGRAM-ID. P.\n"
            "       DATA DIVISION.\n"
            "       WORKING-STORAGE SECTION.\n"
            "       COPY A.\n"
            "       COPY B.\n"
            "       COPY C.\n"
            "       PROCEDURE DIVISION.\n"
            "           STOP RUN.\n");
  files.Add("one/A.cpy", "       01  A-FROM-ONE PIC 9.\n");
  files.Add("my two/A.cpy", "       01  A-FROM-TWO PIC 9.\n");
  files.Add("my two/B.cpy", "       01  B-FROM-TWO PIC 9.\n");
  MemoryConsole console;
  FixedClock clock({}, {});
  // The folders of COBCPY come after those of -I.
  ::setenv("COBCPY", "env:", 1);
  // The status is kept and COBCPY is removed before the first check, since the variable belongs to
  // the process and would otherwise reach later tests.
  const int status =
      Main({"-q", "PROG", "-I", "one", "-Imy two", "--depfile=P.d"}, console,
           files, clock);
  ::unsetenv("COBCPY");
  EXPECT_EQ(status, 0);
  // The missing C stands in the rule under its bare name, and the blank in "my two" is escaped for
  // make. The listing is the target here, as no -o is given.
  EXPECT_EQ(files.Content("P.d"),
            "KELPRAN.LST: PROG.CBL \\\n one/A.cpy \\\n my\\ two/B.cpy \\\n C\n"
            "\none/A.cpy:\n\nmy\\ two/B.cpy:\n\nC:\n");
  const std::string listing = files.Content("KELPRAN.LST");
  // Each data name tells which folder its copybook came from: A must come from "one", the first
  // -I, and not from "my two".
  EXPECT_NE(listing.find("A-FROM-ONE"), std::string::npos) << listing;
  EXPECT_EQ(listing.find("A-FROM-TWO"), std::string::npos) << listing;
  EXPECT_NE(listing.find("B-FROM-TWO"), std::string::npos) << listing;
  EXPECT_EQ(console.errors(),
            (std::vector<std::string>{
                "PROG.CBL:7: warning: 0520W Copybook not found 'C'",
                "PROG.CBL:7: note: looked for in ., one, my two, env"}));
}

}  // namespace
}  // namespace kelpran
