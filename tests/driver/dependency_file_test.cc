#include "driver/dependency_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "driver/run.h"
#include "platform/clock.h"
#include "platform/console.h"
#include "platform/text_file.h"

namespace kelpran {
namespace {

TEST(MakeEscapedTest, EscapesWhatMakeWouldReadOtherwise) {
  const struct {
    const char* path;
    const char* escaped;
  } cases[] = {
      {"src/PROG.CBL", "src/PROG.CBL"},
      {"my macros/ONE.DEF", "my\\ macros/ONE.DEF"},
      {"a#b", "a\\#b"},
      {"$HOME/x", "$$HOME/x"},
  };
  for (const auto& c : cases) EXPECT_EQ(MakeEscaped(c.path), c.escaped);
}

TEST(DependencyRuleTest, OnePrerequisiteALineAndAnEmptyRuleForTheOthers) {
  EXPECT_EQ(DependencyRule({"build/A.cob", "build/A.lst"},
                           {"A.CBL", "m/ONE.DEF", "m/TWO.DEF"}),
            "build/A.cob build/A.lst: A.CBL \\\n"
            " m/ONE.DEF \\\n"
            " m/TWO.DEF\n"
            "\n"
            "m/ONE.DEF:\n"
            "\n"
            "m/TWO.DEF:\n");
  EXPECT_EQ(DependencyRule({"X.LST"}, {"X.CBL"}), "X.LST: X.CBL\n");
}

std::string Source(const std::vector<std::string>& lines) {
  std::string content;
  for (const std::string& line : lines) content.append("000100 " + line + "\n");
  return content;
}

constexpr const char* kMacroBody = "000010 MACBEGIN\n000020     EXIT\n000030 MACEND\n";

struct DependencyRun {
  MemoryFileSystem files;
  MemoryConsole console;
  FixedClock clock{{}, {}};
  int status = -1;
  bool gone_missing = true;

  // A program calling ONE twice, TWO once and GONE, which is missing.
  void RunWith(const std::vector<std::string>& parameters) {
    files.Add("P.CBL", Source({"IDENTIFICATION DIVISION.", "PROGRAM-ID. P.",
                               "PROCEDURE DIVISION.", "MAIN-START.",
                               "    !ONE", "    !TWO", "    !ONE", "    !GONE",
                               "    STOP RUN."}));
    if (!gone_missing) files.Add("lib/GONE.DEF", kMacroBody);
    files.Add("lib/ONE.DEF", kMacroBody);
    files.Add("lib/TWO.DEF", kMacroBody);
    Run run(console, files, clock);
    run.SetOutputFile("out/P.cob");
    run.SetDependencyFile("out/P.d");
    status = run.RunMain(parameters);
  }
};

TEST(DependencyFileTest, ListsTheSourceAndEveryMacroFileOpenedOnce) {
  DependencyRun run;
  run.RunWith({"P", "MDIR=lib", "PRINT=out/P.lst"});
  // The missing macro file is an error of the run; the rule is written.
  EXPECT_EQ(run.status, 1);
  // The built-in table served: no table file is a prerequisite.
  EXPECT_EQ(run.files.Content("out/P.d"),
            "out/P.cob out/P.lst: P.CBL \\\n"
            " lib/ONE.DEF \\\n"
            " lib/TWO.DEF \\\n"
            " lib/GONE.DEF\n"
            "\n"
            "lib/ONE.DEF:\n"
            "\n"
            "lib/TWO.DEF:\n"
            "\n"
            "lib/GONE.DEF:\n");
}

TEST(DependencyFileTest, ListsTheTableFileRead) {
  DependencyRun run;
  run.gone_missing = false;
  run.files.Add("tabs/T.TXT", "");
  run.RunWith({"P", "MDIR=lib", "TAB=tabs/T.TXT"});
  EXPECT_EQ(run.status, 0);
  const std::string rule = run.files.Content("out/P.d");
  EXPECT_EQ(rule.substr(0, rule.find('\n', 50)),
            "out/P.cob KELPRAN.LST: P.CBL \\\n tabs/T.TXT \\\n lib/ONE.DEF \\");
}

TEST(DependencyFileTest, AFileThatCannotBeWrittenEndsTheRunWithStatusOne) {
  DependencyRun run;
  run.gone_missing = false;
  run.files.FailOpen("out/P.d", FileStatus::NoPermission());
  run.RunWith({"P", "MDIR=lib"});
  EXPECT_EQ(run.status, 1);
  const std::vector<std::string>& lines = run.console.lines();
  EXPECT_NE(std::find(lines.begin(), lines.end(),
                      "Error 3 55 in writing dependency file out/P.d"),
            lines.end());
}

}  // namespace
}  // namespace kelpran
