/*
 * Checks that workspace files are read from an open editor buffer first and from disk otherwise,
 * and that writes never reach the disk. Each test gets a fresh work folder holding one file, set
 * as the root before any name is resolved, and removed afterwards.
 */
#include "lsp/workspace_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "support/disk_files.h"

namespace kelpran::lsp {
namespace {

namespace fs = std::filesystem;

class WorkspaceFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    work_ = disk_files::WorkFolder("lsp-files");
    disk_files::WriteFile(work_ / "m" / "A.DEF", "on disk\n");
    files_.SetRoot(work_.string());
  }
  void TearDown() override { fs::remove_all(work_); }

  // The first line of `name` as the files read it, or its status.
  std::string FirstLine(const std::string& name) {
    std::unique_ptr<TextInput> input;
    const FileStatus status = files_.OpenInput(name, &input);
    // A failed open comes back as text, so one string comparison covers both outcomes: a missing
    // file gives "status 35".
    if (!status.ok()) return "status " + status.Text();
    std::string line;
    input->ReadLine(&line, 80);
    return line;
  }

  fs::path work_;
  DocumentStore documents_;
  // Built from documents_, so it must stay declared after it: members are initialised in
  // declaration order.
  WorkspaceFiles files_{documents_};
};

TEST_F(WorkspaceFilesTest, RelativeNamesAreTheWorkspaceFolders) {
  EXPECT_EQ(files_.Resolve("m/A.DEF"), (work_ / "m/A.DEF").string());
  EXPECT_EQ(files_.Resolve("/abs/B"), "/abs/B");
  EXPECT_EQ(FirstLine("m/A.DEF"), "on disk");
  EXPECT_EQ(FirstLine((work_ / "m/A.DEF").string()), "on disk");
}

TEST_F(WorkspaceFilesTest, AnOpenBufferComesBeforeTheDisk) {
  const std::string path = (work_ / "m/A.DEF").string();
  // The buffer is stored under the absolute path but read below by its relative name, so both must
  // lead to the same document.
  documents_.Open({UriOfPath(path), path, 3, "in the buffer\n"});
  EXPECT_EQ(FirstLine("m/A.DEF"), "in the buffer");
  EXPECT_EQ(files_.IdentityOf("m/A.DEF").kind, FileIdentity::Kind::kRegular);
  documents_.Close(UriOfPath(path));
  EXPECT_EQ(FirstLine("m/A.DEF"), "on disk");
}

TEST_F(WorkspaceFilesTest, WhatIsNoRegularFileIsNotRead) {
  EXPECT_EQ(FirstLine("m/MISSING.DEF"), "status 35");
  EXPECT_NE(FirstLine("m"), "status 00");
  EXPECT_NE(FirstLine(disk_files::NullDevice(work_)), "status 00");
  EXPECT_EQ(files_.IdentityOf("m/MISSING.DEF").kind,
            FileIdentity::Kind::kNothing);
}

TEST_F(WorkspaceFilesTest, NothingIsEverWritten) {
  std::unique_ptr<TextOutput> output;
  // Opening, removing and making a folder all report success, yet the disk checks below find the
  // old text and no new folder.
  ASSERT_TRUE(files_.OpenOutput("m/A.DEF", &output).ok());
  output->WriteLine("overwritten");
  output->Close();
  EXPECT_TRUE(files_.Remove("m/A.DEF").ok());
  EXPECT_TRUE(files_.MakeFolder("new").ok());
  EXPECT_EQ(disk_files::ReadFile(work_ / "m/A.DEF"), "on disk\n");
  EXPECT_FALSE(fs::exists(work_ / "new"));
}

}  // namespace
}  // namespace kelpran::lsp
