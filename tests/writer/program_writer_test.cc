#include "writer/program_writer.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/digits.h"
#include "base/settings.h"
#include "driver/run_parameters.h"
#include "platform/console.h"
#include "platform/memory_file_system.h"
#include "source/item.h"
#include "writer_fixture.h"

namespace kelpran {
namespace writer_test {
namespace {

using Lines = std::vector<std::string>;

constexpr std::string_view kName = "PROG.COB";

/// An expected line: `sequence`, then each text from its column on (1-based,
/// the sequence area included), spaces between.
std::string At(std::string_view sequence,
               std::initializer_list<std::pair<int, std::string_view>> parts) {
  std::string line(sequence);
  for (const auto& [column, text] : parts) {
    if (line.size() < static_cast<std::size_t>(column - 1))
      line.resize(static_cast<std::size_t>(column - 1), ' ');
    line.resize(static_cast<std::size_t>(column - 1));
    line.append(text);
  }
  return line;
}

std::string Repeat(char c, std::size_t n) { return std::string(n, c); }

class ProgramWriterTest : public ::testing::Test {
 protected:
  ProgramWriterTest() { pipeline_.Start(""); }

  /// Makes the item stream read `content`; the writer is built afresh and
  /// takes the source line from the stream's reader.
  void Scan(std::string content) {
    writer_.reset();
    pipeline_.Start(std::move(content));
    locator_ = &pipeline_.position;
  }
  /// Sets the output layout code.
  void Layout(std::string_view code) {
    settings_.output_layout = ResolveLayout(code);
  }

  ProgramWriter& Writer() {
    if (writer_ == nullptr)
      writer_ = std::make_unique<ProgramWriter>(settings_, *files_, console_,
                                                *locator_, pipeline_.literals(),
                                                copybooks_, std::string(kName));
    return *writer_;
  }

  void Feed(Item item) {
    item.line = item_line_;
    Writer().Receive(item);
  }
  /// Hands the writer a scanned item as it is.
  void Pass(Item item) { Writer().Receive(item); }
  /// The next scanned item.
  Item& Next() { return NextScanned(pipeline_); }
  void OnLine(std::uint32_t line) { lines_.line = line; }
  /// The source line the next items carry (0: made without one).
  void ItemsOf(std::uint32_t line) { item_line_ = line; }

  static Item Make(char type, std::string_view text, Place place = {}) {
    return MakeItem(type, text, place);
  }
  void Word(std::string_view text, Place place = {}) {
    Feed(Make(item_type::kWord, text, place));
  }
  void AreaA(std::string_view text, Place place = {8, 0, 0}) {
    Feed(Make(item_type::kAreaAName, text, place));
  }
  void Literal(std::string_view text, Place place = {}) {
    Feed(Make(item_type::kLiteral, text, place));
  }
  void Separator(char c, Place place = {}) {
    Feed(Make(c, std::string_view(&c, 1), place));
  }
  void Space() { Feed(Make(item_type::kSpace, "")); }
  void Break() { Feed(Make(item_type::kLineBreak, "")); }
  void EndOfLine() { Feed(Make(item_type::kEndOfLine, "")); }
  void Tab(std::uint16_t position) {
    Feed(Make(item_type::kTab, "", {position, 0, 0}));
  }
  void WholeLine(std::string_view text, std::uint16_t position,
                 std::uint16_t size = 66) {
    Item item = Make(item_type::kWholeLine, text, {position, 0, 0});
    item.size = size;
    Feed(item);
  }
  void End() { Feed(Make(item_type::kEndOfInput, "")); }

  /// Every item the stream delivers, up to and including the end of input.
  void FeedScanned() { WriteScanned(pipeline_, Writer()); }

  Lines Written() const {
    if (!memory_.Has(std::string(kName))) return {"(no file)"};
    return SplitLines(memory_.Content(std::string(kName)));
  }

  testing_support::TestPipeline pipeline_;
  CopybookFiles copybooks_;
  Settings& settings_ = pipeline_.settings;
  MemoryConsole& console_ = pipeline_.console;
  MemoryFileSystem memory_;
  FileSystem* files_ = &memory_;
  testing_support::HandSetLine lines_;
  std::uint32_t item_line_ = 0;
  const LineLocator* locator_ = &lines_;
  std::unique_ptr<ProgramWriter> writer_;
};

// Two blank records first, so that the program text stands at lines 3 to 5.
TEST_F(ProgramWriterTest, SourceLinesKeepTheirColumns) {
  Scan(At("000010", {}) + "\n" + At("000020", {}) + "\n" +
       At("000030", {{9, "MAIN-PARA."}}) + "\n" +
       At("000040", {{12, "MOVE A TO B."}}) + "\n" +
       At("000050", {{16, "05 CODE-X"}, {36, "PIC X(3)"}, {46, "'ABC'."}}) +
       "\n");
  FeedScanned();
  EXPECT_EQ(Written(),
            (Lines{"", "", "000003  MAIN-PARA.", "000004     MOVE A TO B.",
                   At("000005",
                      {{16, "05 CODE-X"}, {36, "PIC X(3)"}, {46, "'ABC'."}})}));
}

TEST_F(ProgramWriterTest, SourceColumnsHoldWhileTheLineIsInStep) {
  Layout("6080");  // room to show a continuation record's column unused
  OnLine(1);
  Space();
  Word("A", {0, 12, 0});
  Space();
  Word("B", {0, 30, 0});
  Space();
  Word("C", {0, 50, 0});
  EndOfLine();
  // A generated word first: the source words after it follow the rules.
  OnLine(2);
  Word("GEN", {0, 0, 0});
  Space();
  Word("D", {0, 30, 0});
  EndOfLine();
  // A source column already taken puts the line out of step for good.
  OnLine(3);
  Word("EEEE", {0, 12, 0});
  Space();
  Word("F", {0, 14, 0});
  Space();
  Word("G", {0, 40, 0});
  EndOfLine();
  // After a break inside a source line, neither the tab's line nor the next
  // one is in step.
  OnLine(4);
  Word("H", {0, 12, 0});
  Separator(',');
  Break();
  Tab(20);
  Space();
  Word("I", {0, 26, 0});
  Break();
  Word("J", {0, 40, 0});
  EndOfLine();
  // Breaks on an empty line change nothing; text from a continuation record
  // has no source column of its own.
  Break();
  OnLine(5);
  Word("K", {0, 16, 0});
  Space();
  Word("L", {0, 75, 0});
  Space();
  Word("M", {0, 50, 0});
  End();
  EXPECT_EQ(
      Written(),
      (Lines{At("000001", {{12, "A"}, {30, "B"}, {50, "C"}}),
             At("000002", {{12, "GEN D"}}), At("000003", {{12, "EEEE F G"}}),
             At("000004", {{12, "H,"}}), At("000004", {{20, "I"}}),
             At("000004", {{12, "J"}}), At("000005", {{16, "K L M"}})}));
}

TEST_F(ProgramWriterTest, GeneratedItemsFollowTheRules) {
  OnLine(7);
  Break();
  AreaA("AAA-START");
  Separator('.');
  Space();
  Break();
  Word("PERFORM", {0, 0, 4});
  Space();
  Word("AAA-LOOP", {0, 0, 4});
  Space();
  Word("UNTIL", {0, 0, 4});
  Space();
  Word("N", {0, 0, 4});
  // An area-A word ends the line even without a break before it.
  AreaA("AAA-LOOP");
  Separator('.');
  Space();
  Word("GO", {0, 0, 0});
  Space();
  Word("TO", {0, 0, 0});
  Space();
  Word("AAA-EPROC", {0, 0, 0});
  Separator('.');
  End();
  EXPECT_EQ(Written(), (Lines{"000007 AAA-START.",
                              At("000007", {{16, "PERFORM AAA-LOOP UNTIL N"}}),
                              "000007 AAA-LOOP. GO TO AAA-EPROC."}));
}

// The exit test of a loop whose condition a verb ends: the verb follows the
// generated full stop directly, and a comma of a jump table its label.
TEST_F(ProgramWriterTest, TextAfterASeparatorIsSpacedOff) {
  OnLine(4);
  Break();
  Word("GO", {0, 0, 4});
  Space();
  Word("TO", {0, 0, 4});
  Space();
  Word("BAA-END", {0, 0, 4});
  Separator('.');
  Word("DISPLAY", {0, 12, 4});
  Space();
  Word("K", {0, 20, 4});
  Break();
  Word("GO", {0, 0, 4});
  Space();
  Word("TO");
  Space();
  Word("AAA-0001");
  Separator(',');
  Word("AAA-0002");
  Separator(';');
  Word("X");
  Separator('.');
  Separator('.');
  // A space item after a separator still gives one space, a tab its column.
  Space();
  Word("Y");
  Separator(',');
  Tab(60);
  Word("Z");
  End();
  EXPECT_EQ(Written(),
            (Lines{At("000004", {{16, "GO TO BAA-END. DISPLAY K"}}),
                   At("000004", {{16, "GO TO AAA-0001, AAA-0002; X. . Y,"},
                                 {60, "Z"}})}));
}

TEST_F(ProgramWriterTest, TraceStatementWrapsAtTheLastColumn) {
  OnLine(12);
  AreaA("PARA-1");
  Separator('.');
  Space();
  Break();
  Word("STRING");
  Space();
  Space();
  Literal("\"0012\"");
  Space();
  Literal("\"PARA-1\"");
  Space();
  for (std::string_view word : {"DELIMITED", "SIZE", "INTO", "VALMOND-PARAM",
                                "PERFORM", "VALMOND-TRACE"}) {
    Word(word);
    Space();
  }
  Space();
  OnLine(13);
  Word("MOVE", {0, 12, 0});
  Space();
  Word("0", {0, 17, 0});
  Separator('.');
  End();
  EXPECT_EQ(Written(),
            (Lines{"000012 PARA-1.",
                   "000012     STRING \"0012\" \"PARA-1\" DELIMITED SIZE INTO "
                   "VALMOND-PARAM",
                   "000012     PERFORM VALMOND-TRACE MOVE 0."}));
}

TEST_F(ProgramWriterTest, GeneratedDeclarationsAsTheDivisionStageLeavesThem) {
  OnLine(4);
  AreaA("WORKING-STORAGE", {8, 8, 0});
  Space();
  Word("SECTION", {0, 24, 0});
  Separator('.', {0, 31, 0});
  WholeLine("01  VALMOND-YES  PIC 9.", 8, 60);
  Item copy = Make(item_type::kWord, "     COPY VALMPATH ", {12, 0, 0});
  copy.size = 60;
  Feed(copy);
  Separator('.');
  Break();
  End();
  EXPECT_EQ(Written(), (Lines{"000004 WORKING-STORAGE SECTION.",
                              "000004 01  VALMOND-YES  PIC 9.",
                              "000004          COPY VALMPATH."}));
}

TEST_F(ProgramWriterTest, IndentNewPositionsAndTabs) {
  OnLine(2);
  Word("05", {0, 0, 0});
  Space();
  Word("AMOUNT");
  Space();
  Word("PIC", {40, 0, 0});  // right of the current column: starts there
  Space();
  Word("9(5)", {20, 0, 0});  // left of it: follows after the space
  Separator('.');
  Break();
  OnLine(3);
  Word("CALL", {0, 0, 8});
  Space();
  Literal("'SUB'", {0, 0, 8});
  Space();
  Word("USING", {0, 0, 8});
  Space();
  Word("X", {0, 0, 8});
  Separator(',');
  Break();
  Tab(20);
  Space();
  Word("Y", {0, 0, 8});
  Separator(',');
  Break();
  Tab(20);
  Word("Z", {0, 0, 8});
  // On a line with text a tab moves on only when it leaves a blank; else
  // it counts as a space.
  Tab(40);
  Word("W");
  Tab(41);
  Word("V");
  Break();
  // A tab short of area B on an empty line gives area B.
  Tab(9);
  Word("U", {0, 0, 8});
  End();
  EXPECT_EQ(
      Written(),
      (Lines{At("000002", {{12, "05 AMOUNT"}, {40, "PIC 9(5)."}}),
             At("000003", {{20, "CALL 'SUB' USING X,"}}),
             At("000003", {{20, "Y,"}}), At("000003", {{20, "Z"}, {40, "W V"}}),
             At("000003", {{12, "U"}})}));
}

TEST_F(ProgramWriterTest, SpaceItemsAndLineEnds) {
  OnLine(6);
  Break();  // nothing on the line yet: no empty line
  Space();
  Word("MOVE", {0, 0, 4});
  Space();
  Space();
  Space();
  Word("A");
  Separator('(');
  Word("1");
  Separator(')');
  Space();
  Word("TO");
  Break();
  EndOfLine();
  Break();
  Space();
  Word("B", {0, 0, 4});
  Separator('.');
  EndOfLine();
  Break();
  End();
  EXPECT_EQ(Written(), (Lines{At("000006", {{16, "MOVE A(1) TO"}}),
                              At("000006", {{16, "B."}})}));
}

TEST_F(ProgramWriterTest, WholeLinesStandAlone) {
  OnLine(9);
  Word("MOVE", {0, 12, 0});
  Space();
  WholeLine("* A COMMENT", 7);
  OnLine(10);
  Word("A", {0, 0, 4});
  Space();
  // "*BLANK" is an empty line again, whatever its text holds beyond its
  // size.
  WholeLine("*BLANK" + Repeat(' ', 70) + "IDENT", 7);
  OnLine(11);
  // The size cuts what came from beyond the text, the last column the rest.
  WholeLine("*" + Repeat('-', 64) + "*ID-AREA", 7);
  WholeLine("*" + Repeat('=', 80), 7, 133);
  WholeLine("        WITH DEBUGGING MODE", 7, 60);
  WholeLine("D    DISPLAY X", 7);
  End();
  EXPECT_EQ(
      Written(),
      (Lines{"000009     MOVE", "000009* A COMMENT", At("000010", {{16, "A"}}),
             "", "000011*" + Repeat('-', 64) + "*", "000011*" + Repeat('=', 65),
             "000011        WITH DEBUGGING MODE", "000011D    DISPLAY X"}));
}

TEST_F(ProgramWriterTest, LastColumnMovesTextToANewLine) {
  OnLine(20);
  Word("DISPLAY", {0, 0, 4});
  Space();
  Literal("'" + Repeat('A', 45) + "'");  // columns 24 to 70
  Space();
  Word("X");  // column 72: still fits
  Space();
  Word("Y", {0, 0, 4});  // would pass it: a new line at area B + indent
  Separator('.');
  Break();
  // A deep indent gives way so that the text fits.
  Word("VERY-LONG-DATA-NAME-OF-30-CHRS", {0, 0, 60});
  Space();
  Word("SHORT", {0, 0, 60});
  End();
  EXPECT_EQ(Written(),
            (Lines{At("000020",
                      {{16, "DISPLAY '" + Repeat('A', 45) + "'"}, {72, "X"}}),
                   At("000020", {{16, "Y."}}),
                   At("000020", {{43, "VERY-LONG-DATA-NAME-OF-30-CHRS"}}),
                   At("000020", {{68, "SHORT"}})}));
}

TEST_F(ProgramWriterTest, FullStopOnANewLineEndsTheLineBefore) {
  OnLine(30);
  Word("GO", {0, 0, 4});
  Space();
  Word("TO", {0, 0, 4});
  Space();
  Word("AAA-TEST-0001", {0, 0, 4});
  Break();
  OnLine(31);
  Separator('.');  // supplied in front of the area-A word
  Break();
  AreaA("AAA-TEST-0001");
  Separator('.');
  EndOfLine();
  // A line filled to the last column cannot take it, nor can a comment.
  Word("DISPLAY", {0, 12, 0});
  Space();
  Literal("'" + Repeat('B', 51) + "'", {0, 20, 0});  // up to column 72
  EndOfLine();
  Separator('.');
  WholeLine("* NOTE", 7);
  Separator('.', {0, 0, 4});
  End();
  EXPECT_EQ(Written(),
            (Lines{At("000030", {{16, "GO TO AAA-TEST-0001."}}),
                   "000031 AAA-TEST-0001.",
                   "000031     DISPLAY '" + Repeat('B', 51) + "'",
                   "000031     .", "000031* NOTE", "000031         ."}));
}

// A full stop supplied before a paragraph name after a sentence that has
// already ended is left out (it would stand alone and change nothing); one
// that ends an open sentence stays.
TEST_F(ProgramWriterTest, SuppliedFullStopAfterAFullStopIsLeftOut) {
  Item supplied = Make(item_type::kFullStop, ".");
  supplied.subtype = item_subtype::kSuppliedFullStop;
  OnLine(5);
  Word("STOP", {0, 12, 0});
  Space();
  Word("RUN");
  Separator('.');
  EndOfLine();
  WholeLine("/", 7);
  Feed(supplied);
  Break();
  AreaA("NEXT-PARA");
  Space();
  Word("SECTION");
  EndOfLine();
  Feed(supplied);
  Break();
  AreaA("AAA-START");
  Separator('.');
  End();
  EXPECT_EQ(Written(),
            (Lines{"000005     STOP RUN.", "000005/",
                   "000005 NEXT-PARA SECTION.", "000005 AAA-START."}));
}

// A word held back and passed after the spaces that followed it (STOP of
// STOP RUN behind a trace statement) still stands apart from the next word;
// nor does a word follow a separator directly; texts that arrive together
// otherwise stay together.
TEST_F(ProgramWriterTest, WordsNeverRunTogether) {
  OnLine(7);
  Word("PERFORM", {0, 12, 0});
  Space();
  Word("VALMOND-TRACE");
  Word("STOP");
  Word("RUN");
  Separator('.');
  Word("A", {0, 40, 0});
  Separator('(');
  Word("1");
  Separator(')');
  End();
  EXPECT_EQ(Written(),
            (Lines{"000007     PERFORM VALMOND-TRACE STOP RUN. A(1)"}));
}

// Words that arrive without a space item between them: source words cut
// apart at %-symbols stay together, as does a subscript made of generated
// words; a held word placed in area B, and a generated word next to a
// source word, stand apart.
TEST_F(ProgramWriterTest, WordsStayTogetherOnlyWhereTheSourceHadThem) {
  OnLine(3);
  Word("PARA-", {0, 12, 0});
  Word("000001", {0, 17, 0});  // was %1
  Space();
  Word("\"", {0, 20, 0});      // was %QUOTE
  Word("MACROS", {0, 26, 0});  // was %PROG
  Word("\"", {0, 31, 0});
  Break();
  Word("MOVE", {0, 0, 4});
  Space();
  Word("RD-STATE", {0, 0, 4});
  Space();
  Word("(", {0, 0, 4});
  Word("T-IDX", {0, 0, 4});
  Word(")", {0, 0, 4});
  Space();
  Word("VALMOND-TRACE", {0, 0, 4});
  Word("EXIT", {0, 0, 4});  // a trace point's EXIT, then the source's word
  Word("PROGRAM", {0, 17, 4});
  Break();
  Word("STOP", {12, 12, 0});  // held back and placed in area B
  Word("X", {0, 17, 0});
  Literal("'Y'", {0, 19, 0});
  End();
  EXPECT_EQ(Written(),
            (Lines{At("000003", {{12, "PARA-000001 \"MACROS\""}}),
                   At("000003", {{16,
                                  "MOVE RD-STATE (T-IDX) VALMOND-TRACE "
                                  "EXIT PROGRAM"}}),
                   At("000003", {{12, "STOP X'Y'"}})}));
}

TEST_F(ProgramWriterTest, SequenceAreaHoldsTheLastDigitsOfTheLine) {
  OnLine(1234567);
  Word("A", {0, 0, 0});
  EndOfLine();
  OnLine(0);
  Word("B", {0, 0, 0});
  End();
  EXPECT_EQ(Written(), (Lines{"234567     A", "000000     B"}));
}

TEST_F(ProgramWriterTest, LongLiteralFromTheScannerIsContinued) {
  // A literal of 200 characters over four source records; its item holds
  // only the first 80 of them.
  const std::string a = Repeat('A', 55);
  const std::string b = Repeat('B', 60);
  const std::string c = Repeat('C', 60);
  const std::string d = Repeat('D', 23);
  Scan(Records({"     MOVE \"" + a, "-    \"" + b, "-    \"" + c,
                "-    \"" + d + "\" TO X."}));
  FeedScanned();
  // Every line of the statement stands for the source line that ends it.
  EXPECT_EQ(Written(),
            (Lines{"000004     MOVE \"" + a, "000004-    \"" + b,
                   "000004-    \"" + c, "000004-    \"" + d + "\" TO X."}));
}

// A literal of 150 characters that reaches the writer only after the next
// literal has been scanned, as when a stage keeps an item back, is written
// whole all the same.
TEST_F(ProgramWriterTest, LongLiteralKeptBackIsWrittenWhole) {
  const std::string q = Repeat('Q', 55);
  const std::string r = Repeat('R', 60);
  const std::string s = Repeat('S', 33);
  Scan(Records(
      {"     MOVE '" + q, "-    '" + r, "-    '" + s + "' 'SHORT' X."}));
  for (int i = 0; i < 3; ++i) Pass(Next());
  const Item long_literal = Next();
  ASSERT_EQ(long_literal.size, 150);
  const Item space = Next();
  ASSERT_TRUE(Next().Is("'SHORT'"));
  Pass(long_literal);
  Pass(space);
  Pass(pipeline_.current());
  FeedScanned();
  EXPECT_EQ(Written(), (Lines{"000003     MOVE '" + q, "000003-    '" + r,
                              "000003-    '" + s + "' 'SHORT' X."}));
}

struct SplitCase {
  const char* name;
  const char* layout;
  std::string literal;
  Lines lines;
};

void PrintTo(const SplitCase& c, std::ostream* os) { *os << c.name; }

class LiteralSplitTest : public ProgramWriterTest,
                         public ::testing::WithParamInterface<SplitCase> {};

// A line that ends with the first of a doubled quotation mark would end the
// literal there: the part starts one column later instead.
INSTANTIATE_TEST_SUITE_P(
    DoubledQuotes, LiteralSplitTest,
    ::testing::Values(
        SplitCase{"pair_clear_of_the_split",
                  "6061",
                  "\"" + Repeat('A', 58) + "\"\"" + Repeat('B', 6) + "\"",
                  {"000001     \"" + Repeat('A', 58) + "\"\"",
                   "000001-    \"" + Repeat('B', 6) + "\""}},
        SplitCase{"pair_on_the_first_split",
                  "6061",
                  "\"" + Repeat('A', 59) + "\"\"" + Repeat('B', 5) + "\"",
                  {"000001      \"" + Repeat('A', 59),
                   "000001-    \"\"\"" + Repeat('B', 5) + "\""}},
        SplitCase{"pair_on_a_later_split",
                  "6030",
                  "'" + Repeat('A', 57) + "''B'",
                  {"000001     '" + Repeat('A', 29),
                   "000001-     '" + Repeat('A', 28), "000001-    '''B'"}},
        SplitCase{"closing_quote_alone_on_the_last_line",
                  "6061",
                  "'" + Repeat('A', 60) + "'",
                  {"000001     '" + Repeat('A', 60), "000001-    ''"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_P(LiteralSplitTest, ContinuesTheLiteral) {
  Layout(GetParam().layout);
  Literal(GetParam().literal);
  End();
  EXPECT_EQ(Written(), GetParam().lines);
}

TEST_F(ProgramWriterTest, SlotReferencesAreReadWhenTheyArrive) {
  const std::string first = "'IT''S " + Repeat('X', 90) + "'";
  Scan(Records({"     DISPLAY " + first.substr(0, 53),
                "-    '" + first.substr(53) + " 'SECOND'."}));
  Item& current = pipeline_.current();
  for (int i = 0; i < 3; ++i) Pass(Next());
  Next();
  ASSERT_TRUE(current.IsType(item_type::kLiteral));
  pipeline_.literals().Park(current);
  ASSERT_TRUE(current.text.StartsWith("/   0001"));
  Pass(current);
  // Freed and taken again: a later reference to slot 1 is the new literal.
  pipeline_.literals().Unpark(current);
  Pass(Next());
  Next();
  ASSERT_TRUE(current.IsType(item_type::kLiteral));
  pipeline_.literals().Park(current);
  ASSERT_TRUE(current.text.StartsWith("/   0001"));
  Pass(current);
  Pass(Next());
  End();
  EXPECT_EQ(Written(),
            (Lines{"000002     DISPLAY " + first.substr(0, 53),
                   "000002-    '" + first.substr(53) + " 'SECOND'."}));
}

TEST_F(ProgramWriterTest, LayoutWithoutSequenceArea) {
  Layout("0127");
  OnLine(5);
  WholeLine("* NOTE", 7);
  AreaA("MAIN-PARA", {8, 8, 0});
  Separator('.');
  EndOfLine();
  Word("MOVE", {0, 16, 4});
  Space();
  Word("A", {0, 24, 0});  // source column 24 is column 18 here
  Separator(',');
  Break();
  Tab(20);
  Word("B", {0, 0, 4});
  Break();
  Word("C" + Repeat('-', 120), {0, 0, 4});
  Space();
  Word("DEF", {0, 0, 4});
  End();
  EXPECT_EQ(Written(),
            (Lines{"* NOTE", " MAIN-PARA.", At("", {{10, "MOVE"}, {18, "A,"}}),
                   At("", {{14, "B"}}), At("", {{10, "C" + Repeat('-', 120)}}),
                   At("", {{10, "DEF"}})}));
}

TEST_F(ProgramWriterTest, LayoutWithShortSequenceArea) {
  Layout("UTAH");
  OnLine(98765);
  WholeLine("* NOTE", 7);
  AreaA("P1");
  Separator('.');
  Break();
  Word("EXIT", {0, 0, 4});
  Separator('.');
  End();
  EXPECT_EQ(Written(),
            (Lines{"8765* NOTE", "8765 P1.", At("8765", {{14, "EXIT."}})}));
}

class WriterFileTest : public ProgramWriterTest {
 protected:
  WriterFileTest() { files_ = &failing_; }

  // Three lines of program and the end of input.
  void FeedProgram() {
    for (std::string_view word : {"ONE", "TWO", "THREE"}) {
      Word(word);
      Break();
    }
    End();
  }

  testing_support::FailingFileSystem failing_;
};

TEST_F(WriterFileTest, OpensAtTheFirstItemAndClosesAfterTheEndOfInput) {
  Writer();
  EXPECT_TRUE(failing_.opened.empty());
  Word("ONE");
  EXPECT_EQ(failing_.opened, (Lines{"PROG.COB"}));
  Break();
  End();
  EXPECT_EQ(failing_.closes, 1);
  // Nothing after the end of input is written, nor is the file opened again.
  Word("TWO");
  Break();
  End();
  EXPECT_EQ(failing_.opened.size(), 1u);
  EXPECT_EQ(failing_.closes, 1);
  EXPECT_EQ(failing_.written, (Lines{"000001     ONE"}));
  EXPECT_FALSE(Writer().failed());
  EXPECT_TRUE(console_.lines().empty());
}

struct FailureCase {
  const char* name;
  FileStatus open;
  int good_writes;
  FileStatus write;
  FileStatus close;
  std::string message;
  Lines written;
};

void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.name; }

class WriterFailureTest : public WriterFileTest,
                          public ::testing::WithParamInterface<FailureCase> {};

INSTANTIATE_TEST_SUITE_P(
    Failures, WriterFailureTest,
    ::testing::Values(FailureCase{"open_not_found",
                                  FileStatus::NotFound(),
                                  -1,
                                  FileStatus::Failed(),
                                  FileStatus::Ok(),
                                  "Error 3 53 in writing output file PROG.COB",
                                  {}},
                      FailureCase{"open_no_permission",
                                  FileStatus::NoPermission(),
                                  -1,
                                  FileStatus::Failed(),
                                  FileStatus::Ok(),
                                  "Error 3 55 in writing output file PROG.COB",
                                  {}},
                      FailureCase{"first_write",
                                  FileStatus::Ok(),
                                  0,
                                  FileStatus::Failed(),
                                  FileStatus::Ok(),
                                  "Error 3 48 in writing output file PROG.COB",
                                  {}},
                      FailureCase{"second_write_then_close",
                                  FileStatus::Ok(),
                                  1,
                                  FileStatus{'3', '4'},
                                  FileStatus::Failed(),
                                  "Error 3 52 in writing output file PROG.COB",
                                  {"000001     ONE"}},
                      FailureCase{"close",
                                  FileStatus::Ok(),
                                  -1,
                                  FileStatus::Failed(),
                                  FileStatus::NoPermission(),
                                  "Error 3 55 in writing output file PROG.COB",
                                  {"000001     ONE", "000001     TWO",
                                   "000001     THREE"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_P(WriterFailureTest, ShowsTheFirstFailureOnceAndGoesOn) {
  const FailureCase& c = GetParam();
  failing_.open_status = c.open;
  failing_.good_writes = c.good_writes;
  failing_.write_status = c.write;
  failing_.close_status = c.close;
  FeedProgram();
  EXPECT_TRUE(Writer().failed());
  EXPECT_EQ(console_.lines(), (Lines{c.message}));
  EXPECT_EQ(failing_.written, c.written);
  EXPECT_EQ(failing_.opened.size(), 1u);
}

}  // namespace
}  // namespace writer_test
}  // namespace kelpran

namespace kelpran {
namespace writer_test {
namespace {

// With line directives a line takes the source line of the item that opened
// it; the compiler is told it where it does not follow from the line before.
TEST_F(ProgramWriterTest, LineDirectivesNameTheLinesOfTheItems) {
  settings_.line_directives = true;
  settings_.source_name.Assign("PROG.CBL");
  OnLine(40);  // the reader's line is not what counts
  ItemsOf(1);
  AreaA("PROCEDURE", {8, 8, 0});
  Space();
  Word("DIVISION", {0, 18, 0});
  Separator('.', {0, 26, 0});
  EndOfLine();
  ItemsOf(2);
  Word("DISPLAY", {0, 12, 0});
  Space();
  Literal("'A'", {0, 20, 0});
  EndOfLine();
  // A label made at line 2 and a word inserted without a line of its own.
  AreaA("AAA-END");
  Separator('.');
  Break();
  ItemsOf(0);
  Word("EXIT", {0, 0, 4});
  Separator('.');
  EndOfLine();
  ItemsOf(3);
  WholeLine("* a comment", 7);
  ItemsOf(5);
  Word("STOP", {0, 12, 0});
  Space();
  Word("RUN", {0, 17, 0});
  Separator('.', {0, 20, 0});
  EndOfLine();
  End();
  EXPECT_EQ(
      Written(),
      (Lines{"       >>SOURCE FORMAT IS FREE", "#line 0 \"PROG.CBL\"",
             "       >>SOURCE FORMAT IS FIXED", "000001 PROCEDURE DIVISION.",
             "000002     DISPLAY 'A'", "       >>SOURCE FORMAT IS FREE",
             "#line 1 \"PROG.CBL\"", "       >>SOURCE FORMAT IS FIXED",
             "000002 AAA-END.", "       >>SOURCE FORMAT IS FREE",
             "#line 1 \"PROG.CBL\"", "       >>SOURCE FORMAT IS FIXED",
             "000002         EXIT.", "000003* a comment",
             "       >>SOURCE FORMAT IS FREE", "#line 4 \"PROG.CBL\"",
             "       >>SOURCE FORMAT IS FIXED", "000005     STOP RUN."}));
}

// An expanded copybook's lines are numbered as lines of its file, and a
// copybook's text that its COPY stands for is not written at all.
TEST_F(ProgramWriterTest, ExpandedCopybookLinesNameTheirFile) {
  settings_.line_directives = true;
  settings_.source_name.Assign("PROG.CBL");
  ASSERT_EQ(copybooks_.Number("cpy/LOOP.cpy"), 1);
  Writer().KeepLines();
  auto copied = [this](std::string_view word, std::uint32_t line_there,
                       Verbatim verbatim) {
    Item item = Make(item_type::kWord, word, {0, 12, 0});
    item.line = 7;
    item.copybook = 1;
    item.copybook_line = line_there;
    item.verbatim = verbatim;
    Pass(item);
    Pass(Make(item_type::kEndOfLine, ""));
  };
  ItemsOf(6);
  Word("MOVE", {0, 12, 0});
  EndOfLine();
  copied("ADD", 2, Verbatim::kNo);
  copied("SUBTRACT", 3, Verbatim::kNo);
  copied("HIDDEN", 4, Verbatim::kCopied);
  ItemsOf(8);
  Word("STOP", {0, 12, 0});
  EndOfLine();
  End();
  EXPECT_EQ(Written(),
            (Lines{"       >>SOURCE FORMAT IS FREE", "#line 5 \"PROG.CBL\"",
                   "       >>SOURCE FORMAT IS FIXED", "000006     MOVE",
                   "       >>SOURCE FORMAT IS FREE",
                   "#line 1 \"cpy/LOOP.cpy\"",
                   "       >>SOURCE FORMAT IS FIXED", "000002     ADD",
                   "000003     SUBTRACT", "       >>SOURCE FORMAT IS FREE",
                   "#line 7 \"PROG.CBL\"", "       >>SOURCE FORMAT IS FIXED",
                   "000008     STOP"}));
  // The page takes a copybook's lines as the COPY's.
  EXPECT_EQ(Writer().line_sources(),
            (std::vector<std::uint32_t>{6, 6, 6, 6, 7, 7, 7, 7, 7, 8, 8, 8, 8}));
}

// The compiler counts by the file again after a copied text: the COPY
// statement ends its line, and the next line has a directive.
TEST_F(ProgramWriterTest, LineDirectivesAfterACopyStatement) {
  settings_.line_directives = true;
  settings_.source_name.Assign("PROG.CBL");
  // Six blank records first, so that the statement stands at lines 7 and 8.
  std::string content;
  for (int i = 1; i <= 6; ++i) content += At(Digits(i * 10, 6), {}) + "\n";
  Scan(content +
       At("000070", {{12, "copy"}, {17, "BOOK."}, {23, "MOVE"}, {28, "A"}}) +
       "\n" + At("000080", {{12, "TO"}, {15, "B"}}) + "\n");
  FeedScanned();
  EXPECT_EQ(Written(),
            (Lines{"", "", "", "", "", "", "       >>SOURCE FORMAT IS FREE",
                   "#line 6 \"PROG.CBL\"", "       >>SOURCE FORMAT IS FIXED",
                   "000007     copy BOOK.", "       >>SOURCE FORMAT IS FREE",
                   "#line 6 \"PROG.CBL\"", "       >>SOURCE FORMAT IS FIXED",
                   "000007     MOVE A", "000008     TO B"}));
}

}  // namespace
}  // namespace writer_test
}  // namespace kelpran
