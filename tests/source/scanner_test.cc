#include "source/scanner.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "base/diagnostics.h"
#include "base/digits.h"
#include "base/settings.h"
#include "driver/run_parameters.h"
#include "platform/console.h"
#include "source/item.h"
#include "source/literal_store.h"
#include "source/source_reader.h"
#include "support/memory_platform.h"
#include "support/recording_sinks.h"
#include "support/source_text.h"

namespace kelpran {
namespace {

using testing_support::kNumberedFromIndicator;

// `head` followed by `n` copies of `c`.
std::string Then(std::string head, std::size_t n, char c) {
  return head.append(n, c);
}

// One item as a short text: the marker items by their type alone, a whole
// line by its text and size, every other item by its type ('_' for a space),
// text, size and input column.
std::string Describe(const Item& item) {
  // Markers have no text or column worth comparing, so a failure message stays short. Whole lines
  // leave out the column but keep the size, because the text can be longer than the size counts.
  switch (item.type) {
    case item_type::kEndOfLine:
    case item_type::kLineBreak:
    case item_type::kEndOfInput:
      return std::string(1, item.type);
    case item_type::kWholeLine:
      return std::string("* ")
          .append(item.text.Trimmed())
          .append(" ")
          .append(std::to_string(item.size));
    default:
      break;
  }
  // A blank text is left out, so a space item reads "_ 1@1", while the word MOVE in column 12
  // reads "W MOVE 4@12".
  std::string text(1, item.type == item_type::kSpace ? '_' : item.type);
  if (!item.text.IsBlank()) text.append(" ").append(item.text.Trimmed());
  return text.append(" ")
      .append(std::to_string(item.size))
      .append("@")
      .append(std::to_string(item.input_column));
}

class ScannerTest : public ::testing::Test {
 protected:
  void Start(std::string content) {
    Start(std::make_unique<testing_support::MemorySource>(std::move(content)));
  }
  void Start(std::unique_ptr<SourceOpener> source) {
    source_ = std::move(source);
    position_ = SourcePosition();
    reader_ = std::make_unique<SourceReader>(*source_, settings_, diagnostics_,
                                             console_, position_);
    literals_ = std::make_unique<LiteralStore>(settings_, console_, position_);
    scanner_ = std::make_unique<Scanner>(*reader_, item_, *literals_, settings_,
                                         diagnostics_, console_, division_,
                                         indentation_);
  }

  // Every item up to the end of items.
  std::vector<std::string> ScanAll() {
    std::vector<std::string> items;
    while (!scanner_->end_of_items()) {
      scanner_->ScanItem();
      items.push_back(Describe(item_));
      // A scanner that never ends would hang the test run. ADD_FAILURE only records the failure,
      // so the break is what leaves the loop.
      if (items.size() > 100000) {
        ADD_FAILURE() << "the scanner never reached the end of items";
        break;
      }
    }
    return items;
  }

  std::string Next() {
    scanner_->ScanItem();
    return Describe(item_);
  }

  Settings settings_;
  testing_support::TestDiagnostics diagnostics_under_test_;
  Diagnostics& diagnostics_ = diagnostics_under_test_.diagnostics;
  SourcePosition& position_ = diagnostics_under_test_.position;
  MemoryConsole console_;
  Item item_;
  char division_ = 'P';
  int indentation_ = 0;
  std::unique_ptr<SourceOpener> source_;
  std::unique_ptr<SourceReader> reader_;
  std::unique_ptr<LiteralStore> literals_;
  std::unique_ptr<Scanner> scanner_;
};

// One row of the table: the division in force, the records and the items expected from them. The
// name becomes part of the test's name.
struct ScanCase {
  const char* name;
  char division;
  std::vector<std::string> lines;
  // The items of the lines; the blank line after the end of the file and the
  // two end-of-input items follow.
  std::vector<std::string> items;
};

// The literal opens in column 17 and runs to column 72: a quote, three letters and 52 spaces make
// 56 characters, and the closing quote supplied at the line end makes 57. Stays above kScanCases,
// because objects at namespace scope are initialised in the order they stand in the file.
const std::string kUnclosed = "'ABC" + std::string(52, ' ') + "'";

const ScanCase kScanCases[] = {
    // A word in lower or mixed case comes in upper case; a literal as it
    // stands.
    {"lower_and_mixed_case_words",
     'P',
     {"     move Ab-c TO x 'Lit'."},
     {"_ 1@1", "W MOVE 4@12", "_ 1@16", "W AB-C 4@17", "_ 1@21", "W TO 2@22",
      "_ 1@24", "W X 1@25", "_ 1@26", "L 'Lit' 5@27", ". . 1@32", "Z"}},
    {"lower_case_page_control",
     'P',
     {"     move eject to x", "     skip2"},
     {"X", "*      move eject to x 66", "X", "*      skip2 66"}},
    // Compiler directive lines are the compiler's: each is a line break and
    // the whole line, from the indicator column or after spaces.
    {"compiler_directives",
     'P',
     {" >>IF X = 1", "     DISPLAY X", " >>END-IF", ">>D   DISPLAY Y",
      "                 >>define z as 1", "$SET ANS85", " >x"},
     {"X", "*  >>IF X = 1 66", "_ 1@1", "W DISPLAY 7@12", "_ 1@19", "W X 1@20",
      "Z", "X", "*  >>END-IF 66", "X", "* >>D   DISPLAY Y 66", "X",
      "*                  >>define z as 1 66", "X", "* $SET ANS85 66", "_ 1@1",
      "P >X 2@8", "Z"}},
    {"statement",
     'P',
     {"     MOVE A TO B."},
     {"_ 1@1", "W MOVE 4@12", "_ 1@16", "W A 1@17", "_ 1@18", "W TO 2@19",
      "_ 1@21", "W B 1@22", ". . 1@23", "Z"}},
    {"numbers_and_dotted_names",
     'P',
     {"     MOVE 1.5 TO FILE.NAME."},
     {"_ 1@1", "W MOVE 4@12", "_ 1@16", "W 1.5 3@17", "_ 1@20", "W TO 2@21",
      "_ 1@23", "W FILE.NAME 9@24", ". . 1@33", "Z"}},
    {"full_stop_then_space",
     'P',
     {"     X. Y"},
     {"_ 1@1", "W X 1@12", ". . 1@13", "_ 1@14", "W Y 1@15", "Z"}},
    {"picture_in_data_division",
     'D',
     {"     PIC X(10)."},
     {"_ 1@1", "W PIC 3@12", "_ 1@15", "W X(10) 5@16", ". . 1@21", "Z"}},
    {"subscript_in_procedure_division",
     'P',
     {"     MOVE A(1) TO B"},
     {"_ 1@1", "W MOVE 4@12", "_ 1@16", "W A 1@17", "( ( 1@18", "W 1 1@19",
      ") ) 1@20", "_ 1@21", "W TO 2@22", "_ 1@24", "W B 1@25", "Z"}},
    {"parentheses_outside_procedure_division",
     'D',
     {"     A(1) (B)"},
     {"_ 1@1", "W A(1) 4@12", "_ 1@16", "( ( 1@17", "W B) 2@18", "Z"}},
    {"area_a_in_procedure_division",
     'P',
     {" PARA-1.", "   C10", "    C11", "     C12"},
     {"_ 1@1", "P PARA-1 6@8", ". . 1@14", "Z", "_ 1@1", "P C10 3@10", "Z",
      "_ 1@1", "P C11 3@11", "Z", "_ 1@1", "W C12 3@12", "Z"}},
    {"area_a_in_data_division",
     'D',
     {" FD", "    C11", "     C12"},
     {"_ 1@1", "P FD 2@8", "Z", "_ 1@1", "W C11 3@11", "Z", "_ 1@1",
      "W C12 3@12", "Z"}},
    {"area_a_before_any_division",
     ' ',
     {"    C11"},
     {"_ 1@1", "P C11 3@11", "Z"}},
    {"doubled_quotes",
     'P',
     {"     MOVE 'IT''S' TO X", "     \"IT'S\" \"A\"\"B\""},
     {"_ 1@1", "W MOVE 4@12", "_ 1@16", "L 'IT''S' 7@17", "_ 1@24", "W TO 2@25",
      "_ 1@27", "W X 1@28", "Z", "_ 1@1", "L \"IT'S\" 6@12", "_ 1@18",
      "L \"A\"\"B\" 6@19", "Z"}},
    {"literal_next_to_other_items",
     'P',
     {"     'A'B 'C'."},
     {"_ 1@1", "L 'A' 3@12", "W B 1@15", "_ 1@16", "L 'C' 3@17", ". . 1@20",
      "Z"}},
    {"unclosed_literal_ends_with_the_line",
     'P',
     // The identification columns 73-80 are not part of the line.
     {Then("     MOVE 'ABC", 52, ' ') + "'1234567"},
     {"_ 1@1", "W MOVE 4@12", "_ 1@16", "L " + kUnclosed + " 57@17", "Z"}},
    {"page_control_lines",
     'P',
     {"     EJECT", "     MOVE EJECT TO X.", "     SKIP2", "     A B C EJECT",
      "     A.EJECT"},
     {"X", "*      EJECT 66", "X", "*      MOVE EJECT TO X. 66", "X",
      "*      SKIP2 66", "X", "*      A B C EJECT 66", "X",
      "*      A.EJECT 66"}},
    {"page_control_words_scanned_normally",
     'P',
     {"     A B C D EJECT", "     EJECTED."},
     {"_ 1@1", "W A 1@12", "_ 1@13", "W B 1@14", "_ 1@15", "W C 1@16", "_ 1@17",
      "W D 1@18", "_ 1@19", "W EJECT 5@20", "Z", "_ 1@1", "W EJECTED 7@12",
      ". . 1@19", "Z"}},
    {"page_control_word_in_the_identification_columns",
     'P',
     {Then("     A", 66, ' ') + "SKIP1"},
     {"X", "* " + Then("     A", 66, ' ') + "SKIP1 66"}},
    // The fifth field starts at position 145, past the line image, where
    // only the joined continuation text reaches.
    {"page_control_word_joined_past_the_line_image",
     'P',
     {Then("     ", 61, 'A'), Then("-    ", 61, 'B'),
      Then("-    C", 10, ' ') + "EJECT"},
     {"X", "* " + Then("     ", 61, 'A') + std::string(61, 'B') + "C 66"}},
    {"comment_and_debugging_lines",
     'P',
     {"*COMMENT", "/PAGE", "D    DISPLAY X", "", "     GO."},
     {"X", "* *COMMENT 66", "X", "* /PAGE 66", "X", "* D    DISPLAY X 66", "X",
      "* *BLANK 66", "_ 1@1", "W GO 2@12", ". . 1@14", "Z"}},
    {"whole_line_reaches_past_the_last_column",
     'P',
     {Then("*NOTE", 61, ' ') + "ID000001"},
     {"X", "* " + Then("*NOTE", 61, ' ') + "ID000001 66"}},
    {"continuation_indicator_without_a_line_before",
     'P',
     {"-    A"},
     {"_ 1@1", "W - 1@7", "_ 1@8", "W A 1@12", "Z"}},
    {"trailing_spaces_make_no_item",
     'P',
     {"     MOVE A   "},
     {"_ 1@1", "W MOVE 4@12", "_ 1@16", "W A 1@17", "Z"}},
    // Tabs reach the scanner as the spaces up to the next tab stop; a
    // carriage return ends the line, as a record of its own: here what
    // follows it is a record that is blank from its indicator column on.
    {"tabs_are_spaces_and_a_carriage_return_ends_the_line",
     'P',
     {"     MOVE\tA", "     MOVE \tA B", "     A\rB", "     NEXT"},
     {"_ 1@1",    "W MOVE 4@12", "_ 1@16", "W A 1@17",    "Z",
      "_ 1@1",    "W MOVE 4@12", "_ 1@16", "W A 1@25",    "_ 1@26",
      "W B 1@27", "Z",           "_ 1@1",  "W A 1@12",    "Z",
      "X",        "* *BLANK 66", "_ 1@1",  "W NEXT 4@12", "Z"}},
    {"separators",
     'P',
     {"     A, B; C", "     A,B;C", "     A = B", "     A=B ."},
     {"_ 1@1",        "W A 1@12", ", , 1@13", "_ 1@14",   "W B 1@15",
      "; ; 1@16",     "_ 1@17",   "W C 1@18", "Z",        "_ 1@1",
      "W A,B;C 5@12", "Z",        "_ 1@1",    "W A 1@12", "_ 1@13",
      "= = 1@14",     "_ 1@15",   "W B 1@16", "Z",        "_ 1@1",
      "W A=B 3@12",   "_ 1@15",   ". . 1@16", "Z"}},
    {"full_stop_in_the_last_column",
     'P',
     {Then("", 64, ' ') + "X."},
     {"_ 1@1", "W X 1@71", ". . 1@72", "Z"}},
    {"percent_and_ampersand_cut_words",
     'P',
     {"     %PROG% A&IF B"},
     {"_ 1@1", "W %PROG 5@12", "W % 1@17", "_ 1@18", "W A 1@19", "W &IF 3@20",
      "_ 1@23", "W B 1@24", "Z"}},
};

class ScanCaseTest : public ScannerTest,
                     public ::testing::WithParamInterface<ScanCase> {};

TEST_P(ScanCaseTest, GivesTheItems) {
  const ScanCase& c = GetParam();
  division_ = c.division;
  Start(kNumberedFromIndicator.Text(c.lines));
  std::vector<std::string> expected = c.items;
  expected.insert(expected.end(), {"Z", "$", "$"});
  EXPECT_EQ(ScanAll(), expected);
}

// GoogleTest needs the generated names to be unique, so two rows must not share one, and a name
// has to be usable as an identifier, without spaces or dashes.
INSTANTIATE_TEST_SUITE_P(Lines, ScanCaseTest, ::testing::ValuesIn(kScanCases),
                         [](const ::testing::TestParamInfo<ScanCase>& info) {
                           return std::string(info.param.name);
                         });

// Hands the reader its records as they stand, whatever characters they
// hold, as a file of another kind might.
class RecordsAsTheyStand : public SourceOpener {
 public:
  explicit RecordsAsTheyStand(std::vector<std::string> records) {
    files_.lines = std::move(records);
  }
  TextInput& OpenSource() override {
    if (input_ == nullptr) files_.OpenInput("PROG.CBL", &input_);
    return *input_;
  }

 private:
  testing_support::FailingFileSystem files_;
  std::unique_ptr<TextInput> input_;
};

// A carriage return that reaches the scanner inside a line ends the line
// there: the rest of it is ignored.
TEST_F(ScannerTest, ACarriageReturnInALineEndsIt) {
  Start(std::make_unique<RecordsAsTheyStand>(
      std::vector<std::string>{"000100     MOVE A\rTO B", "000200     NEXT"}));
  EXPECT_EQ(ScanAll(), (std::vector<std::string>{
                           "_ 1@1", "W MOVE 4@12", "_ 1@16", "W A 1@17", "Z",
                           "_ 1@1", "W NEXT 4@12", "Z", "Z", "$", "$"}));
}

TEST_F(ScannerTest, EndOfInputComesTwiceThenTheItemStays) {
  Start(kNumberedFromIndicator.Text({"     STOP RUN."}));
  for (const char* expected :
       {"_ 1@1", "W STOP 4@12", "_ 1@16", "W RUN 3@17", ". . 1@20", "Z"})
    EXPECT_EQ(Next(), expected);
  // The blank line that follows the last record.
  EXPECT_EQ(Next(), "Z");
  EXPECT_EQ(Next(), "$");
  EXPECT_FALSE(scanner_->end_of_items());
  EXPECT_EQ(Next(), "$");
  EXPECT_TRUE(scanner_->end_of_items());
  item_.type = item_type::kWord;
  item_.text.Assign("KEPT");
  item_.size = 4;
  item_.input_column = 9;
  EXPECT_EQ(Next(), "W KEPT 4@9");
  EXPECT_EQ(Next(), "W KEPT 4@9");
  EXPECT_TRUE(scanner_->end_of_items());
}

// Even without a record the blank line after the end of the file is scanned, which gives the
// single line end.
TEST_F(ScannerTest, EmptySourceGivesOneLineEndAndTheEndOfInput) {
  Start("");
  EXPECT_EQ(ScanAll(), (std::vector<std::string>{"Z", "$", "$"}));
}

TEST_F(ScannerTest, MarkerItemsCarryBlankText) {
  Start(kNumberedFromIndicator.Text({"*NOTE", Then("", 59, ' ') + "LASTCOL"}));
  const char kinds[] = {item_type::kLineBreak,  item_type::kWholeLine,
                        item_type::kSpace,      item_type::kWord,
                        item_type::kEndOfLine,  item_type::kEndOfLine,
                        item_type::kEndOfInput, item_type::kEndOfInput};
  for (char kind : kinds) {
    scanner_->ScanItem();
    SCOPED_TRACE(Describe(item_));
    ASSERT_EQ(item_.type, kind);
    EXPECT_EQ(item_.subtype, ' ');
    if (kind == item_type::kWord) {
      EXPECT_EQ(item_.text.Trimmed(), "LASTCOL");
      EXPECT_EQ(item_.input_column, 66);
    } else if (kind != item_type::kWholeLine) {
      EXPECT_TRUE(item_.text.IsBlank());
    }
  }
}

TEST_F(ScannerTest, ScannedItemsClearWhatTheStagesLeft) {
  Start(kNumberedFromIndicator.Text({"     A B"}));
  indentation_ = 8;
  scanner_->ScanItem();
  EXPECT_EQ(item_.indent, 8);
  EXPECT_EQ(item_.new_position, 0);
  // The stages classify and place the item; the next one starts afresh.
  item_.subtype = 'V';
  item_.new_position = 40;
  indentation_ = 12;
  scanner_->ScanItem();
  EXPECT_EQ(Describe(item_), "W A 1@12");
  EXPECT_EQ(item_.indent, 12);
  EXPECT_EQ(item_.new_position, 0);
  EXPECT_EQ(item_.subtype, ' ');
}

// A wide layout puts a continuation's text past position 211; the next
// line is shorter and must not see any of it: not as items, not as a page
// control word, not in the line trace, which shows all 1000 positions.
TEST_F(ScannerTest, LineAfterALongJoinedLineKeepsNothingOfIt) {
  settings_.input_layout = ResolveLayout("6200");
  settings_.diag_level = '7';
  // The literal left open runs to the first line's last column, 211.
  Start(kNumberedFromIndicator.Text(
      {"     A B C D 'Q", "-    'SKIP'", "     X"}));
  EXPECT_EQ(ScanAll(),
            (std::vector<std::string>{
                "_ 1@1", "W A 1@12", "_ 1@13", "W B 1@14", "_ 1@15", "W C 1@16",
                "_ 1@17", "W D 1@18", "_ 1@19", "L 'Q 197@20", "Z", "_ 1@1",
                "W X 1@12", "Z", "Z", "$", "$"}));
  std::vector<std::string> traced;
  for (const std::string& line : console_.lines())
    if (line.size() == 4 + kLogicalLineWidth) traced.push_back(line);
  const std::string blank(kLogicalLineWidth, ' ');
  EXPECT_EQ(
      traced,
      (std::vector<std::string>{
          "0410" + PadTo(Then("           A B C D 'Q", 211 - 21, ' ') + "SKIP'",
                         kLogicalLineWidth),
          "0211" + PadTo("           X", kLogicalLineWidth), "0211" + blank,
          "0211" + blank}));
}

TEST_F(ScannerTest, WholeLineItemIsPlacedInColumnSeven) {
  // In this layout the indicator stands in column 1, so the record is passed without the six
  // characters Source would add. The item's size is 132 here, against 66 in the standard layout.
  settings_.input_layout = ResolveLayout("0127");
  Start("*NOTE\n");
  EXPECT_EQ(Next(), "X");
  EXPECT_EQ(Next(), "* *NOTE 132");
  EXPECT_EQ(item_.new_position, 7);
}

TEST_F(ScannerTest, LongWordKeepsItsFirst133Characters) {
  Start(kNumberedFromIndicator.Text({Then("     ", 61, 'A'),
                                     Then("-    ", 61, 'B'),
                                     Then("-    ", 61, 'C')}));
  EXPECT_EQ(Next(), "_ 1@1");
  scanner_->ScanItem();
  EXPECT_EQ(item_.type, item_type::kWord);
  EXPECT_EQ(item_.text.View(),
            Then(Then("", 61, 'A'), 61, 'B') + std::string(11, 'C'));
  EXPECT_EQ(item_.size, 133);
  EXPECT_EQ(Next(), "Z");
}

TEST_F(ScannerTest, LongLiteralKeepsEightyCharactersInItsText) {
  Start(kNumberedFromIndicator.Text(
      {Then("     MOVE '", 55, 'A'), Then("-    '", 40, 'B') + "'."}));
  EXPECT_EQ(Next(), "_ 1@1");
  EXPECT_EQ(Next(), "W MOVE 4@12");
  EXPECT_EQ(Next(), "_ 1@16");
  scanner_->ScanItem();
  const std::string literal = Then(Then("'", 55, 'A'), 40, 'B') + "'";
  EXPECT_EQ(item_.type, item_type::kLiteral);
  EXPECT_EQ(item_.size, 97);
  EXPECT_EQ(item_.input_column, 17);
  EXPECT_EQ(item_.text.View(), PadTo(literal.substr(0, 80), 133));
  EXPECT_EQ(literals_->Text(item_), literal);
  EXPECT_EQ(Next(), ". . 1@114");
  EXPECT_EQ(Next(), "Z");
}

// A literal that its line ends before its closing quote is closed there,
// continuation lines included, and a warning at the line of its item names
// its start: its first 30 characters, without the spaces of the line's end.
TEST_F(ScannerTest, OpenLiteralsAreClosedWithAWarning) {
  struct Case {
    const char* name;
    std::vector<std::string> lines;
    std::string literal;  // the literal item, as Describe shows it
    std::vector<std::string> messages;
  } cases[] = {
      {"closed", {"     'ABC'."}, "L 'ABC' 5@12", {}},
      {"open",
       {"     'ABC"},
       "L 'ABC" + std::string(57, ' ') + "' 62@12",
       {"1: warning: literal has no closing quote: 'ABC"}},
      {"open_quotation_mark",
       {"     \"IT'S"},
       "L \"IT'S" + std::string(56, ' ') + "\" 62@12",
       {"1: warning: literal has no closing quote: \"IT'S"}},
      // A doubled quote at the end of the line stands for a quote.
      {"doubled_quote_last",
       {Then("     'IT", 56, ' ') + "''"},
       "L 'IT" + std::string(56, ' ') + "''' 62@12",
       {"1: warning: literal has no closing quote: 'IT"}},
      {"quote_alone",
       {Then("", 65, ' ') + "'"},
       "L '' 2@72",
       {"1: warning: literal has no closing quote: '"}},
      {"long_one_named_by_its_start",
       {"     'PART-001 PART-002 PART-003 PART-004"},
       "L 'PART-001 PART-002 PART-003 PART-004" + std::string(25, ' ') +
           "' 62@12",
       {"1: warning: literal has no closing quote: 'PART-001 PART-002 "
        "PART-003 PA"}},
      {"continued_and_closed",
       {"     'ABC", "-    'DEF'."},
       "L 'ABC" + std::string(57, ' ') + "DEF' 65@12",
       {}},
      // The item's text holds the first 80 characters.
      {"continued_and_still_open",
       {"     'ABC", "-    'DEF"},
       "L 'ABC" + std::string(57, ' ') + "DEF 122@12",
       {"2: warning: literal has no closing quote: 'ABC"}},
  };
  const std::vector<std::string>& messages =
      diagnostics_under_test_.recorded.messages();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::size_t before = messages.size();
    Start(kNumberedFromIndicator.Text(c.lines));
    const std::vector<std::string> items = ScanAll();
    EXPECT_NE(std::find(items.begin(), items.end(), c.literal), items.end())
        << ::testing::PrintToString(items);
    EXPECT_EQ(
        std::vector<std::string>(messages.begin() + before, messages.end()),
        c.messages);
  }
}

// Every item carries the source line it was scanned from: the last record
// of its logical line.
// Each item is at the record it starts on; the end of a continued line is
// at its last record.
TEST_F(ScannerTest, ItemsCarryTheirSourceLine) {
  Start(kNumberedFromIndicator.Text(
      {"     MOVE A", "     DISPLAY 'X", "-    'Y'.", "*NOTE"}));
  std::vector<std::string> lines;
  while (!scanner_->end_of_items()) {
    scanner_->ScanItem();
    lines.push_back(Describe(item_) + " #" + std::to_string(item_.line));
  }
  EXPECT_EQ(lines,
            (std::vector<std::string>{
                "_ 1@1 #1", "W MOVE 4@12 #1", "_ 1@16 #1", "W A 1@17 #1",
                "Z #1", "_ 1@1 #2", "W DISPLAY 7@12 #2", "_ 1@19 #2",
                "L 'X" + std::string(51, ' ') + "Y' 55@20 #2", ". . 1@75 #3",
                "Z #3", "X #4", "* *NOTE 66 #4", "Z #4", "$ #4", "$ #4"}));
}

TEST_F(ScannerTest, LineTraceShowsEndPositionAndLine) {
  const std::string record = "000100     STOP RUN.";
  // The line trace appears at levels 7 and 9 but not at 8, so it does not simply switch on from a
  // threshold.
  for (char level : {'1', '6', '7', '8', '9'}) {
    SCOPED_TRACE(std::string("level ") + level);
    settings_.diag_level = level;
    // The console outlives each Start, so lines of the previous level would otherwise be compared
    // again.
    console_.ClearLines();
    Start(record + "\n");
    ScanAll();
    std::vector<std::string> expected;
    if (level == '7' || level == '9') {
      const std::string blank_line = "0072" + std::string(1000, ' ');
      // The record is shown twice, at two widths, and then as the logical line with its sequence
      // columns blanked. Two blank lines are traced after the last record, although only one of
      // them gives a line-end item.
      expected = {PadTo(record, 132), PadTo(record, 140),
                  "0072" + PadTo("           STOP RUN.", 1000), blank_line,
                  blank_line};
    }
    EXPECT_EQ(console_.lines(), expected);
  }
}

class LiteralSlotTest : public ScannerTest {
 protected:
  // Scans up to the next literal item.
  void NextLiteral() {
    // Scans before testing, so a literal that is already current is passed over and the next one
    // is found. The end test keeps a source without further literals from looping forever.
    do {
      scanner_->ScanItem();
    } while (item_.type != item_type::kLiteral && !scanner_->end_of_items());
    ASSERT_EQ(item_.type, item_type::kLiteral);
  }
};

TEST_F(LiteralSlotTest, ElevenLiteralsOverflowTheTenSlots) {
  Start(kNumberedFromIndicator.Text({"     'A01' 'A02' 'A03' 'A04' 'A05' 'A06'",
                                     "     'A07' 'A08' 'A09' 'A10' 'A11'"}));
  Item third;
  for (int slot = 1; slot <= 10; ++slot) {
    SCOPED_TRACE(slot);
    NextLiteral();
    literals_->Park(item_);
    EXPECT_EQ(item_.type, item_type::kLiteral);
    EXPECT_EQ(item_.subtype, 'I');
    EXPECT_EQ(item_.text.View(), PadTo("/   " + Digits(slot, 4), 133));
    EXPECT_EQ(item_.size, 5);
    EXPECT_EQ(literals_->Text(item_), "'A" + Digits(slot, 2) + "'");
    if (slot == 3) third = item_;
  }
  EXPECT_TRUE(console_.lines().empty());

  NextLiteral();
  literals_->Park(item_);
  const std::vector<std::string> expected = {"ERROR - OUT OF LITERAL SLOTS",
                                             "Input record +00000002",
                                             "Item is " + PadTo("'A11'", 1000)};
  EXPECT_EQ(console_.lines(), expected);
  EXPECT_EQ(Describe(item_), "L 'A11' 5@36");
  EXPECT_EQ(item_.subtype, ' ');
  EXPECT_EQ(literals_->Text(item_), "'A11'");

  // Freeing slot 3 lets the next park use it.
  literals_->Unpark(third);
  literals_->Park(item_);
  EXPECT_EQ(item_.text.View(), PadTo("/   0003", 133));
  EXPECT_EQ(literals_->Text(item_), "'A11'");
  EXPECT_EQ(console_.lines().size(), 3u);
}

TEST_F(LiteralSlotTest, UnparkLeavesItemsWithoutSlotAlone) {
  Start(kNumberedFromIndicator.Text({"     'A01' 'A02'"}));
  NextLiteral();
  literals_->Park(item_);
  NextLiteral();
  // The scanned literal, and texts that only look like slot references.
  literals_->Unpark(item_);
  for (const char* text : {"/", "/   0000", "/   0001", "/   0011"}) {
    SCOPED_TRACE(text);
    Item look_alike;
    look_alike.type = item_type::kLiteral;
    look_alike.text.Assign(text);
    literals_->Unpark(look_alike);
  }
  // Slot 1 is still taken: the next park goes to slot 2.
  literals_->Park(item_);
  EXPECT_EQ(item_.text.View(), PadTo("/   0002", 133));
}

TEST_F(LiteralSlotTest, ParkingIsShownAboveLevelSix) {
  for (char level : {'6', '7', '9'}) {
    SCOPED_TRACE(std::string("level ") + level);
    settings_.diag_level = level;
    const std::string literal = Then("'", 90, 'Q') + "'";
    Start(kNumberedFromIndicator.Text(
        {"     " + literal.substr(0, 61), "-    '" + literal.substr(61)}));
    NextLiteral();
    console_.ClearLines();
    literals_->Park(item_);
    std::vector<std::string> expected;
    if (level != '6') expected = {"push " + literal.substr(0, 80)};
    EXPECT_EQ(console_.lines(), expected);
    EXPECT_EQ(literals_->Text(item_), literal);
  }
}

// Each literal longer than its item's text keeps its whole text for its
// own item, however many literals are scanned after it.
TEST_F(LiteralSlotTest, LongLiteralsKeepTheirTextWhileLaterOnesAreScanned) {
  std::vector<std::string> records;
  std::vector<std::string> literals;
  for (char c : std::string("ABCDEFGH")) {
    const std::string literal = Then("'", 100, c) + "'";
    literals.push_back(literal);
    records.push_back("     " + literal.substr(0, 61));
    records.push_back("-    '" + literal.substr(61));
  }
  Start(kNumberedFromIndicator.Text(records));
  std::vector<Item> items;
  for (std::size_t i = 0; i < literals.size(); ++i) {
    NextLiteral();
    items.push_back(item_);
  }
  for (std::size_t i = 0; i < literals.size(); ++i)
    EXPECT_EQ(literals_->Text(items[i]), literals[i]);
}

// A directive to read free format, wherever on its line, is an error at its
// line, and the input ends there: what follows is not read as fixed format.
TEST_F(ScannerTest, FreeFormatDirectiveEndsTheInput) {
  const struct {
    std::string record;
    std::string directive;
  } cases[] = {
      {"000100 >>SOURCE FORMAT IS FREE", ">>SOURCE FORMAT IS FREE"},
      {"000100>>source free", ">>source free"},
      {"             >>Format Free", ">>Format Free"},
      {">>SOURCE FORMAT FREE", ">>SOURCE FORMAT FREE"},
      {"  >>SOURCE IS FREE", ">>SOURCE IS FREE"},
      {"000100$SET SOURCEFORMAT\"FREE\"", "$SET SOURCEFORMAT\"FREE\""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.record);
    diagnostics_under_test_.recorded = {};
    Start(std::make_unique<RecordsAsTheyStand>(std::vector<std::string>{
        "000010     MOVE A TO B.", c.record, "identification division."}));
    EXPECT_EQ(ScanAll(), (std::vector<std::string>{
                             "_ 1@1", "W MOVE 4@12", "_ 1@16", "W A 1@17",
                             "_ 1@18", "W TO 2@19", "_ 1@21", "W B 1@22",
                             ". . 1@23", "Z", "$", "$"}));
    EXPECT_EQ(diagnostics_under_test_.recorded.CodesAtLines(),
              std::vector<std::string>{"0112@2"});
    ASSERT_EQ(diagnostics_under_test_.recorded.details().size(), 1u);
    EXPECT_EQ(diagnostics_under_test_.recorded.details()[0].word, c.directive);
  }
}

// Other formats, and the fixed format itself, are the compiler's business.
TEST_F(ScannerTest, OtherFormatDirectivesPassThrough) {
  for (std::string record :
       {"000100 >>SOURCE FORMAT IS FIXED", "000100 >>SOURCE FREEDOM",
        "000100$SET SOURCEFORMAT\"FIXED\"", "000100 >>FORMAT IS VARIABLE"}) {
    SCOPED_TRACE(record);
    diagnostics_under_test_.recorded = {};
    Start(
        std::make_unique<RecordsAsTheyStand>(std::vector<std::string>{record}));
    EXPECT_EQ(ScanAll(),
              (std::vector<std::string>{"X", "* " + record.substr(6) + " 66",
                                        "Z", "$", "$"}));
    EXPECT_EQ(diagnostics_under_test_.recorded.codes(),
              std::vector<std::string>{});
  }
}

}  // namespace
}  // namespace kelpran
