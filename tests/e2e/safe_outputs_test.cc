// The files around a run through the real executable: a run writes the
// files it was asked to write and no other, and a run that fails, clashes
// or is stopped leaves every other file as it was.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "program_generator.h"
#include "support/disk_files.h"
#include "support/kelpran_runner.h"

namespace fs = std::filesystem;

namespace {

using kelpran::disk_files::ReadFile;
using kelpran::disk_files::WriteFile;
using kelpran::testing_support::RunKelpran;

// A program whose translation raises an error: a structure closed twice.
constexpr const char* kBrokenProgram =
    "       IDENTIFICATION DIVISION.\n"
    "       PROGRAM-ID. BROKEN.\n"
    "       PROCEDURE DIVISION.\n"
    "           IF X FI FI.\n";

constexpr const char* kGoodProgram =
    "       IDENTIFICATION DIVISION.\n"
    "       PROGRAM-ID. GOOD.\n"
    "       PROCEDURE DIVISION.\n"
    "       MAIN-PARA.\n"
    "           DISPLAY 'HELLO'.\n"
    "           STOP RUN.\n";

// Every name in `folder` and below it, with what it is: a file's content,
// a link's target, or the kind of a folder, a pipe or a device.
std::map<std::string, std::string> Snapshot(const fs::path& folder) {
  std::map<std::string, std::string> seen;
  for (auto it = fs::recursive_directory_iterator(folder);
       it != fs::recursive_directory_iterator(); ++it) {
    const fs::path path = it->path();
    const std::string name = path.lexically_relative(folder).string();
    const fs::file_status status = fs::symlink_status(path);
    if (fs::is_symlink(status)) {
      seen[name] = "link to " + fs::read_symlink(path).string();
    } else if (fs::is_directory(status)) {
      seen[name] = "folder";
    } else if (fs::is_fifo(status)) {
      seen[name] = "pipe";
    } else if (fs::is_character_file(status)) {
      struct stat about;
      ::lstat(path.c_str(), &about);
      seen[name] = "device " + std::to_string(major(about.st_rdev)) + "," +
                   std::to_string(minor(about.st_rdev));
    } else {
      seen[name] = ReadFile(path);
    }
  }
  return seen;
}

class SafeOutputsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    work_ = kelpran::disk_files::WorkFolder("safe-outputs");
  }
  void TearDown() override { fs::remove_all(work_); }

  fs::path work_;
};

// A failed run removes only a regular file it was replacing: a device, a
// pipe, an empty folder and a link named by -o stay as they were (the
// file a link leads to is the old translated program, which goes). A
// folder is refused before anything is written.
TEST_F(SafeOutputsTest, AFailedRunLeavesWhatIsNoRegularFile) {
  WriteFile(work_ / "BROKEN.CBL", kBrokenProgram);
  ASSERT_EQ(::mkfifo((work_ / "PIPE").c_str(), 0644), 0);
  fs::create_directory(work_ / "EMPTY");
  WriteFile(work_ / "real/OLD.COB", "OLD PROGRAM\n");
  fs::create_symlink("real/OLD.COB", work_ / "LINK.COB");
  const std::string device = kelpran::disk_files::NullDevice(work_);
  fs::create_symlink(device, work_ / "DEVICE-LINK");
  struct Case {
    std::string output;
    // A pipe needs a reader, or the run waits for one.
    bool pipe;
    std::string error;
  };
  const Case cases[] = {
      {"PIPE", true, ""},
      {"LINK.COB", false, ""},
      {"DEVICE-LINK", false, ""},
      {device, false, ""},
      {"EMPTY", false, "kelpran: -o EMPTY is a folder: not written\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.output);
    auto before = Snapshot(work_);
    before.erase("real/OLD.COB");
    std::thread reader;
    if (c.pipe) reader = std::thread([&] { ReadFile(work_ / "PIPE"); });
    const auto outcome =
        RunKelpran(work_, "-q BROKEN -o " + c.output + " PRINT=" + device);
    if (reader.joinable()) reader.join();
    EXPECT_EQ(outcome.status, 1);
    if (!c.error.empty()) {
      EXPECT_EQ(outcome.err, c.error);
    }
    auto after = Snapshot(work_);
    after.erase("real/OLD.COB");
    EXPECT_EQ(after, before);
  }
  EXPECT_FALSE(fs::exists(work_ / "real/OLD.COB"));
  EXPECT_TRUE(fs::is_character_file(device));
}

// A successful run through a link, or a chain of links, writes the file
// they lead to, with its temporary beside it; the links stay links, and
// a link to nothing yet makes its file.
TEST_F(SafeOutputsTest, ASuccessfulRunWritesThroughLinks) {
  WriteFile(work_ / "GOOD.CBL", kGoodProgram);
  WriteFile(work_ / "store/OLD.COB", "OLD PROGRAM\n");
  WriteFile(work_ / "store/OLD.LST", "OLD LISTING\n");
  fs::create_symlink("store/OLD.COB", work_ / "FIRST.COB");
  fs::create_symlink("FIRST.COB", work_ / "OUT.COB");
  fs::create_symlink("store/OLD.LST", work_ / "LIST.LST");
  fs::create_symlink("store/NEW.JSON", work_ / "XREF.JSON");
  const auto outcome = RunKelpran(
      work_, "-q GOOD -o OUT.COB PRINT=LIST.LST --xref-json=XREF.JSON");
  ASSERT_EQ(outcome.status, 0) << outcome.err;
  const auto after = Snapshot(work_);
  EXPECT_EQ(after.at("OUT.COB"), "link to FIRST.COB");
  EXPECT_EQ(after.at("FIRST.COB"), "link to store/OLD.COB");
  EXPECT_EQ(after.at("LIST.LST"), "link to store/OLD.LST");
  EXPECT_EQ(after.at("XREF.JSON"), "link to store/NEW.JSON");
  EXPECT_NE(after.at("store/OLD.COB").find("DISPLAY 'HELLO'"),
            std::string::npos);
  EXPECT_NE(after.at("store/OLD.LST").find("MAIN-PARA"), std::string::npos);
  EXPECT_EQ(after.at("store/NEW.JSON").front(), '{');
  // Nothing else: no temporary left in either folder.
  EXPECT_EQ(after.size(), 9u);
}

// An output that is a file the run reads, or the file of another output,
// is refused before anything is written, naming both files; every input
// stays byte for byte as it was, and no file is made.
TEST_F(SafeOutputsTest, OutputsThatClashAreRefused) {
  WriteFile(work_ / "P.CBL", kGoodProgram);
  WriteFile(work_ / "T.TXT",
            ReadFile(fs::path(KELPRAN_SOURCE_DIR) / "share/STRTABLE.TXT"));
  WriteFile(work_ / "M.CBL",
            "       IDENTIFICATION DIVISION.\n"
            "       PROGRAM-ID. M.\n"
            "       PROCEDURE DIVISION.\n"
            "       MAIN-PARA.\n"
            "           !MX\n"
            "           STOP RUN.\n");
  WriteFile(work_ / "mac/MX.DEF", "           DISPLAY 'HI'.\n");
  WriteFile(work_ / "KELPRAN.LST", kGoodProgram);
  WriteFile(work_ / "web/report.js", kGoodProgram);
  fs::create_directory(work_ / "rep");
  fs::create_symlink("../P.CBL", work_ / "rep/index.html");
  const std::string listing = "the listing file KELPRAN.LST";
  const struct {
    std::string args;
    std::string error;
  } cases[] = {
      {"P PRINT=P.CBL",
       "the listing file P.CBL is the source file P.CBL: not written"},
      {"P --xref-json=P.CBL",
       "--xref-json=P.CBL is the source file P.CBL: not written"},
      {"P --depfile=./P.CBL",
       "--depfile=./P.CBL is the source file P.CBL: not written"},
      {"P -o T.TXT TAB=T.TXT", "-o T.TXT is the table file T.TXT: not written"},
      {"M -o mac/MX.DEF MDIR=mac",
       "-o mac/MX.DEF is the input file mac/MX.DEF: not written"},
      {"report.js --html=.", ""},
      {"P --html=rep",
       "--html=rep (rep/index.html) is the source file P.CBL: not written"},
      {"KELPRAN.LST", listing + " is the source file KELPRAN.LST: not written"},
      {"P -o KELPRAN.LST",
       listing + " and -o KELPRAN.LST are one file: not written"},
      {"P -o X --xref-json=X", "-o X and --xref-json=X are one file: not written"},
      {"P --depfile=KELPRAN.LST",
       listing + " and --depfile=KELPRAN.LST are one file: not written"},
      {"P -o rep/index.html --html=rep",
       "-o rep/index.html and --html=rep (rep/index.html) are one file: not "
       "written"},
      {"P -o OUT.COB PRINT=./sub/../OUT.COB",
       "the listing file ./sub/../OUT.COB and -o OUT.COB are one file: not "
       "written"},
  };
  fs::create_directory(work_ / "sub");
  const auto before = Snapshot(work_);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args);
    const fs::path folder = c.args.rfind("report.js", 0) == 0 ? work_ / "web"
                                                              : work_;
    const auto outcome = RunKelpran(folder, "-q " + c.args);
    EXPECT_EQ(outcome.status, 1);
    const std::string error =
        c.error.empty() ? "--html=. (./report.js) is the source file "
                          "report.js: not written"
                        : c.error;
    EXPECT_EQ(outcome.err, "kelpran: " + error + "\n");
    EXPECT_EQ(Snapshot(work_), before);
  }
}

// Outputs on one device lose nothing that was meant to be kept: they may
// share it, as a device read is no clash either.
TEST_F(SafeOutputsTest, OutputsMayShareADevice) {
  WriteFile(work_ / "P.CBL", kGoodProgram);
  const std::string device = kelpran::disk_files::NullDevice(work_);
  const auto before = Snapshot(work_);
  const auto outcome =
      RunKelpran(work_, "-q P -o " + device + " PRINT=" + device +
                            " --xref-json=" + device);
  EXPECT_EQ(outcome.status, 0) << outcome.err;
  EXPECT_EQ(outcome.err, "");
  EXPECT_EQ(Snapshot(work_), before);
}

// A run stopped by a signal, or one that runs out of memory, half way
// through a large program, leaves the files that were there whole and no
// temporary file.
class StoppedRunTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    folder_ = new fs::path(kelpran::disk_files::WorkFolder("stopped-runs"));
    WriteFile(*folder_ / "BIG.CBL", kelpran::bench::PlainProgram(1000000));
    WriteFile(*folder_ / "BIG.COB", "OLD PROGRAM\n");
    WriteFile(*folder_ / "BIG.JSON", "OLD DOCUMENT\n");
    WriteFile(*folder_ / "KELPRAN.LST", "OLD LISTING\n");
  }
  static void TearDownTestSuite() {
    fs::remove_all(*folder_);
    fs::remove(ErrorFile());
    delete folder_;
  }

  // The arguments of a run that writes every output of the program.
  static std::vector<std::string> Arguments() {
    return {kelpran::disk_files::KelpranExecutable(),
            "-q",
            "BIG",
            "STR=Y",
            "-o",
            "BIG.COB",
            "--xref-json=BIG.JSON",
            "--xref-limits=99999999,99999999"};
  }

  // Starts the run in the folder with the signals at their defaults (a
  // shell in the background ignores SIGINT); `memory`, when not 0, bounds
  // its address space in bytes.
  static pid_t Start(rlim_t memory) {
    const pid_t pid = ::fork();
    if (pid != 0) return pid;
    if (::chdir(folder_->c_str()) != 0) ::_exit(126);
    for (int signal_number : {SIGINT, SIGTERM, SIGHUP, SIGPIPE})
      ::signal(signal_number, SIG_DFL);
    sigset_t none;
    sigemptyset(&none);
    ::sigprocmask(SIG_SETMASK, &none, nullptr);
    if (memory != 0) {
      const struct rlimit limit = {memory, memory};
      ::setrlimit(RLIMIT_AS, &limit);
    }
    std::vector<std::string> arguments = Arguments();
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    ::freopen("/dev/null", "w", stdout);
    ::freopen(ErrorFile().c_str(), "w", stderr);
    ::execv(argv[0], argv.data());
    ::_exit(127);
  }

  // Where a run's standard error goes: beside the folder, not in it.
  static std::string ErrorFile() { return folder_->string() + ".err"; }

  // Waits until the run has written `bytes` of the translated program to
  // its temporary file; false when it ended first.
  static bool WaitForProgress(pid_t pid, std::uintmax_t bytes) {
    const auto give_up =
        std::chrono::steady_clock::now() + std::chrono::seconds(120);
    while (std::chrono::steady_clock::now() < give_up) {
      int raw;
      if (::waitpid(pid, &raw, WNOHANG) == pid) return false;
      for (const auto& entry : fs::directory_iterator(*folder_)) {
        const std::string name = entry.path().filename();
        std::error_code ec;
        if (name.rfind("BIG.COB.tmp", 0) == 0 &&
            fs::file_size(entry.path(), ec) >= bytes && !ec)
          return true;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return false;
  }

  // The folder holds its four files as they were, and nothing else.
  static void ExpectTheFilesBefore() {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(*folder_))
      names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"BIG.CBL", "BIG.COB",
                                               "BIG.JSON", "KELPRAN.LST"}));
    EXPECT_EQ(ReadFile(*folder_ / "BIG.COB"), "OLD PROGRAM\n");
    EXPECT_EQ(ReadFile(*folder_ / "BIG.JSON"), "OLD DOCUMENT\n");
    EXPECT_EQ(ReadFile(*folder_ / "KELPRAN.LST"), "OLD LISTING\n");
  }

  static fs::path* folder_;
};

fs::path* StoppedRunTest::folder_ = nullptr;

TEST_F(StoppedRunTest, ASignalLeavesTheFilesBeforeAndEndsTheRunWithIt) {
  for (int signal_number : {SIGTERM, SIGINT, SIGHUP, SIGPIPE}) {
    SCOPED_TRACE(strsignal(signal_number));
    const pid_t pid = Start(0);
    ASSERT_GT(pid, 0);
    const bool half_way = WaitForProgress(pid, 4 << 20);
    ::kill(pid, signal_number);
    int raw = 0;
    ASSERT_EQ(::waitpid(pid, &raw, 0), pid);
    ASSERT_TRUE(half_way) << "the run ended before it was stopped";
    ASSERT_TRUE(WIFSIGNALED(raw));
    EXPECT_EQ(WTERMSIG(raw), signal_number);
    ExpectTheFilesBefore();
  }
}

TEST_F(StoppedRunTest, RunningOutOfMemoryLeavesTheFilesBefore) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the address sanitizer needs more address space than any "
                  "bound";
#endif
  // Far more than a small program's run takes (about 12 MB), far less than
  // this one's cross-reference tables and document (over 100 MB): a bound
  // near the run's need would let it pass or fail by a few megabytes.
  const pid_t pid = Start(rlim_t{32} << 20);
  ASSERT_GT(pid, 0);
  int raw = 0;
  ASSERT_EQ(::waitpid(pid, &raw, 0), pid);
  ASSERT_TRUE(WIFEXITED(raw));
  EXPECT_EQ(WEXITSTATUS(raw), 1);
  EXPECT_EQ(ReadFile(ErrorFile()),
            "kelpran: error: out of memory: no file written, the files "
            "before are kept\n");
  ExpectTheFilesBefore();
}

}  // namespace
