#include "macro/macro_processor.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/digits.h"
#include "base/fixed_text.h"
#include "macro_fixture.h"

namespace kelpran {
namespace {

using namespace macro_testing;

using Items = std::vector<std::string>;

// A literal of `size` characters, quotes included, that starts with `tag`.
std::string LongLiteral(const std::string& tag, std::size_t size) {
  std::string text = "'" + tag;
  text.resize(size - 1, 'X');
  return text + "'";
}

class MacroProcessorTest : public MacroFixture {};

// The file name: the library directory (spaces within it included), one
// "/", the macro name and ".DEF", however long the directory's name is.
TEST_F(MacroProcessorTest, ReadsTheMacroFileNamedByTheLibraryDirectory) {
  struct Case {
    std::string macro_dir;
    std::string file_name;
  } cases[] = {
      {"", "LOOP.DEF"},
      {"C:/MACLIB", "C:/MACLIB/LOOP.DEF"},
      {"C:/MACLIB/", "C:/MACLIB/LOOP.DEF"},
      {"LIB OTHER", "LIB OTHER/LOOP.DEF"},
      {"my macros/", "my macros/LOOP.DEF"},
      {"/ABCDEFGHIJKLMNOPQRSTUVWXYZ/ABCDEFGHI",
       "/ABCDEFGHIJKLMNOPQRSTUVWXYZ/ABCDEFGHI/LOOP.DEF"},
      {"v1.2/" + std::string(80, 'M'),
       "v1.2/" + std::string(80, 'M') + "/LOOP.DEF"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.macro_dir);
    library_ = MemoryFileSystem();
    AddMacro(c.file_name, {M("MACBEGIN"), M("    MOVE A TO B"), M("MACEND")});
    settings_.macro_dir.Assign(c.macro_dir);
    Build(Line("    !LOOP"));
    EXPECT_EQ(Read(false), (Items{"WV:MOVE", "W :A", "WR:TO", "W :B"}));
    EXPECT_EQ(macros_->file_name(), c.file_name);
    EXPECT_EQ(macros_->macro_name().Trimmed(), "LOOP");
    EXPECT_TRUE(console_.lines().empty());
  }
}

TEST_F(MacroProcessorTest, MacroNameKeepsItsFirstEightCharacters) {
  AddMacro("ABCDEFGH.DEF", {M("MACBEGIN"), M("    STOP"), M("MACEND")});
  Build(Line("    !ABCDEFGHI"));
  EXPECT_EQ(Read(false), (Items{"W :STOP"}));
  EXPECT_EQ(macros_->macro_name().View(), "ABCDEFGH");
  EXPECT_EQ(macros_->file_name(), "ABCDEFGH.DEF");
}

// Above diagnostic level 1 a call is traced through entry 0100, whose text
// becomes ": MACRO " and the call item with its "!" blanked.
TEST_F(MacroProcessorTest, TracesTheCallAsDiagnostic0100) {
  AddMacro("LOOP.DEF", {M("MACBEGIN"), M("MACEND")});
  Build(Line("    !LOOP"));
  Read();
  EXPECT_EQ(sink_.Count("0100"), 0);
  EXPECT_EQ(diagnostics_.catalogue().Entry(kUndefinedErrorEntry).Trimmed(),
            "0100C Undefined error");

  settings_.diag_level = '2';
  Build(Line("    !LOOP"));
  Read();
  EXPECT_EQ(sink_.Count("0100"), 1);
  EXPECT_EQ(diagnostics_.catalogue().Entry(kUndefinedErrorEntry).View(),
            PadTo("0100C: MACRO  LOOP", kEntryWidth));
}

TEST_F(MacroProcessorTest, ArgumentsReplaceDefaultsAndMissingOnesStayBlank) {
  AddMacro("CNT.DEF", {M("MACRO COUNT = 10 LIMIT"), M("MACBEGIN"),
                       M("    MOVE &COUNT TO X &LIMIT"), M("MACEND")});
  Build(Line("    !CNT 5."));
  std::vector<Item> items = ReadItems();
  std::vector<std::string> described;
  for (const Item& item : items) described.push_back(Describe(item));
  // The full stop of the call line is used up by the call; &LIMIT becomes a
  // space item, and the macro's end is one more.
  EXPECT_EQ(described, (Items{"  :", "WV:MOVE", "  :", "W :5", "  :", "WR:TO",
                              "  :", "W :X", "  :", "  :", "  :", "  :"}));
  EXPECT_EQ(items[3].size, 1);
  EXPECT_EQ(items[9].size, 1);
  EXPECT_EQ(sink_.Count("0503"), 0);
}

TEST_F(MacroProcessorTest, DefaultsApplyWithoutArguments) {
  AddMacro("CNT.DEF", {M("MACRO COUNT = 10, LIMIT = 'Z'"), M("MACBEGIN"),
                       M("    MOVE &COUNT TO &LIMIT"), M("MACEND")});
  Build(Line("    !CNT"));
  EXPECT_EQ(Read(false), (Items{"WV:MOVE", "W :10", "WR:TO", "L :'Z'"}));
}

TEST_F(MacroProcessorTest, ReferencesMatchInDeclarationOrder) {
  AddMacro("P.DEF", {M("MACRO A AB"), M("MACBEGIN"),
                     M("    &AB &A X-&A &A-&AB"), M("MACEND")});
  Build(Line("    !P 1 2."));
  // &AB is A's value followed by B: A is declared first.
  // Both parameters have their arguments, so the full stop follows the body.
  EXPECT_EQ(Read(false), (Items{"W :1B", "W :1", "W :X-1", "W :1-1B", ". :."}));
}

// A value of more than 30 characters goes into the word whole.
TEST_F(MacroProcessorTest, LongValuesAreSubstitutedWhole) {
  const std::string source_literal = LongLiteral("FROM THE SOURCE ", 40);
  const std::string default_literal = LongLiteral("DEFAULT ", 35);
  AddMacro("MSG.DEF", {M("MACRO TEXT NOTE = " + default_literal), M("MACBEGIN"),
                       M("    DISPLAY &TEXT &NOTE"),
                       M("    " + LongLiteral("", 30)), M("MACEND")});
  Build(Line("    !MSG " + source_literal));
  std::vector<Item> items = ReadItems();
  ASSERT_EQ(items.size(), 10u);
  EXPECT_EQ(Describe(items[3]), "L :" + source_literal);
  EXPECT_EQ(items[3].size, 40);
  EXPECT_EQ(Describe(items[5]), "L :" + default_literal);
  EXPECT_EQ(items[5].size, 35);
  // The parked default was taken back out of its slot: slot 1 is free for
  // the next long literal.
  EXPECT_EQ(Describe(items[7]), "LI:/   0001");
}

// The directives take a word that starts with "&" for a directive, so the
// console shows what the macro processor left of it.
std::string Ignored(const std::string& word) {
  return "INVALID ITEM " + word + std::string(30 - word.size(), ' ') +
         " IGNORED";
}

// A reference to no declared parameter is left as it is; the directives
// then take it for an unknown directive.
TEST_F(MacroProcessorTest, UndeclaredReferenceRaises0503) {
  AddMacro("U.DEF",
           {M("MACRO A"), M("MACBEGIN"), M("    &UNDECLARED &A"), M("MACEND")});
  Build(Line("    !U 1"));
  EXPECT_EQ(Read(false), (Items{"W :1"}));
  EXPECT_EQ(sink_.Count("0503"), 1);
  EXPECT_EQ(console_.lines(),
            (std::vector<std::string>{Ignored("&UNDECLARED")}));
}

// A directive word is never a reference, even when a parameter has its
// name: it reaches the directives as it is and closes no conditional.
TEST_F(MacroProcessorTest, DirectiveWordsAreNotReferences) {
  AddMacro("D.DEF", {M("MACRO ENDIF"), M("MACBEGIN"), M("    &ENDIF X&ENDIF"),
                     M("MACEND")});
  Build(Line("    !D 1"));
  EXPECT_EQ(Read(false), (Items{"W :X1"}));
  EXPECT_EQ(sink_.Count("0503"), 0);
  EXPECT_EQ(
      sink_.messages(),
      (std::vector<std::string>{"1: warning: '&ENDIF' without '&IFDEF'"}));
}

TEST_F(MacroProcessorTest, SelfReferringValuesStopAtTheBound) {
  AddMacro("S.DEF", {M("MACRO A = &A, B = &C, C = &B"), M("MACBEGIN"),
                     M("    &A &B"), M("MACEND")});
  Build(Line("    !S"));
  // The pair B, C swaps back and forth until the bound; both words are left
  // as they stand.
  EXPECT_EQ(Read(false), Items{});
  EXPECT_EQ(sink_.Count("0503"), 2);
  EXPECT_EQ(console_.lines(),
            (std::vector<std::string>{Ignored("&A"), Ignored("&B")}));
}

TEST_F(MacroProcessorTest, MissingHeadMakesAParameterlessMacro) {
  AddMacro("N.DEF", {M("    MOVE &X TO B"), M("MACEND")});
  Build(Line("    !N ARG."));
  // No arguments are read: the rest of the call line follows the body.
  EXPECT_EQ(Read(false), (Items{"WV:MOVE", "WR:TO", "W :B", "W :ARG", ". :."}));
  EXPECT_EQ(sink_.Count("0506"), 1);
  EXPECT_EQ(sink_.Count("0503"), 1);
  EXPECT_EQ(console_.lines(), (std::vector<std::string>{Ignored("&X")}));
}

TEST_F(MacroProcessorTest, CallLineFullStop) {
  AddMacro("ONE.DEF",
           {M("MACRO A B"), M("MACBEGIN"), M("    &A"), M("MACEND")});
  AddMacro("NONE.DEF", {M("MACBEGIN"), M("    Y"), M("MACEND")});
  // Fewer arguments than parameters: the full stop ends them and is gone.
  Build(Line("    !ONE 1. Z"));
  EXPECT_EQ(Read(false), (Items{"W :1", "W :Z"}));
  // Without parameters nothing of the call line is read.
  Build(Line("    !NONE 1."));
  EXPECT_EQ(Read(false), (Items{"W :Y", "W :1", ". :."}));
  // Once every parameter has its argument the rest of the line follows.
  Build(Line("    !ONE 1 2 3."));
  EXPECT_EQ(Read(false), (Items{"W :1", "W :3", ". :."}));
}

TEST_F(MacroProcessorTest, TextAfterMacendIsNeverDelivered) {
  AddMacro("E.DEF", {M("MACBEGIN"), M("    X MACEND Y"), M("    Z"),
                     M("    " + LongLiteral("AFTER", 40))});
  Build(Line("    !E") + Line("    !E") +
        Line("    " + LongLiteral("SOURCE", 35)));
  // The second call reads the file from its first record again.
  std::vector<Item> items = ReadItems();
  std::vector<std::string> words;
  for (const Item& item : items)
    if (!item.IsType(item_type::kSpace)) words.push_back(Describe(item));
  EXPECT_EQ(words, (Items{"W :X", "W :X", "L :" + LongLiteral("SOURCE", 35)}));
  // The literal after MACEND took no slot: the next park takes slot 1.
  Item probe;
  probe.size = 5;
  literals_->Park(probe);
  EXPECT_EQ(probe.text.Trimmed(), "/   0001");
}

TEST_F(MacroProcessorTest, MissingFileIsAnErrorAtTheCall) {
  settings_.macro_dir.Assign("MAC");
  Build(Line("    MOVE 1 TO X.") + Line("    !NOPE X.") +
        Line("    MOVE 2 TO X."));
  EXPECT_EQ(Read(false),
            (Items{"WV:MOVE", "W :1", "WR:TO", "W :X", ". :.", "W :X", ". :.",
                   "WV:MOVE", "W :2", "WR:TO", "W :X", ". :."}));
  EXPECT_EQ(console_.lines(),
            (std::vector<std::string>{
                "Error 3 53 in opening input file " + PadTo("MAC/NOPE.DEF", 80),
                "File does not exist"}));
  // A file that is not there is no macro without a head.
  EXPECT_EQ(sink_.Count("0506"), 0);
  EXPECT_EQ(sink_.messages(),
            (std::vector<std::string>{
                "2: error: macro NOPE: cannot open MAC/NOPE.DEF: No such file "
                "or directory"}));
  EXPECT_TRUE(diagnostics_.error_raised());
  EXPECT_TRUE(macros_->MacroEnded());
}

TEST_F(MacroProcessorTest, EachCallOfAMissingMacroIsReported) {
  Build(Line("    !NOPE.") + Line("    !NOPE."));
  Read(false);
  EXPECT_EQ(sink_.messages(),
            (std::vector<std::string>{
                "1: error: macro NOPE: cannot open NOPE.DEF: No such file or "
                "directory",
                "2: error: macro NOPE: cannot open NOPE.DEF: No such file or "
                "directory"}));
}

// A macro file longer than the sequential reader takes is an error at the
// call, whether the read fails in the body or in the head: what was read
// before is delivered, no missing head or end is raised besides, and the
// next call reads its file from the first record.
TEST_F(MacroProcessorTest, AMacroFileTooLargeIsAnErrorAtTheCall) {
  // Lines with text only after column 72 make no items.
  const std::string blank_line = std::string(72, ' ') + "IGNORED\n";
  std::string body = Line("MACBEGIN") + Line("    MOVE 1 TO X");
  while (body.size() <= kCfreadMostCharacters) body += blank_line;
  body += Line("MACEND");
  struct Case {
    const char* name;
    std::string content;
    Items items;
  } cases[] = {
      {"body", body, {"WV:MOVE", "W :1", "WR:TO", "W :X", "W :Y"}},
      {"head", Line("MACRO A = 1 " + std::string(kCfreadMostCharacters, 'A')),
       {"W :Y"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    library_.Add("BIG.DEF", c.content);
    AddMacro("SMALL.DEF", {M("MACBEGIN"), M("    Y"), M("MACEND")});
    Build(Line("    !BIG") + Line("    !SMALL"));
    EXPECT_EQ(Read(false), c.items);
    EXPECT_EQ(sink_.messages(),
              (std::vector<std::string>{
                  "1: error: macro BIG: cannot read BIG.DEF: more than "
                  "1048576 characters, the most a macro file may hold"}));
    EXPECT_EQ(sink_.Count("0501") + sink_.Count("0506"), 0);
    EXPECT_EQ(console_.lines(),
              (std::vector<std::string>{"Error 3 52 in reading file " +
                                        PadTo("BIG.DEF", 80)}));
    EXPECT_EQ(console_.errors(), std::vector<std::string>{});
    EXPECT_TRUE(diagnostics_.error_raised());
    sink_.Clear();
    console_.ClearLines();
  }
}

TEST_F(MacroProcessorTest, FaultyHeads) {
  // After each of them the call's arguments are not read: the 9 follows
  // the macro, and the parameters in the body stand for blank values.
  struct Case {
    const char* name;
    std::vector<std::string> records;
    const char* code;
    Items items;
  } cases[] = {
      // The file ends inside the head.
      {"premature end", {M("MACRO A = 1 B")}, "0501", {"W :9"}},
      // A default that is no word or literal: the body starts there.
      {"malformed default",
       {M("MACRO A = ( B"), M("MACBEGIN"), M("    &A"), M("MACEND")},
       "0502",
       {"( :(", "W :B", "PP:MACBEGIN", "W :9"}},
      // The 21st parameter and the rest of the head become the body.
      {"too many parameters",
       {M("MACRO P1 P2 P3 P4 P5 P6 P7 P8 P9 P10 P11 P12 P13 P14 P15"),
        M("    P16 P17 P18 P19 P20 P21 = 7"), M("MACBEGIN"), M("    &P1"),
        M("MACEND")},
       "0507",
       {"W :P21", "= :=", "W :7", "PP:MACBEGIN", "W :9"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    library_ = MemoryFileSystem();
    std::string content;
    for (const std::string& record : c.records) content += record + "\n";
    library_.Add("H.DEF", content);
    const int raised = sink_.Count(c.code);
    Build(Line("    !H 9"));
    EXPECT_EQ(Read(false), c.items);
    EXPECT_EQ(sink_.Count(c.code), raised + 1);
    EXPECT_EQ(sink_.Count("0503"), 0);
  }
}

TEST_F(MacroProcessorTest, MacroLinesScanWithTheirOwnRules) {
  AddMacro("S.DEF",
           {M("MACBEGIN"), "      *NOTE IN MACRO",
            M("    [PIC X(10)] A;B %PROG% '' 1.5"), "      P    MOVE P-LINE",
            "      X    MOVE X-LINE", M("PARA-A. CALL F(1)"),
            M("    FIRST") + std::string(56, ' ') + "COLUMN-73", M("    LAST"),
            M("MACEND")});
  Build(Line("    !S"));
  // The source's space before the call comes first; the body's first item
  // is read past the comment line's line break. Line ends make no items, the
  // X line is dropped, the P line kept, and columns from 73 on are ignored.
  EXPECT_EQ(Read(), (Items{"  :",      "* :*NOTE IN MACRO",
                           "  :",      "W :PIC X(10)",
                           "  :",      "W :A",
                           "W :;B",    "  :",
                           "W :%PROG", "W :%",
                           "  :",      "L :' '",
                           "  :",      "W :1.5",
                           "  :",      "WV:MOVE",
                           "  :",      "W :P-LINE",
                           "  :",      "PP:PARA-A",
                           ". :.",     "  :",
                           "W :CALL",  "  :",
                           "W :F",     "( :(",
                           "W :1",     ") :)",
                           "  :",      "W :FIRST",
                           "  :",      "W :LAST",
                           "  :",      "  :"}));
}

// A tab in a macro record stands for the spaces up to the next tab stop of
// the record, so a name indented with one starts in area A.
TEST_F(MacroProcessorTest, TabsInMacroLinesExpandToTheNextTabStop) {
  AddMacro("T.DEF", {M("MACBEGIN"), "\tPARA-A.", "000010\t    MOVE 1\tTO X",
                     M("MACEND")});
  Build(Line("    !T"));
  // The body's first item is read past the spaces before it.
  EXPECT_EQ(Read(),
            (Items{"  :", "PP:PARA-A", ". :.", "  :", "WV:MOVE", "  :", "W :1",
                   "  :", "WR:TO", "  :", "W :X", "  :", "  :"}));
}

TEST_F(MacroProcessorTest, ItemSizesOfMacroText) {
  AddMacro("S.DEF",
           {M("MACBEGIN"), "      *NOTE", M("    [A B ] '' AB"), M("MACEND")});
  Build(Line("    !S"));
  std::vector<Item> items = ReadItems();
  ASSERT_GE(items.size(), 8u);
  EXPECT_EQ(items[1].size, 66);  // the whole line
  EXPECT_EQ(items[1].new_position, 7);
  EXPECT_EQ(Describe(items[3]), "W :A B");
  EXPECT_EQ(items[3].size, 3);  // the bracket word, trimmed
  EXPECT_EQ(items[5].size, 3);  // the empty literal
  EXPECT_EQ(items[7].size, 2);
  EXPECT_EQ(items[7].input_column, 22);
}

TEST_F(MacroProcessorTest, LongLiteralsAreParked) {
  const std::string literal = LongLiteral("THIRTY-FIVE ", 35);
  AddMacro("L.DEF", {M("MACBEGIN"), M("    " + LongLiteral("SHORT", 29)),
                     M("    " + literal), M("MACEND")});
  Build(Line("    !L"));
  std::vector<Item> items = ReadItems();
  std::vector<std::string> words;
  for (const Item& item : items)
    if (!item.IsType(item_type::kSpace)) words.push_back(Describe(item));
  EXPECT_EQ(words, (Items{"L :" + LongLiteral("SHORT", 29), "LI:/   0001"}));
  ASSERT_EQ(items.size(), 6u);
  EXPECT_EQ(items[3].size, 35);
  EXPECT_EQ(literals_->Text(items[3]), literal);
}

TEST_F(MacroProcessorTest, EleventhParkedLiteralFindsNoSlot) {
  std::vector<std::string> body;
  for (int i = 1; i <= 11; ++i)
    body.push_back(M("    " + LongLiteral("NUMBER " + Digits(i, 2), 35)));
  std::string content = M("MACBEGIN") + "\n";
  for (const std::string& record : body) content += record + "\n";
  library_.Add("L.DEF", content + M("MACEND") + "\n");
  Build(Line("    !L"));
  Items expected;
  for (int i = 1; i <= 10; ++i) expected.push_back("LI:/   " + Digits(i, 4));
  const std::string eleventh = LongLiteral("NUMBER 11", 35);
  expected.push_back("L :" + eleventh);
  EXPECT_EQ(Read(false), expected);
  EXPECT_EQ(console_.lines(),
            (std::vector<std::string>{"ERROR - OUT OF LITERAL SLOTS",
                                      "Input record +00000001",
                                      "Item is " + PadTo(eleventh, 1000)}));
}

TEST_F(MacroProcessorTest, BodyItemsCarryTheSourceLineOfTheCall) {
  AddMacro("Q.DEF", {"000100 MACBEGIN", "000200     FIRST", "000300     SECOND",
                     "000400 MACEND"});
  Build("000010     !Q X\n000020     Y\n000030     Z\n");
  ASSERT_TRUE(ReadUpTo("FIRST"));
  EXPECT_EQ(stream_->current().line, 1u);
  ASSERT_TRUE(ReadUpTo("SECOND"));
  EXPECT_EQ(stream_->current().line, 1u);
  ASSERT_TRUE(ReadUpTo("Y"));
  EXPECT_EQ(stream_->current().line, 2u);
}

TEST_F(MacroProcessorTest, MacroCallsInABodyAreOrdinaryWords) {
  AddMacro("O.DEF", {M("MACBEGIN"), M("    !INNER"), M("MACEND")});
  Build(Line("    !O"));
  EXPECT_EQ(Read(false), (Items{"W :!INNER"}));
  EXPECT_TRUE(console_.lines().empty());
}

}  // namespace
}  // namespace kelpran
