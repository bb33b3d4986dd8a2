#include "report/xref_model.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "base/diagnostics.h"
#include "support/memory_platform.h"
#include "support/recording_sinks.h"

namespace kelpran {
namespace {

using testing_support::HandSetLine;
using testing_support::RecordingDiagnostics;

// The model over a catalogue and a source line the test moves by hand: the
// procedures and structures take the line the source is at.
class XrefModelTest : public ::testing::Test {
 protected:
  void At(std::uint32_t line) { lines_.line = line; }

  DiagnosticCatalogue catalogue_;
  HandSetLine lines_;
  RecordingDiagnostics recorded_;
  Diagnostics diagnostics_{catalogue_, lines_, recorded_};
  XrefModel model_{diagnostics_};
};

// The detail of a diagnostic raised at `line`.
DiagnosticDetail AtLine(std::uint32_t line) {
  DiagnosticDetail detail;
  detail.line = line;
  return detail;
}

// A procedure's structures, as "KIND label first-last parent procedure" and
// "abandoned" when it was.
std::vector<std::string> Structures(const XrefModel& model) {
  std::vector<std::string> out;
  for (const Structure& s : model.structures())
    out.push_back(
        std::string(s.kind.Trimmed()) + " " + std::string(s.label.Trimmed()) +
        " " + std::to_string(s.first_line) + "-" + std::to_string(s.last_line) +
        " " + std::to_string(s.parent) + " " + std::to_string(s.procedure) +
        (s.abandoned ? " abandoned" : ""));
  return out;
}

std::vector<std::string> Procedures(const XrefModel& model) {
  std::vector<std::string> out;
  for (const Procedure& p : model.procedures())
    out.push_back(std::string(p.kind.Trimmed()) + " " +
                  std::string(p.name.Trimmed()) + " " + p.letter + " " +
                  std::to_string(p.first_line) + "-" +
                  std::to_string(p.last_line));
  return out;
}

TEST_F(XrefModelTest, StructuresNestInTheProcedureOpenAtTheirLines) {
  At(3);
  model_.ProcedureStarted("PROC", "MAIN", 'A');
  At(4);
  model_.StructureOpened("WHILE", "W1");
  At(5);
  model_.StructureOpened("POSIT", "P1");
  At(7);
  model_.StructureClosed(true);
  At(8);
  model_.StructureOpened("SELECT", "S1");
  At(9);
  model_.StructureClosed(false);
  At(10);
  model_.StructureClosed(false);
  At(11);
  model_.StructureClosed(false);  // none open: nothing changes
  model_.ProcedureEnded();
  EXPECT_EQ(Procedures(model_), (std::vector<std::string>{"PROC MAIN A 3-11"}));
  EXPECT_EQ(Structures(model_),
            (std::vector<std::string>{"WHILE W1 4-10 -1 0",
                                      "POSIT P1 5-7 0 0 abandoned",
                                      "SELECT S1 8-9 0 0"}));
}

// A part belongs to the structure open when it starts; one outside every
// structure is none.
TEST_F(XrefModelTest, PartsBelongToTheStructureOpenAtTheirLines) {
  At(3);
  model_.ProcedureStarted("PROC", "MAIN", 'A');
  model_.StructurePartStarted("CASE");
  At(4);
  model_.StructureOpened("SELECT", "S1");
  At(5);
  model_.StructurePartStarted("CASE");
  At(6);
  model_.StructureOpened("POSIT", "P1");
  At(8);
  model_.StructurePartStarted("ADMIT");
  At(9);
  model_.StructureClosed(false);
  At(10);
  model_.StructurePartStarted("OTHERWISE");
  std::vector<std::string> parts;
  for (const StructurePart& part : model_.structure_parts())
    parts.push_back(std::string(part.keyword.Trimmed()) + " " +
                    std::to_string(part.structure) + " " +
                    std::to_string(part.line));
  EXPECT_EQ(parts, (std::vector<std::string>{"CASE 0 5", "ADMIT 1 8",
                                             "OTHERWISE 0 10"}));
}

// A procedure that starts ends the one before; a structure left open then
// belongs to no structure of the next procedure.
TEST_F(XrefModelTest, AProcedureStartedEndsTheOneBefore) {
  At(2);
  model_.ProcedureStarted("PROC", "FIRST", 'A');
  At(3);
  model_.StructureOpened("WHILE", "W1");
  At(6);
  model_.ProcedureStarted("IPROC", "SECOND", 'B');
  At(7);
  model_.StructureOpened("UNTIL", "U1");
  At(9);
  model_.ProcedureEnded();
  At(12);
  model_.ProcedureEnded();  // none open: nothing changes
  model_.StructureOpened("SELECT", "OUTSIDE");
  EXPECT_EQ(Procedures(model_), (std::vector<std::string>{
                                    "PROC FIRST A 2-6", "IPROC SECOND B 6-9"}));
  EXPECT_EQ(Structures(model_),
            (std::vector<std::string>{"WHILE W1 3-3 -1 0", "UNTIL U1 7-7 -1 1",
                                      "SELECT OUTSIDE 12-12 -1 -1"}));
}

TEST_F(XrefModelTest, DiagnosticsTakeTheirSeverityAndTextFromTheCatalogue) {
  model_.Raised("0311", AtLine(14));
  model_.Raised("0318", AtLine(15));
  model_.Raised("0401", AtLine(0));
  model_.Raised("9999", AtLine(16));  // the entry without a text
  model_.Raised("0999", AtLine(17));  // not in the catalogue
  model_.Reported(Severity::kError, "cannot open PROG.CBL", AtLine(0));
  model_.Reported(Severity::kWarning, "a tab in column 3", AtLine(2));
  model_.Reported(Severity::kNote, "the structure began here", AtLine(4));
  std::vector<std::string> records;
  for (const DiagnosticRecord& r : model_.diagnostics())
    records.push_back(std::string(r.severity) + "|" + r.code + "|" +
                      std::to_string(r.line) + "|" + r.text);
  EXPECT_EQ(
      records,
      (std::vector<std::string>{
          "error|0311|14|End of procedure before end of structure",
          "warning|0318|15|Quit found outside a POSIT/ASSUME. Quit "
          "ignored",
          "comment|0401|0|Option 1  'Newline after full stop' selected",
          "error|9999|16|", "comment|0999|17|", "error||0|cannot open PROG.CBL",
          "warning||2|a tab in column 3", "note||4|the structure began here"}));
}

// The version banner is raised at every run's start and tells of the run,
// not of the program: the model keeps none of it.
TEST_F(XrefModelTest, TheVersionBannerIsNoDiagnosticOfTheProgram) {
  model_.Raised("0410", AtLine(0));
  model_.Raised("0401", AtLine(0));
  ASSERT_EQ(model_.diagnostics().size(), 1u);
  EXPECT_EQ(model_.diagnostics()[0].code, "0401");
}

TEST_F(XrefModelTest, MacroCallsAreKeptInOrder) {
  model_.MacroCalled("BUMP", "BUMP.DEF", 12, {11, 12, 16, true});
  model_.MacroCalled("LOG", "macros/LOG.DEF", 3, {3, 8, 11, false});
  ASSERT_EQ(model_.macro_calls().size(), 2u);
  const MacroCallPlace& bump = model_.macro_calls()[0].place;
  EXPECT_EQ(
      std::tie(bump.record, bump.column, bump.end_column, bump.file_opened),
      std::make_tuple(11u, 12, 16, true));
  const MacroCallPlace& log = model_.macro_calls()[1].place;
  EXPECT_EQ(std::tie(log.record, log.column, log.end_column, log.file_opened),
            std::make_tuple(3u, 8, 11, false));
  EXPECT_EQ(model_.macro_calls()[0].name, "BUMP");
  EXPECT_EQ(model_.macro_calls()[0].file, "BUMP.DEF");
  EXPECT_EQ(model_.macro_calls()[0].line, 12u);
  EXPECT_EQ(model_.macro_calls()[1].name, "LOG");
  EXPECT_EQ(model_.macro_calls()[1].file, "macros/LOG.DEF");
  EXPECT_EQ(model_.macro_calls()[1].line, 3u);
}

// Occurrence 0 stands for none; the model holds every occurrence up to the
// highest one added, the ones between with no line and of kind use.
TEST_F(XrefModelTest, OccurrencesAreNumberedAsTheReferences) {
  EXPECT_EQ(model_.occurrence_count(), 0u);
  EXPECT_EQ(model_.FindOccurrence(1), nullptr);
  Occurrence& third = model_.AddOccurrence(3);
  third.output_line = 40;
  third.kind = OccurrenceKind::kModification;
  third.qualifier = 1;
  EXPECT_EQ(model_.occurrence_count(), 3u);
  ASSERT_NE(model_.FindOccurrence(3), nullptr);
  EXPECT_EQ(model_.FindOccurrence(3)->output_line, 40u);
  EXPECT_EQ(model_.FindOccurrence(3)->kind, OccurrenceKind::kModification);
  EXPECT_EQ(model_.FindOccurrence(3)->qualifier, 1u);
  ASSERT_NE(model_.FindOccurrence(2), nullptr);
  EXPECT_EQ(model_.FindOccurrence(2)->output_line, 0u);
  EXPECT_EQ(model_.FindOccurrence(2)->kind, OccurrenceKind::kUse);
  EXPECT_EQ(model_.FindOccurrence(4), nullptr);
  // Adding it again reaches the same occurrence.
  EXPECT_EQ(&model_.AddOccurrence(3), model_.FindOccurrence(3));
}

// A paragraph spans its lines until the next one starts or the paragraphs
// end; it belongs to the procedure open when it starts.
TEST_F(XrefModelTest, ParagraphsSpanTheirLinesUntilTheNextOrTheEnd) {
  EXPECT_EQ(model_.current_paragraph(), -1);
  model_.ExtendParagraph(1);  // before the first: nothing to extend
  model_.StartParagraph(XrefName("MAIN-PARA"), 5);
  model_.ExtendParagraph(6);
  model_.ExtendParagraph(7);
  model_.ProcedureStarted("PROC", "WORK", 'A');
  model_.StartParagraph(XrefName("WORK-SECT"), 8);
  model_.MarkSection();
  EXPECT_EQ(model_.current_paragraph(), 1);
  model_.ExtendParagraph(9);
  model_.EndParagraphs();
  model_.ExtendParagraph(20);  // after the end: kept as it was
  std::vector<std::string> paragraphs;
  for (const Paragraph& p : model_.paragraphs())
    paragraphs.push_back(
        std::string(p.name.Trimmed()) + (p.section ? " section " : " ") +
        std::to_string(p.first_line) + "-" + std::to_string(p.last_line) + " " +
        std::to_string(p.procedure));
  EXPECT_EQ(paragraphs, (std::vector<std::string>{"MAIN-PARA 5-7 -1",
                                                  "WORK-SECT section 8-9 0"}));
}

TEST_F(XrefModelTest, DataDefinitionsAndEdgesAreKeptAsAdded) {
  EXPECT_EQ(model_.last_data_definition(), nullptr);
  DataDefinition total;
  total.occurrence = 2;
  total.name.Assign("W-TOTAL");
  total.level.Assign("05");
  model_.AddDataDefinition(total);
  ASSERT_NE(model_.last_data_definition(), nullptr);
  model_.last_data_definition()->picture.Assign("9(5)");
  ASSERT_EQ(model_.data().size(), 1u);
  EXPECT_EQ(model_.data()[0].occurrence, 2u);
  EXPECT_EQ(model_.data()[0].name.Trimmed(), "W-TOTAL");
  EXPECT_EQ(model_.data()[0].level.View(), "05");
  EXPECT_EQ(model_.data()[0].picture.Trimmed(), "9(5)");

  Edge perform;
  perform.from = 0;
  perform.target.Assign("WORK");
  perform.line = 6;
  model_.AddEdge(perform);
  model_.edges().back().thru.Assign("WORK-END");
  ASSERT_EQ(model_.edges().size(), 1u);
  const XrefModel& model = model_;
  EXPECT_EQ(model.edges()[0].kind, EdgeKind::kPerform);
  EXPECT_EQ(model.edges()[0].target.Trimmed(), "WORK");
  EXPECT_EQ(model.edges()[0].thru.Trimmed(), "WORK-END");
  EXPECT_EQ(model.edges()[0].line, 6u);
}

}  // namespace
}  // namespace kelpran
