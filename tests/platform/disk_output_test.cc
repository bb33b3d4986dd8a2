#include "platform/disk_output.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/disk_files_fixture.h"

namespace kelpran {
namespace {

namespace fs = std::filesystem;

class DiskOutputTest : public DiskFilesTest {};

// Lines written go out whole and in order, across blocks and when a line is
// longer than a block.
TEST_F(DiskOutputTest, WrittenLinesReadBackAlike) {
  std::vector<std::string> lines;
  for (int i = 0; i < 3000; ++i) lines.push_back(std::string(40, 'A' + i % 26));
  lines.push_back("");
  lines.push_back(std::string(70000, 'W'));
  lines.push_back("LAST");
  const std::string path = (folder_ / "OUT.COB").string();
  std::unique_ptr<TextOutput> output;
  ASSERT_TRUE(disk_.OpenOutput(path, &output).ok());
  for (const std::string& line : lines)
    ASSERT_TRUE(output->WriteLine(line).ok());
  ASSERT_TRUE(output->Close().ok());
  EXPECT_EQ(ReadLines(path, 70000), lines);
}

// Lines handed over together, a few or more than a block at once, stand in
// the file as the same lines written one by one; an output of its own
// gets them one line at a time.
TEST_F(DiskOutputTest, LinesWrittenTogetherReadBackAlike) {
  std::vector<std::string> lines = {"FIRST", "", "SECOND"};
  std::string block;
  for (int i = 0; i < 3000; ++i) {
    lines.push_back(std::string(40, 'A' + i % 26));
    block += lines.back() + "\n";
  }
  lines.push_back("LAST");
  const std::string path = (folder_ / "OUT.JSON").string();
  std::unique_ptr<TextOutput> output;
  ASSERT_TRUE(disk_.OpenOutput(path, &output).ok());
  ASSERT_TRUE(output->WriteLine("FIRST").ok());
  ASSERT_TRUE(output->WriteLines("\nSECOND\n").ok());
  ASSERT_TRUE(output->WriteLines(block).ok());
  ASSERT_TRUE(output->WriteLine("LAST").ok());
  ASSERT_TRUE(output->Close().ok());
  EXPECT_EQ(ReadLines(path), lines);

  class Recorder : public TextOutput {
   public:
    FileStatus WriteLine(std::string_view line) override {
      lines.emplace_back(line);
      return FileStatus::Ok();
    }
    FileStatus Close() override { return FileStatus::Ok(); }
    std::vector<std::string> lines;
  } recorder;
  ASSERT_TRUE(recorder.WriteLines("A\n\nB C\n").ok());
  EXPECT_EQ(recorder.lines, (std::vector<std::string>{"A", "", "B C"}));
}

// A device that takes nothing: the failure is reported, at the latest by
// the close.
TEST_F(DiskOutputTest, FailedWritesAreReported) {
  if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full on this machine";
  std::unique_ptr<TextOutput> output;
  ASSERT_TRUE(disk_.OpenOutput("/dev/full", &output).ok());
  for (int i = 0; i < 10; ++i) output->WriteLine("X");
  EXPECT_EQ(output->Close(), FileStatus::Failed());

  ASSERT_TRUE(disk_.OpenOutput("/dev/full", &output).ok());
  const std::string line(1000, 'Y');
  bool failed = false;
  for (int i = 0; i < 100 && !failed; ++i)
    failed = !output->WriteLine(line).ok();
  EXPECT_TRUE(failed);
  EXPECT_EQ(output->Close(), FileStatus::Failed());
  ASSERT_TRUE(disk_.OpenOutput("/dev/full", &output).ok());
  output->WriteLine("X");
  EXPECT_EQ(FileFailureLine("write", "/dev/full", output->Close()),
            "kelpran: cannot write '/dev/full': No space left on device");
}

}  // namespace
}  // namespace kelpran
