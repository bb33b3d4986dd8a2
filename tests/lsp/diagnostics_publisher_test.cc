/*
 * Checks how found diagnostics become the JSON of the Language Server Protocol. One part turns a
 * one-based line and a word into a zero-based range, counted in the units of the position
 * encoding. The other builds whole diagnostics, with severity, code and related notes, where a
 * callback gives the URI and text of each note's file.
 */
#include "lsp/diagnostics_publisher.h"

#include <gtest/gtest.h>

#include <string>

namespace kelpran::lsp {
namespace {

using Json = nlohmann::json;

// The line goes in counted from 1, while line_index is the expected line counted from 0. The end
// is exclusive: eleven spaces before the eight letters of OTHERWSE give 11 to 19.
struct RangeCase {
  const char* name;
  std::string text;
  std::uint32_t line;
  std::string word;
  PositionEncoding encoding;
  std::uint32_t line_index;
  std::uint32_t start;
  std::uint32_t end;
};

class RangeTest : public ::testing::TestWithParam<RangeCase> {};

// The start and end lines are compared with the same value, as a range never leaves its line.
TEST_P(RangeTest, NamesTheWord) {
  const RangeCase& c = GetParam();
  const Json range =
      DiagnosticRange(LineIndex(c.text), c.line, c.word, c.encoding);
  EXPECT_EQ(range["start"]["line"], c.line_index);
  EXPECT_EQ(range["end"]["line"], c.line_index);
  EXPECT_EQ(range["start"]["character"], c.start);
  EXPECT_EQ(range["end"]["character"], c.end);
}

const PositionEncoding kUtf16 = PositionEncoding::kUtf16;

INSTANTIATE_TEST_SUITE_P(
    Lines, RangeTest,
    ::testing::Values(
        RangeCase{"Word", "A\n           OTHERWSE X\n", 2, "OTHERWSE", kUtf16,
                  1, 11, 19},
        // The whole word: FI inside FINAL is not it.
        RangeCase{"WholeWord", "       MOVE FINAL TO FI\n", 1, "FI", kUtf16, 0,
                  21, 23},
        RangeCase{"EitherCase", "       otherwse\n", 1, "OTHERWSE", kUtf16, 0,
                  7, 15},
        RangeCase{"AfterTab", "\tWHILE X\n", 1, "WHILE", kUtf16, 0, 1, 6},
        RangeCase{"AfterPair", "  \xf0\x9f\x98\x80 FI\n", 1, "FI", kUtf16, 0, 5,
                  7},
        RangeCase{"AfterPairUtf8", "  \xf0\x9f\x98\x80 FI\n", 1, "FI",
                  PositionEncoding::kUtf8, 0, 7, 9},
        // No word, or one not on the line: the line's text.
        RangeCase{"NoWord", "       EPROC   \n", 1, "", kUtf16, 0, 7, 12},
        RangeCase{"WordElsewhere", "       EPROC\n", 1, "BEGIN", kUtf16, 0, 7,
                  12},
        RangeCase{"BlankLine", "\n   \n", 2, "", kUtf16, 1, 3, 3},
        RangeCase{"PastTheEnd", "A\n", 9, "X", kUtf16, 8, 0, 0},
        RangeCase{"WholeRun", "A\n", 0, "X", kUtf16, 0, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DiagnosticsJson, GivesCodeSeverityAndNotes) {
  FoundDiagnostic found;
  found.severity = Severity::kWarning;
  found.code = "0314W";
  found.text = "Misplaced structure subcommand";
  found.line = 2;
  found.word = "OTHERWSE";
  found.notes = {{"", 1, "did you mean 'OTHERWISE'?"},
                 {"MAC/HELO.DEF", 2, "in macro HELO called here"}};
  // An empty file name means the document itself. Its text is left empty here, yet the first note
  // is expected at 3 to 8, the place of WHILE in the source handed to DiagnosticsJson.
  const auto find_file = [](const std::string& file) {
    if (file.empty()) return NoteFile{"file:///w/P.CBL", ""};
    return NoteFile{"file:///w/" + file, "A\n  BODY\n"};
  };
  const Json list = DiagnosticsJson({found}, "   WHILE\n   OTHERWSE\n",
                                    PositionEncoding::kUtf16, find_file);
  // The word is added to the message in quotes. The notes carry no word, so their ranges cover the
  // line's text without its indent: BODY after two spaces is 2 to 6.
  EXPECT_EQ(list, Json::parse(R"([{
    "range": {"start": {"line": 1, "character": 3},
              "end": {"line": 1, "character": 11}},
    "severity": 2, "source": "kelpran", "code": "0314W",
    "message": "Misplaced structure subcommand 'OTHERWSE'",
    "relatedInformation": [
      {"location": {"uri": "file:///w/P.CBL",
                    "range": {"start": {"line": 0, "character": 3},
                              "end": {"line": 0, "character": 8}}},
       "message": "did you mean 'OTHERWISE'?"},
      {"location": {"uri": "file:///w/MAC/HELO.DEF",
                    "range": {"start": {"line": 1, "character": 2},
                              "end": {"line": 1, "character": 6}}},
       "message": "in macro HELO called here"}]}])"));
}

TEST(DiagnosticsJson, AMessageWithoutEntryHasNoCode) {
  FoundDiagnostic found;
  found.text = "macro HELO: cannot open M/HELO.DEF";
  found.line = 1;
  const Json list =
      DiagnosticsJson({found}, "  !HELO\n", PositionEncoding::kUtf16,
                      [](const std::string&) { return NoteFile{}; });
  ASSERT_EQ(list.size(), 1u);
  // Without a code or notes the keys are left out, rather than sent empty.
  EXPECT_FALSE(list[0].contains("code"));
  EXPECT_FALSE(list[0].contains("relatedInformation"));
  // The severity was not set above, so the default must be an error, which the protocol numbers 1.
  EXPECT_EQ(list[0]["severity"], 1);
}

}  // namespace
}  // namespace kelpran::lsp
