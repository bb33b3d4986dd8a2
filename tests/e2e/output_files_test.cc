// Output files through the real executable: each is replaced whole, by one
// run, or not at all.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "support/disk_files.h"
#include "support/kelpran_runner.h"
#include "program_generator.h"

namespace fs = std::filesystem;

namespace {

using kelpran::disk_files::ReadFile;
using kelpran::disk_files::WriteFile;

class OutputFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A folder of this process: runs of the same test elsewhere on the
    // machine must not write into it.
    work_ = kelpran::disk_files::WorkFolder("output-files");
  }
  void TearDown() override { fs::remove_all(work_); }

  // Runs the shell `commands` in the working folder, where `$K` is kelpran;
  // returns the exit status of the last.
  int Shell(const std::string& commands) {
    std::string command = "cd '" + work_.string() + "' && K='" +
                          kelpran::disk_files::KelpranExecutable() + "' && " + commands;
    int raw = std::system(command.c_str());
    EXPECT_TRUE(WIFEXITED(raw)) << command;
    return WEXITSTATUS(raw);
  }

  // The names in the working folder that are not `kept`.
  std::vector<std::string> Others(const std::vector<std::string>& kept) {
    std::vector<std::string> others;
    for (const auto& entry : fs::directory_iterator(work_)) {
      std::string name = entry.path().filename();
      if (std::find(kept.begin(), kept.end(), name) == kept.end())
        others.push_back(name);
    }
    return others;
  }

  fs::path work_;
};

// Two runs of one program in one folder, one listing it in the wide form
// and one in the narrow form, both to the default listing file: every line
// differs, so a listing of blocks of both shows.
TEST_F(OutputFilesTest, TwoRunsAtOnceLeaveTheWholeListingOfOne) {
  // Large enough for a listing of many blocks, small enough for the tables.
  WriteFile(work_ / "PROG.CBL", kelpran::bench::PlainProgram(3000));
  const std::string wide = "$K PROG STR=Y XREF=9 > wide.out";
  const std::string narrow = "$K PROG STR=Y XREF=9S > narrow.out";
  ASSERT_EQ(Shell(wide + " && mv KELPRAN.LST WIDE.LST"), 0);
  ASSERT_EQ(Shell(narrow + " && mv KELPRAN.LST NARROW.LST"), 0);
  const std::string wide_listing = ReadFile(work_ / "WIDE.LST");
  const std::string narrow_listing = ReadFile(work_ / "NARROW.LST");
  ASSERT_GT(wide_listing.size(), 100000u);
  ASSERT_NE(wide_listing, narrow_listing);
  for (int pair = 0; pair < 20; ++pair) {
    SCOPED_TRACE(pair);
    EXPECT_EQ(Shell("(" + wide + " & " + narrow + " & wait)"), 0);
    const std::string listing = ReadFile(work_ / "KELPRAN.LST");
    EXPECT_TRUE(listing == wide_listing || listing == narrow_listing)
        << listing.size() << " characters";
  }
  // No temporary file is left behind.
  EXPECT_EQ(Others({"PROG.CBL", "WIDE.LST", "NARROW.LST", "KELPRAN.LST",
                    "wide.out", "narrow.out"}),
            std::vector<std::string>{});
}

// A run stopped halfway, with part of its program written out, leaves the
// files that were there as they were. The source is a pipe that delivers
// half of the program and then waits, so the run is stopped mid-way; it
// holds none of the test's output streams and is killed outright if TERM
// has not ended it, so that no run outlives the test.
TEST_F(OutputFilesTest, AStoppedRunLeavesTheFilesBefore) {
  WriteFile(work_ / "FIRST.CBL", "       MOVE A TO B.\n");
  ASSERT_EQ(Shell("$K FIRST STR=Y -o OUT.COB > first.out"), 0);
  const std::string listing = ReadFile(work_ / "KELPRAN.LST");
  const std::string program = ReadFile(work_ / "OUT.COB");
  ASSERT_FALSE(listing.empty());
  ASSERT_FALSE(program.empty());
  WriteFile(work_ / "HALF.CBL", kelpran::bench::PlainProgram(20000));
  ASSERT_EQ(Shell("mkfifo PROG.CBL && exec 3<> PROG.CBL && "
                  "($K PROG STR=Y -o OUT.COB > second.out 2>&1 3>&- & "
                  "echo $! > pid) && "
                  "cat HALF.CBL >&3 && sleep 0.5 && kill -TERM $(cat pid) && "
                  "sleep 0.3; kill -KILL $(cat pid) 2>/dev/null; true"),
            0);
  EXPECT_EQ(ReadFile(work_ / "OUT.COB"), program);
  EXPECT_EQ(ReadFile(work_ / "KELPRAN.LST"), listing);
  EXPECT_EQ(ReadFile(work_ / "second.out").find("KELPRAN finished"),
            std::string::npos);
}

}  // namespace
