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
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "disk_files.h"

namespace fs = std::filesystem;

namespace {

using kelpran::disk_files::ReadFile;
using kelpran::disk_files::WriteFile;

// The two statistics lines whose figures change from run to run.
std::string MaskTimings(const std::string& text) {
  static const std::regex elapsed("Elapsed time: [ 0-9]{4}\\.[0-9]{2} seconds");
  static const std::regex rate("(^|\\n)[ 0-9]+\\.00  lines per second");
  std::string masked =
      std::regex_replace(text, elapsed, "Elapsed time: ####.## seconds");
  return std::regex_replace(masked, rate, "$1####.00  lines per second");
}

// The files under `root`, named from there; none when it is missing.
std::vector<fs::path> ExpectedFiles(const fs::path& root) {
  std::vector<fs::path> names;
  if (fs::exists(root))
    for (const auto& entry : fs::recursive_directory_iterator(root))
      if (entry.is_regular_file()) names.push_back(fs::relative(entry.path(), root));
  return names;
}

class EndToEnd : public ::testing::TestWithParam<std::string> {};

TEST_P(EndToEnd, Case) {
  const fs::path dir = fs::path(KELPRAN_SOURCE_DIR) / "tests/e2e/cases" / GetParam();
  const fs::path work = fs::temp_directory_path() /
                        ("kelpran-e2e-" + GetParam() + "-" +
                         std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                         std::to_string(std::rand()));
  fs::remove_all(work);
  fs::create_directories(work);
  if (fs::exists(dir / "shared")) {
    std::istringstream lines(ReadFile(dir / "shared"));
    for (std::string line; std::getline(lines, line);) {
      std::istringstream words(line);
      std::string from, into;
      if (!(words >> from)) continue;
      words >> into;
      fs::create_directories(work / into);
      fs::copy(fs::path(KELPRAN_SOURCE_DIR) / from, work / into,
               fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    }
  }
  if (fs::exists(dir / "in"))
    fs::copy(dir / "in", work,
             fs::copy_options::recursive | fs::copy_options::overwrite_existing);
  std::string args = ReadFile(dir / "cmd");
  while (!args.empty() && (args.back() == '\n' || args.back() == '\r')) args.pop_back();
  fs::path input = fs::exists(dir / "stdin") ? dir / "stdin" : fs::path("/dev/null");
  const fs::path out = work.parent_path() / (work.filename().string() + ".out");
  const fs::path err = work.parent_path() / (work.filename().string() + ".err");
  std::string command = "cd '" + work.string() + "' && SOURCE_DATE_EPOCH=1766361600 timeout 60 '" +
                        kelpran::disk_files::KelpranExecutable() + "' " + args + " < '" +
                        input.string() + "' > '" + out.string() + "' 2> '" +
                        err.string() + "'";
  int raw = std::system(command.c_str());
  ASSERT_TRUE(WIFEXITED(raw)) << command;
  int status = WEXITSTATUS(raw);
  std::string stdout_text = ReadFile(out);
  std::string stderr_text = ReadFile(err);

  const fs::path expected = dir / "expected";
  if (std::getenv("KELPRAN_UPDATE_GOLDEN") != nullptr) {
    WriteFile(expected / "stdout", stdout_text);
    if (!stderr_text.empty() || fs::exists(expected / "stderr"))
      WriteFile(expected / "stderr", stderr_text);
    if (status != 0) WriteFile(expected / "status", std::to_string(status) + "\n");
    for (const fs::path& name : ExpectedFiles(expected / "files")) {
      if (fs::exists(work / name))
        WriteFile(expected / "files" / name, ReadFile(work / name));
    }
  } else {
    EXPECT_EQ(MaskTimings(stdout_text), MaskTimings(ReadFile(expected / "stdout")));
    if (fs::exists(expected / "stderr")) {
      EXPECT_EQ(stderr_text, ReadFile(expected / "stderr"));
    }
    int expected_status =
        fs::exists(expected / "status") ? std::stoi(ReadFile(expected / "status")) : 0;
    EXPECT_EQ(status, expected_status);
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
  fs::remove(out);
  fs::remove(err);
}

const std::vector<std::string> kCases =
    kelpran::disk_files::CaseNames(fs::path(KELPRAN_SOURCE_DIR) / "tests/e2e/cases");

INSTANTIATE_TEST_SUITE_P(Cases, EndToEnd, ::testing::ValuesIn(kCases),
                         [](const auto& info) {
                           std::string name = info.param;
                           for (char& c : name)
                             if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                           return name;
                         });
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(EndToEnd);

}  // namespace
