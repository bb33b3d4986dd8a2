// What dot is handed: the whole graph with its frames, and the picture of
// one group with the boxes of other groups beside it.

#include "report/graph_dot.h"

#include <gtest/gtest.h>

#include <string>

#include "graph_fixture.h"
#include "support/recording_sinks.h"

namespace kelpran {
namespace {

// Compares the dot source written for the fixture's small call graph with the exact text expected;
// dot itself is not run. The fixture fills an XrefModel, a GraphModel is built from it, and
// WholeGraphDot or GroupGraphDot turns that into one string. The constants hold looks that recur
// in the expected text, so a change of style is made here once. The first test covers the whole
// graph, the second the picture of a single group, and the last the quoting of strings.
constexpr char kDefaults[] =
    "  graph [rankdir=TB, nodesep=0.25, ranksep=0.35, fontname=\"Helvetica\", "
    "fontsize=11, bgcolor=\"transparent\"];\n"
    "  node [shape=box, style=\"rounded,filled\", fillcolor=\"#eef3fa\", "
    "color=\"#2f5d9b\", fontname=\"Helvetica\", fontsize=10, height=0.3];\n"
    "  edge [arrowsize=0.6];\n";

// Ends the line that opens a frame, after its label, URL and tooltip, so it is a run of statements
// and not a bracketed list.
constexpr char kFrameLook[] =
    "style=rounded; color=\"#9aa9bd\"; fontcolor=\"#34495e\";\n";
// A whole attribute list with its closing bracket, to follow an arrow directly. The colour is that
// of a plain PERFORM; the dashes and the class mark the doubt.
constexpr char kAmbiguousX[] =
    "[color=\"#2f5d9b\", style=dashed, penwidth=1.5, class=\"ambiguous\", "
    "tooltip=\"ambiguous: one of the 2 paragraphs named X\"];\n";
// Only the tail of an attribute list: the box's label, URL and tooltip come before it, and it
// closes the bracket they opened.
constexpr char kOtherLook[] =
    "style=\"rounded,dashed\", color=\"#8795a8\", fontcolor=\"#4b5868\", "
    "fontsize=9];\n";

class GraphDotTest : public ::testing::Test {
 protected:
  // GoogleTest builds a new fixture object for each test, so the paragraphs are numbered from 0
  // every time and names such as n8 hold.
  void SetUp() override { graph_fixture::AddSmallGraph(model_); }

  // Must stay above model_, which is built from it: members are initialised in the order they are
  // declared and destroyed in reverse.
  testing_support::TestDiagnostics diagnostics_;
  XrefModel model_{diagnostics_.diagnostics};
};

// Boxes carry the paragraph's number, but frames are counted on their own: PROC A is group 1 and
// still cluster_0, because group 0 has no frame here. The cluster prefix is what makes dot draw a
// subgraph as a frame. The text is compared whole, so the order of boxes, frames and arrows is
// fixed too.
TEST_F(GraphDotTest, TheWholeGraphFramesEachProcedureAndSection) {
  const std::string frame = kFrameLook;
  EXPECT_EQ(
      WholeGraphDot(GraphModel(model_)),
      "digraph calls {\n" + std::string(kDefaults) +
          // The paragraphs outside every section stand unframed.
          "  n0 [id=\"g0\", label=\"MAIN\", URL=\"#s10\", tooltip=\"MAIN, "
          "line 10\"];\n"
          "  n1 [id=\"g1\", label=\"P-ONE\", URL=\"#s14\", tooltip=\"P-ONE, "
          "line 14\"];\n"
          "  subgraph cluster_0 {\n"
          "    id=\"gp0\"; label=\"PROC A\"; URL=\"#s0\"; tooltip=\"PROC A, "
          "line 0\"; " +
          frame +
          "    n2 [id=\"g2\", label=\"P-TWO\", URL=\"#s20\", tooltip=\"P-TWO, "
          "line 20\"];\n"
          "  }\n"
          "  subgraph cluster_1 {\n"
          "    id=\"gs3\"; label=\"S-ONE SECTION\"; URL=\"#s30\"; "
          "tooltip=\"S-ONE SECTION, lines 30-31\"; " +
          frame +
          "    n3 [id=\"g3\", label=\"S-ONE\", URL=\"#s30\", tooltip=\"S-ONE "
          "SECTION, line 30\"];\n"
          "    n4 [id=\"g4\", label=\"X\", URL=\"#s31\", tooltip=\"X, line "
          "31\"];\n"
          "  }\n"
          "  subgraph cluster_2 {\n"
          "    id=\"gs5\"; label=\"S-TWO SECTION\"; URL=\"#s40\"; "
          "tooltip=\"S-TWO SECTION, lines 40-41\"; " +
          frame +
          "    n5 [id=\"g5\", label=\"S-TWO\", URL=\"#s40\", tooltip=\"S-TWO "
          "SECTION, line 40\"];\n"
          "    n6 [id=\"g6\", label=\"X\", URL=\"#s41\", tooltip=\"X, line "
          "41\"];\n"
          "  }\n"
          "  subgraph cluster_3 {\n"
          "    id=\"gs7\"; label=\"S-THREE SECTION\"; URL=\"#s50\"; "
          "tooltip=\"S-THREE SECTION, lines 50-51\"; " +
          frame +
          "    n7 [id=\"g7\", label=\"S-THREE\", URL=\"#s50\", "
          "tooltip=\"S-THREE SECTION, line 50\"];\n"
          "    n8 [id=\"g8\", label=\"Y\", URL=\"#s51\", tooltip=\"Y, line "
          "51\"];\n"
          "  }\n"
          // The same PERFORM twice is one arrow; PERFORM 3 TIMES none.
          "  n0 -> n1 [color=\"#2f5d9b\", label=\"THRU P-TWO\", "
          "fontsize=8];\n"
          "  n0 -> n1 [style=dotted, color=\"#7a7a7a\"];\n"
          "  n1 -> n2 [color=\"#b03a2e\", label=\"DEPENDING ON W-X\", "
          "fontsize=8];\n"
          "  n3 -> n4 [style=dotted, color=\"#7a7a7a\"];\n"
          "  n5 -> n6 [style=dotted, color=\"#7a7a7a\"];\n"
          "  n6 -> n6 [color=\"#b03a2e\"];\n"
          "  n7 -> n8 [style=dotted, color=\"#7a7a7a\"];\n"
          // PERFORM X from S-THREE: S-ONE's X or S-TWO's.
          "  n8 -> n4 " +
          kAmbiguousX + "  n8 -> n6 " + kAmbiguousX +
          "  n8 -> n0 [color=\"#2f5d9b\"];\n"
          "}\n");
}

// Group 4 is S-THREE. Its own boxes keep the n prefix and link to source lines, with ids such as
// gn7 in place of g7. A box from another group gets an x prefix, no id, a label naming its group
// and a link to that paragraph's own anchor, as x4 links to #g4. Those boxes come in the order the
// arrows reach them: x4, x6, x0.
TEST_F(GraphDotTest, AGroupsPictureShowsTheBoxesOfOtherGroupsItMeets) {
  const GraphModel graph(model_);
  const std::string frame = kFrameLook;
  const std::string other = kOtherLook;
  // S-THREE's arrows lead out to both X and to MAIN.
  EXPECT_EQ(GroupGraphDot(graph, 4),
            "digraph group_4 {\n" + std::string(kDefaults) +
                "  subgraph cluster_0 {\n"
                "    label=\"S-THREE SECTION\"; URL=\"#s50\"; "
                "tooltip=\"S-THREE SECTION, lines 50-51\"; " +
                frame +
                "    n7 [id=\"gn7\", label=\"S-THREE\", URL=\"#s50\", "
                "tooltip=\"S-THREE SECTION, line 50\"];\n"
                "    n8 [id=\"gn8\", label=\"Y\", URL=\"#s51\", tooltip=\"Y, "
                "line 51\"];\n"
                "  }\n"
                "  x4 [label=\"X\\n(in S-ONE SECTION)\", URL=\"#g4\", "
                "tooltip=\"X in S-ONE SECTION\", " +
                other +
                "  x6 [label=\"X\\n(in S-TWO SECTION)\", URL=\"#g6\", "
                "tooltip=\"X in S-TWO SECTION\", " +
                other +
                "  x0 [label=\"MAIN\\n(outside every section)\", "
                "URL=\"#g0\", tooltip=\"MAIN outside every section\", " +
                other +
                "  n7 -> n8 [style=dotted, color=\"#7a7a7a\"];\n"
                "  n8 -> x4 " +
                kAmbiguousX + "  n8 -> x6 " + kAmbiguousX +
                "  n8 -> x0 [color=\"#2f5d9b\"];\n"
                "}\n");
  // The arrows into a group come from boxes beside it.
  const std::string outside = GroupGraphDot(graph, 0);
  // Only fragments are checked for group 0. Y performs MAIN, so x8 points in, and P-ONE goes to
  // P-TWO, so x2 is pointed at.
  for (const char* expected : {
           "    label=\"Outside every section\"; URL=\"#s10\"; ",
           "    n0 [id=\"gn0\", label=\"MAIN\"",
           "  x8 [label=\"Y\\n(in S-THREE SECTION)\", URL=\"#g8\"",
           "  x2 [label=\"P-TWO\\n(in PROC A)\", URL=\"#g2\"",
           "  x8 -> n0 [color=\"#2f5d9b\"];\n",
           "  n1 -> x2 [color=\"#b03a2e\", label=\"DEPENDING ON W-X\"",
       })
    EXPECT_NE(outside.find(expected), std::string::npos) << expected << "\n"
                                                         << outside;
  // P-ONE belongs to this group, so it must not appear a second time as an outside box.
  EXPECT_EQ(outside.find("x1"), std::string::npos) << outside;
  // P-TWO is drawn only as x2, so it must not have the id of a box in the group.
  EXPECT_EQ(outside.find("id=\"gn2\""), std::string::npos) << outside;
}

TEST(DotStringTest, QuotesBackslashesAndLineBreaksAreEscaped) {
  // The line break becomes a backslash and the letter n. Three escapes and the two outer quotes
  // turn 7 characters into 12.
  EXPECT_EQ(DotString("A\"B\\C\nD"), "\"A\\\"B\\\\C\\nD\"");
  // An empty string still needs its quotes, as dot has no other way to write an empty value.
  EXPECT_EQ(DotString(""), "\"\"");
}

}  // namespace
}  // namespace kelpran
