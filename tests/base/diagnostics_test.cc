/*
 * Checks the catalogue of diagnostics and the way a raised code reaches its sink. The catalogue
 * tests read entries by number, counted from 1, and look codes up to get such a number. The
 * raising tests join a catalogue, a source position and a recording sink in one `Diagnostics`,
 * then compare what the sink was handed or whether the run counts as failed. The position is
 * shared and moves between raises, so the order of those calls decides the expected lines.
 */
#include "base/diagnostics.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kelpran {
namespace {

TEST(CatalogueTest, OrderedByCodeAndClosedBy9999) {
  DiagnosticCatalogue catalogue;
  std::string previous = "0000";
  // Codes are four characters wide, so string order is their numeric order; the strict comparison
  // also rejects a duplicate code.
  for (int i = 1; i <= kCatalogueSize; ++i) {
    std::string code(catalogue.Entry(i).First(4));
    EXPECT_LT(previous, code) << i;
    char severity = catalogue.Entry(i)[4];
    EXPECT_TRUE(severity == 'C' || severity == 'W' || severity == 'E') << i;
    previous = code;
  }
  EXPECT_EQ(catalogue.Entry(kCatalogueSize).Trimmed(), "9999E");
}

TEST(CatalogueTest, EntriesAsHeld) {
  DiagnosticCatalogue d;
  EXPECT_EQ(d.Entry(1).Trimmed(), "0100C Undefined error");
  EXPECT_EQ(d.Entry(d.FindEntry("0310")).Trimmed(),
            "0310E End of input before end of structure");
  EXPECT_EQ(d.Entry(d.FindEntry("0314")).Trimmed(),
            "0314W Misplaced stucture subcommand");
  EXPECT_EQ(d.Entry(kVersionEntry).Trimmed(),
            "0410C KELPRAN version & date :  IBM PC  1.11");
  EXPECT_EQ(d.FindEntry("0410"), kVersionEntry);
  // A code the catalogue lacks gives 0, which is no entry number.
  EXPECT_EQ(d.FindEntry("0777"), 0);
  // An entry keeps its full 60 characters; the shorter texts above come from `Trimmed`.
  EXPECT_EQ(d.Entry(1).View().size(), 60u);
}

TEST(CatalogueTest, LimitsStandInCharacters49To52) {
  DiagnosticCatalogue d;
  // Offset 48 is character 49 counted from 1.
  EXPECT_EQ(d.Entry(d.FindEntry("0101")).View().substr(48, 4), "0600");
  EXPECT_EQ(d.Entry(d.FindEntry("0110")).View().substr(48, 10), "1000 chars");
  EXPECT_EQ(d.Entry(d.FindEntry("0111")).View().substr(48, 4), "0010");
}

class RecordingSink : public DiagnosticSink {
 public:
  void Raised(std::string_view code, const DiagnosticDetail& detail) override {
    raised.push_back(std::string(code) + "@" + std::to_string(detail.line));
  }
  std::vector<std::string> raised;
};

// A raise that names no line is shown at the line the source position is
// at when it is raised; before the first record, at line 0.
TEST(RaiseDiagnosticTest, RecordsCodeAndTheLineOfThePosition) {
  DiagnosticCatalogue catalogue;
  SourcePosition position;
  RecordingSink sink;
  Diagnostics d(catalogue, position, sink);
  d.RaiseDiagnostic("0410");
  // After 13 counted records the expected line is 12, one behind the count. After two more and the
  // end of file it is 15, level with the count.
  for (int i = 0; i < 13; ++i) position.CountRecord();
  d.RaiseDiagnostic("0310");
  position.CountRecord();
  position.CountRecord();
  position.MeetEndOfFile();
  d.RaiseDiagnostic("0111");
  DiagnosticDetail detail;
  // A line given in the detail wins over the position, which still stands at 15.
  detail.line = 3;
  d.RaiseDiagnostic("0314", detail);
  EXPECT_EQ(sink.raised, (std::vector<std::string>{"0410@0", "0310@12",
                                                   "0111@15", "0314@3"}));
}

// Only an error counts against the run: comments and warnings do not. (A
// code the catalogue lacks cannot be raised: it does not compile.)
TEST(ErrorRaisedTest, OnlyErrorsCount) {
  const struct {
    std::vector<DiagnosticCode> codes;
    bool error;
  } kCases[] = {
      {{}, false},
      {{"0410", "0318", "0506", "0100"}, false},
      {{"0310"}, true},
      {{"0318", "0101", "0314"}, true},
  };
  // Fresh objects for each case keep an earlier error from carrying over. In the last case 0101 is
  // the error, and the warning 0314 raised after it must not clear the result.
  for (const auto& c : kCases) {
    DiagnosticCatalogue catalogue;
    SourcePosition position;
    RecordingSink sink;
    Diagnostics d(catalogue, position, sink);
    std::string codes;
    for (DiagnosticCode code : c.codes) {
      d.RaiseDiagnostic(code);
      codes += std::string(code.View()) + " ";
    }
    EXPECT_EQ(d.error_raised(), c.error) << codes;
  }
}

}  // namespace
}  // namespace kelpran
