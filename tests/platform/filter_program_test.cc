#include "platform/filter_program.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "support/disk_files.h"

namespace kelpran {
namespace {

namespace fs = std::filesystem;
using Outcome = FilterResult::Outcome;

TEST(FindOnPathTest, TakesTheFirstExecutableFileOfThePath) {
  const fs::path folder = disk_files::WorkFolder("find-on-path");
  for (const char* sub : {"a", "b", "c"}) fs::create_directories(folder / sub);
  // a/tool is not executable, b/tool is a folder, c/tool is the one.
  disk_files::WriteFile(folder / "a" / "tool", "x");
  fs::create_directories(folder / "b" / "tool");
  disk_files::WriteFile(folder / "c" / "tool", "#!/bin/sh\n");
  ::chmod((folder / "c" / "tool").c_str(), 0755);
  const std::string path = (folder / "a").string() + ":" +
                           (folder / "b").string() + ":" +
                           (folder / "c").string();
  EXPECT_EQ(FindOnPath("tool", path), (folder / "c" / "tool").string());
  EXPECT_EQ(FindOnPath("tool", (folder / "a").string()), "");
  EXPECT_EQ(FindOnPath("missing", path), "");
  EXPECT_EQ(FindOnPath("tool", ""), "");
  fs::remove_all(folder);
}

TEST(FindOnPathTest, ANameWithASlashIsTakenAsItStands) {
  // The search path is empty, so the answer can only come from the name itself.
  EXPECT_EQ(FindOnPath("/bin/sh", ""), "/bin/sh");
  EXPECT_EQ(FindOnPath("/no/such/program", "/bin"), "");
}

class SystemFilterRunnerTest : public ::testing::Test {
 protected:
  SystemFilterRunner runner_;
};

TEST_F(SystemFilterRunnerTest, HandsInputOverAndCollectsBothOutputs) {
  const std::string sh = runner_.Find("sh");
  ASSERT_FALSE(sh.empty());
  // tr ends only at the end of its input, so the note appears only if the runner closes that input
  // after the last byte.
  FilterResult result =
      runner_.Run(sh, {"-c", "tr a-z A-Z; echo note >&2"}, "graph\n", 10);
  EXPECT_EQ(result.outcome, Outcome::kDone);
  EXPECT_EQ(result.output, "GRAPH\n");
  EXPECT_EQ(result.error, "note\n");
}

TEST_F(SystemFilterRunnerTest, ArgumentsReachTheProgramAsTheyAre) {
  // No shell comes between: quotes, semicolons and $( ) stay text.
  const std::string echo = runner_.Find("echo");
  ASSERT_FALSE(echo.empty());
  FilterResult result =
      runner_.Run(echo, {"'a' ; $(touch x) <b> & \"c\""}, "", 10);
  EXPECT_EQ(result.outcome, Outcome::kDone);
  EXPECT_EQ(result.output, "'a' ; $(touch x) <b> & \"c\"\n");
}

TEST_F(SystemFilterRunnerTest, ALargeInputAndOutputPassWithoutBlocking) {
  // Far more than a pipe holds, both ways at once.
  const std::string input(4 << 20, 'x');
  // cat writes while it is still being fed. If the runner sent all 4 MiB before reading any
  // output, both sides would wait on full pipes until the 30 seconds ran out.
  FilterResult result = runner_.Run(runner_.Find("cat"), {}, input, 30);
  EXPECT_EQ(result.outcome, Outcome::kDone);
  EXPECT_EQ(result.output.size(), input.size());
}

TEST_F(SystemFilterRunnerTest, AProgramThatReadsNoInputDoesNotEndTheRun) {
  // true exits without reading, so writing the 1 MiB can meet a closed pipe; that must neither
  // kill the caller nor count as a failure.
  FilterResult result =
      runner_.Run(runner_.Find("true"), {}, std::string(1 << 20, 'x'), 10);
  EXPECT_EQ(result.outcome, Outcome::kDone);
}

TEST_F(SystemFilterRunnerTest, ANonZeroExitStatusIsAFailure) {
  FilterResult result =
      runner_.Run(runner_.Find("sh"), {"-c", "echo bad >&2; exit 3"}, "", 10);
  EXPECT_EQ(result.outcome, Outcome::kFailed);
  EXPECT_EQ(result.error, "bad\n");
}

TEST_F(SystemFilterRunnerTest, AProgramThatTakesTooLongIsStopped) {
  const auto start = std::chrono::steady_clock::now();
  FilterResult result = runner_.Run(runner_.Find("sleep"), {"20"}, "", 1);
  EXPECT_EQ(result.outcome, Outcome::kTimedOut);
  // Ten seconds lies between the limit of 1 and the sleep of 20, so waiting for the program's own
  // end would fail here.
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
}

// Programs that will not end, or leave processes behind: each is stopped
// when its time is up, with every process it started, whether it ignores
// SIGTERM, closes its streams, or has started a process that holds the
// pipes. A process it started is stopped even when the program itself ended
// in time.
TEST_F(SystemFilterRunnerTest, NoProcessOfTheProgramOutlivesTheRun) {
  struct Case {
    const char* name;
    std::string script;  // writes its pid and the pid of what it started
    Outcome outcome;
  } cases[] = {
      {"ignores_term",
       "trap '' TERM; exec <&-; sleep 1000 & echo $$ $! >\"$1\"; wait",
       Outcome::kTimedOut},
      {"closes_its_outputs",
       "exec >&- 2>&- <&-; sleep 1000 & echo $$ $! >\"$1\"; wait",
       Outcome::kTimedOut},
      {"leaves_a_process_holding_the_pipes",
       "trap '' TERM; sleep 1000 & echo $$ $! >\"$1\"; exit 0",
       Outcome::kTimedOut},
      {"leaves_a_process_without_the_pipes",
       "(exec </dev/null >/dev/null 2>&1; trap '' TERM; exec sleep 1000) & "
       "echo $$ $! >\"$1\"; exit 0",
       Outcome::kDone},
  };
  const fs::path folder = disk_files::WorkFolder("filter-stopped");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path script = folder / (std::string(c.name) + ".sh");
    const fs::path pids = folder / (std::string(c.name) + ".pids");
    disk_files::WriteFile(script, "#!/bin/sh\n" + c.script + "\n");
    ::chmod(script.c_str(), 0755);
    FilterResult result = runner_.Run(script, {pids}, "digraph {}\n", 1);
    EXPECT_EQ(result.outcome, c.outcome);
    std::istringstream written(disk_files::ReadFile(pids));
    pid_t program = 0, started = 0;
    ASSERT_TRUE(written >> program >> started);
    EXPECT_TRUE(disk_files::EndsSoon(program));
    EXPECT_TRUE(disk_files::EndsSoon(started));
  }
  fs::remove_all(folder);
}

TEST_F(SystemFilterRunnerTest, AMissingProgramIsNotFound) {
  EXPECT_EQ(runner_.Run("/no/such/program", {}, "", 10).outcome,
            Outcome::kNotFound);
}

}  // namespace
}  // namespace kelpran
