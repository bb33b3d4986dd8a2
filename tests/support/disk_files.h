#ifndef KELPRAN_TESTS_SUPPORT_DISK_FILES_H_
#define KELPRAN_TESTS_SUPPORT_DISK_FILES_H_

// Files on the machine's disk, for the tests that run the real executable
// or the compiler.

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace kelpran::disk_files {

/// The whole file; empty when it cannot be read.
inline std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream content;
  content << in.rdbuf();
  return content.str();
}

/// Writes `content` as the whole file, making its folders first.
inline void WriteFile(const std::filesystem::path& path,
                      const std::string& content) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << content;
}

/// The kelpran the tests run: the one KELPRAN_EXECUTABLE names in the
/// environment, so that the same tests can check another build of it (the
/// release program), else the one built with the tests.
inline std::string KelpranExecutable() {
  const char* chosen = std::getenv("KELPRAN_EXECUTABLE");
  return chosen != nullptr && *chosen != '\0' ? chosen : KELPRAN_EXECUTABLE;
}

/// Runs `command` in `dir` through the shell, with no console input and a
/// minute to finish; standard output and standard error go to the files
/// `out` and `err` there. Returns the exit status, or -1 when the command
/// did not exit.
inline int RunIn(const std::filesystem::path& dir, const std::string& command,
                 const std::string& out, const std::string& err) {
  std::string line = "cd '" + dir.string() + "' && timeout 60 " + command +
                     " </dev/null >'" + out + "' 2>'" + err + "'";
  int raw = std::system(line.c_str());
  return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
}

/// `name` as a test name: every character but letters and digits becomes
/// "_".
inline std::string TestName(std::string name) {
  for (char& c : name)
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  return name;
}

/// A fresh, empty folder under the machine's temporary folder for `name`
/// in the running test, its name made of `name`, the test's suite and name
/// and this process: two runs of the same tests at once never share one.
inline std::filesystem::path WorkFolder(const std::string& name) {
  namespace fs = std::filesystem;
  std::string test = "no-test";
  if (const auto* info = ::testing::UnitTest::GetInstance()->current_test_info())
    test = TestName(std::string(info->test_suite_name()) + "." + info->name());
  const fs::path work =
      fs::temp_directory_path() /
      ("kelpran-" + name + "-" + test + "-" + std::to_string(::getpid()));
  fs::remove_all(work);
  fs::create_directories(work);
  return work;
}

/// A device that takes whatever is written to it: as root, a node of the
/// null device made in `folder`, so that a test of what a run does to a
/// device can never harm the machine's own /dev/null; else /dev/null,
/// which only root could remove.
inline std::string NullDevice(const std::filesystem::path& folder) {
  if (::geteuid() != 0) return "/dev/null";
  const std::filesystem::path node = folder / "null.dev";
  if (::mknod(node.c_str(), S_IFCHR | 0666, makedev(1, 3)) != 0)
    return "/dev/null";
  return node.string();
}

/// True when the process `pid` has ended or ends within five seconds: it
/// is gone, or a zombie (a process killed after its parent ended may be
/// left unreaped where the first process of the machine does not reap).
inline bool EndsSoon(pid_t pid) {
  for (int i = 0; i < 500; ++i) {
    const std::string stat =
        ReadFile("/proc/" + std::to_string(pid) + "/stat");
    const std::size_t close = stat.rfind(") ");
    if (close == std::string::npos || close + 2 >= stat.size() ||
        stat[close + 2] == 'Z' || stat[close + 2] == 'X')
      return true;
    ::usleep(10000);
  }
  return false;
}

/// True when GnuCOBOL's compiler can be run.
inline bool CobcOnPath() {
  return std::system("command -v cobc >/dev/null 2>&1") == 0;
}

/// The names of the folders in `root`, sorted; none when it is missing.
inline std::vector<std::string> CaseNames(const std::filesystem::path& root) {
  std::vector<std::string> names;
  if (std::filesystem::exists(root))
    for (const auto& entry : std::filesystem::directory_iterator(root))
      if (entry.is_directory()) names.push_back(entry.path().filename());
  std::sort(names.begin(), names.end());
  return names;
}

/// Copies the input files of the end-to-end case in `dir` into `work`: the
/// folders its `shared` file names (from `root`), then its `in/`.
inline void CopyCaseInputs(const std::filesystem::path& root,
                           const std::filesystem::path& dir,
                           const std::filesystem::path& work) {
  namespace fs = std::filesystem;
  if (fs::exists(dir / "shared")) {
    std::istringstream lines(ReadFile(dir / "shared"));
    for (std::string line; std::getline(lines, line);) {
      std::istringstream words(line);
      std::string from, into;
      if (!(words >> from)) continue;
      words >> into;
      fs::create_directories(work / into);
      fs::copy(root / from, work / into,
               fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    }
  }
  if (fs::exists(dir / "in"))
    fs::copy(dir / "in", work,
             fs::copy_options::recursive | fs::copy_options::overwrite_existing);
}

}  // namespace kelpran::disk_files

#endif  // KELPRAN_TESTS_SUPPORT_DISK_FILES_H_
