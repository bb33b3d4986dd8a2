// What the reports call a name: the words of the rule as a table of cases,
// and the names, classes and literals of the document for a program with
// punctuation, operators, pictures, reference modification, numbers and a
// host variable, and for a generated program.

#include "report/name_class.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "program_generator.h"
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

// A text with the answers expected of IsCobolWord and IsNumber. Both may be false, as for a
// picture or an operator; no case has both true.
struct TextCase {
  const char* text;
  bool word;
  bool number;
};

TEST(NameClassText, TellsWordsAndNumbers) {
  // A leading digit does not rule a word out: 0AA-END is a word, while 01, digits alone, is a
  // number. A hyphen at either end spoils a word, but before digits it is a sign, as in -5. One
  // point or comma may part a number: 3,25 passes, 1.2.3 is neither.
  const std::vector<TextCase> cases = {
      {"WS-NAME", true, false}, {"AAA-WHILE", true, false},
      {"0AA-END", true, false}, {"W_1", true, false},
      {"&LITV", true, false},   {"X", true, false},
      {"(", false, false},      {")", false, false},
      {"<", false, false},      {">=", false, false},
      {"=", false, false},      {"+", false, false},
      {"9(4)", false, false},   {"X(18)", false, false},
      {"1:4", false, false},    {":WS-NAME", false, false},
      {"-A", false, false},     {"A-", false, false},
      {"", false, false},       {"0", false, true},
      {"01", false, true},      {"100", false, true},
      {"-5", false, true},      {"+1.5", false, true},
      {"3,25", false, true},    {"1.2.3", false, false},
      {"+", false, false},      {".", false, false},
  };
  // Each text goes to both functions, so a number also taken for a word fails in its own row, and
  // the rows after it still run.
  for (const TextCase& c : cases) {
    EXPECT_EQ(IsCobolWord(c.text), c.word) << c.text;
    EXPECT_EQ(IsNumber(c.text), c.number) << c.text;
  }
}

// The trailing numbers are source lines, and the tests below expect them as figures: putting in or
// taking out a line shifts the expectations for all that follow it.
const std::vector<std::string> kProgram = {
    "IDENTIFICATION DIVISION.",                       // 1
    "PROGRAM-ID. NAMESRUN.",                          // 2
    "ENVIRONMENT DIVISION.",                          // 3
    "INPUT-OUTPUT SECTION.",                          // 4
    "FILE-CONTROL.",                                  // 5
    "    SELECT IN-FILE ASSIGN TO 'IN.DAT'.",         // 6
    "DATA DIVISION.",                                 // 7
    "FILE SECTION.",                                  // 8
    "FD  IN-FILE.",                                   // 9
    "01  IN-REC                PIC X(18).",           // 10
    "WORKING-STORAGE SECTION.",                       // 11
    "01  WS-NAME               PIC X(18).",           // 12
    "01  WS-COUNT              PIC 9(4) VALUE 0.",    // 13
    "    88  WS-DONE           VALUE 10.",            // 14
    "01  WS-FLAG               PIC X.",               // 15
    "01  WS-PART               PIC X(4).",            // 16
    "PROCEDURE DIVISION.",                            // 17
    "MAIN-LINE SECTION.",                             // 18
    "MAIN-START.",                                    // 19
    "    IF WS-COUNT < 5 OR WS-COUNT >= 7",           // 20
    "        MOVE WS-NAME (1:4) TO WS-PART",          // 21
    "    END-IF",                                     // 22
    "    EXEC SQL",                                   // 23
    "        SELECT NAME INTO :WS-NAME FROM PEOPLE",  // 24
    "    END-EXEC",                                   // 25
    "    PERFORM RDR",                                // 26
    "    STOP RUN.",                                  // 27
    "IPROC RDR.",                                     // 28
    "PSVNAME WS-FLAG PROCBEGIN",                      // 29
    "    SREAD",                                      // 30
    "    WHILE NOT WS-DONE",                          // 31
    "      ADD 1 TO WS-COUNT",                        // 32
    "    FI",                                         // 33
    "EPROC",                                          // 34
};

// The program is translated anew before each test and its folder removed afterwards; the tests
// themselves read only doc_.
class FixtureNamesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    work_ = disk_files::WorkFolder("names-fixture");
    WriteFile(work_ / "PROG.CBL", kAreaA.Text(kProgram));
    const KelpranOutcome run =
        RunKelpran(work_, "-o PROG.COB --xref-json=PROG.JSON PROG");
    // A failed run stops here, before the document is read; gtest then skips the body of the test
    // but still calls TearDown.
    ASSERT_EQ(run.status, 0) << run.err;
    doc_ = json::parse(ReadFile(work_ / "PROG.JSON"));
  }
  void TearDown() override { fs::remove_all(work_); }

  // Each entry of `key` as its name (or text) and the lines of its
  // occurrences.
  std::map<std::string, std::vector<int>> Lines(const char* section,
                                                const char* key) const {
    std::map<std::string, std::vector<int>> out;
    // doc_ is const in this method, so `section` must be a key of the document: the const
    // operator[] adds no missing key, and its result would be undefined.
    for (const json& entry : doc_[section]) {
      std::vector<int>& lines = out[entry[key].get<std::string>()];
      for (const json& o : entry["occurrences"])
        lines.push_back(o[0].get<int>());
    }
    // Returned by value, so a test may index the result with []: a name the document lacks then
    // gives an empty list, which fails the comparison instead of throwing.
    return out;
  }

  fs::path work_;
  json doc_;
};

TEST_F(FixtureNamesTest, ListsNamesWithTheirClassesInWords) {
  std::map<std::string, std::string> classes;
  for (const json& entry : doc_["names"])
    classes[entry["name"].get<std::string>()] =
        entry["class"].get<std::string>();
  // The maps are compared whole, so a missing or an extra name fails as a wrong class does. The
  // AAA- labels stand nowhere in kProgram; the translation makes them. NAME, PEOPLE, SQL and
  // END-EXEC come from the embedded SQL and are plain words.
  const std::map<std::string, std::string> expected = {
      {"AAA-0001", "label"},       {"AAA-0002", "label"},
      {"AAA-0003", "label"},       {"AAA-END", "label"},
      {"AAA-EPROC", "label"},      {"AAA-JUMP-TABLE", "label"},
      {"AAA-START", "label"},      {"AAA-WHILE", "label"},
      {"END-EXEC", "word"},        {"IN-FILE", "file"},
      {"IN-REC", "data"},          {"MAIN-LINE", "section"},
      {"MAIN-START", "paragraph"}, {"NAME", "word"},
      {"NAMESRUN", "program"},     {"PEOPLE", "word"},
      {"RDR", "procedure"},        {"SQL", "word"},
      {"WS-COUNT", "data"},        {"WS-DONE", "condition"},
      {"WS-FLAG", "data"},         {"WS-NAME", "data"},
      {"WS-PART", "data"},
  };
  EXPECT_EQ(classes, expected);
}

TEST_F(FixtureNamesTest, HostVariableIsAnOccurrenceOfItsName) {
  EXPECT_EQ(Lines("names", "name")["WS-NAME"], (std::vector<int>{12, 21, 24}));
}

TEST_F(FixtureNamesTest, KeepsPicturesInTheDataEntries) {
  // Defined at 15, saved and restored where the procedure is read and
  // left; its picture X at 15 is no occurrence.
  EXPECT_EQ(Lines("names", "name")["WS-FLAG"],
            (std::vector<int>{15, 30, 34, 34, 34, 34}));
  // Entries with a null picture are passed over, since get<std::string>() throws on null.
  std::map<std::string, std::string> pictures;
  for (const json& data : doc_["data"])
    if (!data["picture"].is_null())
      pictures[data["name"].get<std::string>()] =
          data["picture"].get<std::string>();
  EXPECT_EQ(pictures,
            (std::map<std::string, std::string>{{"IN-REC", "X(18)"},
                                                {"WS-COUNT", "9(4)"},
                                                {"WS-FLAG", "X"},
                                                {"WS-NAME", "X(18)"},
                                                {"WS-PART", "X(4)"}}));
}

TEST_F(FixtureNamesTest, ListsNumbersAsLiterals) {
  // The level numbers, values and the numbers of the jump table; the
  // reference modification 1:4 is none.
  EXPECT_EQ(Lines("literals", "text"), (std::map<std::string, std::vector<int>>{
                                           {"0", {13}},
                                           {"0002", {30}},
                                           {"0003", {34, 34}},
                                           {"01", {10, 12, 13, 15, 16}},
                                           {"1", {32, 34, 34}},
                                           {"10", {14}},
                                           {"5", {20}},
                                           {"7", {20}},
                                           {"88", {14}}}));
}

// The names of a generated program of 3,000 lines: each a COBOL word with
// a class in words, none a number or a picture.
TEST(GeneratedNamesTest, AreWordsWithClassesInWords) {
  const fs::path work = disk_files::WorkFolder("names-generated");
  WriteFile(work / "G.CBL", bench::StructuredProgram(3000));
  WriteFile(work / "BUMP.DEF", bench::BumpMacro());
  const KelpranOutcome run = RunKelpran(
      work, "-q --xref-limits=99999,999999 G MDIR=. --xref-json=G.JSON");
  // The test asks for the document, not for a status of 0, and shows the run's errors when there
  // is none.
  ASSERT_TRUE(fs::exists(work / "G.JSON")) << run.err;
  const json doc = json::parse(ReadFile(work / "G.JSON"));
  // The document is in memory by now and nothing below reads a file.
  fs::remove_all(work);
  // The classes any name may have, a wider set than the one this program is expected to give at
  // the end.
  const std::set<std::string> words = {
      "data",      "condition", "file",    "paragraph", "section",
      "procedure", "label",     "program", "macro",     "defined",
      "reserved",  "verb",      "keyword", "word"};
  // The picture texts of the data entries, gathered first because the loop over the names looks
  // each name up in them.
  std::set<std::string> pictures;
  for (const json& data : doc["data"])
    if (!data["picture"].is_null())
      pictures.insert(data["picture"].get<std::string>());
  std::set<std::string> classes;
  for (const json& entry : doc["names"]) {
    const std::string name = entry["name"].get<std::string>();
    EXPECT_TRUE(IsCobolWord(name)) << name;
    // A name may read like a picture: a data item called X would pass with the class data. With
    // the class word, it would be a picture taken for a name.
    EXPECT_FALSE(pictures.contains(name) && entry["class"] == "word") << name;
    EXPECT_TRUE(words.contains(entry["class"].get<std::string>())) << name;
    classes.insert(entry["class"].get<std::string>());
  }
  // An exact set: a class that no longer turns up fails here, as does a new one. As word is not in
  // it, a single plain word in the document fails too.
  EXPECT_EQ(classes,
            (std::set<std::string>{"data", "label", "macro", "paragraph",
                                   "procedure", "program", "section"}));
  for (const json& literal : doc["literals"])
    EXPECT_TRUE(IsNumber(literal["text"].get<std::string>()))
        << literal["text"];
  // The loop above passes when there are no literals at all, so this makes sure it had some to
  // check.
  EXPECT_FALSE(doc["literals"].empty());
}

}  // namespace
}  // namespace kelpran
