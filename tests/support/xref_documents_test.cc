/*
 * Checks how a run's cross-reference document is found in its arguments and handed in to a folder.
 * XrefDocumentNamed is tested as a plain function, while the watch tests use real files: each
 * makes a watch, writes the document or leaves it alone, calls HandIn and reads the folder back.
 * The fixture points the process-wide variable KELPRAN_XREF_DOCUMENTS at a folder of its own and
 * restores the old value afterwards.
 */
#include "support/xref_documents.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "support/disk_files.h"

namespace kelpran::testing_support {
namespace {

namespace fs = std::filesystem;
using disk_files::ReadFile;
using disk_files::WriteFile;

// The option counts only at the start of the text or after white space, and with "=" right after
// its name, so X--xref-json= and --xref-jsonx= name nothing.
TEST(XrefDocumentNamedTest, IsTheFileOfTheLastOption) {
  const fs::path work = "/work";
  const struct {
    const char* args;
    fs::path named;
  } cases[] = {
      {"-q --xref-json=P.JSON P", work / "P.JSON"},
      {"--xref-json=sub/P.JSON", work / "sub/P.JSON"},
      {"P --xref-json='A B.JSON' -o X", work / "A B.JSON"},
      {"P --xref-json=\"C D.JSON\"", work / "C D.JSON"},
      {"--xref-json=ONE --xref-json=TWO", work / "TWO"},
      {"-q P -o P.COB", fs::path()},
      {"P --xref-jsonx=P.JSON", fs::path()},
      {"P X--xref-json=P.JSON", fs::path()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args);
    EXPECT_EQ(XrefDocumentNamed(work, c.args), c.named);
  }
}

// The folder documents are handed in to is this test's own while it runs.
class XrefDocumentWatchTest : public ::testing::Test {
 protected:
  void SetUp() override {
    work_ = disk_files::WorkFolder("watch");
    if (const char* folder = std::getenv("KELPRAN_XREF_DOCUMENTS"))
      saved_ = folder;
    ::setenv("KELPRAN_XREF_DOCUMENTS", (work_ / "in").c_str(), 1);
  }
  void TearDown() override {
    // An empty saved_ covers both an unset variable and one set to nothing, so both end up unset.
    if (saved_.empty())
      ::unsetenv("KELPRAN_XREF_DOCUMENTS");
    else
      ::setenv("KELPRAN_XREF_DOCUMENTS", saved_.c_str(), 1);
    fs::remove_all(work_);
  }
  // The contents of the documents handed in.
  std::vector<std::string> HandedIn() const {
    std::vector<std::string> texts;
    // HandIn makes the folder, so it does not exist before the first hand-in, and iterating over
    // it would throw.
    if (!fs::exists(work_ / "in")) return texts;
    for (const auto& entry : fs::directory_iterator(work_ / "in"))
      texts.push_back(ReadFile(entry.path()));
    return texts;
  }

  fs::path work_;
  std::string saved_;
};

TEST_F(XrefDocumentWatchTest, HandsInADocumentTheRunWrote) {
  const XrefDocumentWatch watch(work_, "--xref-json=P.JSON P");
  WriteFile(work_ / "P.JSON", "{\"schema\":2}\n");
  watch.HandIn();
  EXPECT_EQ(HandedIn(), std::vector<std::string>{"{\"schema\":2}\n"});
}

TEST_F(XrefDocumentWatchTest, HandsInADocumentTheRunWroteAnew) {
  WriteFile(work_ / "P.JSON", "OLD DOCUMENT\n");
  // Both texts are 13 bytes long, so only the time can show that the run wrote; moving it ten
  // seconds back keeps a coarse file clock from hiding the change.
  fs::last_write_time(work_ / "P.JSON", fs::last_write_time(work_ / "P.JSON") -
                                            std::chrono::seconds(10));
  const XrefDocumentWatch watch(work_, "--xref-json=P.JSON P");
  WriteFile(work_ / "P.JSON", "{\"schema\":2}\n");
  watch.HandIn();
  EXPECT_EQ(HandedIn(), std::vector<std::string>{"{\"schema\":2}\n"});
}

// A file the run left as it was (a refused output, the source itself) is
// not the run's document; a device or a missing file is none.
TEST_F(XrefDocumentWatchTest, LeavesWhatTheRunDidNotWrite) {
  WriteFile(work_ / "P.CBL", "       PROGRAM TEXT\n");
  const std::string device = disk_files::NullDevice(work_);
  for (const std::string& args :
       {std::string("P --xref-json=P.CBL"), "P --xref-json=" + device,
        std::string("P --xref-json=NOT-WRITTEN.JSON"), std::string("P")}) {
    SCOPED_TRACE(args);
    const XrefDocumentWatch watch(work_, args);
    watch.HandIn();
  }
  EXPECT_EQ(HandedIn(), std::vector<std::string>{});
  EXPECT_EQ(ReadFile(work_ / "P.CBL"), "       PROGRAM TEXT\n");
}

TEST_F(XrefDocumentWatchTest, HandsInNothingWithoutAFolder) {
  ::unsetenv("KELPRAN_XREF_DOCUMENTS");
  // The constructor reads the variable, so it has to be unset before this line.
  const XrefDocumentWatch watch(work_, "--xref-json=P.JSON P");
  WriteFile(work_ / "P.JSON", "{}\n");
  watch.HandIn();
  EXPECT_FALSE(fs::exists(work_ / "in"));
}

}  // namespace
}  // namespace kelpran::testing_support
