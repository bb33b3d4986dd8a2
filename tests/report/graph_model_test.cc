// The call graph's boxes in their groups and its arrows, each once, an
// ambiguous one to each paragraph it could mean.

#include "report/graph_model.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "graph_fixture.h"
#include "support/recording_sinks.h"

namespace kelpran {
namespace {

// Checks the model that the graph's writers draw from: which group each paragraph lands in, and
// which arrows remain once repeats are merged and names resolved. The tests fill an XrefModel,
// build a GraphModel over it and read back its groups and arrows. Leaving flattens the arrows of
// one paragraph into short strings so that a whole set can be compared at once.
class GraphModelTest : public ::testing::Test {
 protected:
  void SetUp() override { graph_fixture::AddSmallGraph(model_); }

  // Each arrow leaving `from` as "to kind note", "?" marking an ambiguous
  // one with its number of candidates.
  std::vector<std::string> Leaving(const GraphModel& graph, int from) {
    std::vector<std::string> arrows;
    for (const GraphEdge* e : graph.EdgesFrom(from)) {
      EXPECT_EQ(e->from, from);
      // An empty note leaves a trailing space, so the fall from MAIN into P-ONE reads "1 3 " and
      // the ambiguous PERFORM to paragraph 4 reads "4 0 ?2".
      std::string text = std::to_string(e->to) + " " +
                         std::to_string(static_cast<int>(e->kind)) + " " +
                         e->note;
      if (e->ambiguous) text += "?" + std::to_string(e->candidates);
      arrows.push_back(text);
    }
    return arrows;
  }

  testing_support::TestDiagnostics diagnostics_;
  XrefModel model_{diagnostics_.diagnostics};
};

TEST_F(GraphModelTest, ParagraphsAreGroupedByProcedureElseBySection) {
  const GraphModel graph(model_);
  struct Expected {
    GroupKind kind;
    int index;
    std::vector<int> paragraphs;
    std::string title, where, anchor;
    std::uint32_t first_line, last_line;
  } expected[] = {
      {GroupKind::kNone,
       -1,
       {0, 1},
       "Outside every section",
       "outside every section",
       "gn",
       10,
       14},
      {GroupKind::kProcedure, 0, {2}, "PROC A", "in PROC A", "gp0", 0, 0},
      {GroupKind::kSection,
       3,
       {3, 4},
       "S-ONE SECTION",
       "in S-ONE SECTION",
       "gs3",
       30,
       31},
      {GroupKind::kSection,
       5,
       {5, 6},
       "S-TWO SECTION",
       "in S-TWO SECTION",
       "gs5",
       40,
       41},
      {GroupKind::kSection,
       7,
       {7, 8},
       "S-THREE SECTION",
       "in S-THREE SECTION",
       "gs7",
       50,
       51},
  };
  // A wrong count has to stop the test here, before the loop reads past the expected table.
  ASSERT_EQ(graph.groups().size(), std::size(expected));
  for (std::size_t g = 0; g < graph.groups().size(); ++g) {
    const GraphGroup& group = graph.groups()[g];
    const Expected& e = expected[g];
    EXPECT_EQ(group.kind, e.kind) << g;
    EXPECT_EQ(group.index, e.index) << g;
    EXPECT_EQ(group.paragraphs, e.paragraphs) << g;
    EXPECT_EQ(graph.Title(group), e.title);
    EXPECT_EQ(graph.Where(group), e.where);
    EXPECT_EQ(graph.Anchor(group), e.anchor);
    EXPECT_EQ(graph.FirstLine(group), e.first_line) << e.title;
    EXPECT_EQ(graph.LastLine(group), e.last_line) << e.title;
    // The way back from paragraph to group must agree with the groups' own lists.
    for (int i : group.paragraphs) EXPECT_EQ(graph.group_of(i), g) << i;
  }
}

// A group's paragraphs need not follow one another: those after a
// procedure's end stand in its section, not in the procedure.
TEST_F(GraphModelTest, AParagraphAfterAnotherGroupJoinsItsOwn) {
  // A separate model, because the fixture's already holds nine paragraphs.
  testing_support::TestDiagnostics diagnostics;
  XrefModel model(diagnostics.diagnostics);
  graph_fixture::Paragraph(model, "P-ONE", 1);
  model.ProcedureStarted("PROC", "Q", 'A');
  graph_fixture::Paragraph(model, "Q", 2, true);
  graph_fixture::Paragraph(model, "AAA-START", 3);
  model.ProcedureEnded();
  graph_fixture::Paragraph(model, "AFTER-Q", 4);
  const GraphModel graph(model);
  // Groups come in the order of their first paragraph: P-ONE outside, then PROC Q, then section Q,
  // which holds only AFTER-Q because its heading went to the procedure.
  ASSERT_EQ(graph.groups().size(), 3u);
  EXPECT_EQ(graph.Title(graph.groups()[2]), "Q SECTION");
  EXPECT_EQ(graph.groups()[2].paragraphs, std::vector<int>{3});
  // The extra parentheses keep the macro from splitting its arguments at the comma inside the
  // braces.
  EXPECT_EQ(graph.groups()[1].paragraphs, (std::vector<int>{1, 2}));
}

TEST_F(GraphModelTest, EachArrowOnceAndAnAmbiguousOneToEachCandidate) {
  const GraphModel graph(model_);
  // kinds: 0 PERFORM, 1 GO TO, 2 GO TO DEPENDING ON, 3 fall-through.
  EXPECT_EQ(Leaving(graph, 0),
            (std::vector<std::string>{"1 0 THRU P-TWO", "1 3 "}));
  EXPECT_EQ(Leaving(graph, 1),
            (std::vector<std::string>{"2 2 DEPENDING ON W-X"}));
  EXPECT_EQ(Leaving(graph, 2), std::vector<std::string>{})
      << "PERFORM 3 TIMES names no paragraph";
  EXPECT_EQ(Leaving(graph, 6), std::vector<std::string>{"6 1 "})
      << "the X of its own section";
  EXPECT_EQ(Leaving(graph, 8),
            (std::vector<std::string>{"4 0 ?2", "6 0 ?2", "0 0 "}));
  // The fixture adds 11 edges: the repeated PERFORM and PERFORM 3 TIMES take away one each, and
  // the second candidate for X adds one.
  EXPECT_EQ(graph.arrow_count(), 10u);
  ASSERT_EQ(graph.EdgesInto(0).size(), 1u);
  EXPECT_EQ(graph.EdgesInto(0)[0]->from, 8);
  EXPECT_EQ(graph.EdgesInto(0)[0]->edge->line, 53u);
  std::vector<int> into_six;
  for (const GraphEdge* e : graph.EdgesInto(6)) into_six.push_back(e->from);
  // Paragraph 6 is entered by the fall from S-TWO, by its own GO TO and by the ambiguous PERFORM
  // in Y.
  EXPECT_EQ(into_six, (std::vector<int>{5, 6, 8}));
}

}  // namespace
}  // namespace kelpran
