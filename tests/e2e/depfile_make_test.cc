// The depfile of a program whose file names make would misread unescaped,
// read by the real make: it names the source and the macro file opened, so
// that a change to either makes the translation out of date, and a macro
// file removed does not stop make. The same for a copybook found with -I.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "support/disk_files.h"
#include "support/kelpran_runner.h"

namespace fs = std::filesystem;

namespace {

using kelpran::disk_files::ReadFile;
using kelpran::disk_files::WriteFile;

struct NameCase {
  const char* test;
  const char* source;
  const char* macro_folder;
  const char* listing;
};

void PrintTo(const NameCase& c, std::ostream* os) { *os << c.source; }

constexpr const char* kProgram =
    "000100 IDENTIFICATION DIVISION.\n"
    "000200 PROGRAM-ID. P.\n"
    "000300 PROCEDURE DIVISION.\n"
    "000400 MAIN-START.\n"
    "000500     !ONE\n"
    "000600     STOP RUN.\n";

constexpr const char* kMacro =
    "000010 MACBEGIN\n"
    "000020     EXIT\n"
    "000030 MACEND\n";

// The translation's own rule; the depfile adds the prerequisites.
constexpr const char* kMakefile =
    "P.cob:\n"
    "\t@echo translate\n"
    "include P.d\n";

class DepfileMakeTest : public ::testing::TestWithParam<NameCase> {
 protected:
  void SetUp() override {
    if (std::system("command -v make >/dev/null 2>&1") != 0)
      GTEST_SKIP() << "make is not on PATH";
    work_ = kelpran::disk_files::WorkFolder("depfile-make");
  }
  void TearDown() override {
    if (!work_.empty()) fs::remove_all(work_);
  }

  // The exit status of make with `arguments` in the working folder; what
  // it showed in `shown`.
  int Make(const std::string& arguments, std::string* shown = nullptr) {
    const int status = kelpran::disk_files::RunIn(work_, "make -r " + arguments,
                                                  "make.out", "make.err");
    if (shown != nullptr)
      *shown = ReadFile(work_ / "make.out") + ReadFile(work_ / "make.err");
    return status;
  }

  // Dates `name` `hours` before now.
  void Date(const fs::path& name, int hours) {
    fs::last_write_time(work_ / name, fs::file_time_type::clock::now() -
                                          std::chrono::hours(hours));
  }

  fs::path work_;
};

std::string Quoted(const std::string& argument) { return "'" + argument + "'"; }

TEST_P(DepfileMakeTest, MakeReadsTheRule) {
  const NameCase& c = GetParam();
  const fs::path macro = fs::path(c.macro_folder) / "ONE.DEF";
  WriteFile(work_ / c.source, kProgram);
  WriteFile(work_ / macro, kMacro);
  const kelpran::testing_support::KelpranOutcome run =
      kelpran::testing_support::RunKelpran(
          work_, "-q -o P.cob --depfile=P.d " +
                     Quoted("IN=" + std::string(c.source)) + " " +
                     Quoted("MDIR=" + std::string(c.macro_folder)) + " " +
                     Quoted("PRINT=" + std::string(c.listing)));
  ASSERT_EQ(run.status, 0) << run.err;
  WriteFile(work_ / "Makefile", kMakefile);
  const std::string rule = ReadFile(work_ / "P.d");
  // The translation two hours old, its sources three: it is up to date
  // until one of them changes.
  for (const fs::path& name : {fs::path("P.cob"), fs::path(c.listing)})
    Date(name, 2);
  Date(c.source, 3);
  Date(macro, 3);

  std::string shown;
  EXPECT_EQ(Make("-q P.cob", &shown), 0) << rule << shown;
  Date(c.source, 1);
  EXPECT_EQ(Make("-q P.cob"), 1) << rule;
  EXPECT_EQ(Make("-n P.cob", &shown), 0) << rule;
  EXPECT_EQ(shown, "echo translate\n") << rule;
  Date(c.source, 3);
  EXPECT_EQ(Make("-q P.cob"), 0) << rule;
  Date(macro, 1);
  EXPECT_EQ(Make("-q P.cob"), 1) << rule;
  fs::remove(work_ / macro);
  EXPECT_EQ(Make("-n P.cob", &shown), 0) << rule;
  EXPECT_EQ(shown, "echo translate\n") << rule;
}

// A program whose WORKING-STORAGE is a copybook found with -I: touching the
// copybook translates the program again, and removing it does not stop
// make.
TEST_F(DepfileMakeTest, TouchingTheCopybookTranslatesAgain) {
  WriteFile(work_ / "PROG.CBL",
            "       IDENTIFICATION DIVISION.\n"
            "       PROGRAM-ID. CUSTOMERS.\n"
            "       DATA DIVISION.\n"
            "       WORKING-STORAGE SECTION.\n"
            "       COPY CUSTREC.\n"
            "       PROCEDURE DIVISION.\n"
            "           DISPLAY CUST-ID\n"
            "           STOP RUN.\n");
  WriteFile(work_ / "cpy/CUSTREC.cpy",
            "       01  CUST-REC.\n"
            "           05  CUST-ID            PIC 9(4).\n");
  const kelpran::testing_support::KelpranOutcome run =
      kelpran::testing_support::RunKelpran(
          work_, "-q PROG -I cpy -o PROG.cob --depfile=PROG.d");
  ASSERT_EQ(run.status, 0) << run.err;
  const std::string rule = ReadFile(work_ / "PROG.d");
  EXPECT_EQ(rule,
            "PROG.cob KELPRAN.LST: PROG.CBL \\\n"
            " cpy/CUSTREC.cpy\n"
            "\n"
            "cpy/CUSTREC.cpy:\n");
  WriteFile(work_ / "Makefile",
            "PROG.cob:\n\t@echo translate\ninclude PROG.d\n");
  Date("PROG.cob", 2);
  Date("KELPRAN.LST", 2);
  Date("PROG.CBL", 3);
  Date("cpy/CUSTREC.cpy", 3);
  std::string shown;
  EXPECT_EQ(Make("-q PROG.cob", &shown), 0) << rule << shown;
  Date("cpy/CUSTREC.cpy", 1);
  EXPECT_EQ(Make("-q PROG.cob"), 1) << rule;
  EXPECT_EQ(Make("-n PROG.cob", &shown), 0) << rule;
  EXPECT_EQ(shown, "echo translate\n") << rule;
  fs::remove(work_ / "cpy/CUSTREC.cpy");
  EXPECT_EQ(Make("-n PROG.cob", &shown), 0) << rule << shown;
  EXPECT_EQ(shown, "echo translate\n") << rule;
}

INSTANTIATE_TEST_SUITE_P(
    Names, DepfileMakeTest,
    ::testing::Values(NameCase{"Colon", "g:h.CBL", "mac:ros", "g:h.LST"},
                      NameCase{"PercentAndBar", "p%q|r.CBL", "m%|x", "l%|.LST"},
                      NameCase{"Space", "my prog.CBL", "macros", "my list.LST"},
                      NameCase{"HashDollarAndWildcard", "h#$[1].CBL", "m#$*",
                               "l#$.LST"}),
    [](const auto& info) { return std::string(info.param.test); });

}  // namespace
