#include "report/reached_paragraphs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "base/diagnostics.h"
#include "support/memory_platform.h"
#include "support/recording_sinks.h"

namespace kelpran {
namespace {

using testing_support::HandSetLine;
using testing_support::RecordingDiagnostics;

// An edge out of the paragraph numbered `from`, with its target and, for
// a range, its last paragraph, and the section that qualifies that.
struct GivenEdge {
  int from;
  EdgeKind kind;
  const char* target;
  const char* thru;
  const char* thru_of = "";
};

struct ReachCase {
  const char* what;
  /// A name ending in " SECTION" is a section's.
  std::vector<std::string> paragraphs;
  std::vector<GivenEdge> edges;
  /// Each name once, in the order of the paragraphs.
  std::vector<std::string> reached;
};

// The run starts at the first paragraph: each case reaches it.
const ReachCase kCases[] = {
    {"a paragraph falls into the one after it",
     {"A", "B", "C"},
     {{0, EdgeKind::kFallThrough, "B", ""}},
     {"A", "B"}},
    {"the first paragraph, where the run starts, alone",
     {"MAIN", "P1"},
     {},
     {"MAIN"}},
    {"the first section, where the run starts",
     {"S1 SECTION", "P1", "S2 SECTION"},
     {},
     {"S1"}},
    {"a THRU range reaches its first, its last and all between",
     {"MAIN", "P1", "P2", "P3", "P4"},
     {{0, EdgeKind::kPerform, "P1", "P3"}},
     {"MAIN", "P1", "P2", "P3"}},
    {"a PERFORM without THRU reaches nothing unnamed",
     {"MAIN", "P1", "P2"},
     {{0, EdgeKind::kPerform, "P1", ""}},
     {"MAIN"}},
    {"GO TO reaches nothing unnamed",
     {"MAIN", "P1", "P2"},
     {{0, EdgeKind::kGoTo, "P1", ""}},
     {"MAIN"}},
    {"a range whose last comes before its first reaches nothing",
     {"MAIN", "P1", "P2", "P3"},
     {{0, EdgeKind::kPerform, "P3", "P1"}},
     {"MAIN"}},
    {"a range whose last names no paragraph reaches nothing",
     {"MAIN", "P1", "P2"},
     {{0, EdgeKind::kPerform, "P1", "NONE"}},
     {"MAIN"}},
    // The X-EXIT of S2, where the PERFORM is, ends it.
    {"a range ends at its last name in the section of the PERFORM",
     {"S1 SECTION", "X-EXIT", "S2 SECTION", "S2-A", "S2-B", "X-EXIT",
      "S3 SECTION", "S3-A", "X-EXIT"},
     {{3, EdgeKind::kPerform, "S2-A", "X-EXIT"}},
     {"S1", "X-EXIT", "S2-A", "S2-B"}},
    // From S1 the last name is S1's X-EXIT, before the first.
    {"a range whose last is found before its first in the PERFORM's section",
     {"S1 SECTION", "X-EXIT", "S2 SECTION", "S2-A", "S2-B", "X-EXIT"},
     {{1, EdgeKind::kPerform, "S2-A", "X-EXIT"}},
     {"S1"}},
    {"a range ends at its last name in the section that qualifies it",
     {"S1 SECTION", "MAIN", "S2 SECTION", "S2-A", "X-EXIT", "S3 SECTION",
      "S3-A", "X-EXIT"},
     {{1, EdgeKind::kPerform, "S2-A", "X-EXIT", "S3"}},
     {"S1", "S2-A", "X-EXIT", "S3", "S3-A"}},
    {"ranges that overlap reach their union",
     {"MAIN", "P1", "P2", "P3", "P4", "P5"},
     {{0, EdgeKind::kPerform, "P1", "P3"}, {0, EdgeKind::kPerform, "P2", "P4"}},
     {"MAIN", "P1", "P2", "P3", "P4"}},
};

// The name of a paragraph as the case gives it, without " SECTION".
std::string NameOf(const std::string& given) {
  const std::string mark = " SECTION";
  return given.ends_with(mark) ? given.substr(0, given.size() - mark.size())
                               : given;
}

TEST(ReachedParagraphsTest, FallenIntoOrInsideARange) {
  for (const ReachCase& c : kCases) {
    DiagnosticCatalogue catalogue;
    HandSetLine lines;
    RecordingDiagnostics recorded;
    Diagnostics diagnostics{catalogue, lines, recorded};
    XrefModel model{diagnostics};
    for (std::size_t i = 0; i < c.paragraphs.size(); ++i) {
      model.StartParagraph(XrefName(NameOf(c.paragraphs[i])),
                           static_cast<std::uint32_t>(10 * (i + 1)));
      if (NameOf(c.paragraphs[i]) != c.paragraphs[i]) model.MarkSection();
    }
    for (const GivenEdge& given : c.edges) {
      Edge edge;
      edge.from = given.from;
      edge.kind = given.kind;
      edge.target.Assign(given.target);
      edge.thru.Assign(given.thru);
      model.AddEdge(edge);
      if (*given.thru_of != '\0')
        model.QualifyLastEdge(/*thru=*/true, XrefName(given.thru_of));
    }
    const ReachedParagraphs reached(model);
    std::vector<std::string> names;
    for (const std::string& given : c.paragraphs) {
      const std::string name = NameOf(given);
      if (reached.Reached(name) &&
          std::find(names.begin(), names.end(), name) == names.end())
        names.push_back(name);
    }
    EXPECT_EQ(names, c.reached) << c.what;
  }
}

}  // namespace
}  // namespace kelpran
