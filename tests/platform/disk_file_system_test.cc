#include "platform/disk_file_system.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/disk_files_fixture.h"

namespace kelpran {
namespace {

namespace fs = std::filesystem;

class DiskFileSystemTest : public DiskFilesTest {};

// A small file reads the same each time it is opened, until it is written
// through the file system; a large one is read from the disk every time.
TEST_F(DiskFileSystemTest, SmallFilesAreKeptUntilWritten) {
  const std::string small = Put("M.DEF", "ONE\n");
  EXPECT_EQ(ReadLines(small), std::vector<std::string>{"ONE"});
  Put("M.DEF", "CHANGED BEHIND THE RUN\n");
  EXPECT_EQ(ReadLines(small), std::vector<std::string>{"ONE"});

  std::unique_ptr<TextOutput> output;
  ASSERT_TRUE(disk_.OpenOutput(small, &output).ok());
  ASSERT_TRUE(output->WriteLine("TWO").ok());
  ASSERT_TRUE(output->Close().ok());
  EXPECT_EQ(ReadLines(small), std::vector<std::string>{"TWO"});

  const std::string line(1 << 16, 'L');
  const std::string large = Put("BIG.TXT", line + "\n");
  EXPECT_EQ(ReadLines(large, line.size()), std::vector<std::string>{line});
  Put("BIG.TXT", "SHORT NOW\n");
  EXPECT_EQ(ReadLines(large), std::vector<std::string>{"SHORT NOW"});
}

// The name of the numbered file of a series.
std::string Numbered(int number) {
  std::string name = std::to_string(number);
  name.insert(name.begin(), 'F');
  return name;
}

// What is kept is bounded: once the small files kept fill the bound, the
// next one is read from the disk each time.
TEST_F(DiskFileSystemTest, KeptFilesAreBounded) {
  const std::string body(60000, 'K');
  std::size_t kept = 0;
  int number = 0;
  for (; kept + body.size() + 1 <= DiskFileSystem::kKeptLimit; ++number) {
    ReadLines(Put(Numbered(number), body + "\n"), body.size());
    kept += body.size() + 1;
  }
  const std::string last = Put(Numbered(number), body + "1\n");
  EXPECT_EQ(ReadLines(last, body.size() + 1),
            std::vector<std::string>{body + "1"});
  Put(Numbered(number), body + "2\n");
  EXPECT_EQ(ReadLines(last, body.size() + 1),
            std::vector<std::string>{body + "2"});
  // The first file is still kept.
  Put("F0", "GONE\n");
  EXPECT_EQ(ReadLines((folder_ / "F0").string(), body.size()),
            std::vector<std::string>{body});
}

// The line for standard error gives the system's own reason.
TEST_F(DiskFileSystemTest, FailuresAreToldInTheSystemsWords) {
  std::unique_ptr<TextInput> input;
  EXPECT_EQ(
      FileFailureLine("open", "NONE.TXT",
                      disk_.OpenInput((folder_ / "NONE.TXT").string(), &input)),
      "kelpran: cannot open 'NONE.TXT': No such file or directory");
  EXPECT_EQ(
      FileFailureLine("open", "F", disk_.OpenInput(folder_.string(), &input)),
      "kelpran: cannot open 'F': Is a directory");
  // Without the system's reason, the status tells it.
  EXPECT_EQ(FileFailureLine("read", "X", FileStatus::Failed()),
            "kelpran: cannot read 'X': Input/output error");
  EXPECT_EQ(FileFailureLine("open", "X", FileStatus::NotFound()),
            "kelpran: cannot open 'X': No such file or directory");
}

// The failures of opening an output keep the statuses of writing the file
// itself: no folder, a folder in the name's place.
TEST_F(DiskFileSystemTest, OutputsThatCannotBeOpened) {
  std::unique_ptr<TextOutput> output;
  EXPECT_EQ(disk_.OpenOutput((folder_ / "NODIR/X.LST").string(), &output),
            FileStatus::NotFound());
  fs::create_directories(folder_ / "DIR.LST");
  EXPECT_EQ(disk_.OpenOutput((folder_ / "DIR.LST").string(), &output),
            FileStatus::NoPermission());
  EXPECT_EQ(output, nullptr);
}

// One file however it is spelt, by a link or by another path; where no file
// is, the place a file would be made at, by its folder's real path.
TEST_F(DiskFileSystemTest, IdentityByAnySpelling) {
  const std::string path = Put("PROG.CBL", "X\n");
  fs::create_directories(folder_ / "sub");
  fs::create_symlink("PROG.CBL", folder_ / "LINK.CBL");
  fs::create_directory_symlink("sub", folder_ / "alias");
  const FileIdentity prog = disk_.IdentityOf(path);
  EXPECT_EQ(prog.kind, FileIdentity::Kind::kRegular);
  EXPECT_TRUE(disk_.IdentityOf((folder_ / "sub/../PROG.CBL").string())
                  .SameAs(prog));
  EXPECT_TRUE(disk_.IdentityOf((folder_ / "LINK.CBL").string()).SameAs(prog));
  const FileIdentity other = disk_.IdentityOf((folder_ / "OTHER.CBL").string());
  EXPECT_FALSE(other.exists());
  EXPECT_FALSE(other.SameAs(prog));
  EXPECT_TRUE(other.SameAs(disk_.IdentityOf((folder_ / "OTHER.CBL").string())));
  EXPECT_TRUE(disk_.IdentityOf((folder_ / "alias/NEW.COB").string())
                  .SameAs(disk_.IdentityOf((folder_ / "sub/NEW.COB").string())));
  EXPECT_EQ(disk_.IdentityOf((folder_ / "sub").string()).kind,
            FileIdentity::Kind::kFolder);
  EXPECT_EQ(disk_.IdentityOf("/dev/null").kind, FileIdentity::Kind::kDevice);
}

TEST_F(DiskFileSystemTest, MissingFilesAndFoldersAreNotOpened) {
  std::unique_ptr<TextInput> input;
  EXPECT_EQ(disk_.OpenInput((folder_ / "NONE.TXT").string(), &input),
            FileStatus::NotFound());
  EXPECT_EQ(disk_.OpenInput(folder_.string(), &input),
            FileStatus::NoPermission());
  EXPECT_EQ(input, nullptr);
}

}  // namespace
}  // namespace kelpran
