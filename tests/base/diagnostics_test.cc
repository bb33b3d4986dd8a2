#include "base/diagnostics.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kelpran {
namespace {

TEST(CatalogueTest, OrderedByCodeAndClosedBy9999) {
  Diagnostics diagnostics;
  std::string previous = "0000";
  for (int i = 1; i <= kCatalogueSize; ++i) {
    std::string code(diagnostics.CatalogueEntry(i).First(4));
    EXPECT_LT(previous, code) << i;
    char severity = diagnostics.CatalogueEntry(i)[4];
    EXPECT_TRUE(severity == 'C' || severity == 'W' || severity == 'E') << i;
    previous = code;
  }
  EXPECT_EQ(diagnostics.CatalogueEntry(kCatalogueSize).Trimmed(), "9999E");
}

TEST(CatalogueTest, EntriesAsHeld) {
  Diagnostics d;
  EXPECT_EQ(d.CatalogueEntry(1).Trimmed(), "0100C Undefined error");
  EXPECT_EQ(d.CatalogueEntry(d.FindEntry("0310")).Trimmed(),
            "0310E End of input before end of structure");
  EXPECT_EQ(d.CatalogueEntry(d.FindEntry("0314")).Trimmed(),
            "0314W Misplaced stucture subcommand");
  EXPECT_EQ(d.CatalogueEntry(kVersionEntry).Trimmed(),
            "0410C KELPRAN version & date :  IBM PC  1.11");
  EXPECT_EQ(d.FindEntry("0410"), kVersionEntry);
  EXPECT_EQ(d.FindEntry("0777"), 0);
  EXPECT_EQ(d.CatalogueEntry(1).View().size(), 60u);
}

TEST(CatalogueTest, LimitsStandInCharacters49To52) {
  Diagnostics d;
  EXPECT_EQ(d.CatalogueEntry(d.FindEntry("0101")).View().substr(48, 4), "0600");
  EXPECT_EQ(d.CatalogueEntry(d.FindEntry("0110")).View().substr(48, 10),
            "1000 chars");
  EXPECT_EQ(d.CatalogueEntry(d.FindEntry("0111")).View().substr(48, 4), "0010");
}

class RecordingSink : public DiagnosticSink {
 public:
  void Raised(std::string_view code, const DiagnosticDetail& detail) override {
    raised.push_back(std::string(code) + "@" + std::to_string(detail.line));
  }
  std::vector<std::string> raised;
};

class FixedLine : public LineLocator {
 public:
  std::uint32_t SourceRecordCount() const override { return line + 1; }
  std::uint32_t CurrentLine() const override { return line; }
  std::uint32_t line = 0;
};

TEST(RaiseDiagnosticTest, RecordsCodeAndLine) {
  Diagnostics d;
  EXPECT_TRUE(FieldIs(d.current_code(), ""));
  RecordingSink sink;
  FixedLine line;
  d.SetSink(&sink);
  d.SetLocator(&line);
  line.line = 12;
  d.RaiseDiagnostic("0310");
  line.line = 14;
  d.RaiseDiagnostic("0111");
  EXPECT_EQ(d.current_code(), "0111");
  EXPECT_EQ(sink.raised, (std::vector<std::string>{"0310@12", "0111@14"}));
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
  for (const auto& c : kCases) {
    Diagnostics d;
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
