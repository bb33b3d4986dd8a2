// Copybooks found by the real kelpran: where they are looked for (the
// source's folder, -I, COBCPY) and the names they define in the JSON
// document and the page. The make rule that translates the program again
// when a copybook changes is in depfile_make_test.cc.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "support/disk_files.h"
#include "support/kelpran_runner.h"

namespace fs = std::filesystem;

namespace {

using kelpran::disk_files::ReadFile;
using kelpran::disk_files::WriteFile;
using kelpran::testing_support::KelpranCall;
using kelpran::testing_support::KelpranOutcome;
using kelpran::testing_support::RunKelpran;

constexpr const char* kProgram =
    "       IDENTIFICATION DIVISION.\n"
    "       PROGRAM-ID. CUSTOMERS.\n"
    "       DATA DIVISION.\n"
    "       WORKING-STORAGE SECTION.\n"
    "       COPY CUSTREC.\n"
    "       PROCEDURE DIVISION.\n"
    "           MOVE 42 TO CUST-ID\n"
    "           DISPLAY CUST-ID\n"
    "           STOP RUN.\n";

// CUST-ID on line 3.
constexpr const char* kCopybook =
    "      * The customer record.\n"
    "       01  CUST-REC.\n"
    "           05  CUST-ID            PIC 9(4).\n";

// A copybook that says which folder it was found in.
std::string Marker(const std::string& folder) {
  return "       01  CUST-ID-IN-" + folder + " PIC 9.\n";
}

class CopybooksTest : public ::testing::Test {
 protected:
  void SetUp() override {
    work_ = kelpran::disk_files::WorkFolder("copybooks");
  }
  void TearDown() override {
    if (!work_.empty()) fs::remove_all(work_);
  }

  fs::path work_;
};

// The data names of the copybook are defined there in the document, and the
// program's uses of them are theirs.
TEST_F(CopybooksTest, NamesOfTheCopybookAreDefinedAtItsLines) {
  WriteFile(work_ / "PROG.CBL", kProgram);
  WriteFile(work_ / "cpy/CUSTREC.cpy", kCopybook);
  const KelpranOutcome run =
      RunKelpran(work_, "-q PROG -I cpy --xref-json=PROG.JSON");
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");
  const nlohmann::json doc =
      nlohmann::json::parse(ReadFile(work_ / "PROG.JSON"));
  EXPECT_EQ(doc["files"], (nlohmann::json{"PROG.CBL", "cpy/CUSTREC.cpy"}));
  const nlohmann::json* cust_id = nullptr;
  for (const nlohmann::json& name : doc["names"])
    if (name["name"] == "CUST-ID") cust_id = &name;
  ASSERT_NE(cust_id, nullptr);
  EXPECT_EQ((*cust_id)["defined"], true);
  // [line, translated line, kind, file, line there, first, last column]
  const nlohmann::json& occurrences = (*cust_id)["occurrences"];
  ASSERT_EQ(occurrences.size(), 3u);
  EXPECT_EQ(occurrences[0][2], "definition");
  EXPECT_EQ(doc["files"][occurrences[0][3].get<std::size_t>()],
            "cpy/CUSTREC.cpy");
  EXPECT_EQ(occurrences[0][4], 3);
  EXPECT_EQ(occurrences[0][0], 5);  // the listing's line: the COPY's
  EXPECT_EQ(occurrences[1][2], "modification");
  EXPECT_EQ(occurrences[1][3], 0);
  EXPECT_EQ(occurrences[1][0], 7);
}

// The page's cross-reference gives a copied occurrence's copybook and line
// beside the line of its COPY.
TEST_F(CopybooksTest, PageNamesTheCopybookOfADefinition) {
  WriteFile(work_ / "PROG.CBL", kProgram);
  WriteFile(work_ / "cpy/CUSTREC.cpy", kCopybook);
  const KelpranOutcome run = RunKelpran(work_, "-q PROG -I cpy --html=html");
  ASSERT_EQ(run.status, 0) << run.err;
  const std::string page = ReadFile(work_ / "html/index.html");
  const std::size_t definition = page.find(
      "data-name=\"CUST-ID\" data-class=\"data\" "
      "data-kind=\"definition\"");
  ASSERT_NE(definition, std::string::npos) << page;
  const std::size_t end = page.find("</tr>", definition);
  EXPECT_NE(page.substr(definition, end - definition)
                .find("<a href=\"#s5\">5</a> <span class=\"there\">"
                      "(cpy/CUSTREC.cpy:3)</span>"),
            std::string::npos)
      << page.substr(definition, end - definition);
  // The program's own uses stand in the source alone.
  const std::size_t use =
      page.find("data-name=\"CUST-ID\" data-class=\"data\" data-kind=\"use\"");
  ASSERT_NE(use, std::string::npos);
  EXPECT_EQ(page.substr(use, page.find("</tr>", use) - use).find("there"),
            std::string::npos);
}

// The source's folder first, then -I in order, then COBCPY, as the
// compiler searches.
TEST_F(CopybooksTest, SearchOrderSourceFolderIThenCobcpy) {
  WriteFile(work_ / "src/PROG.CBL", kProgram);
  const std::vector<std::string> folders = {"src", "one", "two", "env1",
                                            "env2"};
  for (const std::string& folder : folders)
    WriteFile(work_ / folder / "CUSTREC.cpy", Marker(folder));
  for (const std::string& found : folders) {
    KelpranCall call;
    call.args = "-q IN=src/PROG.CBL -I one -Itwo --xref-json=P.JSON";
    call.environment = "COBCPY=env1::env2";
    const KelpranOutcome run = RunKelpran(work_, call);
    ASSERT_EQ(run.status, 0) << run.err;
    const nlohmann::json doc =
        nlohmann::json::parse(ReadFile(work_ / "P.JSON"));
    EXPECT_EQ(doc["files"][1], found + "/CUSTREC.cpy");
    fs::remove(work_ / found / "CUSTREC.cpy");
  }
  // Found nowhere: a warning at the COPY names the folders searched.
  KelpranCall call;
  call.args = "-q IN=src/PROG.CBL -I one -Itwo";
  call.environment = "COBCPY=env1::env2";
  const KelpranOutcome run = RunKelpran(work_, call);
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err,
            "src/PROG.CBL:5: warning: 0520W Copybook not found 'CUSTREC'\n"
            "src/PROG.CBL:5: note: looked for in src, one, two, env1, env2\n");
}

}  // namespace
