// The call graph as a nested list: the fall back where dot draws nothing,
// and the list of the groups beside their pictures.

#include "report/graph_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "graph_fixture.h"
#include "support/recording_sinks.h"

namespace kelpran {
namespace {

// Checks the HTML list of the call graph in its two forms, chosen by a vector of flags with one
// entry for each group. With no flags the list stands alone and has to show every arrow. With
// flags, a group marked true has a picture beside the list, so the list leaves out the arrows that
// stay inside that group. Both tests build a GraphModel from the fixture's small graph; the first
// compares the entire text, the second looks for fragments that must or must not be there.
class GraphListTest : public ::testing::Test {
 protected:
  // Runs before each test on a new, empty model, so the paragraph numbers in the expected ids, g0
  // to g8, come out the same each time.
  void SetUp() override { graph_fixture::AddSmallGraph(model_); }

  // Declared first because model_ is initialised from it and must be destroyed before it.
  testing_support::TestDiagnostics diagnostics_;
  XrefModel model_{diagnostics_.diagnostics};
};

// Each paragraph's item has the id that arrows link to, such as g1, while its own name links to
// the source line, such as #s14. An arrow names the target's group only when it leaves its own:
// MAIN to P-ONE says nothing more, P-ONE to P-TWO adds "in PROC A". The two equal PERFORMs in MAIN
// give one item, and the ambiguous PERFORM X in Y gives one for each X. P-TWO has no list of
// arrows, since its PERFORM 3 TIMES leads to no paragraph.
TEST_F(GraphListTest, EachGroupWithItsParagraphsAndTheirArrows) {
  EXPECT_EQ(
      GraphList(GraphModel(model_), {}),
      "<ul class=\"graph-list\">\n"
      // Outside every section: no frame.
      "<li id=\"g0\"><a class=\"node\" href=\"#s10\">MAIN</a> <span "
      "class=\"lines\">line 10</span>\n<ul class=\"edges\">\n"
      "<li class=\"edge-perform\">performs <a href=\"#g1\">P-ONE</a> THRU "
      "P-TWO</li>\n"
      "<li class=\"edge-fall\">falls through to <a "
      "href=\"#g1\">P-ONE</a></li>\n</ul></li>\n"
      "<li id=\"g1\"><a class=\"node\" href=\"#s14\">P-ONE</a> <span "
      "class=\"lines\">line 14</span>\n<ul class=\"edges\">\n"
      "<li class=\"edge-goto\">goes to, depending on <a "
      "href=\"#g2\">P-TWO</a> DEPENDING ON W-X in PROC A</li>\n</ul></li>\n"
      "<li class=\"group procedure\" id=\"gp0\"><a class=\"node group-box\" "
      "href=\"#s0\">PROC A</a> <span class=\"lines\">line 0</span>\n<ul>\n"
      "<li id=\"g2\"><a class=\"node\" href=\"#s20\">P-TWO</a> <span "
      "class=\"lines\">line 20</span></li>\n</ul></li>\n"
      "<li class=\"group section\" id=\"gs3\"><a class=\"node group-box\" "
      "href=\"#s30\">S-ONE SECTION</a> <span class=\"lines\">lines "
      "30-31</span>\n<ul>\n"
      "<li id=\"g3\"><a class=\"node\" href=\"#s30\">S-ONE</a> SECTION <span "
      "class=\"lines\">line 30</span>\n<ul class=\"edges\">\n"
      "<li class=\"edge-fall\">falls through to <a "
      "href=\"#g4\">X</a></li>\n</ul></li>\n"
      "<li id=\"g4\"><a class=\"node\" href=\"#s31\">X</a> <span "
      "class=\"lines\">line 31</span></li>\n</ul></li>\n"
      "<li class=\"group section\" id=\"gs5\"><a class=\"node group-box\" "
      "href=\"#s40\">S-TWO SECTION</a> <span class=\"lines\">lines "
      "40-41</span>\n<ul>\n"
      "<li id=\"g5\"><a class=\"node\" href=\"#s40\">S-TWO</a> SECTION <span "
      "class=\"lines\">line 40</span>\n<ul class=\"edges\">\n"
      "<li class=\"edge-fall\">falls through to <a "
      "href=\"#g6\">X</a></li>\n</ul></li>\n"
      "<li id=\"g6\"><a class=\"node\" href=\"#s41\">X</a> <span "
      "class=\"lines\">line 41</span>\n<ul class=\"edges\">\n"
      "<li class=\"edge-goto\">goes to <a href=\"#g6\">X</a></li>\n"
      "</ul></li>\n</ul></li>\n"
      "<li class=\"group section\" id=\"gs7\"><a class=\"node group-box\" "
      "href=\"#s50\">S-THREE SECTION</a> <span class=\"lines\">lines "
      "50-51</span>\n<ul>\n"
      "<li id=\"g7\"><a class=\"node\" href=\"#s50\">S-THREE</a> SECTION "
      "<span class=\"lines\">line 50</span>\n<ul class=\"edges\">\n"
      "<li class=\"edge-fall\">falls through to <a "
      "href=\"#g8\">Y</a></li>\n</ul></li>\n"
      "<li id=\"g8\"><a class=\"node\" href=\"#s51\">Y</a> <span "
      "class=\"lines\">line 51</span>\n<ul class=\"edges\">\n"
      "<li class=\"edge-perform ambiguous\">performs <a href=\"#g4\">X</a> "
      "in S-ONE SECTION (ambiguous: one of the 2 paragraphs named X)</li>\n"
      "<li class=\"edge-perform ambiguous\">performs <a href=\"#g6\">X</a> "
      "in S-TWO SECTION (ambiguous: one of the 2 paragraphs named X)</li>\n"
      "<li class=\"edge-perform\">performs <a href=\"#g0\">MAIN</a> outside "
      "every section</li>\n</ul></li>\n</ul></li>\n"
      "</ul>\n");
}

// Beside the pictures the list names each group's picture and gives only
// the arrows that leave it; a group without a picture keeps all of its.
TEST_F(GraphListTest, BesideThePicturesOnlyTheArrowsBetweenGroups) {
  // The flags go by group number: the paragraphs outside every section, S-ONE and S-THREE have
  // pictures; PROC A and S-TWO have none. A true flag adds the button and a data-picture attribute
  // holding the group's number, so S-ONE gets 2 and not its paragraph number 3.
  const std::string list =
      GraphList(GraphModel(model_), {true, false, true, false, true});
  // The fragments run past the end of an item where something must be missing. S-THREE's item
  // closes right after its line number, which shows that its fall into Y is gone, while Y still
  // lists the PERFORM of MAIN because that one leaves the group.
  for (const char* expected : {
           // The paragraphs outside every section are framed, for their
           // picture.
           "<ul class=\"graph-list\">\n<li class=\"group outside\" id=\"gn\" "
           "data-picture=\"0\"><a class=\"node group-box\" "
           "href=\"#s10\">Outside every section</a> <span "
           "class=\"lines\">lines 10-14</span> <button type=\"button\" "
           "class=\"show-picture\">picture</button>\n<ul>\n"
           "<li id=\"g0\"><a class=\"node\" href=\"#s10\">MAIN</a> <span "
           "class=\"lines\">line 10</span></li>\n"
           "<li id=\"g1\"><a class=\"node\" href=\"#s14\">P-ONE</a> <span "
           "class=\"lines\">line 14</span>\n<ul class=\"edges\">\n"
           "<li class=\"edge-goto\">goes to, depending on <a "
           "href=\"#g2\">P-TWO</a> DEPENDING ON W-X in PROC A</li>\n"
           "</ul></li>\n</ul></li>\n",
           "<li class=\"group procedure\" id=\"gp0\"><a class=\"node "
           "group-box\" href=\"#s0\">PROC A</a> <span class=\"lines\">line "
           "0</span>\n<ul>\n",
           "<li class=\"group section\" id=\"gs3\" data-picture=\"2\"><a "
           "class=\"node group-box\" href=\"#s30\">S-ONE SECTION</a> <span "
           "class=\"lines\">lines 30-31</span> <button type=\"button\" "
           "class=\"show-picture\">picture</button>\n<ul>\n"
           "<li id=\"g3\"><a class=\"node\" href=\"#s30\">S-ONE</a> SECTION "
           "<span class=\"lines\">line 30</span></li>\n",
           // S-TWO has no picture: its own arrows are listed.
           "<li class=\"group section\" id=\"gs5\"><a",
           "<li class=\"edge-goto\">goes to <a href=\"#g6\">X</a></li>\n",
           "<li id=\"g7\"><a class=\"node\" href=\"#s50\">S-THREE</a> SECTION "
           "<span class=\"lines\">line 50</span></li>\n",
           "<li class=\"edge-perform\">performs <a href=\"#g0\">MAIN</a> "
           "outside every section</li>\n",
       })
    EXPECT_NE(list.find(expected), std::string::npos) << expected << "\n"
                                                      << list;
  // MAIN falls into P-ONE inside group 0, which has a picture, so the arrow is left out.
  EXPECT_EQ(list.find("falls through to <a href=\"#g1\">"), std::string::npos);
  // The same holds for S-ONE falling into its X, inside group 2.
  EXPECT_EQ(list.find("falls through to <a href=\"#g4\">"), std::string::npos);
  // S-TWO also falls into its own X, but group 3 has no picture, so only the list can show that
  // arrow.
  EXPECT_NE(list.find("falls through to <a href=\"#g6\">"), std::string::npos);
  // PROC A is group 1 and its flag is false, so nothing may refer to a picture of it.
  EXPECT_EQ(list.find("data-picture=\"1\""), std::string::npos);
}

}  // namespace
}  // namespace kelpran
