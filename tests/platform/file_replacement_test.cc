#include "platform/file_replacement.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/disk_files_fixture.h"
#include "platform/temporary_files.h"
#include "support/disk_files.h"

namespace kelpran {
namespace {

namespace fs = std::filesystem;

class FileReplacementTest : public DiskFilesTest {};

// What is written takes the file's place when it is closed and the outputs
// are settled, and only then: until then the file before stays (an input of
// that name reads what was written), an output never closed leaves it, and
// no temporary file is left either way. The replaced file's permissions
// stay.
TEST_F(FileReplacementTest, AnOutputReplacesTheFileWholeWhenSettled) {
  const std::string path = Put("OUT.LST", "BEFORE\n");
  fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write |
                            fs::perms::group_read);
  std::unique_ptr<TextOutput> output;
  ASSERT_TRUE(disk_.OpenOutput(path, &output).ok());
  ASSERT_TRUE(output->WriteLine("AFTER").ok());
  EXPECT_EQ(KnownTemporaryCount(), 1u);
  output.reset();
  EXPECT_EQ(KnownTemporaryCount(), 0u);
  EXPECT_EQ(disk_files::ReadFile(path), "BEFORE\n");
  EXPECT_EQ(Entries(), 1);

  ASSERT_TRUE(disk_.OpenOutput(path, &output).ok());
  ASSERT_TRUE(output->WriteLine("AFTER").ok());
  ASSERT_TRUE(output->Close().ok());
  EXPECT_EQ(disk_files::ReadFile(path), "BEFORE\n");
  EXPECT_EQ(ReadLines(path), std::vector<std::string>{"AFTER"});
  std::string failed;
  ASSERT_TRUE(disk_.SettleOutputs(&failed).ok());
  EXPECT_EQ(KnownTemporaryCount(), 0u);
  EXPECT_EQ(disk_files::ReadFile(path), "AFTER\n");
  EXPECT_EQ(
      fs::status(path).permissions() & fs::perms::all,
      fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  EXPECT_EQ(Entries(), 1);
}

// Outputs dropped before they are settled leave the files before whole and
// no temporary behind; so does a file system that ends unsettled.
TEST_F(FileReplacementTest, DiscardedOutputsLeaveTheFilesBefore) {
  const std::string path = Put("OUT.COB", "OLD\n");
  const std::string other = (folder_ / "NEW.JSON").string();
  auto files = std::make_unique<DiskFileSystem>();
  for (const std::string& name : {path, other}) {
    std::unique_ptr<TextOutput> output;
    ASSERT_TRUE(files->OpenOutput(name, &output).ok());
    ASSERT_TRUE(output->WriteLine("NEW").ok());
    ASSERT_TRUE(output->Close().ok());
  }
  EXPECT_EQ(KnownTemporaryCount(), 2u);
  files->DiscardOutputs();
  EXPECT_EQ(disk_files::ReadFile(path), "OLD\n");
  EXPECT_EQ(Entries(), 1);

  std::unique_ptr<TextOutput> output;
  ASSERT_TRUE(files->OpenOutput(path, &output).ok());
  ASSERT_TRUE(output->Close().ok());
  files.reset();
  EXPECT_EQ(KnownTemporaryCount(), 0u);
  EXPECT_EQ(disk_files::ReadFile(path), "OLD\n");
  EXPECT_EQ(Entries(), 1);
}

// A link is followed, through a chain of links and to a file not yet
// there: the file it leads to is replaced, its temporary beside it, and
// every link stays a link.
TEST_F(FileReplacementTest, AnOutputThroughALinkReplacesTheFileLinkedTo) {
  fs::create_directories(folder_ / "real");
  const std::string real = Put("real/REAL.LST", "BEFORE\n");
  const fs::path link = folder_ / "LINK.LST";
  const fs::path second = folder_ / "SECOND.LST";
  fs::create_symlink("real/REAL.LST", link);
  fs::create_symlink("LINK.LST", second);
  const fs::path dangling = folder_ / "DANGLING.LST";
  fs::create_symlink("real/NEW.LST", dangling);
  for (const fs::path& name : {second, dangling}) {
    std::unique_ptr<TextOutput> output;
    ASSERT_TRUE(disk_.OpenOutput(name.string(), &output).ok());
    ASSERT_TRUE(output->WriteLine("AFTER").ok());
    EXPECT_EQ(Entries(folder_ / "real"), name == second ? 2 : 3);
    ASSERT_TRUE(output->Close().ok());
  }
  std::string failed;
  ASSERT_TRUE(disk_.SettleOutputs(&failed).ok());
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_TRUE(fs::is_symlink(second));
  EXPECT_TRUE(fs::is_symlink(dangling));
  EXPECT_EQ(disk_files::ReadFile(real), "AFTER\n");
  EXPECT_EQ(disk_files::ReadFile(folder_ / "real/NEW.LST"), "AFTER\n");
  EXPECT_EQ(Entries(folder_ / "real"), 2);
}

// A device or a pipe is written as it is: no temporary, nothing renamed
// onto it, and it stays what it was.
TEST_F(FileReplacementTest, DevicesAndPipesAreWrittenThrough) {
  const fs::path fifo = folder_ / "PIPE";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  // The pipe's reader, which takes whatever comes.
  std::FILE* reader = ::popen(("cat '" + fifo.string() + "'").c_str(), "r");
  ASSERT_NE(reader, nullptr);
  std::unique_ptr<TextOutput> output;
  ASSERT_TRUE(disk_.OpenOutput(fifo.string(), &output).ok());
  ASSERT_TRUE(output->WriteLine("THROUGH THE PIPE").ok());
  EXPECT_EQ(KnownTemporaryCount(), 0u);
  ASSERT_TRUE(output->Close().ok());
  char line[64] = {};
  ASSERT_NE(std::fgets(line, sizeof line, reader), nullptr);
  EXPECT_STREQ(line, "THROUGH THE PIPE\n");
  ::pclose(reader);
  std::string failed;
  ASSERT_TRUE(disk_.SettleOutputs(&failed).ok());
  EXPECT_TRUE(fs::is_fifo(fifo));

  const std::string device = disk_files::NullDevice(folder_);
  const int entries = Entries();
  ASSERT_TRUE(disk_.OpenOutput(device, &output).ok());
  ASSERT_TRUE(output->WriteLine("GONE").ok());
  ASSERT_TRUE(output->Close().ok());
  ASSERT_TRUE(disk_.SettleOutputs(&failed).ok());
  EXPECT_TRUE(fs::is_character_file(device));
  EXPECT_EQ(Entries(), entries);
}

// A removed file is gone, also from what is kept of it and from what was
// written to it and not yet settled; removing a name that names no file
// leaves nothing to do.
TEST_F(FileReplacementTest, RemovedFilesAreGone) {
  const std::string name = Put("OUT.COB", "OLD\n");
  EXPECT_EQ(ReadLines(name), std::vector<std::string>{"OLD"});
  std::unique_ptr<TextOutput> output;
  ASSERT_TRUE(disk_.OpenOutput(name, &output).ok());
  ASSERT_TRUE(output->WriteLine("NEW").ok());
  ASSERT_TRUE(output->Close().ok());
  EXPECT_EQ(disk_.Remove(name), FileStatus::Ok());
  EXPECT_FALSE(fs::exists(name));
  std::string failed;
  ASSERT_TRUE(disk_.SettleOutputs(&failed).ok());
  EXPECT_FALSE(fs::exists(name));
  EXPECT_EQ(Entries(), 0);
  std::unique_ptr<TextInput> input;
  EXPECT_EQ(disk_.OpenInput(name, &input), FileStatus::NotFound());
  EXPECT_EQ(disk_.Remove(name), FileStatus::Ok());
  EXPECT_EQ(disk_.Remove((folder_ / "NO-SUCH/OUT.COB").string()),
            FileStatus::Ok());
}

// Only a regular file is removed: a link stays (the file it leads to goes),
// and a device, a pipe or a folder is never touched.
TEST_F(FileReplacementTest, RemoveTakesOnlyRegularFiles) {
  const std::string real = Put("REAL.COB", "OLD\n");
  fs::create_symlink("REAL.COB", folder_ / "LINK.COB");
  EXPECT_EQ(disk_.Remove((folder_ / "LINK.COB").string()), FileStatus::Ok());
  EXPECT_TRUE(fs::is_symlink(folder_ / "LINK.COB"));
  EXPECT_FALSE(fs::exists(real));

  const fs::path fifo = folder_ / "PIPE";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  fs::create_directories(folder_ / "EMPTY");
  const std::string device = disk_files::NullDevice(folder_);
  fs::create_symlink(device, folder_ / "NUL");
  for (const fs::path& name :
       {fifo, folder_ / "EMPTY", folder_ / "NUL", fs::path(device)})
    EXPECT_EQ(disk_.Remove(name.string()), FileStatus::Ok()) << name;
  EXPECT_TRUE(fs::is_fifo(fifo));
  EXPECT_TRUE(fs::is_directory(folder_ / "EMPTY"));
  EXPECT_TRUE(fs::is_symlink(folder_ / "NUL"));
  EXPECT_TRUE(fs::is_character_file(device));
}

}  // namespace
}  // namespace kelpran
