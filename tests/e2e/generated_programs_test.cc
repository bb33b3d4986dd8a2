// The misspelt-keyword watch on a large generated structured program, whose
// keywords are all spelt right: it blames no word, and the only diagnostics
// are the warnings that the procedure letters come round again.

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "support/disk_files.h"
#include "support/kelpran_runner.h"
#include "program_generator.h"

namespace fs = std::filesystem;

namespace {

using kelpran::disk_files::WriteFile;
using kelpran::testing_support::KelpranOutcome;
using kelpran::testing_support::RunKelpran;

TEST(GeneratedProgramsTest, AStructuredProgramBlamesNoWord) {
  const fs::path work = kelpran::disk_files::WorkFolder("generated");
  WriteFile(work / "G.CBL", kelpran::bench::StructuredProgram(20000));
  WriteFile(work / "BUMP.DEF", kelpran::bench::BumpMacro());
  const KelpranOutcome run =
      RunKelpran(work, "-q --xref-limits=99999,999999 G MDIR=.");
  EXPECT_EQ(run.status, 0);
  std::istringstream lines(run.err);
  int wraps = 0;
  for (std::string line; std::getline(lines, line);) {
    EXPECT_NE(line.find("warning: 0120W Too many procedures"),
              std::string::npos)
        << line;
    ++wraps;
  }
  EXPECT_GT(wraps, 0);
  fs::remove_all(work);
}

}  // namespace
