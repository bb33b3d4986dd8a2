// The console through the real executable: standard output that cannot be
// written fails the run, control characters are shown escaped, and an
// answer with a NUL character is refused.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/disk_files.h"
#include "support/kelpran_runner.h"

namespace fs = std::filesystem;

namespace {

using kelpran::disk_files::ReadFile;
using kelpran::disk_files::WriteFile;
using kelpran::testing_support::KelpranCall;
using kelpran::testing_support::KelpranOutcome;

class ConsoleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    work_ = kelpran::disk_files::WorkFolder("console");
    WriteFile(work_ / "PAYROLL.CBL",
              ReadFile(fs::path(KELPRAN_SOURCE_DIR) / "examples/PAYROLL.CBL"));
  }
  void TearDown() override { fs::remove_all(work_); }

  KelpranOutcome Run(const std::string& args,
                     const std::string& standard_output = "",
                     const std::string& console_input = "") {
    KelpranCall call;
    call.args = args;
    call.standard_output = standard_output;
    call.console_input = console_input;
    call.timeout_seconds = 20;
    return kelpran::testing_support::RunKelpran(work_, call);
  }

  fs::path work_;
};

// Standard output is an output like the files: a dialogue that cannot be
// written is one error on standard error and exit status 1, and the -o
// file of a failed run is not left. A run that shows nothing (-q) has
// nothing to fail.
TEST_F(ConsoleTest, StandardOutputThatCannotBeWrittenFailsTheRun) {
  const std::string full =
      "kelpran: error: cannot write standard output: No space left on device\n";
  const std::string closed =
      "kelpran: error: cannot write standard output: Bad file descriptor\n";
  struct Case {
    const char* args;
    const char* redirection;
    int status;
    std::string error;
  } cases[] = {
      {"PAYROLL -o PAYROLL.COB", ">/dev/full", 1, full},
      {"PAYROLL -o PAYROLL.COB", ">&-", 1, closed},
      {"--help", ">/dev/full", 1, full},
      {"--version", ">&-", 1, closed},
      {"-q PAYROLL -o PAYROLL.COB", ">/dev/full", 0, ""},
      {"-q PAYROLL -o PAYROLL.COB", ">&-", 0, ""},
      // A usage error writes only to standard error and keeps its status.
      {"--bogus", ">&-", 2,
       "kelpran: unknown option '--bogus'\n"
       "Try 'kelpran --help' for more information.\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.args) + " " + c.redirection);
    fs::remove(work_ / "KELPRAN.LST");
    const KelpranOutcome run = Run(c.args, c.redirection);
    EXPECT_EQ(run.status, c.status);
    EXPECT_EQ(run.err, c.error);
    const bool translated = std::string(c.args).find("-o") != std::string::npos;
    EXPECT_EQ(fs::exists(work_ / "PAYROLL.COB"), translated && c.status == 0);
    // The listing is written whatever became of the dialogue.
    EXPECT_EQ(fs::exists(work_ / "KELPRAN.LST"), translated);
    fs::remove(work_ / "PAYROLL.COB");
  }
}

// A control character from a file name or from the source reaches the
// terminal escaped, in the dialogue and on standard error alike.
TEST_F(ConsoleTest, ControlCharactersAreShownEscaped) {
  const KelpranOutcome missing = Run("\"$(printf 'BAD\\033[2JNAME')\"");
  EXPECT_EQ(missing.status, 1);
  EXPECT_EQ(missing.err,
            "kelpran: cannot open 'BAD\\x1b[2JNAME.CBL': No such file or "
            "directory\n");
  EXPECT_NE(missing.out.find("Input file is  BAD\\x1b[2JNAME.CBL"),
            std::string::npos);
  EXPECT_EQ(missing.out.find('\x1b'), std::string::npos);

  WriteFile(work_ / "CTL.CBL",
            "       PROCEDURE DIVISION.\n       P.\n"
            "           &X\x1b]0;title\x07\n           MOVE A TO B.\n");
  const KelpranOutcome word = Run("-q CTL");
  EXPECT_EQ(word.status, 0);
  EXPECT_EQ(word.err,
            "CTL.CBL:3: warning: unknown directive '&X\\x1b]0;title\\x07'\n");
}

// An answer with a NUL character ends the run at the prompt, whichever
// prompt asked; nothing is read or written after it.
TEST_F(ConsoleTest, AnAnswerWithANulCharacterIsRefused) {
  const std::string refused =
      "kelpran: error: console answer refused: a file name holds no NUL "
      "character\n";
  struct Case {
    const char* name;
    const char* args;
    std::string input;
    const char* last_prompt;
  } cases[] = {
      {"source", "", "PAY" + std::string(1, '\0') + "ROLL\nPAYROLL\n",
       "Enter input source file name  "},
      {"table", "TAB=", "PAYROLL\n" + std::string(1, '\0') + "\n",
       "Enter table file name [STRTABLE.TBL]                        "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const KelpranOutcome run = Run(c.args, "", c.input);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, refused);
    const std::string last = std::string(c.last_prompt) + "\n";
    ASSERT_GE(run.out.size(), last.size());
    EXPECT_EQ(run.out.substr(run.out.size() - last.size()), last);
    EXPECT_FALSE(fs::exists(work_ / "KELPRAN.LST"));
  }
}

}  // namespace
