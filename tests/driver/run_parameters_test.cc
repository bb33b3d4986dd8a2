/*
 * Follows command-line arguments through their steps: CommandLineText joins them into one text,
 * COMMLINE fetches keyword and positional values from it into a parameter table, and
 * ResolveParameters fills the settings of a run. The helpers make a new table or settings and a
 * new console for each call, so no case depends on another. The confirmation is read from the
 * console's lines and the warnings from its errors. ResolveLayout is also tested on its own, for
 * the columns that a layout code stands for.
 */
#include "driver/run_parameters.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace kelpran {
namespace {

// The arguments whose command-line text is `text`: it split at every space.
// A run of spaces gives empty arguments, so the text comes out as it was.
std::vector<std::string> SplitAtSpaces(const std::string& text) {
  // One empty argument is there from the start, so back() is valid at once and an empty text gives
  // one empty argument. A and B with two spaces between them give A, an empty argument and B,
  // which joined by single spaces are the same text again.
  std::vector<std::string> arguments(1);
  for (char c : text) {
    if (c == ' ')
      arguments.emplace_back();
    else
      arguments.back().push_back(c);
  }
  return arguments;
}

// The values the arguments leave in the parameter table, by keyword.
std::map<std::string, std::string> ApplyArguments(
    const std::vector<std::string>& arguments) {
  ParameterTable table = DefaultParameters();
  MemoryConsole console;
  EXPECT_EQ(
      COMMLINE(table, kParameterCount, CommandLineText(arguments), console), 0);
  std::map<std::string, std::string> values;
  // Both fields are trimmed, so the maps hold values without their padding. Leading spaces
  // survive, as the case of an argument with a space on either side of PROG shows.
  for (int i = 0; i < kParameterCount; ++i)
    values[std::string(table[i].keyword.Trimmed())] =
        std::string(table[i].value.Trimmed());
  return values;
}

// The values a command line without quoted spaces leaves.
std::map<std::string, std::string> Apply(const std::string& command_line) {
  return ApplyArguments(SplitAtSpaces(command_line));
}

struct CommandLineCase {
  std::string command_line;
  std::map<std::string, std::string> changed;  // parameters that differ
};

class CommandLineTest : public ::testing::TestWithParam<CommandLineCase> {};

// The expected map starts from what an empty command line leaves, so each case also proves that
// the parameters it does not name keep their defaults.
TEST_P(CommandLineTest, GivesTheValues) {
  std::map<std::string, std::string> expected = Apply("");
  for (const auto& [keyword, value] : GetParam().changed)
    expected[keyword] = value;
  EXPECT_EQ(Apply(GetParam().command_line), expected);
}

// The cases use the first 41 characters: 26 letters, 10 digits and abcde. A value cut at 40
// therefore ends in d, and the e is the character that is dropped.
const std::string k45 = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789abcdeXYZ";
// 13 + 60 + 9 = 82 characters, well past the 40 at which a value other than a file name is cut.
const std::string k80 = "sub/folder.d/" + std::string(60, 'n') + "/FILE.EXT";

// A positional value goes to the parameter after the last one given, so in TAB=X.TXT 3 the 3 goes
// to MDIR. A space or a comma ends a value, and a further comma passes over a parameter: in
// PROG.CBL ,MYTAB.TXT the space ends IN, the comma skips XREF, and the name lands in TAB. An
// unknown keyword still uses up a place, which is why X after FOO=1 is XREF. The first IN wins
// over a repeated one, a semicolon ends the reading, and values after the fifteenth change
// nothing.
INSTANTIATE_TEST_SUITE_P(
    EdgeCases, CommandLineTest,
    ::testing::Values(
        CommandLineCase{"", {}},
        CommandLineCase{"PROG.CBL", {{"IN", "PROG.CBL"}}},
        CommandLineCase{"PROG.CBL,MYTAB.TXT",
                        {{"IN", "PROG.CBL"}, {"XREF", "MYTAB.TXT"}}},
        CommandLineCase{"PROG.CBL,,MYTAB.TXT",
                        {{"IN", "PROG.CBL"}, {"TAB", "MYTAB.TXT"}}},
        CommandLineCase{"PROG.CBL ,MYTAB.TXT",
                        {{"IN", "PROG.CBL"}, {"TAB", "MYTAB.TXT"}}},
        CommandLineCase{"tab=X.TXT lev=2", {{"TAB", "X.TXT"}, {"LEV", "2"}}},
        CommandLineCase{"TAB=X.TXT 3", {{"TAB", "X.TXT"}, {"MDIR", "3"}}},
        CommandLineCase{"TAB= IN=P", {{"TAB", ""}, {"IN", "P"}}},
        CommandLineCase{"IN=A IN=B", {{"IN", "A"}}},
        CommandLineCase{"CIN=ans", {{"CIN", "ans"}}},
        CommandLineCase{"PRINT=", {{"PRINT", ""}}},
        CommandLineCase{"FOO=1 X", {{"XREF", "X"}}},
        CommandLineCase{"IN=A;B", {{"IN", "A"}}},
        CommandLineCase{"; IN=A", {}},
        CommandLineCase{"A B C D E F G H I J K L M N O P Q R",
                        {{"IN", "A"},     {"XREF", "B"},  {"TAB", "C"},
                         {"MDIR", "D"},   {"LEV", "E"},   {"PATH", "F"},
                         {"FST", "G"},    {"INC", "H"},   {"SECT", "I"},
                         {"CIN", "J"},    {"COUT", "K"},  {"STR", "L"},
                         {"DIAG", "M"},   {"USAGE", "N"}, {"PRINT", "O"}}},
        // The 41st character is dropped, the 42nd skipped, and the rest of
        // the text is the next token.
        CommandLineCase{"INC=" + k45.substr(0, 41) + "QXYZ",
                        {{"INC", k45.substr(0, 40)}, {"SECT", "XYZ"}}},
        CommandLineCase{"LEV=4 " + k45.substr(0, 41) + "QXYZ",
                        {{"PATH", k45.substr(0, 40)}, {"FST", "XYZ"}}},
        // A file name is kept whole, given by keyword or by position.
        CommandLineCase{"IN=" + k80 + " X",
                        {{"IN", k80}, {"XREF", "X"}}},
        CommandLineCase{k80 + " 2 " + k80 + "T " + k80 + "M",
                        {{"IN", k80},
                         {"XREF", "2"},
                         {"TAB", k80 + "T"},
                         {"MDIR", k80 + "M"}}},
        CommandLineCase{"PRINT=" + k80 + " lev=2",
                        {{"PRINT", k80}, {"LEV", "2"}}},
        CommandLineCase{"PATH=Y=Z", {{"PATH", "Y=Z"}}}));

// Arguments are listed one by one here, since a text split at spaces could not hold a space inside
// an argument.
struct ArgumentsCase {
  std::vector<std::string> arguments;
  std::map<std::string, std::string> changed;  // parameters that differ
};

class SpacedArgumentTest : public ::testing::TestWithParam<ArgumentsCase> {};

TEST_P(SpacedArgumentTest, GivesTheValues) {
  std::map<std::string, std::string> expected = Apply("");
  for (const auto& [keyword, value] : GetParam().changed)
    expected[keyword] = value;
  EXPECT_EQ(ApplyArguments(GetParam().arguments), expected);
}

// 21 letters and 20 spaces make 41 characters. With XYZ behind them as the value of INC, the first
// 40 are kept, but the 40th is a space and is trimmed away, so 39 are expected, ending in T. U is
// dropped as the 41st, X is skipped as the 42nd, and YZ becomes the next value, SECT.
const std::string k41 = "A B C D E F G H I J K L M N O P Q R S T U";

// A space inside an argument belongs to the value; commas, "=" and ";"
// keep their meaning inside it.
INSTANTIATE_TEST_SUITE_P(
    InsideOneArgument, SpacedArgumentTest,
    ::testing::Values(
        ArgumentsCase{{"my prog.CBL"}, {{"IN", "my prog.CBL"}}},
        ArgumentsCase{{"IN=dir with space/P.CBL"},
                      {{"IN", "dir with space/P.CBL"}}},
        ArgumentsCase{{"in=dir with space/P.CBL", "2"},
                      {{"IN", "dir with space/P.CBL"}, {"XREF", "2"}}},
        ArgumentsCase{{"my prog.CBL", ",", "my tab.TXT"},
                      {{"IN", "my prog.CBL"}, {"TAB", "my tab.TXT"}}},
        ArgumentsCase{{"my prog.CBL,,my tab.TXT"},
                      {{"IN", "my prog.CBL"}, {"TAB", "my tab.TXT"}}},
        ArgumentsCase{{"my prog.CBL, 2"},
                      {{"IN", "my prog.CBL"}, {"XREF", " 2"}}},
        ArgumentsCase{{" PROG "}, {{"IN", " PROG"}}},
        ArgumentsCase{{"", "PROG"}, {{"IN", "PROG"}}},
        ArgumentsCase{{"PRINT=my list.LST", "lev=2"},
                      {{"PRINT", "my list.LST"}, {"LEV", "2"}}},
        ArgumentsCase{{"MDIR=my macros", "TAB=my tab.TXT"},
                      {{"MDIR", "my macros"}, {"TAB", "my tab.TXT"}}},
        ArgumentsCase{{"INC=P Q"}, {{"INC", "P Q"}}},
        ArgumentsCase{{"my prog.CBL;XREF=2"}, {{"IN", "my prog.CBL"}}},
        ArgumentsCase{{"IN=a b", "; c", "XREF=2"}, {{"IN", "a b"}}},
        ArgumentsCase{{"FOO=a b", "X"}, {{"XREF", "X"}}},
        // A value other than a file name is cut at 40 characters, spaces
        // and all: the 41st is dropped, the 42nd skipped.
        ArgumentsCase{{"INC=" + k41 + "XYZ"},
                      {{"INC", k41.substr(0, 39)}, {"SECT", "YZ"}}},
        ArgumentsCase{{"a b " + k80}, {{"IN", "a b " + k80}}}));

TEST(CommandLineTest, ConfirmationShowsEveryParameter) {
  ParameterTable table = DefaultParameters();
  MemoryConsole console;
  COMMLINE(table, kParameterCount, CommandLineText({"PROG.CBL"}), console);
  ASSERT_EQ(console.lines().size(), 16u);
  EXPECT_EQ(console.lines()[0], "Parameter confirmation");
  EXPECT_EQ(console.lines()[1], "  IN      =" + PadTo("PROG.CBL", 40));
  EXPECT_EQ(console.lines()[15], "  PRINT   =" + PadTo("KELPRAN.LST", 40));
}

// A short name is confirmed in its 40-character field, a longer one whole.
TEST(CommandLineTest, ConfirmationShowsALongNameWhole) {
  ParameterTable table = DefaultParameters();
  MemoryConsole console;
  COMMLINE(table, kParameterCount, CommandLineText({"PRINT=" + k80}), console);
  ASSERT_EQ(console.lines().size(), 16u);
  EXPECT_EQ(console.lines()[1], "  IN      =" + std::string(40, ' '));
  EXPECT_EQ(console.lines()[15], "  PRINT   =" + k80);
}

TEST(CommandLineTest, ConfirmationShowsASpacedNameAsGiven) {
  ParameterTable table = DefaultParameters();
  MemoryConsole console;
  COMMLINE(table, kParameterCount, CommandLineText({"my prog.CBL"}), console);
  ASSERT_EQ(console.lines().size(), 16u);
  EXPECT_EQ(console.lines()[1], "  IN      =" + PadTo("my prog.CBL", 40));
  // XREF still has its default, so the space in the name did not start a second value.
  EXPECT_EQ(console.lines()[2], "  XREF    =" + PadTo("1", 40));
  EXPECT_EQ(console.errors(), std::vector<std::string>{});
}

// The text is 200 characters; a longer one is kept whole, and its last
// argument is read to its last character.
TEST(CommandLineTest, TextIsPaddedTo200AndALongerOneKeptWhole) {
  EXPECT_EQ(CommandLineText({"X"}).text, PadTo("X", 200));
  // Exactly 200 characters get no padding, while 250 get one blank after them, which makes a text
  // of 251.
  EXPECT_EQ(CommandLineText({std::string(200, 'A')}).text,
            std::string(200, 'A'));
  EXPECT_EQ(CommandLineText({std::string(250, 'A')}).text,
            std::string(250, 'A') + " ");
  // The 200 blanks put IN= past the 200th character, where it must still be read.
  std::string padding(200, ' ');
  EXPECT_EQ(Apply(padding + "IN=" + k80 + " X"), Apply("IN=" + k80 + " X"));
  EXPECT_EQ(Apply(padding + "IN=" + k80 + " X")["XREF"], "X");
  // The 200th position of a short text never starts a token.
  EXPECT_EQ(Apply(std::string(199, ' ') + "X")["IN"], "");
}

// Only the spaces between the arguments and after the last are not theirs.
TEST(CommandLineTest, TextKeepsWhereTheArgumentsLie) {
  // The empty argument leaves two joining spaces, at 3 and 4, and no position of its own; c,d then
  // takes 5 to 7.
  const CommandLine line = CommandLineText({"a b", "", "c,d"});
  EXPECT_EQ(line.text, PadTo("a b  c,d", 200));
  std::vector<bool> in_argument(200, false);
  for (int p : {0, 1, 2, 5, 6, 7}) in_argument[p] = true;
  EXPECT_EQ(line.in_argument, in_argument);
  // An argument made only of spaces looks like padding in the text, so only in_argument tells the
  // two apart: the first 250 positions are the argument's, the added 251st is not.
  const CommandLine long_line = CommandLineText({std::string(250, ' ')});
  std::vector<bool> long_in_argument(251, true);
  long_in_argument[250] = false;
  EXPECT_EQ(long_line.in_argument, long_in_argument);
}

// In the rows below, the first digit of the code plus 1 is the indicator column, area B starts 5
// columns later, and the last three digits plus 11 give the last text column. For 0127 that is 0 +
// 1 = 1, 1 + 5 = 6 and 127 + 11 = 138.
struct LayoutCase {
  const char* value;
  const char* code;
  int indicator_column;
  int area_b_column;
  int last_text_column;
};

class LayoutTest : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(LayoutTest, ResolvesCode) {
  Layout layout = ResolveLayout(PadTo(GetParam().value, 40));
  EXPECT_EQ(layout.code.View(), GetParam().code);
  EXPECT_EQ(layout.indicator_column(), GetParam().indicator_column);
  EXPECT_EQ(layout.area_b_column(), GetParam().area_b_column);
  EXPECT_EQ(layout.last_text_column(), GetParam().last_text_column);
}

// ANS, DEC and UTAH stand for codes, and the two parts of a code are replaced separately: 7099
// keeps its 099 while the 7 becomes 6, and 3A12 keeps its 3 and gets 061. 312 is accepted, 313 is
// not. DECX is no name and falls back to 6061.
INSTANTIATE_TEST_SUITE_P(
    Codes, LayoutTest,
    ::testing::Values(LayoutCase{"6061", "6061", 7, 12, 72},
                      LayoutCase{"ANS", "6061", 7, 12, 72},
                      LayoutCase{"DEC", "0127", 1, 6, 138},
                      LayoutCase{"UTAH", "4061", 5, 10, 72},
                      LayoutCase{"ans", "6061", 7, 12, 72},
                      LayoutCase{"7099", "6099", 7, 12, 110},
                      LayoutCase{"6020", "6061", 7, 12, 72},
                      LayoutCase{"6313", "6061", 7, 12, 72},
                      LayoutCase{"0312", "0312", 1, 6, 323},
                      LayoutCase{"3A12", "3061", 4, 9, 72},
                      LayoutCase{"DECX", "6061", 7, 12, 72},
                      LayoutCase{"", "6061", 7, 12, 72}));

Settings Derive(const std::string& command_line) {
  Settings settings;
  MemoryConsole console;
  ResolveParameters(CommandLineText(SplitAtSpaces(command_line)), console,
                    &settings);
  return settings;
}

TEST(DeriveSettingsTest, Defaults) {
  Settings s = Derive("");
  EXPECT_TRUE(s.source_name.IsBlank());
  EXPECT_EQ(s.table_name.Trimmed(), "STRTABLE.TXT");
  EXPECT_EQ(s.listing_name.Trimmed(), "KELPRAN.LST");
  EXPECT_FALSE(s.path_trace());
  EXPECT_TRUE(s.new_line_after_comma);
  EXPECT_FALSE(s.section);
  EXPECT_FALSE(s.plain_source);
  EXPECT_EQ(s.usage_mode, 0);
  EXPECT_EQ(s.diag_level, '1');
  EXPECT_EQ(s.indent_step, 4);
  EXPECT_EQ(s.half_step, 2);
  // Two characters, the level and then the listing form, which is blank here.
  EXPECT_EQ(s.xref_options.View(), "1 ");
  EXPECT_EQ(s.inclusion().UpToSpace(), "P");
}

TEST(DeriveSettingsTest, Switches) {
  EXPECT_TRUE(Derive("PATH=YES").path_trace());
  EXPECT_TRUE(Derive("PATH=y SECT=y").section);
  // STR=Y overrides the two switches given with it: neither the path trace nor the sections are
  // on.
  Settings plain = Derive("STR=Y PATH=Y SECT=Y");
  EXPECT_TRUE(plain.plain_source);
  EXPECT_FALSE(plain.path_trace());
  EXPECT_FALSE(plain.section);
  // STR takes only the capital Y, unlike PATH and SECT, which take y as well.
  EXPECT_FALSE(Derive("STR=y").plain_source);
  EXPECT_FALSE(Derive("FST=N").new_line_after_comma);
  EXPECT_EQ(Derive("USAGE=Y").usage_mode, 1);
  EXPECT_EQ(Derive("USAGE=D").usage_mode, 2);
  EXPECT_EQ(Derive("USAGE=V").usage_mode, 3);
  // USAGE tells capitals from small letters, and a value outside its set gives mode 0, the
  // default.
  EXPECT_EQ(Derive("USAGE=d").usage_mode, 0);
  EXPECT_EQ(Derive("XREF=2V").xref_options.View(), "2V");
  // An empty value is not the same as none: without PRINT the name is KELPRAN.LST.
  EXPECT_EQ(Derive("PRINT=").listing_name.Trimmed(), "COBPRINT.PRT");
  Settings lev = Derive("LEV=9");
  EXPECT_EQ(lev.indent_step, 9);
  // Half of the step in whole numbers: 9 / 2 = 4.
  EXPECT_EQ(lev.half_step, 4);
  EXPECT_EQ(Derive("LEV=0").indent_step_char, '0');
  EXPECT_EQ(Derive("CIN=DEC").input_layout.last_text_column(), 138);
  EXPECT_EQ(Derive("INC=PQ").inclusion().UpToSpace(), "PQ");
}

// What the run shows on standard error for a command line: the warnings of
// the parameters it did not understand.
std::vector<std::string> WarningsOf(const std::vector<std::string>& arguments) {
  MemoryConsole console;
  Settings settings;
  ResolveParameters(CommandLineText(arguments), console, &settings);
  return console.errors();
}

std::vector<std::string> Warnings(const std::string& command_line) {
  return WarningsOf(SplitAtSpaces(command_line));
}

struct WarningCase {
  std::string command_line;
  std::vector<std::string> warnings;
};

class ParameterWarningTest : public ::testing::TestWithParam<WarningCase> {};

TEST_P(ParameterWarningTest, NamesWhatItDidNotUnderstand) {
  // The whole list is compared, so an empty list demands silence and the order of several warnings
  // counts.
  EXPECT_EQ(Warnings(GetParam().command_line), GetParam().warnings);
}

const std::string kWarning = "kelpran: warning: ";

// A warning names the value used as well as the one given: CIN=7099 reports 6099. COUT=ans is
// warned about although 6061 is also the code of ANS, because the names count in capitals only. In
// the last row A and its commas lead to PRINT, which takes B; C is the sixteenth value, fetched
// but without a parameter, and D E is what remains unread up to the semicolon.
INSTANTIATE_TEST_SUITE_P(
    Cases, ParameterWarningTest,
    ::testing::Values(
        // Values in their parameters' sets, and the defaults.
        WarningCase{"", {}},
        WarningCase{"PROG XREF=2V LEV=0 PATH=YES FST=n SECT=y STR=Y "
                    "CIN=DEC COUT=4061 DIAG=9 USAGE=D",
                    {}},
        WarningCase{"PROG XREF=3S INC=PQ CIN=ANS COUT=UTAH STR=n USAGE=N", {}},
        WarningCase{"PROG FOO=9 STR=yes",
                    {kWarning + "unknown parameter 'FOO=9' ignored",
                     kWarning + "STR=yes: not Y or N; N used"}},
        WarningCase{"PROG foo=9",
                    {kWarning + "unknown parameter 'foo=9' ignored"}},
        WarningCase{"PROG COUT=9999",
                    {kWarning + "COUT=9999: not a layout code; 6061 used"}},
        WarningCase{"PROG CIN=7099 COUT=ans",
                    {kWarning + "CIN=7099: not a layout code; 6099 used",
                     kWarning + "COUT=ans: not a layout code; 6061 used"}},
        WarningCase{"PROG LEV=X",
                    {kWarning + "LEV=X: not a digit; indentation step 8 used"}},
        WarningCase{"PROG PATH=maybe",
                    {kWarning + "PATH=maybe: not Y or N; N used"}},
        WarningCase{"PROG XREF=7",
                    {kWarning + "XREF=7: not a level (1, 2, 3, 8 or 9); "
                                "nothing is recorded"}},
        WarningCase{"PROG XREF=1W",
                    {kWarning + "XREF=1W: not a listing form (S or V); the "
                                "wide listing used"}},
        WarningCase{"PROG DIAG=0 USAGE=x",
                    {kWarning + "DIAG=0: not a level from 1 to 9; level 1 used",
                     kWarning + "USAGE=x: not Y, D, V or N; N used"}},
        WarningCase{"PROG DIAG=X",
                    {kWarning + "DIAG=X: not a level from 1 to 9; read as "
                                "above 9"}},
        // A value after the last parameter, and text past the sixteenth
        // value, which the fetch does not read.
        WarningCase{"PRINT=X.LST EXTRA",
                    {kWarning + "value 'EXTRA' after the last parameter "
                                "(PRINT) ignored"}},
        WarningCase{"PRINT=X.LST ,", {}},
        // B goes to PRINT, the fifteenth.
        WarningCase{"A,,,,,,,,,,,,,, B C D E;F",
                    {kWarning + "value 'C' after the last parameter (PRINT) "
                                "ignored",
                     kWarning + "more than 15 values: 'D E' ignored"}}));

// The warnings name a spaced value as it was given.
TEST(ParameterWarningTest, NamesSpacedValuesWhole) {
  // What follows the sixteenth value is reported as one text, so the arguments D E and F;G appear
  // as D E F, cut at the semicolon. PATH=y s passes without a warning, while STR=y s does not.
  const struct {
    std::vector<std::string> arguments;
    std::vector<std::string> warnings;
  } cases[] = {
      {{"PROG", "FOO=a b"}, {kWarning + "unknown parameter 'FOO=a b' ignored"}},
      {{"PRINT=X.LST", "extra value"},
       {kWarning + "value 'extra value' after the last parameter (PRINT) "
                   "ignored"}},
      {{"A,,,,,,,,,,,,,,", "B", "C", "D E", "F;G"},
       {kWarning + "value 'C' after the last parameter (PRINT) ignored",
        kWarning + "more than 15 values: 'D E F' ignored"}},
      {{"PROG", "PATH=y s"}, {}},
      {{"PROG", "STR=y s"}, {kWarning + "STR=y s: not Y or N; N used"}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(WarningsOf(c.arguments), c.warnings) << c.arguments.back();
}

TEST(ParameterWarningTest, ValuesAreUsedAllTheSame) {
  MemoryConsole console;
  Settings settings;
  ResolveParameters(CommandLineText({"PROG", "STR=yes", "LEV=X", "COUT=9999"}),
                    console, &settings);
  EXPECT_FALSE(settings.plain_source);
  // This is the step that the warning for LEV=X announces, not the default of 4.
  EXPECT_EQ(settings.indent_step, 8);
  EXPECT_EQ(settings.output_layout.code.View(), "6061");
  // Warnings do not change the confirmation: the heading and the 15 parameter lines are still
  // there.
  EXPECT_EQ(console.lines().size(), 16u);
}

}  // namespace
}  // namespace kelpran
