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
// a range, its last paragraph.
struct GivenEdge {
  int from;
  EdgeKind kind;
  const char* target;
  const char* thru;
};

struct ReachCase {
  const char* what;
  std::vector<std::string> paragraphs;
  std::vector<GivenEdge> edges;
  /// Each name once, in the order of the paragraphs.
  std::vector<std::string> reached;
};

const ReachCase kCases[] = {
    {"a paragraph falls into the one after it",
     {"A", "B", "C"},
     {{0, EdgeKind::kFallThrough, "B", ""}},
     {"B"}},
    {"a THRU range reaches its first, its last and all between",
     {"MAIN", "P1", "P2", "P3", "P4"},
     {{0, EdgeKind::kPerform, "P1", "P3"}},
     {"P1", "P2", "P3"}},
    {"a PERFORM without THRU reaches nothing unnamed",
     {"MAIN", "P1", "P2"},
     {{0, EdgeKind::kPerform, "P1", ""}},
     {}},
    {"GO TO reaches nothing unnamed",
     {"MAIN", "P1", "P2"},
     {{0, EdgeKind::kGoTo, "P1", ""}},
     {}},
    {"a range whose last comes before its first reaches nothing",
     {"MAIN", "P1", "P2", "P3"},
     {{0, EdgeKind::kPerform, "P3", "P1"}},
     {}},
    {"a range whose last names no paragraph reaches nothing",
     {"MAIN", "P1", "P2"},
     {{0, EdgeKind::kPerform, "P1", "NONE"}},
     {}},
    // Neither the X-EXIT before S2-A nor the last one ends it.
    {"a range ends at the first paragraph of its last name after its first",
     {"S1", "X-EXIT", "S2", "S2-A", "S2-B", "X-EXIT", "S3", "S3-A", "X-EXIT"},
     {{0, EdgeKind::kPerform, "S2-A", "X-EXIT"}},
     {"X-EXIT", "S2-A", "S2-B"}},
    {"ranges that overlap reach their union",
     {"MAIN", "P1", "P2", "P3", "P4", "P5"},
     {{0, EdgeKind::kPerform, "P1", "P3"}, {0, EdgeKind::kPerform, "P2", "P4"}},
     {"P1", "P2", "P3", "P4"}},
};

TEST(ReachedParagraphsTest, FallenIntoOrInsideARange) {
  for (const ReachCase& c : kCases) {
    DiagnosticCatalogue catalogue;
    HandSetLine lines;
    RecordingDiagnostics recorded;
    Diagnostics diagnostics{catalogue, lines, recorded};
    XrefModel model{diagnostics};
    for (std::size_t i = 0; i < c.paragraphs.size(); ++i)
      model.StartParagraph(XrefName(c.paragraphs[i]),
                           static_cast<std::uint32_t>(10 * (i + 1)));
    for (const GivenEdge& given : c.edges) {
      Edge edge;
      edge.from = given.from;
      edge.kind = given.kind;
      edge.target.Assign(given.target);
      edge.thru.Assign(given.thru);
      model.AddEdge(edge);
    }
    const ReachedParagraphs reached(model);
    std::vector<std::string> names;
    for (const std::string& name : c.paragraphs)
      if (reached.Reached(name) &&
          std::find(names.begin(), names.end(), name) == names.end())
        names.push_back(name);
    EXPECT_EQ(names, c.reached) << c.what;
  }
}

}  // namespace
}  // namespace kelpran
