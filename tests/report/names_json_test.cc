// The document's names from runs of the real kelpran: the names a program
// calls as macros are names, each call an occurrence of its name and the
// file that holds its text its definition, though the listing knows none
// of them.

#include "report/names_json.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>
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

// SHOW is called twice, LOG once and is a data name too, GONE has no file.
const std::vector<std::string> kProgram = {
    "IDENTIFICATION DIVISION.",  // 1
    "PROGRAM-ID. MACS.",         // 2
    "DATA DIVISION.",            // 3
    "WORKING-STORAGE SECTION.",  // 4
    "01  N    PIC 99.",          // 5
    "01  LOG  PIC X.",           // 6
    "PROCEDURE DIVISION.",       // 7
    "MAIN-PARA.",                // 8
    "    MOVE 1 TO N",           // 9
    "    !SHOW N",               // 10
    "    !LOG",                  // 11
    "    !SHOW N",               // 12
    "    !GONE",                 // 13
    "    STOP RUN.",             // 14
};

class MacroNamesTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    const fs::path work = disk_files::WorkFolder("json-macro-names");
    WriteFile(work / "MACS.CBL", kAreaA.Text(kProgram));
    WriteFile(work / "SHOW.DEF", kAreaA.Text({"MACRO FIELD", "MACBEGIN",
                                              "    DISPLAY &FIELD", "MACEND"}));
    WriteFile(work / "LOG.DEF",
              kAreaA.Text({"MACBEGIN", "    DISPLAY 'LOGGED'", "MACEND"}));
    run_ = new KelpranOutcome(
        RunKelpran(work, "-o MACS.COB --xref-json=MACS.JSON MACS"));
    doc_ = new json(json::parse(ReadFile(work / "MACS.JSON")));
    listing_ = new std::string(ReadFile(work / "KELPRAN.LST"));
    fs::remove_all(work);
  }
  static void TearDownTestSuite() {
    delete run_;
    delete doc_;
    delete listing_;
  }

  static const json& Name(const std::string& name) {
    for (const json& entry : (*doc_)["names"])
      if (entry["name"] == name) return entry;
    ADD_FAILURE() << name << " not in the document";
    static const json none;
    return none;
  }

  static KelpranOutcome* run_;
  static json* doc_;
  static std::string* listing_;
};

KelpranOutcome* MacroNamesTest::run_ = nullptr;
json* MacroNamesTest::doc_ = nullptr;
std::string* MacroNamesTest::listing_ = nullptr;

// The file of a macro is its definition, listed at its first call; each
// call uses the name where it stands after its "!", and leaves no line in
// the translated file. A macro whose file cannot be opened is defined
// nowhere.
TEST_F(MacroNamesTest, CallsAreOccurrencesOfTheMacrosName) {
  EXPECT_EQ(run_->status, 1) << "GONE.DEF is missing";
  EXPECT_EQ((*doc_)["files"],
            json({"MACS.CBL", "SHOW.DEF", "LOG.DEF", "GONE.DEF"}));
  EXPECT_EQ(Name("SHOW"), json::parse(R"({"name": "SHOW", "class": "macro",
      "occurrences": [[10, null, "definition", 1, null, null, null],
                      [10, null, "use", 0, 10, 13, 16],
                      [12, null, "use", 0, 12, 13, 16]],
      "defined": true, "unused": false})"));
  EXPECT_EQ(Name("GONE"), json::parse(R"({"name": "GONE", "class": "macro",
      "occurrences": [[13, null, "use", 0, 13, 13, 16]],
      "defined": false, "unused": false})"));
}

// A macro's name that the program also gives a data entry keeps its class,
// and its calls come in among its other occurrences by their lines.
TEST_F(MacroNamesTest, ANameCalledAndDefinedIsOneName) {
  const json& log = Name("LOG");
  EXPECT_EQ(log["class"], "data");
  ASSERT_EQ(log["occurrences"].size(), 3u) << log;
  EXPECT_EQ(log["occurrences"][0][2], "definition");
  EXPECT_EQ(log["occurrences"][0][0], 6);
  EXPECT_EQ(log["occurrences"][1],
            json::parse(R"([11, null, "definition", 2, null, null, null])"));
  EXPECT_EQ(log["occurrences"][2],
            json::parse(R"([11, null, "use", 0, 11, 13, 15])"));
  EXPECT_EQ(log["unused"], false);
}

// The macro names stand among the others in the listing's order, each
// once; the listing itself knows none of them but LOG, the data name.
TEST_F(MacroNamesTest, StandInTheListingsOrder) {
  std::vector<std::string> names;
  for (const json& entry : (*doc_)["names"])
    names.push_back(entry["name"].get<std::string>());
  EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));
  EXPECT_EQ(std::count(names.begin(), names.end(), "SHOW"), 1);
  EXPECT_EQ(std::count(names.begin(), names.end(), "GONE"), 1);
  EXPECT_EQ(listing_->find("SHOW "), std::string::npos) << *listing_;
  EXPECT_EQ(listing_->find("GONE "), std::string::npos) << *listing_;
  EXPECT_NE(listing_->find("LOG "), std::string::npos) << *listing_;
}

}  // namespace
}  // namespace kelpran
