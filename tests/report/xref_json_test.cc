// The cross-reference as a JSON document, from runs of the real kelpran:
// what it says of a small program, and that on every end-to-end and
// compile-and-run case it parses and holds every name of the listing with
// the listing's lines. The documents are read with nlohmann/json.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "support/disk_files.h"
#include "support/kelpran_runner.h"
#include "support/source_text.h"

namespace kelpran {
namespace {

using testing_support::kAreaA;

namespace fs = std::filesystem;
using disk_files::ReadFile;
using disk_files::RunIn;
using disk_files::WriteFile;
using nlohmann::json;
using testing_support::KelpranCall;
using testing_support::KelpranOutcome;
using testing_support::RunKelpran;

// A fresh folder for one run.
fs::path WorkFolder(const std::string& name) {
  // The prefix gives these runs folder names of their own: "small" becomes "json-small". Two tests
  // that run at the same time need different names, or one would clear the other's files.
  return disk_files::WorkFolder("json-" + name);
}

// Lines 1 to 33: W-TOTAL is defined at line 12, moved into at 30 and
// displayed at 31.
const std::vector<std::string> kProgram = {
    "IDENTIFICATION DIVISION.",                      // 1
    "PROGRAM-ID. SHOWJSON.",                         // 2
    "DATA DIVISION.",                                // 3
    "WORKING-STORAGE SECTION.",                      // 4
    "01  REC-A.",                                    // 5
    "    05  AMOUNT       PIC S9(5)V99.",            // 6
    "01  W-PSV            PIC 9(4).",                // 7
    "01  W-CHOICE         PIC 9.",                   // 8
    "01  W-I              PIC 99.",                  // 9
    "01  W-TAB            PIC X OCCURS 3.",          // 10
    "01  W-SPARE          PIC X.",                   // 11
    "01  W-TOTAL          PIC 9(6).",                // 12
    "PROCEDURE DIVISION.",                           // 13
    "MAIN-PARA.",                                    // 14
    "    PERFORM P-ONE THRU P-TWO.",                 // 15
    "    GO TO P-ONE P-TWO DEPENDING ON W-CHOICE.",  // 16
    "    MOVE 1 TO AMOUNT OF REC-A W-TAB (W-I).",    // 17
    "    PERFORM RDR.",                              // 18
    "    STOP RUN.",                                 // 19
    "P-ONE.",                                        // 20
    "    ADD 1 TO W-I.",                             // 21
    "P-TWO.",                                        // 22
    "    IF W-I > 1 GO TO P-ONE.",                   // 23
    "IPROC RDR.",                                    // 24
    "PSVNAME W-PSV PROCBEGIN",                       // 25
    "    SREAD",                                     // 26
    "    WHILE W-I < 5",                             // 27
    "      ADD 1 TO W-I",                            // 28
    "    FI",                                        // 29
    "    MOVE 7 TO W-TOTAL",                         // 30
    "    DISPLAY W-TOTAL",                           // 31
    "    SWRITE",                                    // 32
    "EPROC",                                         // 33
};

class SmallProgramTest : public ::testing::Test {
 protected:
  void SetUp() override {
    work_ = WorkFolder("small");
    WriteFile(work_ / "PROG.CBL", kAreaA.Text(kProgram));
    const KelpranOutcome run =
        RunKelpran(work_, "-o PROG.COB --xref-json=PROG.JSON PROG");
    ASSERT_EQ(run.status, 0) << run.err;
    doc_ = json::parse(ReadFile(work_ / "PROG.JSON"));
    translated_ = Lines(ReadFile(work_ / "PROG.COB"));
  }
  void TearDown() override { fs::remove_all(work_); }

  // Splits at newlines and drops them. A newline at the very end gives no extra empty element, so
  // the vector's size is the number of lines and line n of the file is element n - 1.
  static std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }
  // Searches the names in document order and returns the first match. The method is const, so the
  // subscripts can't add a missing key; each entry must have a "name".
  const json& Name(const std::string& name) const {
    for (const json& entry : doc_["names"])
      if (entry["name"] == name) return entry;
    // ADD_FAILURE lets the method go on, and null_ gives it something to refer to that lives as
    // long as the fixture. A caller that then subscripts the null value by key gets an exception
    // from the JSON library, which ends that test.
    ADD_FAILURE() << name << " not in the document";
    return null_;
  }
  // The occurrences of `name` as "line:kind".
  std::vector<std::string> Occurrences(const std::string& name) const {
    // An occurrence is an array: element 0 is the source line, 1 the line in the translated file,
    // 2 the kind and, where the name is qualified, 3 the qualifier. Only elements 0 and 2 go into
    // the string, so [12, ..., "definition"] becomes "12:definition".
    std::vector<std::string> out;
    for (const json& o : Name(name)["occurrences"])
      out.push_back(std::to_string(o[0].get<int>()) + ":" +
                    o[2].get<std::string>());
    return out;
  }
  // Works as Name does, on the paragraphs: the first match, or a recorded failure and the null
  // value.
  const json& Paragraph(const std::string& name) const {
    for (const json& p : doc_["paragraphs"])
      if (p["name"] == name) return p;
    ADD_FAILURE() << name << " is no paragraph";
    return null_;
  }
  // The edges of paragraph `name` as "kind target [thru] [depending]".
  std::vector<std::string> Edges(const std::string& name) const {
    // Keeps the document's order, so the tests also check the order of the edges. PERFORM P-ONE
    // THRU P-TWO gives "perform P-ONE thru P-TWO".
    std::vector<std::string> out;
    for (const json& e : Paragraph(name)["edges"]) {
      std::string text =
          e["kind"].get<std::string>() + " " + e["target"].get<std::string>();
      // Only some edges have "thru" or "depending_on". They are looked for first because a
      // subscript on a const JSON object needs a key that exists.
      if (e.contains("thru")) text += " thru " + e["thru"].get<std::string>();
      if (e.contains("depending_on"))
        text += " on " + e["depending_on"].get<std::string>();
      out.push_back(text);
    }
    return out;
  }

  // SetUp fills these members before each test body; null_ stays null, as the value the lookups
  // return when they find nothing.
  fs::path work_;
  json doc_;
  json null_;
  std::vector<std::string> translated_;
};

TEST_F(SmallProgramTest, TellsDefinitionModificationAndUse) {
  EXPECT_EQ(doc_["schema"], 2);
  EXPECT_EQ(
      Occurrences("W-TOTAL"),
      (std::vector<std::string>{"12:definition", "30:modification", "31:use"}));
  EXPECT_EQ(Name("W-TOTAL")["class"], "data");
  // The receiving item keeps its qualifier; a subscript is a use.
  EXPECT_EQ(Occurrences("AMOUNT"),
            (std::vector<std::string>{"6:definition", "17:modification"}));
  EXPECT_EQ(Name("AMOUNT")["occurrences"][1],
            json::array({17, 17, "modification", 0, 17, 22, 27, "REC-A"}));
  EXPECT_EQ(Occurrences("REC-A"),
            (std::vector<std::string>{"5:definition", "17:use"}));
  EXPECT_EQ(Occurrences("W-TAB"),
            (std::vector<std::string>{"10:definition", "17:modification"}));
  EXPECT_EQ(Occurrences("W-I"), (std::vector<std::string>{
                                    "9:definition", "17:use", "21:modification",
                                    "23:use", "27:use", "28:modification"}));
  EXPECT_EQ(Name("W-SPARE")["unused"], true);
  EXPECT_EQ(Name("W-TOTAL")["unused"], false);
}

// Checks the second element of the occurrences against the real output. AAA-JUMP-TABLE stands
// nowhere in the source, so generated names have to be placed correctly too.
TEST_F(SmallProgramTest, PlacesOccurrencesInTheTranslatedFile) {
  for (const char* name : {"W-TOTAL", "AMOUNT", "P-ONE", "AAA-JUMP-TABLE"})
    for (const json& o : Name(name)["occurrences"]) {
      const int line = o[1].get<int>();
      // Both bounds are fatal because the line is used as an index next: a 0 would wrap round to a
      // huge value when 1 is taken off, and a line past the end would read outside the vector.
      ASSERT_GE(line, 1);
      ASSERT_LE(line, static_cast<int>(translated_.size()));
      // Lines count from 1 and the vector from 0. The check is for the text anywhere in the line,
      // not for its column or for a whole word.
      EXPECT_NE(translated_[static_cast<std::size_t>(line - 1)].find(name),
                std::string::npos)
          << name << " at translated line " << line;
    }
}

TEST_F(SmallProgramTest, GivesLevelsAndPictures) {
  // A data item missing from the document yields an empty string from the map further down, which
  // makes its comparison fail without an exception.
  std::map<std::string, std::string> data;
  // A group such as REC-A has no picture, and the document says so with null. The "-" keeps that
  // apart from an empty picture.
  for (const json& d : doc_["data"])
    data[d["name"].get<std::string>()] =
        d["level"].get<std::string>() + " " +
        (d["picture"].is_null() ? "-" : d["picture"].get<std::string>());
  EXPECT_EQ(data["REC-A"], "01 -");
  EXPECT_EQ(data["AMOUNT"], "05 S9(5)V99");
  EXPECT_EQ(data["W-TAB"], "01 X");
  EXPECT_EQ(data["W-TOTAL"], "01 9(6)");
}

TEST_F(SmallProgramTest, GivesTheEdgesOfEveryParagraph) {
  EXPECT_EQ(Edges("MAIN-PARA"),
            (std::vector<std::string>{
                "perform P-ONE thru P-TWO", "go-to-depending P-ONE on W-CHOICE",
                "go-to-depending P-TWO on W-CHOICE", "perform RDR"}));
  // A GO TO inside an IF leaves the way into the next paragraph open.
  EXPECT_EQ(Edges("P-ONE"), std::vector<std::string>{"fall-through P-TWO"});
  // The next paragraph in the source is the procedure itself, so P-TWO falls through into RDR.
  EXPECT_EQ(Edges("P-TWO"),
            (std::vector<std::string>{"go-to P-ONE", "fall-through RDR"}));
  // The inverted procedure's jumps: into its jump table at the start, out
  // at each pseudo input/output, and from the table to every resume point.
  EXPECT_EQ(Edges("AAA-START"),
            std::vector<std::string>{"go-to AAA-JUMP-TABLE"});
  EXPECT_EQ(Edges("AAA-0001"), std::vector<std::string>{"go-to AAA-EPROC"});
  // GO TO ... DEPENDING ON passes to the next statement when its item matches no target. With four
  // targets, a W-PSV of 5 runs on into the paragraph behind the table. That is why AAA-0004
  // appears twice, once as a target and once as the fall-through.
  EXPECT_EQ(Edges("AAA-JUMP-TABLE"),
            (std::vector<std::string>{"go-to-depending AAA-0001 on W-PSV",
                                      "go-to-depending AAA-0002 on W-PSV",
                                      "go-to-depending AAA-0003 on W-PSV",
                                      "go-to-depending AAA-0004 on W-PSV",
                                      "fall-through AAA-0004"}));
  EXPECT_EQ(Paragraph("MAIN-PARA")["first_line"], 14);
  EXPECT_EQ(Paragraph("MAIN-PARA")["last_line"], 19);
}

// Covers the parts of the document that give ranges and links: the one procedure runs from its
// IPROC line to EPROC, and the one loop from WHILE to FI, both ends included.
TEST_F(SmallProgramTest, GivesProceduresStructuresAndDiagnostics) {
  ASSERT_EQ(doc_["procedures"].size(), 1u);
  EXPECT_EQ(doc_["procedures"][0]["name"], "RDR");
  EXPECT_EQ(doc_["procedures"][0]["kind"], "IPROC");
  EXPECT_EQ(doc_["procedures"][0]["first_line"], 24);
  EXPECT_EQ(doc_["procedures"][0]["last_line"], 33);
  // A paragraph's "procedure" is an index into the document's procedures, here 0 for RDR, or null
  // when the paragraph lies outside any procedure.
  EXPECT_EQ(Paragraph("AAA-0002")["procedure"], 0);
  EXPECT_TRUE(Paragraph("MAIN-PARA")["procedure"].is_null());
  ASSERT_EQ(doc_["structures"].size(), 1u);
  const json& loop = doc_["structures"][0];
  EXPECT_EQ(loop["kind"], "WHILE");
  EXPECT_EQ(loop["label"], "AAA-WHILE");
  EXPECT_EQ(loop["first_line"], 27);
  EXPECT_EQ(loop["last_line"], 29);
  // A null parent marks an outermost structure.
  EXPECT_TRUE(loop["parent"].is_null());
  EXPECT_EQ(doc_["program"]["source"], "PROG.CBL");
  EXPECT_EQ(doc_["program"]["translated"], "PROG.COB");
  // Parameter values are JSON strings, so the comparison is with "1" and not with the number 1.
  EXPECT_EQ(doc_["program"]["parameters"]["XREF"], "1");
}

// Lines 1 to 20, as they stand in the file: line 9 has tabs (to columns 9
// and 25), line 10 goes on in the continuation line 11 in the middle of
// W-LONG-NAME, line 12 calls BUMP, whose body is lines 3 and 4 of
// BUMP.DEF, and P1's loop makes labels of its own.
constexpr char kPlacesProgram[] =
    "       IDENTIFICATION DIVISION.\n"       // 1
    "       PROGRAM-ID. COLS.\n"              // 2
    "       DATA DIVISION.\n"                 // 3
    "       WORKING-STORAGE SECTION.\n"       // 4
    "       01  W-COUNT         PIC 9(4).\n"  // 5
    "       01  W-LONG-NAME     PIC X(8).\n"  // 6
    "       PROCEDURE DIVISION.\n"            // 7
    "       MAIN-PARA.\n"                     // 8
    "\tMOVE 1 TO\tW-COUNT.\n"                 // 9
    "           MOVE \"AB\" TO W-LO\n"        // 10
    "      -        NG-NAME W-COUNT.\n"       // 11
    "           !BUMP W-COUNT.\n"             // 12
    "           PERFORM P1\n"                 // 13
    "           STOP RUN.\n"                  // 14
    "       PROC P1\n"                        // 15
    "       PROCBEGIN\n"                      // 16
    "           WHILE W-COUNT < 9\n"          // 17
    "             ADD 1 TO W-COUNT\n"         // 18
    "           FI\n"                         // 19
    "       EPROC\n";                         // 20
constexpr char kBumpMacro[] =
    "       MACRO CTR\n"
    "       MACBEGIN\n"
    "           ADD 1 TO &CTR\n"
    "             W-LONG-NAME\n"
    "       MACEND\n";

// Each occurrence names its file (an index into `files`) and, unless the
// translation made it, its line there and its first and last columns, tabs
// expanded: a word a continuation line carries on ends with its first
// line, and a word of a macro body stands in the macro file, a parameter
// where the body names it.
TEST(XrefJsonPlaces, EveryOccurrenceHasItsFileLineAndColumns) {
  const fs::path work = WorkFolder("places");
  WriteFile(work / "PROG.CBL", kPlacesProgram);
  WriteFile(work / "BUMP.DEF", kBumpMacro);
  const KelpranOutcome run =
      RunKelpran(work, "-o PROG.COB --xref-json=PROG.JSON PROG");
  ASSERT_EQ(run.status, 0) << run.err;
  const json doc = json::parse(ReadFile(work / "PROG.JSON"));
  EXPECT_EQ(doc["files"], json::array({"PROG.CBL", "BUMP.DEF"}));
  std::map<std::string, json> occurrences;
  for (const char* section : {"names", "literals"})
    for (const json& entry : doc[section])
      occurrences[entry.contains("name") ? entry["name"].get<std::string>()
                                         : entry["text"].get<std::string>()] =
          entry["occurrences"];
  const json null;
  struct PlaceCase {
    const char* name;
    json occurrences;
  };
  const PlaceCase cases[] = {
      {"W-COUNT",
       json::array({json::array({5, 5, "definition", 0, 5, 12, 18}),
                    json::array({9, 9, "modification", 0, 9, 25, 31}),
                    json::array({11, 10, "modification", 0, 11, 24, 30}),
                    json::array({12, 11, "modification", 1, 3, 21, 24}),
                    json::array({17, 18, "use", 0, 17, 18, 24}),
                    json::array({18, 19, "modification", 0, 18, 23, 29})})},
      {"W-LONG-NAME",
       json::array({json::array({6, 6, "definition", 0, 6, 12, 22}),
                    json::array({11, 10, "modification", 0, 10, 25, 28}),
                    json::array({12, 11, "modification", 1, 4, 14, 24})})},
      {"1", json::array({json::array({9, 9, "use", 0, 9, 14, 14}),
                         json::array({12, 11, "use", 1, 3, 16, 16}),
                         json::array({18, 19, "use", 0, 18, 18, 18})})},
      {"P1", json::array({json::array({13, 12, "use", 0, 13, 20, 21}),
                          json::array({15, 15, "definition", 0, 15, 13, 14})})},
      {"AAA-WHILE",
       json::array({json::array({17, 18, "definition", 0, null, null, null}),
                    json::array({19, 20, "use", 0, null, null, null})})},
  };
  for (const PlaceCase& c : cases)
    EXPECT_EQ(occurrences[c.name], c.occurrences) << c.name;
  fs::remove_all(work);
}

// One statement or definition a line, for the kind of each occurrence.
const std::vector<std::string> kKindsProgram = {
    "IDENTIFICATION DIVISION.",                      // 1
    "PROGRAM-ID. KINDS.",                            // 2
    "ENVIRONMENT DIVISION.",                         // 3
    "INPUT-OUTPUT SECTION.",                         // 4
    "FILE-CONTROL.",                                 // 5
    "    SELECT IN-FILE ASSIGN TO \"IN.DAT\".",      // 6
    "    SELECT SORT-FILE ASSIGN TO \"SORT.TMP\".",  // 7
    "DATA DIVISION.",                                // 8
    "FILE SECTION.",                                 // 9
    "FD  IN-FILE.",                                  // 10
    "01  IN-REC           PIC X(10).",               // 11
    "SD  SORT-FILE.",                                // 12
    "01  SORT-REC         PIC X(10).",               // 13
    "WORKING-STORAGE SECTION.",                      // 14
    "01  A                PIC 99.",                  // 15
    "01  B                PIC 99.",                  // 16
    "01  C                PIC 99.",                  // 17
    "01  D                PIC 99.",                  // 18
    "01  T                PIC X(10).",               // 19
    "01  I                PIC 99 COMP.",             // 20
    "PROCEDURE DIVISION.",                           // 21
    "MAIN SECTION.",                                 // 22
    "START-PARA.",                                   // 23
    "    OPEN INPUT IN-FILE.",                       // 24
    "    SET I TO A.",                               // 25
    "    ADD A TO B.",                               // 26
    "    ADD A TO B GIVING C.",                      // 27
    "    SUBTRACT A FROM B.",                        // 28
    "    SUBTRACT A FROM B GIVING C.",               // 29
    "    MULTIPLY A BY B.",                          // 30
    "    MULTIPLY A BY B GIVING C.",                 // 31
    "    DIVIDE A INTO B.",                          // 32
    "    DIVIDE A INTO B GIVING C REMAINDER D.",     // 33
    "    DIVIDE A BY B GIVING C.",                   // 34
    "    COMPUTE C = A + B.",                        // 35
    "    INITIALIZE T.",                             // 36
    "    ACCEPT T.",                                 // 37
    "    READ IN-FILE INTO T.",                      // 38
    "    STRING A B DELIMITED BY SIZE INTO T.",      // 39
    "    UNSTRING T DELIMITED BY SPACE INTO A B.",   // 40
    "    MOVE A TO B C.",                            // 41
    "    PERFORM WORK.",                             // 42
    "    STOP RUN.",                                 // 43
    "PROC WORK PROCBEGIN",                           // 44
    "    WHILE A < 5",                               // 45
    "      ADD 1 TO A",                              // 46
    "    FI",                                        // 47
    "EPROC",                                         // 48
};

// One expectation about one name on one line of kKindsProgram. The same name may have many rows,
// since the checks are made separately.
struct KindCase {
  const char* what;
  const char* name;
  // The number in the trailing comment of kKindsProgram. A line put into that program shifts the
  // numbers of all later rows.
  int line;
  // The kinds of the name's occurrences on that line, in order.
  std::vector<std::string> kinds;
};

const KindCase kKindCases[] = {
    {"data name at its level number", "A", 15, {"definition"}},
    {"file name after FD", "IN-FILE", 10, {"definition"}},
    {"file name after SD", "SORT-FILE", 12, {"definition"}},
    {"file name in SELECT", "IN-FILE", 6, {"use"}},
    {"file name in OPEN", "IN-FILE", 24, {"use"}},
    {"section name in area A", "MAIN", 22, {"definition"}},
    {"paragraph name in area A", "START-PARA", 23, {"definition"}},
    {"procedure name", "WORK", 44, {"definition"}},
    {"PERFORM of the procedure", "WORK", 42, {"use"}},
    {"generated label", "AAA-WHILE", 45, {"definition"}},
    {"SET ... TO", "I", 25, {"modification"}},
    {"SET ... TO, sending", "A", 25, {"use"}},
    {"ADD ... TO", "B", 26, {"modification"}},
    {"ADD ... TO ... GIVING, TO operand", "B", 27, {"use"}},
    {"ADD ... GIVING", "C", 27, {"modification"}},
    {"SUBTRACT ... FROM", "B", 28, {"modification"}},
    {"SUBTRACT ... FROM ... GIVING, FROM operand", "B", 29, {"use"}},
    {"SUBTRACT ... GIVING", "C", 29, {"modification"}},
    {"MULTIPLY ... BY", "B", 30, {"modification"}},
    {"MULTIPLY ... BY ... GIVING, BY operand", "B", 31, {"use"}},
    {"MULTIPLY ... GIVING", "C", 31, {"modification"}},
    {"DIVIDE ... INTO", "B", 32, {"modification"}},
    {"DIVIDE ... INTO ... GIVING, INTO operand", "B", 33, {"use"}},
    {"DIVIDE ... GIVING", "C", 33, {"modification"}},
    {"DIVIDE ... REMAINDER", "D", 33, {"modification"}},
    {"DIVIDE ... BY ... GIVING, BY operand", "B", 34, {"use"}},
    {"DIVIDE ... BY ... GIVING", "C", 34, {"modification"}},
    {"COMPUTE", "C", 35, {"modification"}},
    {"COMPUTE, sending", "A", 35, {"use"}},
    {"INITIALIZE", "T", 36, {"modification"}},
    {"ACCEPT", "T", 37, {"modification"}},
    {"READ ... INTO", "T", 38, {"modification"}},
    {"READ, file name", "IN-FILE", 38, {"use"}},
    {"STRING ... INTO", "T", 39, {"modification"}},
    {"STRING, sending", "B", 39, {"use"}},
    {"UNSTRING ... INTO", "B", 40, {"modification"}},
    {"UNSTRING, sending", "T", 40, {"use"}},
    {"MOVE ... TO two receivers", "C", 41, {"modification"}},
    {"MOVE, sending", "A", 41, {"use"}},
    {"ADD in a structure", "A", 46, {"modification"}},
    {"WHILE condition", "A", 45, {"use"}},
};

TEST(XrefJsonKinds, EveryDefinitionAndReceivingOperand) {
  const fs::path work = WorkFolder("kinds");
  WriteFile(work / "KINDS.CBL", kAreaA.Text(kKindsProgram));
  const KelpranOutcome run = RunKelpran(work, "--xref-json=KINDS.JSON KINDS");
  ASSERT_EQ(run.status, 0) << run.err;
  const json doc = json::parse(ReadFile(work / "KINDS.JSON"));
  fs::remove_all(work);
  std::map<std::string, const json*> names;
  for (const json& entry : doc["names"])
    names[entry["name"].get<std::string>()] = &entry;
  for (const KindCase& c : kKindCases) {
    ASSERT_TRUE(names.count(c.name)) << c.name;
    std::vector<std::string> kinds;
    for (const json& o : (*names[c.name])["occurrences"])
      if (o[0] == c.line) kinds.push_back(o[2].get<std::string>());
    EXPECT_EQ(kinds, c.kinds) << c.what << ": " << c.name << " at " << c.line;
  }
  // Defined and never used: the record nothing reads; a file named after
  // FD is used in SELECT, OPEN and READ. The paragraph nothing names is
  // used: control falls into it from its section's header.
  EXPECT_EQ((*names["START-PARA"])["unused"], false);
  EXPECT_EQ((*names["SORT-REC"])["unused"], true);
  EXPECT_EQ((*names["IN-FILE"])["unused"], false);
  EXPECT_EQ((*names["IN-FILE"])["defined"], true);
  EXPECT_EQ((*names["KINDS"])["defined"], false);
  EXPECT_EQ((*names["KINDS"])["unused"], false);
  // A header followed by SECTION is a section's: MAIN, and the procedure,
  // which a program of sections gets as a section; the generated labels of
  // the procedure are paragraphs.
  std::map<std::string, bool> sections;
  for (const json& p : doc["paragraphs"])
    sections[p["name"].get<std::string>()] = p["section"].get<bool>();
  EXPECT_EQ(sections, (std::map<std::string, bool>{{"MAIN", true},
                                                   {"START-PARA", false},
                                                   {"WORK", true},
                                                   {"AAA-START", false},
                                                   {"AAA-WHILE", false},
                                                   {"AAA-END", false},
                                                   {"AAA-EPROC", false}}));
}

// P-TWO lies inside a THRU range, Q-TWO is fallen into, R-DEAD follows a
// STOP RUN and nothing names it; the program raises no diagnostic.
const std::vector<std::string> kReachProgram = {
    "IDENTIFICATION DIVISION.",           // 1
    "PROGRAM-ID. REACH.",                 // 2
    "PROCEDURE DIVISION.",                // 3
    "MAIN-PARA.",                         // 4
    "    PERFORM P-ONE THRU P-THREE.",    // 5
    "    PERFORM Q-ONE.",                 // 6
    "    STOP RUN.",                      // 7
    "P-ONE.",                             // 8
    "    DISPLAY 'ONE'.",                 // 9
    "P-TWO.",                             // 10
    "    DISPLAY 'TWO'.",                 // 11
    "P-THREE.",                           // 12
    "    EXIT.",                          // 13
    "Q-ONE.",                             // 14
    "    DISPLAY 'Q'.",                   // 15
    "Q-TWO.",                             // 16
    "    STOP RUN.",                      // 17
    "R-DEAD.",                            // 18
    "    DISPLAY 'NEVER'.",               // 19
};

// A paragraph control reaches without its name is not unused: where the
// run starts, inside a THRU range or fallen into. One after a STOP RUN that
// nothing names is.
TEST(XrefJsonUnused, ReachedParagraphsAreUsed) {
  const fs::path work = WorkFolder("reach");
  WriteFile(work / "REACH.CBL", kAreaA.Text(kReachProgram));
  const KelpranOutcome run = RunKelpran(work, "--xref-json=REACH.JSON REACH");
  ASSERT_EQ(run.status, 0) << run.err;
  const json doc = json::parse(ReadFile(work / "REACH.JSON"));
  fs::remove_all(work);
  std::map<std::string, bool> unused;
  for (const json& entry : doc["names"])
    if (entry["defined"] == true)
      unused[entry["name"].get<std::string>()] = entry["unused"].get<bool>();
  // MAIN-PARA, named by nothing and falling into nothing, is where the run
  // starts: it is used.
  EXPECT_EQ(unused, (std::map<std::string, bool>{{"MAIN-PARA", false},
                                                 {"P-ONE", false},
                                                 {"P-TWO", false},
                                                 {"P-THREE", false},
                                                 {"Q-ONE", false},
                                                 {"Q-TWO", false},
                                                 {"R-DEAD", true}}));
}

// A clean program has no diagnostic: the version banner the run shows is
// none of the program's.
TEST(XrefJsonDiagnostics, ACleanProgramHasNone) {
  const fs::path work = WorkFolder("clean");
  WriteFile(work / "REACH.CBL", kAreaA.Text(kReachProgram));
  const KelpranOutcome run =
      RunKelpran(work, "--xref-json=REACH.JSON REACH DIAG=2");
  ASSERT_EQ(run.status, 0) << run.err;
  const json doc = json::parse(ReadFile(work / "REACH.JSON"));
  fs::remove_all(work);
  EXPECT_NE(run.out.find("0410C KELPRAN version"), std::string::npos);
  EXPECT_EQ(doc["diagnostics"], json::array());
}

// The console's parameter confirmation, one line a parameter: each line
// with its padding cut, "KEYWORD=value".
std::vector<std::string> ConfirmationLines(const std::string& out) {
  std::vector<std::string> lines;
  std::istringstream in(out);
  bool confirming = false;
  for (std::string line; std::getline(in, line);) {
    if (line == "Parameter confirmation") {
      confirming = true;
      continue;
    }
    if (!confirming) continue;
    if (line.find('=') == std::string::npos) break;
    line.erase(line.find_last_not_of(' ') + 1);
    line.erase(0, line.find_first_not_of(' '));
    line.erase(line.find(' '), line.find('=') - line.find(' '));
    lines.push_back(line);
  }
  return lines;
}

// The document's parameters are the confirmation's, value for value, on
// runs that give them by position, by keyword, in lower case and out of
// their sets.
TEST(XrefJsonParameters, AreThoseTheConsoleConfirmed) {
  const char* const kCommandLines[] = {
      "REACH",
      "REACH XREF=2 LEV=3 FST=n USAGE=Y",
      "IN=REACH.CBL CIN=ANS COUT=UTAH STR=Y DIAG=2 PRINT=R.LST",
      "REACH,,,,6,N,Y,P,y",
      "REACH xref=3S inc=PQ usage=x",
  };
  for (const char* command_line : kCommandLines) {
    const fs::path work = WorkFolder("parameters");
    WriteFile(work / "REACH.CBL", kAreaA.Text(kReachProgram));
    const KelpranOutcome run = RunKelpran(
        work, std::string("--xref-json=REACH.JSON ") + command_line);
    ASSERT_EQ(run.status, 0) << command_line << "\n" << run.err;
    const json doc = json::parse(ReadFile(work / "REACH.JSON"));
    fs::remove_all(work);
    const std::vector<std::string> confirmed = ConfirmationLines(run.out);
    ASSERT_EQ(confirmed.size(), 15u) << run.out;
    // An object's keys come in their byte order: both sides are compared
    // as sets of lines.
    std::vector<std::string> reported;
    for (const auto& [keyword, value] : doc["program"]["parameters"].items())
      reported.push_back(keyword + "=" + value.get<std::string>());
    std::vector<std::string> expected = confirmed;
    std::sort(expected.begin(), expected.end());
    std::sort(reported.begin(), reported.end());
    EXPECT_EQ(reported, expected) << command_line;
  }
}

// A document that cannot be written fails the run, on the console as every
// failed file does and on standard error in the system's words.
TEST(XrefJsonFile, ThatCannotBeWrittenFailsTheRun) {
  const fs::path work = WorkFolder("unwritable");
  WriteFile(work / "PROG.CBL",
            kAreaA.Text({"IDENTIFICATION DIVISION.", "PROGRAM-ID. NOFILE.",
                         "PROCEDURE DIVISION.", "    STOP RUN."}));
  const KelpranOutcome run =
      RunKelpran(work, "--xref-json=NODIR/PROG.JSON PROG");
  fs::remove_all(work);
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.out.find("Error 3 53 in writing cross-reference file "
                         "NODIR/PROG.JSON"),
            std::string::npos)
      << run.out;
  EXPECT_EQ(run.err,
            "kelpran: cannot write 'NODIR/PROG.JSON': No such file or "
            "directory\n");
}

// The listing's names with their lines, and the class label of each.
struct ListedName {
  std::vector<int> lines;
  std::string label;
};
std::map<std::string, ListedName> ListingNames(const std::string& text) {
  std::map<std::string, ListedName> names;
  std::istringstream in(text);
  std::string current;
  for (std::string line; std::getline(in, line);) {
    line.resize(std::max<std::size_t>(line.size(), 132), ' ');
    std::string name = line.substr(0, 30);
    name.erase(name.find_last_not_of(' ') + 1);
    if (!name.empty()) {
      current = name;
      std::string label = line.substr(31, 8);
      label.erase(label.find_last_not_of(' ') + 1);
      names[current].label = label;
    }
    std::istringstream numbers(line.substr(40));
    for (int n; numbers >> n;) names[current].lines.push_back(n);
  }
  return names;
}

// A sign, digits and at most one decimal point or comma.
bool IsNumberText(std::string_view text) {
  if (!text.empty() && (text[0] == '+' || text[0] == '-'))
    text.remove_prefix(1);
  const std::size_t points = std::count(text.begin(), text.end(), '.') +
                             std::count(text.begin(), text.end(), ',');
  return points <= 1 &&
         std::any_of(text.begin(), text.end(),
                     [](char c) { return std::isdigit(c); }) &&
         std::all_of(text.begin(), text.end(), [](char c) {
           return std::isdigit(c) || c == '.' || c == ',';
         });
}

// Letters, digits, hyphens and underscores, a letter among them, no hyphen
// at either end; a name of &DEFINE or a %-symbol may start with its mark.
bool IsWordText(std::string_view text) {
  if (!text.empty() && (text[0] == '&' || text[0] == '%'))
    text.remove_prefix(1);
  return !text.empty() && text.front() != '-' && text.back() != '-' &&
         std::any_of(text.begin(), text.end(),
                     [](char c) { return std::isalpha(c); }) &&
         std::all_of(text.begin(), text.end(), [](char c) {
           return std::isalnum(c) || c == '-' || c == '_';
         });
}

const std::set<std::string> kClassWords = {
    "data",      "condition", "file",    "paragraph", "section",
    "procedure", "label",     "program", "macro",     "defined",
    "reserved",  "verb",      "keyword", "word"};

// The lines of `file`, tabs expanded to every eighth column as the
// readers expand them.
std::vector<std::string> ExpandedLines(const fs::path& file) {
  std::vector<std::string> lines;
  std::istringstream in(ReadFile(file));
  for (std::string line; std::getline(in, line);) {
    std::string expanded;
    for (char c : line) {
      if (c == '\t')
        expanded.append(8 - expanded.size() % 8, ' ');
      else
        expanded.push_back(c);
    }
    lines.push_back(expanded);
  }
  return lines;
}

std::string Upper(std::string text) {
  for (char& c : text)
    c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

// Every occurrence of `doc` names a file of its `files` and, but for a word
// the translation made, a line of it and a column range where the name (or
// the start of it, for a word a continuation line carries on) stands, or a
// word that stands for it: a %-symbol, a word with a parameter or directive
// in it, a name &DEFINE made. The number of occurrences whose text was
// looked at.
std::size_t CheckPlaces(const fs::path& work, const json& doc) {
  std::set<std::string> defined;
  for (const json& entry : doc["names"])
    if (entry["class"] == "defined")
      defined.insert(Upper(entry["name"].get<std::string>()));
  const fs::path source = work / doc["files"][0].get<std::string>();
  if (fs::exists(source))
    for (const std::string& line : ExpandedLines(source)) {
      const std::string upper = Upper(line);
      const std::size_t at = upper.find("&DEFINE ");
      if (at == std::string::npos) continue;
      std::istringstream words(upper.substr(at + 8));
      std::string word;
      if (words >> word) defined.insert(word);
    }
  auto stands_for = [&defined](const std::string& there) {
    return there.starts_with('%') || there.find('&') != std::string::npos ||
           defined.contains(there);
  };
  std::map<int, std::vector<std::string>> files;
  std::size_t checked = 0;
  for (const char* section : {"names", "literals"}) {
    for (const json& entry : doc[section]) {
      const std::string name = Upper(
          entry.contains("name") ? entry["name"].get<std::string>()
                                 : entry["text"].get<std::string>());
      for (const json& o : entry["occurrences"]) {
        EXPECT_GE(o.size(), 7u) << name << " " << o << " in " << work;
        if (o.size() < 7) continue;
        const int file = o[3].get<int>();
        EXPECT_LT(file, static_cast<int>(doc["files"].size())) << o;
        if (o[5].is_null()) {
          EXPECT_TRUE(o[4].is_null() && o[6].is_null()) << o;
          continue;
        }
        const int line = o[4].get<int>();
        const int first = o[5].get<int>();
        const int last = o[6].get<int>();
        EXPECT_LE(first, last) << name << " " << o << " in " << work;
        if (!files.contains(file)) {
          const fs::path path = work / doc["files"][file].get<std::string>();
          files[file] = fs::exists(path) ? ExpandedLines(path)
                                         : std::vector<std::string>{};
        }
        const std::vector<std::string>& lines = files[file];
        if (line < 1 || line > static_cast<int>(lines.size()) || first < 1)
          continue;
        const std::string& text = lines[static_cast<std::size_t>(line - 1)];
        const std::string there =
            Upper(text.substr(std::min(text.size(),
                                       static_cast<std::size_t>(first - 1)),
                              static_cast<std::size_t>(last - first + 1)));
        EXPECT_TRUE(name.starts_with(there) || there.starts_with(name) ||
                    stands_for(there))
            << name << " " << o << " shows " << there << " in " << work;
        ++checked;
      }
    }
  }
  return checked;
}

// Runs kelpran with `arguments` and --xref-json in `work`; compares every
// name of the listing with the document: a number or literal is in
// `literals` with the listing's lines; punctuation, operators, pictures and
// other texts that are no COBOL word are in neither; a host variable's
// lines are its name's; every other word has the listing's lines but those
// where it is the PICTURE string of a data entry, and a class in words.
// False when there is no complete listing to compare with.
bool CompareWithListing(const fs::path& work, const std::string& arguments,
                        const std::string& console_input) {
  KelpranCall call;
  call.args = arguments + " --xref-json=XREF-TEST.JSON";
  call.console_input = console_input;
  const std::string console = RunKelpran(work, call).out;
  if (!fs::exists(work / "XREF-TEST.JSON")) return false;
  const json doc = json::parse(ReadFile(work / "XREF-TEST.JSON"));
  const fs::path listing = work / doc["program"]["listing"].get<std::string>();
  if (!fs::exists(listing) ||
      console.find("CROSS REFERENCE INCOMPLETE") != std::string::npos)
    return false;
  auto lines_of = [](const json& names, const char* key) {
    std::map<std::string, std::vector<int>> lines;
    for (const json& entry : names) {
      std::vector<int>& these = lines[entry[key].get<std::string>()];
      for (const json& o : entry["occurrences"])
        these.push_back(o[0].get<int>() % 100000);
    }
    return lines;
  };
  std::map<std::string, std::vector<int>> in_json =
      lines_of(doc["names"], "name");
  std::map<std::string, std::vector<int>> in_literals =
      lines_of(doc["literals"], "text");
  CheckPlaces(work, doc);
  for (const json& entry : doc["names"])
    EXPECT_TRUE(kClassWords.contains(entry["class"].get<std::string>()))
        << entry["name"] << " " << entry["class"] << " in " << work;
  // The PICTURE strings, by text and line.
  std::map<std::pair<std::string, int>, int> pictures;
  for (const json& data : doc["data"])
    if (!data["picture"].is_null())
      ++pictures[{data["picture"].get<std::string>(),
                  data["line"].get<int>() % 100000}];

  std::map<std::string, std::vector<int>> words;
  std::map<std::string, std::vector<int>> hosts;
  std::size_t literals = 0;
  for (const auto& [name, listed] : ListingNames(ReadFile(listing))) {
    // The lines where the name is no PICTURE string.
    std::vector<int> kept;
    for (int line : listed.lines) {
      auto picture = pictures.find({name, line});
      if (picture != pictures.end() && picture->second > 0)
        --picture->second;
      else
        kept.push_back(line);
    }
    if (name.size() > 1 && name[0] == ':' && IsWordText(name.substr(1))) {
      hosts[name.substr(1)] = kept;
    } else if (kept.empty() || (!IsWordText(name) && !IsNumberText(name) &&
                                listed.label != "Literal")) {
      EXPECT_FALSE(in_json.contains(name)) << name << " in " << work;
      EXPECT_FALSE(in_literals.contains(name)) << name << " in " << work;
    } else if (listed.label == "Literal" || IsNumberText(name)) {
      auto found = in_literals.find(name);
      EXPECT_EQ(found != in_literals.end() ? found->second : std::vector<int>{},
                kept)
          << name << " in " << work;
      EXPECT_FALSE(in_json.contains(name)) << name << " in " << work;
      ++literals;
    } else {
      words[name] = kept;
    }
  }
  for (auto& [name, lines] : hosts) {
    std::vector<int>& all = words[name];
    all.insert(all.end(), lines.begin(), lines.end());
    std::sort(all.begin(), all.end());
    if (auto found = in_json.find(name); found != in_json.end())
      std::sort(found->second.begin(), found->second.end());
  }
  // A call of a macro is an occurrence of its name, though the listing
  // knows nothing of it, as it leaves no word in the translation; and so
  // is its file, where it is defined, at the line of its first call.
  std::map<std::string, std::vector<int>> calls;
  std::set<std::string> with_file;
  for (const json& call : doc["macro_calls"]) {
    const std::string name = call["name"].get<std::string>();
    calls[name].push_back(call["line"].get<int>() % 100000);
    if (fs::is_regular_file(work / call["file"].get<std::string>()))
      with_file.insert(name);
  }
  for (const json& entry : doc["names"]) {
    const std::string name = entry["name"].get<std::string>();
    if (entry["class"] != "macro") continue;
    std::vector<int> extra = calls[name];
    EXPECT_FALSE(extra.empty()) << name << " is called nowhere in " << work;
    if (extra.empty()) continue;
    if (with_file.contains(name)) extra.insert(extra.begin(), extra[0]);
    std::vector<int>& expected = words[name];
    expected.insert(expected.end(), extra.begin(), extra.end());
    // The calls come in among the listed lines.
    std::sort(expected.begin(), expected.end());
    std::sort(in_json[name].begin(), in_json[name].end());
  }
  for (const auto& [name, lines] : words) {
    auto found = in_json.find(name);
    EXPECT_EQ(found != in_json.end() ? found->second : std::vector<int>{},
              lines)
        << name << " in " << work;
  }
  EXPECT_EQ(in_json.size(), words.size()) << work;
  EXPECT_EQ(in_literals.size(), literals) << work;
  return true;
}

// A program whose names the document makes in several chunks (of 8,192
// occurrences each): it still parses, and every name has the listing's
// lines, in order, across the joins.
TEST(XrefJsonLarge, NamesMadeInChunksFollowTheListing) {
  const fs::path work = WorkFolder("large");
  std::vector<std::string> lines = {"IDENTIFICATION DIVISION.",
                                    "PROGRAM-ID. BIGDOC.", "DATA DIVISION.",
                                    "WORKING-STORAGE SECTION."};
  constexpr int kNames = 400;
  auto name = [](int n) {
    std::string digits = std::to_string(1000 + n).substr(1);
    return "W-" + digits;
  };
  for (int n = 0; n < kNames; ++n)
    lines.push_back("01  " + name(n) + "  PIC 9(4).");
  lines.push_back("PROCEDURE DIVISION.");
  lines.push_back("MAIN-PARA.");
  for (int line = 0; line < 20000; ++line)
    lines.push_back("    ADD " + name(line % kNames) + " TO " +
                    name((line * 7 + 1) % kNames) + " " +
                    name((line * 13 + 2) % kNames) + " " +
                    name((line * 31 + 3) % kNames) + ".");
  lines.push_back("    STOP RUN.");
  WriteFile(work / "BIG.CBL", kAreaA.Text(lines));
  EXPECT_TRUE(CompareWithListing(work, "--xref-limits=3000,100000 BIG", ""));
  fs::remove_all(work);
}

// A program of 5,000 paragraphs, which the document makes in chunks of
// 2,048: every paragraph is there once, in order, with its own edges.
TEST(XrefJsonLarge, ParagraphsMadeInChunksKeepTheirEdges) {
  const fs::path work = WorkFolder("paragraphs");
  constexpr int kParagraphs = 5000;
  auto name = [](int n) { return "P-" + std::to_string(10000 + n).substr(1); };
  auto target = [&name](int n) { return name((n * 7 + 3) % kParagraphs); };
  std::vector<std::string> lines = {
      "IDENTIFICATION DIVISION.", "PROGRAM-ID. MANYPARA.",
      "PROCEDURE DIVISION.",      "MAIN-PARA.",
      "    PERFORM P-0000.",      "    STOP RUN."};
  for (int n = 0; n < kParagraphs; ++n) {
    lines.push_back(name(n) + ".");
    lines.push_back("    PERFORM " + target(n) + ".");
  }
  WriteFile(work / "MANY.CBL", kAreaA.Text(lines));
  const KelpranOutcome run =
      RunKelpran(work, "--xref-limits=30000,100000 --xref-json=MANY.JSON MANY");
  ASSERT_EQ(run.status, 0) << run.err;
  const json doc = json::parse(ReadFile(work / "MANY.JSON"));
  const json& paragraphs = doc["paragraphs"];
  ASSERT_EQ(paragraphs.size(), static_cast<std::size_t>(kParagraphs + 1));
  EXPECT_EQ(paragraphs[0]["name"], "MAIN-PARA");
  for (int n = 0; n < kParagraphs; ++n) {
    const json& p = paragraphs[static_cast<std::size_t>(n + 1)];
    ASSERT_EQ(p["name"], name(n)) << n;
    const json& edges = p["edges"];
    ASSERT_EQ(edges.size(), n + 1 < kParagraphs ? 2u : 1u) << name(n);
    EXPECT_EQ(edges[0]["kind"], "perform") << name(n);
    EXPECT_EQ(edges[0]["target"], target(n)) << name(n);
    if (n + 1 < kParagraphs) {
      EXPECT_EQ(edges[1]["kind"], "fall-through") << name(n);
      EXPECT_EQ(edges[1]["target"], name(n + 1)) << name(n);
    }
  }
  fs::remove_all(work);
}

// A procedure of 3,000 loops, which the document's structures hold in
// chunks of 2,048: each is there once, in order, at its own lines.
TEST(XrefJsonLarge, StructuresMadeInChunksStayInOrder) {
  const fs::path work = WorkFolder("structures");
  constexpr int kLoops = 3000;
  std::vector<std::string> lines = {"IDENTIFICATION DIVISION.",
                                    "PROGRAM-ID. MANYLOOP.",
                                    "DATA DIVISION.",
                                    "WORKING-STORAGE SECTION.",
                                    "01  N  PIC 9.",
                                    "PROCEDURE DIVISION.",
                                    "    PERFORM LOOPS",
                                    "    STOP RUN.",
                                    "PROC LOOPS",
                                    "PROCBEGIN"};
  const int first_loop_line = static_cast<int>(lines.size()) + 1;
  for (int n = 0; n < kLoops; ++n)
    for (const char* line :
         {"    WHILE N < 3", "    BEGIN", "        ADD 1 TO N", "    FI"})
      lines.push_back(line);
  lines.push_back("EPROC");
  WriteFile(work / "LOOPS.CBL", kAreaA.Text(lines));
  RunKelpran(work, "--xref-limits=30000,100000 --xref-json=LOOPS.JSON LOOPS");
  const json doc = json::parse(ReadFile(work / "LOOPS.JSON"));
  const json& structures = doc["structures"];
  ASSERT_EQ(structures.size(), static_cast<std::size_t>(kLoops));
  for (int n = 0; n < kLoops; ++n) {
    const json& s = structures[static_cast<std::size_t>(n)];
    ASSERT_EQ(s["kind"], "WHILE") << n;
    ASSERT_EQ(s["first_line"], first_loop_line + 4 * n) << n;
    ASSERT_EQ(s["last_line"], first_loop_line + 4 * n + 3) << n;
    ASSERT_TRUE(s["parent"].is_null()) << n;
  }
  fs::remove_all(work);
}

// Each case run as its own test runs it, with the document asked for too.
TEST(XrefJsonCases, EveryCaseHoldsTheListingsNames) {
  // Counts the cases that were really compared, since CompareWithListing passes over the others
  // without a failure.
  int compared = 0;
  const fs::path root(KELPRAN_SOURCE_DIR);
  for (const std::string& name :
       disk_files::CaseNames(root / "tests/e2e/cases")) {
    const fs::path dir = root / "tests/e2e/cases" / name;
    const fs::path work = WorkFolder("e2e-" + name);
    disk_files::CopyCaseInputs(root, dir, work);
    std::string args = ReadFile(dir / "cmd");
    // The line end is cut off because another option is appended to this text and has to stay on
    // the same command line.
    while (!args.empty() && (args.back() == '\n' || args.back() == '\r'))
      args.pop_back();
    if (args == "--help" || args == "--version") continue;
    if (CompareWithListing(work, args, ReadFile(dir / "stdin"))) ++compared;
    fs::remove_all(work);
  }
  for (const std::string& name :
       disk_files::CaseNames(root / "tests/cobol/cases")) {
    const fs::path work = WorkFolder("cobol-" + name);
    fs::copy(
        root / "tests/cobol/cases" / name, work,
        fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    std::string args = ReadFile(work / "args");
    while (!args.empty() && (args.back() == '\n' || args.back() == '\r'))
      args.pop_back();
    // These cases share one source name, PROG, and one output name; their args file only adds
    // options behind them.
    if (CompareWithListing(work, "-o OUT.COB PROG " + args, "")) ++compared;
    fs::remove_all(work);
  }
  // Most cases end with a complete listing (42 when this was written).
  EXPECT_GE(compared, 40);
}

}  // namespace
}  // namespace kelpran
