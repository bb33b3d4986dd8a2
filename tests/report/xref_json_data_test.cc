// The data entries and CALL statements of the JSON document, from a run of
// the real kelpran on a program of groups, OCCURS, REDEFINES, USAGE and
// SIGN SEPARATE: every entry exactly, and the sizes against GnuCOBOL's
// symbol listing where cobc is on PATH.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "support/disk_files.h"
#include "support/kelpran_runner.h"
#include "support/source_text.h"

namespace kelpran {
namespace {

namespace fs = std::filesystem;
using disk_files::ReadFile;
using disk_files::WriteFile;
using nlohmann::json;
using testing_support::kAreaA;
using testing_support::KelpranOutcome;
using testing_support::RunKelpran;

// The trailing numbers are source lines, and `kEntries` and the expected calls refer to them, so a
// line inserted here shifts the expectations for those below it. The names are all different,
// which the comparison with cobc needs because it looks sizes up by name.
const std::vector<std::string> kSizes = {
    "IDENTIFICATION DIVISION.",                                   // 1
    "PROGRAM-ID. SIZES.",                                         // 2
    "DATA DIVISION.",                                             // 3
    "WORKING-STORAGE SECTION.",                                   // 4
    "01  W-REC.",                                                 // 5
    "    05  W-CODE        PIC X(4).",                            // 6
    "    05  W-AMT         PIC S9(5)V99 COMP-3.",                 // 7
    "    05  W-CNT         PIC S9(4) COMP.",                      // 8
    "    05  W-BIG         PIC 9(12) BINARY.",                    // 9
    "    05  W-MID         PIC 9(6) USAGE IS COMPUTATIONAL.",     // 10
    "    05  W-SGN         PIC S9(3) SIGN IS LEADING SEPARATE.",  // 11
    "    05  W-PLAIN       PIC S9(3).",                           // 12
    "    05  W-ROW         OCCURS 3 TIMES.",                      // 13
    "        10  W-CELL    PIC 9(2).",                            // 14
    "        10  W-FLAG    PIC X.",                               // 15
    "            88  W-ON  VALUE 'Y'.",                           // 16
    "01  W-ALT REDEFINES W-REC PIC X(10).",                       // 17
    "01  W-PACKED-GRP USAGE COMP-3.",                             // 18
    "    05  W-P1          PIC 9(4).",                            // 19
    "    05  W-P2          PIC 9(5) OCCURS 2.",                   // 20
    "01  W-EDIT            PIC ZZ,ZZ9.99-.",                      // 21
    "01  W-PROG            PIC X(8) VALUE 'SUBPROG'.",            // 22
    "PROCEDURE DIVISION.",                                        // 23
    "MAIN-PARA.",                                                 // 24
    "    CALL 'SUBPROG' USING W-REC.",                            // 25
    "    IF W-ON (1) CALL W-PROG USING W-ALT END-IF.",            // 26
    "    CALL \"OTHER\".",                                        // 27
    "    STOP RUN.",                                              // 28
};

// An entry of `data` as the test writes it out.
struct Entry {
  int line;
  std::string name;
  // Text rather than a number, so that the leading zero of "01" is part of what is compared.
  std::string level;
  json picture;
  // The index in `data` of the entry directly above it in the hierarchy, or null at the top:
  // W-CELL has 8, the place of W-ROW counted from 0, and W-ON has 10, that of W-FLAG.
  json parent;
  // An entry without a USAGE of its own takes its group's, as W-P1 takes COMP-3 from W-PACKED-GRP.
  // COMPUTATIONAL is expected as COMP, and a condition name has null.
  json usage;
  json occurs;
  // The name of the redefined entry, where `parent` is an index.
  json redefines;
  bool sign_separate;
  // Bytes, or null for a condition name. An elementary item with OCCURS counts one occurrence:
  // W-P2 packs five digits and a sign into 3. A group with OCCURS counts all of them: W-ROW is 3 *
  // (2 + 1) = 9. W-REC is 4 + 4 + 2 + 8 + 4 + 4 + 3 + 9 = 38, and W-ALT, which redefines it, adds
  // nothing.
  json size;
};

// A default-constructed json is null. It has to stand before `kEntries`, which copies it while the
// file's globals are initialized in order of definition.
const json kNull;

// The document's entries, in order.
const std::vector<Entry> kEntries = {
    {5, "W-REC", "01", kNull, kNull, "DISPLAY", kNull, kNull, false, 38},
    {6, "W-CODE", "05", "X(4)", 0, "DISPLAY", kNull, kNull, false, 4},
    {7, "W-AMT", "05", "S9(5)V99", 0, "COMP-3", kNull, kNull, false, 4},
    {8, "W-CNT", "05", "S9(4)", 0, "COMP", kNull, kNull, false, 2},
    {9, "W-BIG", "05", "9(12)", 0, "BINARY", kNull, kNull, false, 8},
    {10, "W-MID", "05", "9(6)", 0, "COMP", kNull, kNull, false, 4},
    {11, "W-SGN", "05", "S9(3)", 0, "DISPLAY", kNull, kNull, true, 4},
    {12, "W-PLAIN", "05", "S9(3)", 0, "DISPLAY", kNull, kNull, false, 3},
    {13, "W-ROW", "05", kNull, 0, "DISPLAY", 3, kNull, false, 9},
    {14, "W-CELL", "10", "9(2)", 8, "DISPLAY", kNull, kNull, false, 2},
    {15, "W-FLAG", "10", "X", 8, "DISPLAY", kNull, kNull, false, 1},
    {16, "W-ON", "88", kNull, 10, kNull, kNull, kNull, false, kNull},
    {17, "W-ALT", "01", "X(10)", kNull, "DISPLAY", kNull, "W-REC", false, 10},
    {18, "W-PACKED-GRP", "01", kNull, kNull, "COMP-3", kNull, kNull, false, 9},
    {19, "W-P1", "05", "9(4)", 13, "COMP-3", kNull, kNull, false, 3},
    {20, "W-P2", "05", "9(5)", 13, "COMP-3", 2, kNull, false, 3},
    {21, "W-EDIT", "01", "ZZ,ZZ9.99-", kNull, "DISPLAY", kNull, kNull, false,
     10},
    {22, "W-PROG", "01", "X(8)", kNull, "DISPLAY", kNull, kNull, false, 8},
};

// Runs kelpran on `kSizes` anew for each test and leaves the parsed document in `doc_`. The work
// folder stays until TearDown, as the cobc test compiles the same source in it.
class DataEntriesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    work_ = disk_files::WorkFolder("json-data");
    WriteFile(work_ / "SIZES.CBL", kAreaA.Text(kSizes));
    const KelpranOutcome run =
        RunKelpran(work_, "--xref-json=SIZES.JSON SIZES");
    // A fatal failure here ends SetUp, and gtest then skips the test body but still calls
    // TearDown, so the folder is removed either way.
    ASSERT_EQ(run.status, 0) << run.err;
    doc_ = json::parse(ReadFile(work_ / "SIZES.JSON"));
  }
  void TearDown() override { fs::remove_all(work_); }

  fs::path work_;
  json doc_;
};

TEST_F(DataEntriesTest, GiveParentOccursRedefinesUsageAndSize) {
  // Fatal, because the loop below indexes `data` by the positions of `kEntries`.
  ASSERT_EQ(doc_["data"].size(), kEntries.size());
  for (std::size_t i = 0; i < kEntries.size(); ++i) {
    const Entry& e = kEntries[i];
    const json expected = {{"line", e.line},
                           {"name", e.name},
                           {"level", e.level},
                           {"picture", e.picture},
                           {"parent", e.parent},
                           {"usage", e.usage},
                           {"occurs", e.occurs},
                           {"redefines", e.redefines},
                           {"sign_separate", e.sign_separate},
                           {"size", e.size}};
    // Whole objects are compared, so a missing key or an additional one fails as a wrong value
    // does; the order of the keys does not matter.
    EXPECT_EQ(doc_["data"][i], expected) << e.name;
  }
}

TEST_F(DataEntriesTest, ListCallsWithTheirTargets) {
  const json expected = json::array({
      {{"line", 25}, {"target", "SUBPROG"}, {"literal", true}},
      {{"line", 26}, {"target", "W-PROG"}, {"literal", false}},
      {{"line", 27}, {"target", "OTHER"}, {"literal", true}},
  });
  EXPECT_EQ(doc_["calls"], expected);
}

// GnuCOBOL's symbol listing gives each entry's size in its first column:
// every size the document gives is cobc's.
TEST_F(DataEntriesTest, SizesAreThoseOfCobcsSymbolListing) {
  if (!disk_files::CobcOnPath()) GTEST_SKIP() << "cobc is not on PATH";
  // cobc only checks the syntax and writes the listing, so no program is built.
  const int status = disk_files::RunIn(
      work_, "cobc -fsyntax-only -t SIZES.LST -ftsymbols SIZES.CBL", "cobc.out",
      "cobc.err");
  ASSERT_EQ(status, 0) << ReadFile(work_ / "cobc.err");
  std::map<std::string, int> cobc_sizes;
  // Five digits of size at the start of a line, a type, a two-digit level and the name; other
  // lines of the listing do not match and are passed over. `std::stoi` reads decimal despite
  // leading zeros, so 00038 becomes 38.
  const std::regex symbol(R"(^(\d{5}) +\S+ +(\d\d) +(\S+))");
  std::istringstream listing(ReadFile(work_ / "SIZES.LST"));
  for (std::string line; std::getline(listing, line);) {
    std::smatch m;
    if (std::regex_search(line, m, symbol))
      cobc_sizes[m[3].str()] = std::stoi(m[1].str());
  }
  int compared = 0;
  for (const json& entry : doc_["data"]) {
    if (entry["size"].is_null()) continue;
    const std::string name = entry["name"].get<std::string>();
    // Checked first because `operator[]` on the map would insert a size of 0 for a name the
    // listing lacks.
    ASSERT_TRUE(cobc_sizes.contains(name)) << name;
    EXPECT_EQ(entry["size"].get<int>(), cobc_sizes[name]) << name;
    ++compared;
  }
  // The 18 entries less W-ON, whose size is null. Without this count the test would pass on a
  // document whose sizes were all null.
  EXPECT_EQ(compared, 17);
}

// OCCURS m TO n ... DEPENDING ON: the entry occurs n times at most, and
// its group is as large as then (cobc's listing gives 22 for W-LIST).
TEST(DataEntriesVarying, TakeTheLargestNumberOfTimes) {
  // A plain TEST with a source and folder of its own: gtest does not let TEST and TEST_F share a
  // suite name, hence the separate one.
  const fs::path work = disk_files::WorkFolder("json-data-varying");
  WriteFile(work / "VARY.CBL",
            kAreaA.Text({
                "IDENTIFICATION DIVISION.",
                "PROGRAM-ID. VARY.",
                "DATA DIVISION.",
                "WORKING-STORAGE SECTION.",
                "01  W-N               PIC 9 COMP.",
                "01  W-LIST.",
                "    05  W-HEAD        PIC X(2).",
                "    05  W-ITEM        PIC S9(3) SIGN TRAILING SEPARATE",
                "                      OCCURS 1 TO 5 DEPENDING ON W-N.",
                "PROCEDURE DIVISION.",
                "MAIN-PARA.",
                "    STOP RUN.",
            }));
  const KelpranOutcome run = RunKelpran(work, "--xref-json=VARY.JSON VARY");
  ASSERT_EQ(run.status, 0) << run.err;
  const json doc = json::parse(ReadFile(work / "VARY.JSON"));
  // The document is already in memory, so the folder can go before the checks.
  fs::remove_all(work);
  std::vector<std::string> got;
  // `dump` writes null, numbers and booleans alike as text; the name goes through `get`, since
  // `dump` would put quotes around it.
  for (const json& d : doc["data"])
    got.push_back(d["name"].get<std::string>() + " " + d["occurs"].dump() +
                  " " + d["sign_separate"].dump() + " " + d["size"].dump());
  // W-ITEM is three digits and a separate sign, 4 bytes for one occurrence. W-LIST takes the upper
  // bound of 5, not the lower one of 1: 2 + 5 * 4 = 22.
  EXPECT_EQ(got, (std::vector<std::string>{
                     "W-N null false 1", "W-LIST null false 22",
                     "W-HEAD null false 2", "W-ITEM 5 true 4"}));
  // A program without a CALL still has the `calls` key, with an empty array and not null.
  EXPECT_EQ(doc["calls"], json::array());
}

}  // namespace
}  // namespace kelpran
