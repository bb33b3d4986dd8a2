#include "platform/memory_file_system.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace kelpran {

namespace {

// Every line of `name`, or the status of the open that failed.
std::vector<std::string> Lines(MemoryFileSystem& files,
                               const std::string& name) {
  std::unique_ptr<TextInput> input;
  const FileStatus opened = files.OpenInput(name, &input);
  if (!opened.ok()) return {"#" + opened.Text()};
  std::vector<std::string> lines;
  std::string line;
  while (input->ReadLine(&line, 80).ok()) lines.push_back(line);
  return lines;
}

// A written file appears under its name when it is closed, and not before;
// what an open input holds stays as it was read.
TEST(MemoryFileSystemTest, WrittenFilesAppearWhenClosed) {
  MemoryFileSystem files;
  files.Add("OUT.COB", "OLD\n");
  std::unique_ptr<TextInput> before;
  ASSERT_TRUE(files.OpenInput("OUT.COB", &before).ok());
  std::unique_ptr<TextOutput> output;
  ASSERT_TRUE(files.OpenOutput("OUT.COB", &output).ok());
  ASSERT_TRUE(output->WriteLine("FIRST").ok());
  ASSERT_TRUE(output->WriteLines("SECOND\nTHIRD\n").ok());
  EXPECT_EQ(files.Content("OUT.COB"), "OLD\n");
  ASSERT_TRUE(output->Close().ok());
  EXPECT_EQ(files.Content("OUT.COB"), "FIRST\nSECOND\nTHIRD\n");
  EXPECT_EQ(Lines(files, "OUT.COB"),
            (std::vector<std::string>{"FIRST", "SECOND", "THIRD"}));
  std::string line;
  ASSERT_TRUE(before->ReadLine(&line, 80).ok());
  EXPECT_EQ(line, "OLD");
}

// A name not present does not exist; a name made to fail fails every open
// and removal with its status; a removed file is gone.
TEST(MemoryFileSystemTest, MissingFailingAndRemovedFiles) {
  MemoryFileSystem files;
  EXPECT_EQ(Lines(files, "NONE.CBL"), std::vector<std::string>{"#35"});
  files.Add("LOCKED.DEF", "X\n");
  files.FailOpen("LOCKED.DEF", FileStatus::NoPermission());
  EXPECT_EQ(Lines(files, "LOCKED.DEF"), std::vector<std::string>{"#37"});
  std::unique_ptr<TextOutput> output;
  EXPECT_EQ(files.OpenOutput("LOCKED.DEF", &output),
            FileStatus::NoPermission());
  EXPECT_EQ(output, nullptr);
  EXPECT_EQ(files.Remove("LOCKED.DEF"), FileStatus::NoPermission());
  EXPECT_TRUE(files.Has("LOCKED.DEF"));

  files.Add("GONE.COB", "Y\n");
  EXPECT_EQ(files.Remove("GONE.COB"), FileStatus::Ok());
  EXPECT_FALSE(files.Has("GONE.COB"));
  EXPECT_EQ(files.Remove("GONE.COB"), FileStatus::Ok());
  EXPECT_EQ(Lines(files, "GONE.COB"), std::vector<std::string>{"#35"});
}

}  // namespace
}  // namespace kelpran
