#include "macro/text_directives.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/digits.h"
#include "base/fixed_text.h"
#include "macro_fixture.h"
#include "support/source_text.h"

namespace kelpran {
namespace {

using testing_support::kAreaB;

using namespace macro_testing;

using Items = std::vector<std::string>;
using Lines = std::vector<std::string>;

class TextDirectivesTest : public MacroFixture {};

TEST_F(TextDirectivesTest, IfdefKeepsOneBranch) {
  struct Case {
    const char* define;
    Items words;
  } cases[] = {
      {"&DEFINE TEST.", {"W :A", "W :C"}},
      {"&DEFINE OTHER.", {"W :B", "W :C"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.define);
    Build(kAreaB.Text(
        {c.define, "&IFDEF TEST", "A", "&ELSE", "B", "&ENDIF", "C"}));
    EXPECT_EQ(Read(false), c.words);
    EXPECT_TRUE(console_.lines().empty());
  }
}

// Inside an EXEC block "&" and "!" words are text of its own language;
// after END-EXEC they are directives and macro calls again, and a block in
// a macro body is followed the same way.
TEST_F(TextDirectivesTest, ExecBlocksHoldNoDirectivesOrMacroCalls) {
  AddMacro("M.DEF", {M("MACBEGIN"), M("EXEC SQL &IFDEF X"), M("END-EXEC B"),
                     M("MACEND")});
  Build(kAreaB.Text(
      {"EXEC SQL &IFDEF X !M END-EXEC", "!M", "&IFDEF X", "A", "&ENDIF", "C"}));
  EXPECT_EQ(Read(false),
            (Items{"WV:EXEC", "W :SQL", "W :&IFDEF", "W :X", "W :!M",
                   "W :END-EXEC", "WV:EXEC", "W :SQL", "W :&IFDEF", "W :X",
                   "W :END-EXEC", "W :B", "W :C"}));
  EXPECT_EQ(sink_.Count("0506"), 0);
}

TEST_F(TextDirectivesTest, IfdefWithoutElseSkipsToEndif) {
  Build(kAreaB.Text({"&IFDEF NOPE", "A", "&ENDIF", "C"}));
  EXPECT_EQ(Read(false), (Items{"W :C"}));
}

TEST_F(TextDirectivesTest, IfdefallAndIfdefany) {
  struct Case {
    const char* condition;
    Items words;
  } cases[] = {
      {"&IFDEFALL A B.", {"W :Y"}},
      {"&IFDEFANY A B.", {"W :X", "W :Y"}},
      {"&IFDEFALL A.", {"W :X", "W :Y"}},
      {"&IFDEFANY B.", {"W :Y"}},
      // No operands: every one of none is defined, and none is any.
      {"&IFDEFALL.", {"W :X", "W :Y"}},
      {"&IFDEFANY.", {"W :Y"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.condition);
    Build(kAreaB.Text({"&DEFINE A.", c.condition, "X", "&ENDIF", "Y"}));
    EXPECT_EQ(Read(false), c.words);
  }
}

// The operand list of &IFDEFALL ends only at a full stop.
TEST_F(TextDirectivesTest, IfdefallOperandsRunOverLineEnds) {
  Build(kAreaB.Text(
      {"&DEFINE A.", "&DEFINE B.", "&IFDEFALL A", "B C.", "X", "&ENDIF", "Y"}));
  EXPECT_EQ(Read(false), (Items{"W :Y"}));
}

TEST_F(TextDirectivesTest, DefinedValueReplacesLaterWords) {
  Build(kAreaB.Text({"&DEFINE MAXLEN 80", "MOVE MAXLEN TO X."}));
  std::vector<Item> items = ReadItems();
  Items words;
  for (const Item& item : items)
    if (!item.IsType(item_type::kSpace)) words.push_back(Describe(item));
  EXPECT_EQ(words, (Items{"WV:MOVE", "W&:80", "WR:TO", "W :X", ". :."}));
  const int defined = table_->FindEntry("MAXLEN", ' ', false);
  ASSERT_NE(defined, 0);
  EXPECT_EQ(table_->Entry(defined).View(),
            PadTo(" MAXLEN", 31) + "&  02" + PadTo("80", 30));
  int sizes = 0;
  for (const Item& item : items)
    if (item.Is("80")) sizes += item.size;
  EXPECT_EQ(sizes, 2);
}

// A value longer than the 30 characters of the table's replacement word is
// kept whole: a word comes out whole, and a literal as a literal item whose
// whole text the literal store holds, however long. The entry's columns
// hold its first 30 characters all the same.
TEST_F(TextDirectivesTest, DefinedValuesAreWhole) {
  const std::string long_word = "A-NAME-OF-MORE-THAN-THIRTY-CHARACTERS";
  const std::string literal = "'ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-END'";
  // From column 22 to column 72, continued by 40 characters more.
  const std::string first_part = "'" + std::string(50, 'A');
  const std::string long_literal = first_part + std::string(39, 'B') + "'";
  struct Case {
    const char* name;
    std::string source;
    std::string described;  // the item in place of V
    std::string whole;      // its whole text
  } cases[] = {
      {"word", kAreaB.Text({"&DEFINE V " + long_word, "MOVE V TO X."}),
       "W&:" + long_word, long_word},
      {"literal", kAreaB.Text({"&DEFINE V " + literal, "MOVE V TO X."}),
       "L&:" + literal, literal},
      {"literal_longer_than_an_item_holds",
       Line("    &DEFINE V " + first_part) + "      -    '" +
           std::string(39, 'B') + "'\n" + kAreaB.Text({"MOVE V TO X."}),
       "L&:" + long_literal.substr(0, 80), long_literal},
      {"redefined_shorter",
       kAreaB.Text({"&DEFINE V " + literal, "&DEFINE V 'ABC'", "MOVE V TO X."}),
       "W&:'ABC'", "'ABC'"},
      {"redefined_longer",
       kAreaB.Text({"&DEFINE V 'ABC'", "&DEFINE V " + literal, "MOVE V TO X."}),
       "L&:" + literal, literal},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Build(c.source);
    std::vector<Item> words;
    for (const Item& item : ReadItems())
      if (!item.IsType(item_type::kSpace)) words.push_back(item);
    ASSERT_EQ(words.size(), 5u);
    EXPECT_EQ(Describe(words[0]), "WV:MOVE");
    const Item& value = words[1];
    EXPECT_EQ(Describe(value), c.described);
    EXPECT_EQ(value.size, c.whole.size());
    if (value.IsType(item_type::kLiteral)) {
      EXPECT_EQ(literals_->Text(value), c.whole);
    }
    const int defined = table_->FindEntry("V", ' ', false);
    ASSERT_NE(defined, 0);
    EXPECT_EQ(table_->Entry(defined).replacement(),
              PadTo(c.whole.substr(0, 30), 30));
    EXPECT_TRUE(sink_.messages().empty());
  }
}

// A long literal of a macro body is parked; as a value it is taken out of
// its slot whole, and the slot is free again for the next one.
TEST_F(TextDirectivesTest, AParkedLiteralValueIsTakenWhole) {
  const std::string literal = "'A LITERAL IN A MACRO BODY, OVER THIRTY'";
  const std::string next = "'" + std::string(33, 'N') + "'";
  AddMacro("M.DEF", {M("MACBEGIN"), M("    &DEFINE V " + literal),
                     M("    " + next), M("MACEND")});
  Build(kAreaB.Text({"!M", "MOVE V TO X."}));
  std::vector<Item> literals;
  for (const Item& item : ReadItems())
    if (item.IsType(item_type::kLiteral)) literals.push_back(item);
  ASSERT_EQ(literals.size(), 2u);
  EXPECT_EQ(literals[0].text.Trimmed(), "/   0001");
  EXPECT_EQ(literals_->Text(literals[0]), next);
  EXPECT_EQ(Describe(literals[1]), "L&:" + literal);
  EXPECT_EQ(literals_->Text(literals[1]), literal);
}

// &PARAM leaves two operands in the list; &DEFINE clears it first.
TEST_F(TextDirectivesTest, DefineWithoutValueKeepsTheWord) {
  Build(kAreaB.Text({"&PARAM 3 ABC", "&DEFINE DEBUG.", "&IFDEF DEBUG",
                     "MOVE DEBUG TO X", "&ENDIF"}));
  EXPECT_EQ(Read(false), (Items{"WV:MOVE", "W&:DEBUG", "WR:TO", "W :X"}));
}

TEST_F(TextDirectivesTest, ParamReadsItsTwoOperands) {
  Build(kAreaB.Text({"A &PARAM 3 ABC B"}));
  EXPECT_EQ(Read(false), (Items{"W :A", "W :B"}));
}

TEST_F(TextDirectivesTest, RedefinitionReplacesTheEntry) {
  Build(kAreaB.Text({"&DEFINE X 1.", "&DEFINE X 2.", "&DEFINE MOVE.",
                     "&IFDEF MOVE", "MOVE X TO Y", "&ENDIF"}));
  // With its two operands read, &DEFINE leaves the full stop after them.
  EXPECT_EQ(Read(false),
            (Items{". :.", ". :.", "W&:MOVE", "W&:2", "WR:TO", "W :Y"}));
  // Four entries of the table and X; MOVE's own entry was replaced.
  EXPECT_EQ(table_->entry_count(), 5);
}

TEST_F(TextDirectivesTest, DefineWithoutOperandsDefinesNothing) {
  Build(kAreaB.Text({"&DEFINE. X"}));
  EXPECT_EQ(Read(false), (Items{"W :X"}));
  EXPECT_EQ(table_->entry_count(), 4);
}

TEST_F(TextDirectivesTest, DefineFailsWhenTheTableIsFull) {
  Build(kAreaB.Text({"&DEFINE NEWNAME 1.", "&DEFINE MOVE 2.", "NEWNAME MOVE"}));
  for (int i = table_->entry_count(); i < kFormatTableLimit; ++i)
    table_->AddRecord(" ZZ" + Digits(static_cast<std::uint64_t>(i), 4));
  table_->SortTable();
  // An entry of the full table can still be replaced.
  EXPECT_EQ(Read(false), (Items{". :.", ". :.", "W :NEWNAME", "W&:2"}));
  EXPECT_EQ(console_.lines(), (Lines{"&DEFINE fails : table full"}));
}

// The end of the line ends the operands of &DEFINE, so the comment line
// after it arrives whole, its line break included.
TEST_F(TextDirectivesTest, CommentLineAfterADefinitionIsKept) {
  Build(Line("    &DEFINE A") + "      * COMMENT\n" + Line("    MOVE A TO B"));
  EXPECT_EQ(Read(false),
            (Items{"X :", "* :* COMMENT", "WV:MOVE", "W&:A", "WR:TO", "W :B"}));
}

// The end of a source line ends the operands of &DEFINE and &PARAM and
// cancels an &IFDEF or &INCLUSION still waiting for its operand: the next
// line is never taken as an operand.
TEST_F(TextDirectivesTest, EndOfLineEndsTheOperands) {
  Build(kAreaB.Text({"&DEFINE DEBUG", "MOVE A TO B", "&PARAM 3", "MOVE C TO D",
                     "&IFDEF", "E", "&INCLUSION", "F", "&IFDEF DEBUG", "G",
                     "&ENDIF"}));
  EXPECT_EQ(Read(false),
            (Items{"WV:MOVE", "W :A", "WR:TO", "W :B", "WV:MOVE", "W :C",
                   "WR:TO", "W :D", "W :E", "W :F", "W :G"}));
  EXPECT_EQ(settings_.inclusion().Trimmed(), "P");
}

TEST_F(TextDirectivesTest, InclusionChangesTheIndicatorLettersRead) {
  Build("      Q    MOVE A TO B.\n" + Line("    &INCLUSION PQ.") +
        "      Q    MOVE C TO D.\n"
        "      R    MOVE E TO F.\n"
        "      P    MOVE G TO H.\n");
  EXPECT_EQ(Read(false),
            (Items{". :.", "WV:MOVE", "W :C", "WR:TO", "W :D", ". :.",
                   "WV:MOVE", "W :G", "WR:TO", "W :H", ". :."}));
  EXPECT_EQ(settings_.inclusion().Trimmed(), "PQ");
  EXPECT_EQ(console_.lines(),
            (Lines{"INCLUSION changed. New value is " + PadTo("PQ", 40)}));
}

// A full stop or a line break before the one operand cancels the directive.
TEST_F(TextDirectivesTest, CancelledDirectivesChangeNothing) {
  settings_.diag_level = '4';
  Build(kAreaB.Text({"&IFDEF. A", "&INCLUSION. B", "&INCLUSION"}));
  EXPECT_EQ(Read(false), (Items{"W :A", "W :B"}));
  EXPECT_EQ(settings_.inclusion().Trimmed(), "P");
  EXPECT_TRUE(console_.lines().empty());
  // The end of the input stays current after the last directive.
  EXPECT_TRUE(stream_->current().IsType(item_type::kEndOfInput));
}

TEST_F(TextDirectivesTest, NestedIfdefInAFalseBranchIsSkipped) {
  Build(kAreaB.Text({"&DEFINE ALSO.", "&IFDEF NOPE", "A", "&IFDEF ALSO", "B",
                     "&ENDIF", "C", "&ENDIF", "D"}));
  // The inner &ENDIF ends the skip; the outer one is a kept-text &ENDIF.
  EXPECT_EQ(Read(false), (Items{"W :C", "W :D"}));
}

TEST_F(TextDirectivesTest, SkippedTextIsNotExamined) {
  AddMacro("M.DEF", {M("MACBEGIN"), M("    Q"), M("MACEND")});
  Build(kAreaB.Text({"&IFDEF NOPE", "!M &DEFINE NOPE. &FOO", "&ENDIF", "X",
                     "&IFDEF NOPE", "Y", "&ENDIF"}));
  EXPECT_EQ(Read(false), (Items{"W :X"}));
  EXPECT_TRUE(console_.lines().empty());
}

TEST_F(TextDirectivesTest, ConditionWithoutEndifSkipsToTheEndOfInput) {
  Build(kAreaB.Text({"A", "&IFDEF NOPE", "B", "C."}));
  EXPECT_EQ(Read(false), (Items{"W :A"}));
  EXPECT_TRUE(stream_->end_of_items());
  EXPECT_TRUE(stream_->current().IsType(item_type::kEndOfInput));
  stream_->NextItem();
  EXPECT_TRUE(stream_->current().IsType(item_type::kEndOfInput));
}

TEST_F(TextDirectivesTest, ConditionWithoutEndifInAMacroSkipsToItsEnd) {
  AddMacro("M.DEF", {M("MACBEGIN"), M("    A &IFDEF NOPE"), M("    B"),
                     M("MACEND"), M("    AFTER")});
  Build(kAreaB.Text({"!M X."}));
  EXPECT_EQ(Read(false), (Items{"W :A", "W :X", ". :."}));
}

TEST_F(TextDirectivesTest, DirectivesInAMacroBodyReadTheBody) {
  AddMacro("M.DEF", {M("MACRO V"), M("MACBEGIN"), M("    &DEFINE SIZE &V"),
                     M("    MOVE SIZE TO X"), M("MACEND")});
  Build(kAreaB.Text({"!M 12", "MOVE SIZE TO Y"}));
  EXPECT_EQ(Read(false), (Items{"WV:MOVE", "W&:12", "WR:TO", "W :X", "WV:MOVE",
                                "W&:12", "WR:TO", "W :Y"}));
}

TEST_F(TextDirectivesTest, SkippedParkedLiteralFreesItsSlot) {
  const std::string first = "'" + std::string(33, 'A') + "'";
  const std::string second = "'" + std::string(33, 'B') + "'";
  AddMacro("M.DEF", {M("MACBEGIN"), M("    &IFDEF NOPE"), M("    " + first),
                     M("    &ENDIF"), M("    " + second), M("MACEND")});
  Build(kAreaB.Text({"!M"}));
  std::vector<Item> literals;
  for (const Item& item : ReadItems())
    if (item.IsType(item_type::kLiteral)) literals.push_back(item);
  // The skipped literal gave slot 1 back.
  ASSERT_EQ(literals.size(), 1u);
  EXPECT_EQ(literals[0].text.Trimmed(), "/   0001");
  EXPECT_EQ(literals_->Text(literals[0]), second);
}

TEST_F(TextDirectivesTest, UnknownDirectiveIsShownAndIgnored) {
  Build(kAreaB.Text({"X&FOO Y"}));
  EXPECT_EQ(Read(false), (Items{"W :X", "W :Y"}));
  EXPECT_EQ(console_.lines(),
            (Lines{"INVALID ITEM " + PadTo("&FOO", 30) + " IGNORED"}));
}

// The word is dropped and its operand stays in the text, as before; the
// warning names the word at its line.
TEST_F(TextDirectivesTest, UnknownDirectiveIsAWarningAtItsLine) {
  Build(kAreaB.Text({"A", "&IFDFE DEBUG", "B"}));
  EXPECT_EQ(Read(false), (Items{"W :A", "W :DEBUG", "W :B"}));
  EXPECT_EQ(sink_.messages(),
            (Lines{"2: warning: unknown directive '&IFDFE'"}));
  EXPECT_FALSE(diagnostics_.error_raised());
}

TEST_F(TextDirectivesTest, UnmatchedConditionalsAreWarnings) {
  struct Case {
    std::vector<std::string> source;
    Items words;
    Lines messages;
  } cases[] = {
      {{"&DEFINE X.", "&IFDEF X", "A", "&ELSE", "B", "&ENDIF"}, {"W :A"}, {}},
      {{"&IFDEF NOPE", "A", "&ELSE", "B", "&ENDIF"}, {"W :B"}, {}},
      {{"A", "&ENDIF", "B"},
       {"W :A", "W :B"},
       {"2: warning: '&ENDIF' without '&IFDEF'"}},
      {{"&IFDEF NOPE", "A", "&ENDIF", "B", "&ENDIF"},
       {"W :B"},
       {"5: warning: '&ENDIF' without '&IFDEF'"}},
      // Conditionals do not nest: the inner &ENDIF closes the outer one.
      {{"&DEFINE ALSO.", "&IFDEF NOPE", "A", "&IFDEF ALSO", "B", "&ENDIF", "C",
        "&ENDIF", "D"},
       {"W :C", "W :D"},
       {"8: warning: '&ENDIF' without '&IFDEF'"}},
      // A false condition skips to the end of the input.
      {{"A", "&IFDEF NOPE", "B", "C."},
       {"W :A"},
       {"2: warning: '&IFDEF' not closed at end of input"}},
      // Kept text, up to the end of the input.
      {{"&DEFINE X.", "&IFDEF X", "A"},
       {"W :A"},
       {"2: warning: '&IFDEF' not closed at end of input"}},
      {{"&IFDEF NOPE", "A", "&ELSE", "B"},
       {"W :B"},
       {"1: warning: '&IFDEF' not closed at end of input"}},
      // The line is the directive's, not that of the operands' full stop.
      {{"A", "&IFDEFANY P", "Q.", "B"},
       {"W :A"},
       {"2: warning: '&IFDEFANY' not closed at end of input"}},
      {{"&DEFINE P.", "&IFDEFALL P.", "B", "&ENDIF", "&ENDIF"},
       {"W :B"},
       {"5: warning: '&ENDIF' without '&IFDEF'"}},
      // Cancelled for want of its operand, an &IFDEF is still closed.
      {{"&IFDEF. A", "&ENDIF"}, {"W :A"}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.source[1]);
    sink_.Clear();
    Build(kAreaB.Text(c.source));
    EXPECT_EQ(Read(false), c.words);
    EXPECT_EQ(sink_.messages(), c.messages);
  }
}

// Directives in a macro body are reported at the line of the call.
TEST_F(TextDirectivesTest, MacroBodyDirectivesAreReportedAtTheCall) {
  AddMacro("M.DEF", {M("MACBEGIN"), M("    A &ENDIF &FOO"), M("MACEND")});
  Build(kAreaB.Text({"X", "!M", "Y"}));
  EXPECT_EQ(Read(false), (Items{"W :X", "W :A", "W :Y"}));
  EXPECT_EQ(sink_.messages(),
            (Lines{"2: warning: '&ENDIF' without '&IFDEF'",
                   "2: warning: unknown directive '&FOO'"}));
}

TEST_F(TextDirectivesTest, TraceonAndTraceoffSwitchPathTrace) {
  Build(kAreaB.Text({"&TRACEON X", "&TRACEOFF Y", "&TRACEON Z"}));
  EXPECT_FALSE(settings_.path_trace());
  ASSERT_TRUE(ReadUpTo("X"));
  EXPECT_TRUE(settings_.path_trace());
  ASSERT_TRUE(ReadUpTo("Y"));
  EXPECT_FALSE(settings_.path_trace());
  ASSERT_TRUE(ReadUpTo("Z"));
  EXPECT_TRUE(settings_.path_trace());
}

TEST_F(TextDirectivesTest, DiagnosticLevel4TracesTheDirectives) {
  const std::string x = "&IFDEF " + PadTo("X", kOperandWidth);
  const std::string y = "&IFDEF " + PadTo("Y", kOperandWidth);
  struct Case {
    Lines source;
    Lines trace;
  } cases[] = {
      {{"&DEFINE X.", "&IFDEF X", "A", "&ENDIF"}, {x, "** TRUE **", "&ENDIF"}},
      {{"&DEFINE X.", "&IFDEF X", "A", "&ELSE", "B", "&ENDIF"},
       {x, "** TRUE **", "&ELSE", "&ENDIF"}},
      {{"&IFDEF Y", "A", "&ELSE", "B", "&ENDIF"},
       {y, "** FALSE **", PadTo("&ELSE", 30), "&ENDIF"}},
      {{"&IFDEF Y", "A", "&ENDIF"}, {y, "** FALSE **", PadTo("&ENDIF", 30)}},
      {{"&IFDEFALL X Y.", "A", "&ENDIF"},
       {"&IFDEFALL", "** FALSE **", PadTo("&ENDIF", 30)}},
      {{"&IFDEFANY Y.", "A", "&ENDIF"},
       {"&IFDEFANY", "** FALSE **", PadTo("&ENDIF", 30)}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.trace[0]);
    console_.ClearLines();
    settings_.diag_level = '4';
    Build(kAreaB.Text(c.source));
    Read();
    EXPECT_EQ(console_.lines(), c.trace);
    // Exactly level 4: the levels above show none of it.
    console_.ClearLines();
    settings_.diag_level = '5';
    Build(kAreaB.Text(c.source));
    Read();
    EXPECT_TRUE(console_.lines().empty());
  }
  settings_.diag_level = '1';
}

// At levels 8 and 9 the stream shows each fetched item, and the directive
// check shows it once more.
TEST_F(TextDirectivesTest, InputItemTraceIsShownAgainByTheCheck) {
  settings_.diag_level = '8';
  Build(kAreaB.Text({"X"}));
  stream_->NextItem();
  const Lines space_trace = {
      "Input item    = " + std::string(30, ' '),
      "Type          =  ", "Subtype       =  ", "Size          = 0001",
      "Input rec/pos = +00000001/0001"};
  Lines twice = space_trace;
  twice.insert(twice.end(), space_trace.begin(), space_trace.end());
  EXPECT_EQ(console_.lines(), twice);
  EXPECT_EQ(state_.trace_tag.text(), "HAA-START");
}

}  // namespace
}  // namespace kelpran
