// Small call graphs for the graph's tests, built straight into a model.

#ifndef KELPRAN_TESTS_REPORT_GRAPH_FIXTURE_H_
#define KELPRAN_TESTS_REPORT_GRAPH_FIXTURE_H_

#include <string>

#include "report/xref_model.h"

namespace kelpran {
namespace graph_fixture {

inline void Paragraph(XrefModel& model, const std::string& name,
                      std::uint32_t line, bool section = false) {
  model.StartParagraph(XrefName(name), line);
  if (section) model.MarkSection();
}

inline void AddEdge(XrefModel& model, EdgeKind kind, const std::string& target,
                    std::uint32_t line, const std::string& thru = "",
                    const std::string& depending_on = "") {
  model.AddEdge(Edge{model.current_paragraph(), kind, XrefName(target),
                     XrefName(thru), XrefName(depending_on), line});
}

// Paragraphs outside every section, a procedure, and three sections, two
// of them with a paragraph X:
//   0 MAIN (10)             PERFORM P-ONE THRU P-TWO twice, falls into P-ONE
//   1 P-ONE (14)            GO TO P-TWO DEPENDING ON W-X
//   PROC A
//   2 P-TWO (20)            PERFORM 3 TIMES, which names no paragraph
//   3 S-ONE SECTION (30)    falls into X
//   4 X (31)
//   5 S-TWO SECTION (40)    falls into X
//   6 X (41)                GO TO X: its own section's
//   7 S-THREE SECTION (50)  falls into Y
//   8 Y (51)                PERFORM X: ambiguous, S-ONE's or S-TWO's; and
//                           PERFORM MAIN
inline void AddSmallGraph(XrefModel& model) {
  Paragraph(model, "MAIN", 10);
  AddEdge(model, EdgeKind::kPerform, "P-ONE", 11, "P-TWO");
  AddEdge(model, EdgeKind::kPerform, "P-ONE", 12, "P-TWO");
  AddEdge(model, EdgeKind::kFallThrough, "P-ONE", 13);
  Paragraph(model, "P-ONE", 14);
  AddEdge(model, EdgeKind::kGoToDepending, "P-TWO", 15, "", "W-X");
  model.ProcedureStarted("PROC", "A", 'A');
  Paragraph(model, "P-TWO", 20);
  AddEdge(model, EdgeKind::kPerform, "3", 21);
  model.ProcedureEnded();
  Paragraph(model, "S-ONE", 30, true);
  AddEdge(model, EdgeKind::kFallThrough, "X", 31);
  Paragraph(model, "X", 31);
  Paragraph(model, "S-TWO", 40, true);
  AddEdge(model, EdgeKind::kFallThrough, "X", 41);
  Paragraph(model, "X", 41);
  AddEdge(model, EdgeKind::kGoTo, "X", 42);
  Paragraph(model, "S-THREE", 50, true);
  AddEdge(model, EdgeKind::kFallThrough, "Y", 51);
  Paragraph(model, "Y", 51);
  AddEdge(model, EdgeKind::kPerform, "X", 52);
  AddEdge(model, EdgeKind::kPerform, "MAIN", 53);
}

// `sections` sections of `paragraphs` paragraphs each (the section's own
// counted), each falling into the next; the first paragraph of each
// section after the first performs the first section.
inline void AddSections(XrefModel& model, int sections, int paragraphs) {
  std::uint32_t line = 100;
  for (int s = 0; s < sections; ++s) {
    const std::string name = "S" + std::to_string(s);
    Paragraph(model, name, line, true);
    AddEdge(model, EdgeKind::kFallThrough, name + "-1", line);
    for (int p = 1; p < paragraphs; ++p) {
      Paragraph(model, name + "-" + std::to_string(p), ++line);
      if (p == 1 && s > 0) AddEdge(model, EdgeKind::kPerform, "S0", line);
      if (p + 1 < paragraphs)
        AddEdge(model, EdgeKind::kFallThrough,
                name + "-" + std::to_string(p + 1), line);
    }
    ++line;
  }
}

}  // namespace graph_fixture
}  // namespace kelpran

#endif  // KELPRAN_TESTS_REPORT_GRAPH_FIXTURE_H_
