// Paragraphs known by their section: the edges of a run of the real kelpran
// over a program whose sections hold paragraphs of the same names, as the
// JSON document gives them, and the graph drawn from the same model.

#include "report/paragraph_resolution.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "program_generator.h"
#include "report/listed_names.h"
#include "support/disk_files.h"
#include "support/kelpran_runner.h"
#include "support/recording_sinks.h"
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

// S-ONE and S-TWO each hold a P-EXIT; S-THREE holds none. The ends of
// THRU are found as the targets are.
const std::vector<std::string> kSections = {
    "IDENTIFICATION DIVISION.",                     // 1
    "PROGRAM-ID. SECTS.",                           // 2
    "PROCEDURE DIVISION.",                          // 3
    "S-ONE SECTION.",                               // 4
    "P-START.",                                     // 5
    "    PERFORM S-TWO.",                           // 6
    "    PERFORM S-THREE THRU P-EXIT.",             // 7
    "    GO TO P-EXIT.",                            // 8
    "P-EXIT.",                                      // 9
    "    EXIT.",                                    // 10
    "S-TWO SECTION.",                               // 11
    "P-BEGIN.",                                     // 12
    "    PERFORM P-EXIT OF S-ONE.",                 // 13
    "    GO TO P-EXIT.",                            // 14
    "P-EXIT.",                                      // 15
    "    EXIT.",                                    // 16
    "S-THREE SECTION.",                             // 17
    "P-THIRD.",                                     // 18
    "    PERFORM P-EXIT.",                          // 19
    "    PERFORM P-BEGIN THRU P-EXIT IN S-TWO.",    // 20
    "    PERFORM P-EXIT IN S-THREE.",               // 21
    "    PERFORM P-START THRU P-EXIT.",             // 22
    "    PERFORM P-THIRD THRU P-NONE.",             // 23
    "    STOP RUN.",                                // 24
};

class SectionsTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    const fs::path work = disk_files::WorkFolder("json-sections");
    WriteFile(work / "SECTS.CBL", kAreaA.Text(kSections));
    const KelpranOutcome run =
        RunKelpran(work, "--xref-json=SECTS.JSON SECTS");
    ASSERT_EQ(run.status, 0) << run.err;
    doc_ = new json(json::parse(ReadFile(work / "SECTS.JSON")));
    fs::remove_all(work);
  }
  static void TearDownTestSuite() { delete doc_; }

  // A paragraph as "NAME@first line"; "-" for none.
  static std::string Key(const json& index) {
    if (index.is_null()) return "-";
    const json& p = (*doc_)["paragraphs"][index.get<std::size_t>()];
    return p["name"].get<std::string>() + "@" +
           std::to_string(p["first_line"].get<int>());
  }

  static json* doc_;
};

json* SectionsTest::doc_ = nullptr;

TEST_F(SectionsTest, EachParagraphCarriesItsSection) {
  std::vector<std::string> paragraphs;
  for (const json& p : (*doc_)["paragraphs"])
    paragraphs.push_back(p["name"].get<std::string>() + " in " +
                         Key(p["in_section"]));
  EXPECT_EQ(paragraphs, (std::vector<std::string>{
                            "S-ONE in S-ONE@4", "P-START in S-ONE@4",
                            "P-EXIT in S-ONE@4", "S-TWO in S-TWO@11",
                            "P-BEGIN in S-TWO@11", "P-EXIT in S-TWO@11",
                            "S-THREE in S-THREE@17", "P-THIRD in S-THREE@17"}));
}

// Every edge as "FROM@line kind target[ of S] [thru T[ of S]] -> TO@line
// [thru-> TO@line]", "ambiguous" where the target or the end of THRU cannot
// be told.
TEST_F(SectionsTest, EdgesLeadToTheParagraphOfTheirSection) {
  std::vector<std::string> edges;
  const json& paragraphs = (*doc_)["paragraphs"];
  for (std::size_t i = 0; i < paragraphs.size(); ++i)
    for (const json& e : paragraphs[i]["edges"]) {
      std::string text = Key(json(i)) + " " + e["kind"].get<std::string>() +
                         " " + e["target"].get<std::string>();
      if (e.contains("of")) text += " of " + e["of"].get<std::string>();
      if (e.contains("thru")) text += " thru " + e["thru"].get<std::string>();
      if (e.contains("thru_of"))
        text += " of " + e["thru_of"].get<std::string>();
      text += " -> " + Key(e["to"]);
      if (e.value("ambiguous", false)) text += " ambiguous";
      if (e.contains("thru_to")) text += " thru-> " + Key(e["thru_to"]);
      if (e.value("thru_ambiguous", false)) text += " ambiguous";
      edges.push_back(text);
    }
  EXPECT_EQ(edges,
            (std::vector<std::string>{
                "S-ONE@4 fall-through P-START -> P-START@5",
                "P-START@5 perform S-TWO -> S-TWO@11",
                "P-START@5 perform S-THREE thru P-EXIT -> S-THREE@17 "
                "thru-> P-EXIT@9",
                "P-START@5 go-to P-EXIT -> P-EXIT@9",
                "P-EXIT@9 fall-through S-TWO -> S-TWO@11",
                "S-TWO@11 fall-through P-BEGIN -> P-BEGIN@12",
                "P-BEGIN@12 perform P-EXIT of S-ONE -> P-EXIT@9",
                "P-BEGIN@12 go-to P-EXIT -> P-EXIT@15",
                "P-EXIT@15 fall-through S-THREE -> S-THREE@17",
                "S-THREE@17 fall-through P-THIRD -> P-THIRD@18",
                "P-THIRD@18 perform P-EXIT -> - ambiguous",
                "P-THIRD@18 perform P-BEGIN thru P-EXIT of S-TWO -> "
                "P-BEGIN@12 thru-> P-EXIT@15",
                "P-THIRD@18 perform P-START thru P-EXIT -> P-START@5 "
                "thru-> - ambiguous",
                "P-THIRD@18 perform P-THIRD thru P-NONE -> P-THIRD@18 "
                "thru-> -",
            }));
}

// A generated structured program of 3,000 lines: its generated labels
// start again after 36 procedures, so many paragraphs share a name, and
// still every edge that leaves its section is one the program makes: a
// PERFORM of a section or the fall into the next section.
TEST(GeneratedSections, EdgesLeaveASectionOnlyForASection) {
  const fs::path work = disk_files::WorkFolder("json-generated-sections");
  WriteFile(work / "P.CBL", bench::StructuredProgram(3000));
  WriteFile(work / "BUMP.DEF", bench::BumpMacro());
  const KelpranOutcome run = RunKelpran(work, "-q --xref-json=P.JSON P");
  ASSERT_EQ(run.status, 0) << run.err;
  const json doc = json::parse(ReadFile(work / "P.JSON"));
  fs::remove_all(work);
  const json& paragraphs = doc["paragraphs"];
  std::map<std::string, int> named;
  for (const json& p : paragraphs) ++named[p["name"].get<std::string>()];
  int repeated = 0;
  for (const auto& [name, count] : named) repeated += count - 1;
  EXPECT_EQ(repeated, 520);
  std::map<std::string, int> leaving;
  for (const json& p : paragraphs)
    for (const json& e : p["edges"]) {
      ASSERT_FALSE(e.contains("ambiguous")) << e.dump();
      const json& to = paragraphs[e["to"].get<std::size_t>()];
      if (to["in_section"] == p["in_section"]) continue;
      ++leaving[e["kind"].get<std::string>() +
                (to["section"].get<bool>() ? " to a section" : " elsewhere")];
    }
  EXPECT_EQ(leaving, (std::map<std::string, int>{
                         {"fall-through to a section", 79},
                         {"perform to a section", 73}}));
}

// The resolver over a model made by hand: a paragraph before the first
// section, sections A and B each with X, and names qualified by a section
// that holds them or not.
TEST(ParagraphResolver, FindsByNameAndSection) {
  testing_support::TestDiagnostics diagnostics;
  XrefModel model(diagnostics.diagnostics);
  auto paragraph = [&](const char* name, bool section) {
    model.StartParagraph(XrefName(name), 1);
    if (section) model.MarkSection();
  };
  paragraph("LOOSE", false);  // 0
  paragraph("A", true);       // 1
  paragraph("X", false);      // 2
  paragraph("Y", false);      // 3
  paragraph("B", true);       // 4
  paragraph("X", false);      // 5
  paragraph("C", true);       // 6
  paragraph("Z", false);      // 7
  const ParagraphResolver resolver(model.paragraphs());
  struct Case {
    int from;
    const char* target;
    const char* of;  // blank: unqualified
    int to;
    bool ambiguous;
  };
  const Case cases[] = {
      {3, "X", "", 2, false},   // its own section's
      {5, "X", "", 5, false},   // a paragraph reaching itself
      {7, "X", "", -1, true},   // two elsewhere
      {0, "X", "", -1, true},   // before every section, two elsewhere
      {7, "Y", "", 3, false},   // one elsewhere
      {7, "X", "A", 2, false},  // qualified
      {2, "X", "B", 5, false},  // qualified away from its own
      {2, "Y", "B", -1, false},  // B holds no Y
      {2, "X", "Y", -1, false},  // Y is no section
      {7, "A", "", 1, false},   // a section by its name
      {7, "LOOSE", "", 0, false},
      {2, "NOWHERE", "", -1, false},
  };
  for (const Case& c : cases) {
    Edge edge{c.from, EdgeKind::kPerform, XrefName(c.target), {}, {}, 1};
    EdgeSections sections{0, XrefName(c.of), {}};
    const EdgeTarget target =
        resolver.Resolve(edge, *c.of != '\0' ? &sections : nullptr);
    EXPECT_EQ(target.to, c.to) << c.from << " " << c.target << " " << c.of;
    EXPECT_EQ(target.ambiguous, c.ambiguous)
        << c.from << " " << c.target << " " << c.of;
  }
  // A fall-through enters the next paragraph, whatever its name.
  EXPECT_EQ(
      resolver.Resolve(Edge{4, EdgeKind::kFallThrough, XrefName("X"), {}, {}, 1},
                       nullptr)
          .to,
      5);
}

// The graph draws an edge to the paragraph of the edge's section, and an
// ambiguous one to each paragraph of its name.
TEST(ParagraphResolver, GraphEdgesFollowTheSections) {
  testing_support::TestDiagnostics diagnostics;
  XrefModel model(diagnostics.diagnostics);
  auto paragraph = [&](const char* name, bool section) {
    model.StartParagraph(XrefName(name), 1);
    if (section) model.MarkSection();
  };
  paragraph("A", true);   // 0
  paragraph("X", false);  // 1
  model.AddEdge(Edge{1, EdgeKind::kGoTo, XrefName("X"), {}, {}, 2});
  paragraph("B", true);   // 2
  paragraph("X", false);  // 3
  model.AddEdge(Edge{3, EdgeKind::kGoTo, XrefName("X"), {}, {}, 4});
  model.AddEdge(Edge{3, EdgeKind::kPerform, XrefName("X"), {}, {}, 5});
  model.QualifyLastEdge(false, XrefName("A"));
  paragraph("C", true);   // 4
  model.AddEdge(Edge{4, EdgeKind::kPerform, XrefName("X"), {}, {}, 6});
  std::vector<std::string> drawn;
  const auto outgoing = OutgoingEdges(model);
  for (std::size_t i = 0; i < outgoing.size(); ++i)
    for (const ResolvedEdge& e : outgoing[i])
      drawn.push_back(std::to_string(i) + "->" + std::to_string(e.to) +
                      (e.ambiguous ? "?" : ""));
  EXPECT_EQ(drawn, (std::vector<std::string>{"1->1", "3->3", "3->1", "4->1?",
                                             "4->3?"}));
}

}  // namespace
}  // namespace kelpran
