// End-to-end cases: each folder under tests/e2e/cases runs the real kelpran
// in a fresh temporary directory and compares what it shows and writes.
//
//   cmd              the arguments, as a shell would split them
//   stdin            console input (optional; empty when missing)
//   in/              files copied into the working directory (optional)
//   shared           folders of input files that several cases use, one a
//                    line, named from the project's root, each optionally
//                    followed by the folder of the working directory it is
//                    copied into (optional; copied before in/)
//   expected/stdout  the console dialogue; the figures of the elapsed-time and
//                    lines-per-second lines are masked on both sides
//   expected/stderr  the diagnostics (optional: not compared when missing)
//   expected/status  the exit status (optional: 0 when missing)
//   expected/files/  files the run must leave, compared whole (a file in a
//                    folder there is the file in that folder of the run's)
//   expected/absent  names of files the run must not leave, one a line
//
// KELPRAN_UPDATE_GOLDEN=1 writes what the run gave into expected/ instead of
// comparing (read the result before committing it).

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "support/disk_files.h"
#include "support/kelpran_runner.h"

namespace fs = std::filesystem;

namespace {

using kelpran::disk_files::ReadFile;
using kelpran::disk_files::WriteFile;
using kelpran::disk_files::WorkFolder;
using kelpran::testing_support::KelpranCall;
using kelpran::testing_support::KelpranOutcome;
using kelpran::testing_support::MaskTimings;
using kelpran::testing_support::RunKelpran;

// The files under `root`, named from there; none when it is missing.
std::vector<fs::path> ExpectedFiles(const fs::path& root) {
  std::vector<fs::path> names;
  if (fs::exists(root))
    for (const auto& entry : fs::recursive_directory_iterator(root))
      if (entry.is_regular_file())
        names.push_back(fs::relative(entry.path(), root));
  return names;
}

// Writes what the run gave into `expected` instead of comparing.
void UpdateGolden(const fs::path& expected, const fs::path& work,
                  const KelpranOutcome& run) {
  WriteFile(expected / "stdout", run.out);
  if (!run.err.empty() || fs::exists(expected / "stderr"))
    WriteFile(expected / "stderr", run.err);
  if (run.status != 0)
    WriteFile(expected / "status", std::to_string(run.status) + "\n");
  for (const fs::path& name : ExpectedFiles(expected / "files")) {
    if (fs::exists(work / name))
      WriteFile(expected / "files" / name, ReadFile(work / name));
  }
}

class EndToEnd : public ::testing::TestWithParam<std::string> {};

TEST_P(EndToEnd, Case) {
  const fs::path dir =
      fs::path(KELPRAN_SOURCE_DIR) / "tests/e2e/cases" / GetParam();
  const fs::path work = WorkFolder("e2e");
  kelpran::disk_files::CopyCaseInputs(KELPRAN_SOURCE_DIR, dir, work);
  KelpranCall call;
  call.args = ReadFile(dir / "cmd");
  while (!call.args.empty() &&
         (call.args.back() == '\n' || call.args.back() == '\r'))
    call.args.pop_back();
  if (fs::exists(dir / "stdin")) call.console_input = ReadFile(dir / "stdin");
  const KelpranOutcome run = RunKelpran(work, call);
  ASSERT_NE(run.status, -1) << call.args;

  const fs::path expected = dir / "expected";
  if (std::getenv("KELPRAN_UPDATE_GOLDEN") != nullptr) {
    UpdateGolden(expected, work, run);
  } else {
    EXPECT_EQ(MaskTimings(run.out), MaskTimings(ReadFile(expected / "stdout")));
    if (fs::exists(expected / "stderr")) {
      EXPECT_EQ(run.err, ReadFile(expected / "stderr"));
    }
    int expected_status = fs::exists(expected / "status")
                              ? std::stoi(ReadFile(expected / "status"))
                              : 0;
    EXPECT_EQ(run.status, expected_status);
    for (const fs::path& name : ExpectedFiles(expected / "files")) {
      fs::path written = work / name;
      ASSERT_TRUE(fs::exists(written)) << written;
      EXPECT_EQ(ReadFile(written), ReadFile(expected / "files" / name)) << name;
    }
    if (fs::exists(expected / "absent")) {
      std::istringstream names(ReadFile(expected / "absent"));
      for (std::string name; std::getline(names, name);) {
        if (!name.empty()) {
          EXPECT_FALSE(fs::exists(work / name)) << name;
        }
      }
    }
  }
  fs::remove_all(work);
}

const std::vector<std::string> kCases = kelpran::disk_files::CaseNames(
    fs::path(KELPRAN_SOURCE_DIR) / "tests/e2e/cases");

INSTANTIATE_TEST_SUITE_P(Cases, EndToEnd, ::testing::ValuesIn(kCases),
                         [](const auto& info) {
                           return kelpran::disk_files::TestName(info.param);
                         });
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(EndToEnd);

}  // namespace
