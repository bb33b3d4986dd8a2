#include "source/copybook_search.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/memory_file_system.h"

namespace kelpran {
namespace {

TEST(CopybookSearchTest, SourceFolderFirstThenTheFoldersInOrder) {
  MemoryFileSystem files;
  files.Add("src/A.cpy", "");
  files.Add("inc/A", "");
  files.Add("inc/B.CBL", "");
  files.Add("env/B.cpy", "");
  files.Add("env/C.COB", "");
  files.Add("inc/LIB/D.cpy", "");
  files.Add("/abs/E.cpy", "");
  files.Add("src/F.cpy.cpy", "");
  const CopybookSearch search(files, "src/PROG.CBL", {"inc", "env/"});
  struct Case {
    std::string name;
    std::string library;
    std::string found;
  };
  const std::vector<Case> cases = {
      {"A", "", "src/A.cpy"},  // the source's folder before -I
      {"B", "", "inc/B.CBL"},  // an earlier folder before an extension
      {"C", "", "env/C.COB"},
      {"D", "LIB", "inc/LIB/D.cpy"},  // a library is a folder in each
      {"D", "", ""},
      {"A.cpy", "", "src/A.cpy"},  // the name as written first
      {"F.cpy", "", "src/F.cpy.cpy"},
      {"/abs/E", "", "/abs/E.cpy"},  // a whole path alone
      {"E", "", ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(search.Find(c.name, c.library).file, c.found)
        << c.name << " of " << c.library;
  EXPECT_EQ(search.folders(), (std::vector<std::string>{"src", "inc", "env/"}));
}

// A missing copybook names the folders searched, and the first file looked
// for, which the dependencies list.
TEST(CopybookSearchTest, MissingCopybookTellsWhereItWasLookedFor) {
  MemoryFileSystem files;
  files.Add("cpy", "");  // a file, not the folder the name would need
  const CopybookSearch search(files, "PROG.CBL", {"cpy", "/usr/lib/cpy"});
  const CopybookPlace place = search.Find("CUSTREC", "");
  EXPECT_FALSE(place.found());
  EXPECT_EQ(place.first_tried, "CUSTREC");
  EXPECT_EQ(place.folders,
            (std::vector<std::string>{".", "cpy", "/usr/lib/cpy"}));
  EXPECT_EQ(search.Find("REC", "LIB").first_tried, "LIB/REC");
}

TEST(CopybookSearchTest, TheSourcesFolderIsSearchedOnce) {
  MemoryFileSystem files;
  const CopybookSearch search(files, "P.CBL", {"", "a"});
  EXPECT_EQ(search.folders(), (std::vector<std::string>{"", "a"}));
}

TEST(SplitFolderListTest, ColonsSeparateEmptyEntriesLeftOut) {
  EXPECT_EQ(SplitFolderList("a:/b/c::d:"),
            (std::vector<std::string>{"a", "/b/c", "d"}));
  EXPECT_EQ(SplitFolderList(""), std::vector<std::string>{});
  EXPECT_EQ(SplitFolderList("one"), std::vector<std::string>{"one"});
}

TEST(FolderOfTest, UpToTheLastSlash) {
  EXPECT_EQ(FolderOf("PROG.CBL"), "");
  EXPECT_EQ(FolderOf("src/sub/PROG.CBL"), "src/sub");
  EXPECT_EQ(FolderOf("/PROG.CBL"), "/");
}

}  // namespace
}  // namespace kelpran
