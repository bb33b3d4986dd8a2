// The item stream at COPY statements: the copybook's items after the
// statement, or in its place with --expand-copy in the PROCEDURE DIVISION.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "output/output_tap.h"
#include "source/item_stream.h"
#include "support/recording_sinks.h"
#include "support/source_text.h"
#include "support/test_pipeline.h"

namespace kelpran {
namespace {

std::string Line(const std::string& text) {
  return testing_support::kAreaA.Record(text) + "\n";
}

// A word as the tests compare it: its text, where it comes from (its line,
// and for a copybook's word the copybook's number and its line there) and
// "~" when it is copied text the translated program does not hold.
std::string Describe(const Item& item) {
  std::string text(item.text.Trimmed());
  text += "@" + std::to_string(item.line);
  if (item.copybook != 0)
    text += "/" + std::to_string(item.copybook) + ":" +
            std::to_string(item.copybook_line);
  if (item.verbatim == Verbatim::kCopied) text += "~";
  return text;
}

class ItemStreamCopyTest : public ::testing::Test {
 protected:
  void Build(const std::string& source, char division) {
    state_.division.Enter(division);
    pipeline_.AddWords({"MOVE", "ADD", "COPY"}, 'V');
    pipeline_.AddWords({"PIC", "TO", "OF", "REPLACING", "BY"}, 'R');
    pipeline_.AddWords({"WHILE", "BEGIN", "FI"}, 'J');
    stream_ = &pipeline_.Start(source);
  }

  // The words and literals to the end of the input, each handed to the end
  // of the output stream as the translator would.
  std::vector<std::string> Words() {
    std::vector<std::string> words;
    for (int i = 0; i < 400; ++i) {
      stream_->NextItem();
      if (stream_->end_of_items()) break;
      const Item& item = stream_->current();
      if (IsWordOrLiteral(item)) words.push_back(Describe(item));
      stream_end_.Receive(stream_->current());
      if (item.IsType(item_type::kFullStop)) state_.sentence.EndSentence();
    }
    return words;
  }

  testing_support::TestPipeline pipeline_;
  Settings& settings_ = pipeline_.settings;
  RunState& state_ = pipeline_.state;
  ItemStream* stream_ = nullptr;
  testing_support::RecordingSink recorder_;
  OutputTap stream_end_{recorder_, state_.last_output};
};

// The statement stays; the copybook's words follow it, classed as the
// source's would be, at the COPY's line.
TEST_F(ItemStreamCopyTest, CopybookFollowsItsStatement) {
  pipeline_.files.Add("REC.cpy", Line("01 REC.") + Line("    05 ID PIC 9."));
  Build(Line("COPY REC.") + Line("01 N PIC 9."), 'D');
  EXPECT_EQ(Words(), (std::vector<std::string>{
                         "COPY@1", "REC@1", "01@1/1:1~", "REC@1/1:1~",
                         "05@1/1:2~", "ID@1/1:2~", "PIC@1/1:2~", "9@1/1:2~",
                         "01@2", "N@2", "PIC@2", "9@2"}));
  EXPECT_EQ(pipeline_.recorded.codes(), std::vector<std::string>{});
}

TEST_F(ItemStreamCopyTest, ReplacingOnTheLinesAfterTheCopy) {
  pipeline_.files.Add("lib/REC.CPY", Line("01 :P:-REC VALUE ':P:'."));
  settings_.copybook_folders = {"lib"};
  Build(Line("copy REC") + Line("  replacing ==:P:== by ==CUST==.") +
            Line("01 N."),
        'D');
  EXPECT_EQ(Words(), (std::vector<std::string>{
                         "COPY@1", "REC@1", "REPLACING@2", ":P:==@2", "BY@2",
                         "CUST==@2", "01@1/1:1~", "CUST-REC@1/1:1~",
                         "VALUE@1/1:1~", "':P:'@1/1:1~", "01@3", "N@3"}));
}

// With --expand-copy the statement gives way to the copybook's text, which
// is translated: its words are no copied text.
TEST_F(ItemStreamCopyTest, ExpandedInTheProcedureDivision) {
  pipeline_.files.Add(
      "LOOP.cpy", Line("    WHILE N < 3") + Line("    BEGIN ADD 1 TO N FI"));
  settings_.expand_copy = true;
  Build(Line("    COPY LOOP.") + Line("    MOVE 1 TO N."), 'P');
  EXPECT_EQ(Words(),
            (std::vector<std::string>{
                "WHILE@1/1:1", "N@1/1:1", "<@1/1:1", "3@1/1:1", "BEGIN@1/1:2",
                "ADD@1/1:2", "1@1/1:2", "TO@1/1:2", "N@1/1:2", "FI@1/1:2",
                "MOVE@2", "1@2", "TO@2", "N@2"}));
  EXPECT_EQ(pipeline_.recorded.codes(), std::vector<std::string>{});
}

// Elsewhere the option changes nothing, and without it a structure of a
// procedure copybook is warned of once, at the COPY, with a note at the
// keyword in the copybook.
TEST_F(ItemStreamCopyTest, StructureInACopybookNotExpanded) {
  pipeline_.files.Add(
      "LOOP.cpy", Line("    WHILE N < 3") + Line("    BEGIN ADD 1 TO N FI"));
  Build(Line("    MOVE 0 TO N") + Line("    COPY LOOP."), 'P');
  const std::vector<std::string> words = Words();
  ASSERT_EQ(words.size(), 16u);
  EXPECT_EQ(words[6], "WHILE@2/1:1~");
  EXPECT_EQ(pipeline_.recorded.CodesAtLines(),
            std::vector<std::string>{"0521@2"});
  const DiagnosticDetail& detail = pipeline_.recorded.details()[0];
  EXPECT_EQ(detail.word, "WHILE");
  ASSERT_EQ(detail.notes.size(), 1u);
  EXPECT_EQ(detail.notes[0].file, "LOOP.cpy");
  EXPECT_EQ(detail.notes[0].line, 1u);
}

TEST_F(ItemStreamCopyTest, MissingCopybookIsWarnedOfAndTheStatementStays) {
  settings_.copybook_folders = {"cpy", "/opt/cpy"};
  settings_.expand_copy = true;
  Build(Line("    COPY NONE OF LIB.") + Line("    MOVE 1 TO N."), 'P');
  EXPECT_EQ(Words(),
            (std::vector<std::string>{"COPY@1", "NONE@1", "OF@1", "LIB@1",
                                      "MOVE@2", "1@2", "TO@2", "N@2"}));
  EXPECT_EQ(pipeline_.recorded.CodesAtLines(),
            std::vector<std::string>{"0520@1"});
  const DiagnosticDetail& detail = pipeline_.recorded.details()[0];
  EXPECT_EQ(detail.word, "NONE OF LIB");
  ASSERT_EQ(detail.notes.size(), 1u);
  EXPECT_EQ(detail.notes[0].text, "looked for in ., cpy, /opt/cpy");
}

// A diagnostic about an expanded copybook's item is shown at its line
// there, with a note at the COPY.
TEST_F(ItemStreamCopyTest, CopybookItemPlacesItsDiagnostics) {
  pipeline_.files.Add("cpy/A.cpy", Line("    ADD 1 TO N"));
  settings_.copybook_folders = {"cpy"};
  settings_.expand_copy = true;
  Build(Line("    MOVE 1 TO N") + Line("    COPY A."), 'P');
  Item found;
  for (int i = 0; i < 100 && !stream_->end_of_items(); ++i) {
    stream_->NextItem();
    if (stream_->current().Is("ADD")) found = stream_->current();
  }
  DiagnosticDetail detail;
  detail.line = found.line;
  stream_->AddMacroNote(found, detail);
  EXPECT_EQ(detail.file, "cpy/A.cpy");
  EXPECT_EQ(detail.file_line, 1u);
  ASSERT_EQ(detail.notes.size(), 1u);
  EXPECT_EQ(detail.notes[0].file, "");
  EXPECT_EQ(detail.notes[0].line, 2u);
}

}  // namespace
}  // namespace kelpran
