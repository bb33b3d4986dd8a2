#include "report/report_collector.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "base/diagnostics.h"
#include "base/run_state.h"
#include "base/settings.h"
#include "platform/console.h"
#include "platform/memory_file_system.h"
#include "report/xref_model.h"
#include "source/item.h"
#include "support/memory_platform.h"
#include "support/recording_sinks.h"
#include "xref/cross_reference.h"

namespace kelpran {
namespace {

using testing_support::HandSetLine;
using testing_support::RecordingDiagnostics;

// The words the fixture's statements class as verbs and reserved words, as
// a format table would; every other word is a name the program gives.
const std::vector<std::string_view> kVerbs = {
    "MOVE", "ADD",  "COMPUTE", "PERFORM", "GO",    "GOBACK",
    "STOP", "EXIT", "IF",      "READ",    "ACCEPT"};
const std::vector<std::string_view> kReserved = {
    "TO",      "OF",     "IN",      "THRU", "DEPENDING", "ON",  "RUN",
    "PROGRAM", "END-IF", "SECTION", "PIC",  "PICTURE",   "IS",  "GIVING",
    "FD",      "INTO",   "FROM",    "SIZE", "ERROR",     "KEY", "END-ADD"};

bool IsIn(std::string_view word, const std::vector<std::string_view>& words) {
  for (std::string_view w : words)
    if (w == word) return true;
  return false;
}

// The collector behind a cross-reference that records the names (XREF
// level 1), as the end of the output stream hands them both each item: the
// cross-reference first, then the collector, which is given no layout
// items. No translated file is written.
class Collecting {
 public:
  Collecting() { settings_.listing_name.Assign("XREF.LST"); }
  Collecting(const Collecting&) = delete;
  Collecting& operator=(const Collecting&) = delete;

  void Division(char letter) { state_.division.Enter(letter); }

  // `words` on source line `line`, split at spaces: ".", "=", "(" and ")"
  // are items of their own types; in the DATA DIVISION a statement's first
  // word is a level number and the word after it a data name.
  void Statement(std::uint32_t line, std::string_view words) {
    std::istringstream in{std::string(words)};
    const bool data = state_.division.letter() == division_letter::kData;
    char subtype_next = data ? item_subtype::kLevelNumber : item_subtype::kNone;
    for (std::string word; in >> word;) {
      if (word == "." || word == "=" || word == "(" || word == ")") {
        Feed(line, word[0], item_subtype::kNone, word);
        continue;
      }
      char subtype = subtype_next;
      subtype_next = subtype == item_subtype::kLevelNumber
                         ? item_subtype::kDataName
                         : item_subtype::kNone;
      if (IsIn(word, kVerbs)) {
        subtype = item_subtype::kVerb;
      } else if (IsIn(word, kReserved)) {
        subtype = item_subtype::kReservedWord;
        subtype_next = item_subtype::kNone;
      }
      Feed(line, item_type::kWord, subtype, word);
    }
    Feed(line, item_type::kEndOfLine, item_subtype::kNone, "");
  }
  // A paragraph name in area A, then `rest` on its line.
  void Header(std::uint32_t line, std::string_view name,
              std::string_view rest = ".") {
    Feed(line, item_type::kAreaAName, item_subtype::kParagraphName, name);
    Statement(line, rest);
  }
  void End() {
    Feed(lines_.line, item_type::kEndOfInput, item_subtype::kNone, "");
  }

  // The occurrences as "NAME kind [qualifier]", in reference order.
  std::vector<std::string> Occurrences() const {
    std::vector<std::string> out;
    for (std::uint32_t r = 1; r <= model_.occurrence_count(); ++r) {
      const Occurrence& o = *model_.FindOccurrence(r);
      std::string text = names_[r - 1] + " " + KindName(o.kind);
      if (o.qualifier != 0) text += " of " + names_[o.qualifier - 1];
      out.push_back(text);
    }
    return out;
  }
  std::vector<std::string> Paragraphs() const {
    std::vector<std::string> out;
    for (const Paragraph& p : model_.paragraphs())
      out.push_back(
          std::string(p.name.Trimmed()) + (p.section ? " section " : " ") +
          std::to_string(p.first_line) + "-" + std::to_string(p.last_line));
    return out;
  }
  // The edges as "FROM kind TARGET [thru LAST] [depending NAME] @line".
  std::vector<std::string> Edges() const {
    std::vector<std::string> out;
    const XrefModel& model = model_;
    for (std::size_t i = 0; i < model.edges().size(); ++i) {
      const Edge& e = model.edges()[i];
      std::string text =
          std::string(model.paragraphs()[static_cast<std::size_t>(e.from)]
                          .name.Trimmed()) +
          " " + EdgeName(e.kind) + " " + std::string(e.target.Trimmed());
      if (!e.thru.IsBlank()) text += " thru " + std::string(e.thru.Trimmed());
      if (!e.depending_on.IsBlank())
        text += " depending " + std::string(e.depending_on.Trimmed());
      out.push_back(text + " @" + std::to_string(e.line));
    }
    return out;
  }

  const XrefModel& model() const { return model_; }

 private:
  void Feed(std::uint32_t line, char type, char subtype,
            std::string_view text) {
    lines_.line = line;
    Item item;
    item.type = type;
    item.subtype = subtype;
    item.text.Assign(text);
    item.size = static_cast<std::uint16_t>(text.size());
    const std::int32_t before = xref_.stored_references();
    xref_.XrefNoteItem(item);
    if (xref_.stored_references() != before) names_.emplace_back(text);
    const bool layout =
        type == item_type::kSpace || type == item_type::kEndOfLine ||
        type == item_type::kLineBreak || type == item_type::kTab ||
        type == item_type::kWholeLine;
    if (!layout) collector_.Receive(item);
  }
  static std::string KindName(OccurrenceKind kind) {
    switch (kind) {
      case OccurrenceKind::kDefinition:
        return "definition";
      case OccurrenceKind::kModification:
        return "modification";
      default:
        return "use";
    }
  }
  static std::string EdgeName(EdgeKind kind) {
    switch (kind) {
      case EdgeKind::kPerform:
        return "perform";
      case EdgeKind::kGoTo:
        return "go-to";
      case EdgeKind::kGoToDepending:
        return "go-to-depending";
      default:
        return "falls-into";
    }
  }

  Settings settings_;
  DiagnosticCatalogue catalogue_;
  HandSetLine lines_;
  RecordingDiagnostics recorded_;
  Diagnostics diagnostics_{catalogue_, lines_, recorded_};
  XrefModel model_{diagnostics_};
  MemoryConsole console_;
  MemoryFileSystem files_;
  TraceTag tag_;
  RunState state_;
  CrossReference xref_{settings_, console_, files_, lines_, tag_};
  ReportCollector collector_{model_, xref_, state_};
  // The text of each reference the cross-reference recorded, in order.
  std::vector<std::string> names_;
};

// A data name at its level number and a file name after FD are definitions;
// the level numbers and PICTURE strings the cross-reference records are
// uses.
TEST(ReportCollectorTest, DataNamesAndFileNamesAreDefinitions) {
  Collecting run;
  run.Division(division_letter::kData);
  run.Statement(2, "FD IN-FILE .");
  run.Statement(3, "01 W-TOTAL PIC 9(5) .");
  run.Statement(4, "05 W-COUNT PICTURE IS 99 .");
  run.Statement(5, "05 W-FLAG .");
  run.End();
  EXPECT_EQ(run.Occurrences(),
            (std::vector<std::string>{"IN-FILE definition", "01 use",
                                      "W-TOTAL definition", "9(5) use",
                                      "05 use", "W-COUNT definition", "99 use",
                                      "05 use", "W-FLAG definition"}));
  std::vector<std::string> data;
  for (const DataDefinition& d : run.model().data())
    data.push_back(std::to_string(d.occurrence) + " " +
                   std::string(d.level.View()) + " " +
                   std::string(d.name.Trimmed()) + " [" +
                   std::string(d.picture.Trimmed()) + "]");
  EXPECT_EQ(data,
            (std::vector<std::string>{"3 01 W-TOTAL [9(5)]",
                                      "6 05 W-COUNT [99]", "9 05 W-FLAG []"}));
}

// The receiving operands of a statement are modifications; a GIVING turns
// those before it back into uses; a phrase ends them; a subscript's
// operands are used. A qualified name points at its qualifier, which is a
// use.
TEST(ReportCollectorTest, ReceivingOperandsAreModifications) {
  struct Case {
    const char* statement;
    std::vector<std::string> occurrences;
  } cases[] = {
      {"MOVE A TO B C .", {"A use", "B modification", "C modification"}},
      {"ADD A TO B GIVING C .", {"A use", "B use", "C modification"}},
      {"ADD A TO B .", {"A use", "B modification"}},
      {"COMPUTE X Y = Z .", {"X modification", "Y modification", "Z use"}},
      {"ACCEPT X FROM Y .", {"X modification", "Y use"}},
      {"READ F INTO R KEY K .", {"F use", "R modification", "K use"}},
      {"ADD W-ONE TO X ON SIZE ERROR MOVE Y TO Z .",
       {"W-ONE use", "X modification", "Y use", "Z modification"}},
      {"MOVE A TO B ( I ) .", {"A use", "B modification", "I use"}},
      {"MOVE A OF B TO C IN D .",
       {"A use of B", "B use", "C modification of D", "D use"}},
      {"PERFORM P . MOVE A TO B .", {"P use", "A use", "B modification"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.statement);
    Collecting run;
    run.Division(division_letter::kProcedure);
    run.Statement(5, c.statement);
    run.End();
    EXPECT_EQ(run.Occurrences(), c.occurrences);
  }
}

// Paragraph and section headers of the PROCEDURE DIVISION are definitions
// and open a paragraph that reaches the last line before the next header.
TEST(ReportCollectorTest, HeadersOpenParagraphsThatSpanTheirLines) {
  Collecting run;
  run.Division(division_letter::kProcedure);
  run.Header(3, "MAIN-PARA");
  run.Statement(4, "MOVE A TO B .");
  run.Statement(6, "MOVE B TO C .");
  run.Header(8, "WORK", "SECTION .");
  run.Header(9, "WORK-1");
  run.Statement(10, "EXIT .");
  run.End();
  EXPECT_EQ(run.Paragraphs(),
            (std::vector<std::string>{"MAIN-PARA 3-6", "WORK section 8-8",
                                      "WORK-1 9-10"}));
  EXPECT_EQ(run.Occurrences(),
            (std::vector<std::string>{
                "MAIN-PARA definition", "A use", "B modification", "B use",
                "C modification", "WORK definition", "WORK-1 definition"}));
}

TEST(ReportCollectorTest, PerformAndGoToAreEdgesOfTheParagraph) {
  Collecting run;
  run.Division(division_letter::kProcedure);
  run.Header(3, "MAIN-PARA");
  run.Statement(4, "PERFORM WORK THRU WORK-END .");
  run.Statement(5, "PERFORM X-COUNT TIMES .");
  run.Statement(6, "GO TO A-PARA B-PARA DEPENDING ON W-CHOICE .");
  run.Statement(7, "GO TO WORK-END .");
  run.End();
  EXPECT_EQ(run.Edges(),
            (std::vector<std::string>{
                "MAIN-PARA perform WORK thru WORK-END @4",
                "MAIN-PARA perform X-COUNT @5",
                "MAIN-PARA go-to-depending A-PARA depending W-CHOICE @6",
                "MAIN-PARA go-to-depending B-PARA depending W-CHOICE @6",
                "MAIN-PARA go-to WORK-END @7"}));
}

// A paragraph falls into the next one unless its last sentence leaves it
// for good: GO TO, GOBACK, STOP RUN or EXIT PROGRAM outside any condition.
TEST(ReportCollectorTest, AParagraphFallsIntoTheNextUnlessItLeaves) {
  struct Case {
    const char* last_sentence;
    bool falls;
  } cases[] = {
      {"MOVE A TO B .", true},
      {"GO TO OTHER .", false},
      {"GOBACK .", false},
      {"STOP RUN .", false},
      {"EXIT PROGRAM .", false},
      {"EXIT .", true},
      {"IF A GO TO OTHER END-IF .", true},
      {"IF A STOP RUN END-IF .", true},
      {"GO TO P1 P2 DEPENDING ON X .", true},
      {"GO TO OTHER . MOVE A TO B .", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.last_sentence);
    Collecting run;
    run.Division(division_letter::kProcedure);
    run.Header(3, "FIRST");
    run.Statement(4, c.last_sentence);
    run.Header(5, "SECOND");
    run.End();
    std::vector<std::string> falls;
    for (const std::string& edge : run.Edges())
      if (edge.find("falls-into") != std::string::npos) falls.push_back(edge);
    EXPECT_EQ(falls, c.falls ? std::vector<std::string>{"FIRST falls-into "
                                                        "SECOND @5"}
                             : std::vector<std::string>{});
  }
}

// Outside the PROCEDURE DIVISION an area-A name opens no paragraph, and
// neither do PROCEDURE, DECLARATIVES and END within it.
TEST(ReportCollectorTest, OnlyProcedureDivisionNamesAreHeaders) {
  Collecting run;
  run.Division(division_letter::kData);
  run.Header(2, "W-AREA");
  run.Division(division_letter::kProcedure);
  run.Header(3, "DECLARATIVES");
  run.Header(4, "MAIN-PARA");
  run.Header(5, "END", "DECLARATIVES .");
  run.End();
  EXPECT_EQ(run.Paragraphs(), (std::vector<std::string>{"MAIN-PARA 4-5"}));
}

}  // namespace
}  // namespace kelpran
