// Line ends through the real executable: a program whose lines end in
// carriage returns alone, or in carriage returns and newlines, is the same
// program as the one whose lines end in newlines.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/disk_files.h"
#include "support/kelpran_runner.h"

namespace fs = std::filesystem;

namespace {

using kelpran::disk_files::ReadFile;
using kelpran::disk_files::WorkFolder;
using kelpran::disk_files::WriteFile;
using kelpran::testing_support::KelpranOutcome;
using kelpran::testing_support::MaskTimings;
using kelpran::testing_support::RunKelpran;

// `text` with each newline made `end`.
std::string WithLineEnds(const std::string& text, const std::string& end) {
  std::string converted;
  for (char c : text) {
    if (c == '\n') {
      converted += end;
    } else {
      converted.push_back(c);
    }
  }
  return converted;
}

// What a run showed and wrote.
struct Translation {
  KelpranOutcome run;
  std::string listing;
  std::string program;
};

// Translates PROG.CBL, with the files beside it in `folder` (macro files),
// every one of them with its newlines made `end`.
Translation Translate(const fs::path& folder, const std::string& end,
                      const std::string& name) {
  const fs::path work = WorkFolder("line-ends-" + name);
  for (const auto& entry : fs::directory_iterator(folder)) {
    const std::string file = entry.path().filename().string();
    if (file == "PROG.CBL" || entry.path().extension() == ".DEF")
      WriteFile(work / file, WithLineEnds(ReadFile(entry.path()), end));
  }
  Translation translation;
  translation.run = RunKelpran(work, "PROG -o PROG.COB");
  translation.listing = ReadFile(work / "KELPRAN.LST");
  translation.program = ReadFile(work / "PROG.COB");
  fs::remove_all(work);
  return translation;
}

// The example program, and a program that calls macros from files of their
// own, with every kind of line end: the same dialogue, listing and
// translated program as with newlines.
TEST(EndToEndLineEnds, EveryKindOfLineEndReadsAsANewline) {
  const fs::path root = KELPRAN_SOURCE_DIR;
  const fs::path example = WorkFolder("line-ends-example");
  WriteFile(example / "PROG.CBL", ReadFile(root / "examples/PAYROLL.CBL"));
  const std::vector<fs::path> programs = {
      example, root / "tests/cobol/cases/macros_directives"};
  for (const fs::path& folder : programs) {
    SCOPED_TRACE(folder.string());
    const Translation newlines = Translate(folder, "\n", "newlines");
    ASSERT_EQ(newlines.run.status, 0) << newlines.run.err;
    ASSERT_FALSE(newlines.listing.empty());
    ASSERT_FALSE(newlines.program.empty());
    for (const std::string end : {"\r", "\r\n"}) {
      SCOPED_TRACE(end == "\r" ? "carriage returns" : "both");
      const Translation other = Translate(folder, end, "other");
      EXPECT_EQ(other.run.status, newlines.run.status);
      EXPECT_EQ(MaskTimings(other.run.out), MaskTimings(newlines.run.out));
      EXPECT_EQ(other.run.err, newlines.run.err);
      EXPECT_EQ(other.listing, newlines.listing);
      EXPECT_EQ(other.program, newlines.program);
    }
  }
  fs::remove_all(example);
}

}  // namespace
