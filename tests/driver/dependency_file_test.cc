/*
 * Checks the make rule that a run writes for its outputs, from the single name up to the finished
 * file. MakeUnreadable says why a name cannot stand in a given role, MakeEscaped spells a readable
 * name for that role, and DependencyRule joins targets and prerequisites into text or refuses with
 * a reason. The last tests let Run gather the names itself, with its source, macro and table files
 * in memory. Role matters throughout, because a prerequisite after the first appears a second time
 * as a target.
 */
#include "driver/dependency_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "driver/run.h"
#include "platform/clock.h"
#include "platform/console.h"
#include "platform/memory_file_system.h"
#include "support/source_text.h"

namespace kelpran {
namespace {

using testing_support::kNumberedAreaA;

constexpr MakeRole kTarget = MakeRole::kTarget;
constexpr MakeRole kPrerequisite = MakeRole::kPrerequisite;

// The same name as it must be spelled in the two roles; the spellings differ where make gives a
// character meaning on one side of the colon.
struct EscapeCase {
  const char* path;
  const char* as_target;
  const char* as_prerequisite;
};

TEST(MakeEscapedTest, EscapesWhatMakeWouldReadOtherwise) {
  const EscapeCase cases[] = {
      {"src/PROG.CBL", "src/PROG.CBL", "src/PROG.CBL"},
      {"my macros/ONE.DEF", "my\\ macros/ONE.DEF", "my\\ macros/ONE.DEF"},
      {" P.CBL", "\\ P.CBL", "\\ P.CBL"},
      {"a#b", "a\\#b", "a\\#b"},
      {"$HOME/x", "$$HOME/x", "$$HOME/x"},
      {"g:h.CBL", "g\\:h.CBL", "g\\:h.CBL"},
      {"C::D", "C\\:\\:D", "C\\:\\:D"},
      // A pattern rule's "%" matters only in a target, the order-only "|"
      // only among prerequisites.
      {"p%q.CBL", "p\\%q.CBL", "p%q.CBL"},
      {"a|b.CBL", "a|b.CBL", "a\\|b.CBL"},
      {"x(1).CBL", "x(1).CBL", "x(1).CBL"},
      {"(1)", "(1)", "(1)"},
      // A backslash stays as it is but before a character escaped with
      // one, where make halves a run of them.
      {"a\\b", "a\\b", "a\\b"},
      {"a\\ b", "a\\\\\\ b", "a\\\\\\ b"},
      {"a\\\\:b", "a\\\\\\\\\\:b", "a\\\\\\\\\\:b"},
      {"a\\%b", "a\\\\\\%b", "a\\%b"},
      {"a\\|b", "a\\|b", "a\\\\\\|b"},
      // A wildcard name: every backslash and wildcard character gets one
      // more before it.
      {"s*t.CBL", "s\\*t.CBL", "s\\*t.CBL"},
      {"a?b[1]", "a\\?b\\[1]", "a\\?b\\[1]"},
      {"a\\b*", "a\\\\b\\*", "a\\\\b\\*"},
      {"a\\ b*", "a\\\\\\\\\\ b\\*", "a\\\\\\\\\\ b\\*"},
  };
  // A name must be readable in both roles to be listed here, so the refusal is checked before the
  // spelling.
  for (const EscapeCase& c : cases) {
    EXPECT_EQ(MakeUnreadable(c.path, kTarget), "") << c.path;
    EXPECT_EQ(MakeUnreadable(c.path, kPrerequisite), "") << c.path;
    EXPECT_EQ(MakeEscaped(c.path, kTarget), c.as_target) << c.path;
    EXPECT_EQ(MakeEscaped(c.path, kPrerequisite), c.as_prerequisite) << c.path;
  }
  // A tab can be read among the prerequisites only.
  EXPECT_EQ(MakeEscaped("a\tb", kPrerequisite), "a\\\tb");
}

// A name that has no working spelling in the given role, with the exact reason; the empty string
// from MakeUnreadable means the name can be used.
struct RefusalCase {
  std::string path;
  MakeRole role;
  const char* why;
};

TEST(MakeUnreadableTest, NamesWhatMakeCannotRead) {
  // Some refusals depend on the role: a tab inside a name and "%" beside a wildcard are refused
  // for a target, while a blank at the end is refused for both. "P.CBL\t" gets the reason for a
  // blank at the end, so that one is not limited to spaces.
  const RefusalCase cases[] = {
      {"", kPrerequisite, "it is empty"},
      {"a\nb", kPrerequisite, "it holds a line end"},
      {"a\rb", kTarget, "it holds a line end"},
      {"a;b.CBL", kPrerequisite, "make reads ';' as the start of a recipe"},
      {"a;b.CBL", kTarget, "make reads ';' as the start of a recipe"},
      {"a=b.CBL", kPrerequisite, "make reads '=' as a variable assignment"},
      {"~/P.CBL", kPrerequisite, "make reads a leading '~' as a home folder"},
      {"dir\\", kTarget,
       "make reads a trailing backslash as joining the next line"},
      {"lib(P.o)", kPrerequisite,
       "make reads NAME(MEMBER) as a member of an archive"},
      {"a\tb", kTarget, "make reads a tab in a target as a space"},
      {"p%q*.cob", kTarget,
       "make reads '%' in a target with a wildcard as a pattern"},
      {"P.CBL ", kPrerequisite,
       "make cannot keep a blank at the end of a name"},
      {"P.cob ", kTarget, "make cannot keep a blank at the end of a name"},
      {"P.CBL\t", kPrerequisite,
       "make cannot keep a blank at the end of a name"},
  };
  for (const RefusalCase& c : cases)
    EXPECT_EQ(MakeUnreadable(c.path, c.role), c.why) << c.path;
}

// The rule for names that make can read; a refusal fails the check here and gives "no rule", which
// also fails the caller's comparison.
std::string RuleOf(const std::vector<std::string>& targets,
                   const std::vector<std::string>& prerequisites) {
  std::string refusal;
  const std::optional<std::string> rule =
      DependencyRule(targets, prerequisites, &refusal);
  EXPECT_EQ(refusal, "");
  return rule.value_or("no rule");
}

TEST(DependencyRuleTest, OnePrerequisiteALineAndAnEmptyRuleForTheOthers) {
  EXPECT_EQ(RuleOf({"build/A.cob", "build/A.lst"},
                   {"A.CBL", "m/ONE.DEF", "m/TWO.DEF"}),
            "build/A.cob build/A.lst: A.CBL \\\n"
            " m/ONE.DEF \\\n"
            " m/TWO.DEF\n"
            "\n"
            "m/ONE.DEF:\n"
            "\n"
            "m/TWO.DEF:\n");
  // The first prerequisite, the source, gets no empty rule, so a single one leaves just one line.
  EXPECT_EQ(RuleOf({"X.LST"}, {"X.CBL"}), "X.LST: X.CBL\n");
}

// A prerequisite after the first is also the target of its empty rule.
TEST(DependencyRuleTest, EachNameIsEscapedForWhereItStands) {
  // The name m%|/ONE.DEF stands twice with different escapes: the "|" is escaped in the
  // prerequisite list, the "%" in its empty rule.
  EXPECT_EQ(RuleOf({"p%q.cob", "a|b.LST"}, {"p%q.CBL", "m%|/ONE.DEF"}),
            "p\\%q.cob a|b.LST: p%q.CBL \\\n"
            " m%\\|/ONE.DEF\n"
            "\n"
            "m\\%|/ONE.DEF:\n");
  // A tab is accepted here because the name is the first prerequisite and so is not repeated as a
  // target.
  EXPECT_EQ(RuleOf({"P.cob"}, {"a\tb.CBL"}), "P.cob: a\\\tb.CBL\n");
}

// One unreadable name, on either side of the colon, refuses the whole rule; the refusal quotes the
// name and adds the reason from MakeUnreadable.
TEST(DependencyRuleTest, NoRuleWhenMakeCannotReadAName) {
  const struct {
    std::vector<std::string> targets;
    std::vector<std::string> prerequisites;
    const char* refusal;
  } cases[] = {
      {{"P.cob"},
       {"P.CBL", "m/a;b.DEF"},
       "make cannot read the name 'm/a;b.DEF': make reads ';' as the start "
       "of a recipe"},
      {{"P.cob", "x=y.LST"},
       {"P.CBL"},
       "make cannot read the name 'x=y.LST': make reads '=' as a variable "
       "assignment"},
      // A tab is read in the source, not in an empty rule's target.
      {{"P.cob"},
       {"P.CBL", "m\t/ONE.DEF"},
       "make cannot read the name 'm\t/ONE.DEF': make reads a tab in a "
       "target as a space"},
  };
  for (const auto& c : cases) {
    std::string refusal;
    EXPECT_EQ(DependencyRule(c.targets, c.prerequisites, &refusal),
              std::nullopt);
    EXPECT_EQ(refusal, c.refusal);
  }
}

constexpr const char* kMacroBody = "000010 MACBEGIN\n000020     EXIT\n000030 MACEND\n";

// Holds what a run works on, so that a test can add files or set failures before RunWith and read
// the results after it. The Run itself lives only inside RunWith, while the files and console
// remain for the checks.
struct DependencyRun {
  MemoryFileSystem files;
  MemoryConsole console;
  FixedClock clock{{}, {}};
  // Not an exit status that the tests expect, so a RunWith left out is noticed.
  int status = -1;
  // Set to false before RunWith when a test needs a status that the missing macro does not
  // influence.
  bool gone_missing = true;

  // A program calling ONE twice, TWO once and GONE, which is missing.
  void RunWith(const std::vector<std::string>& parameters) {
    // The second call of ONE comes after TWO, so the rule shows both that a file is listed once
    // and that the order is that of first use.
    files.Add("P.CBL",
              kNumberedAreaA.Text({"IDENTIFICATION DIVISION.", "PROGRAM-ID. P.",
                                   "PROCEDURE DIVISION.", "MAIN-START.",
                                   "    !ONE", "    !TWO", "    !ONE",
                                   "    !GONE", "    STOP RUN."}));
    if (!gone_missing) files.Add("lib/GONE.DEF", kMacroBody);
    files.Add("lib/ONE.DEF", kMacroBody);
    files.Add("lib/TWO.DEF", kMacroBody);
    Run run(console, files, clock);
    // The output and dependency files are set on the Run before RunMain; the listing comes from
    // the parameters, as PRINT= or its default name.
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
  // The table file is empty, and the run still ends with 0; what counts here is that it was read
  // and so stands between the source and the macro files.
  run.files.Add("tabs/T.TXT", "");
  run.RunWith({"P", "MDIR=lib", "TAB=tabs/T.TXT"});
  EXPECT_EQ(run.status, 0);
  const std::string rule = run.files.Content("out/P.d");
  // The search from 50 starts inside the third line, whose line end is at 59, so the comparison
  // covers the first three lines and leaves out the rest of the rule.
  EXPECT_EQ(rule.substr(0, rule.find('\n', 50)),
            "out/P.cob KELPRAN.LST: P.CBL \\\n tabs/T.TXT \\\n lib/ONE.DEF \\");
}

TEST(DependencyFileTest, AFileThatCannotBeWrittenEndsTheRunWithStatusOne) {
  DependencyRun run;
  // With all macros found, the failed write is what turns the status to 1.
  run.gone_missing = false;
  run.files.FailOpen("out/P.d", FileStatus::NoPermission());
  run.RunWith({"P", "MDIR=lib"});
  EXPECT_EQ(run.status, 1);
  const std::vector<std::string>& lines = run.console.lines();
  // A file that fails to open is told among the console's ordinary lines, unlike a refused name,
  // which goes to the error lines.
  EXPECT_NE(std::find(lines.begin(), lines.end(),
                      "Error 3 55 in writing dependency file out/P.d"),
            lines.end());
}

TEST(DependencyFileTest, ANameMakeCannotReadEndsTheRunWithStatusOne) {
  MemoryFileSystem files;
  files.Add("a=b.CBL",
            kNumberedAreaA.Text({"PROCEDURE DIVISION.", "    MOVE A TO B."}));
  MemoryConsole console;
  FixedClock clock{{}, {}};
  // The qualified name is needed because a test body is a member of a class derived from
  // testing::Test, whose own Run would hide the type.
  kelpran::Run run(console, files, clock);
  run.SetDependencyFile("out/P.d");
  // The parameter is split at its first "=", so the file name keeps the second one, and the run
  // opens a=b.CBL.
  EXPECT_EQ(run.RunMain({"IN=a=b.CBL"}), 1);
  // The refusal comes before the file is made, so no empty or partial rule is left for make to
  // read.
  EXPECT_FALSE(files.Has("out/P.d"));
  EXPECT_EQ(console.errors(),
            std::vector<std::string>{
                "kelpran: error: dependency file out/P.d not written: make "
                "cannot read the name 'a=b.CBL': make reads '=' as a variable "
                "assignment"});
  // The rest of the run is done as usual.
  EXPECT_TRUE(files.Has("KELPRAN.LST"));
}

}  // namespace
}  // namespace kelpran
