/*
 * Drives a FormatTable through fixed-column records and checks what its lookups do to items, from
 * the column layout up to the table compiled into the program. Records are added, then sorted, and
 * only then searched, since the search relies on the sorted order. Classifying and placing a word
 * both look it up, but they treat unknown words, structure keywords and missing positions
 * differently. The settings and the current division belong to the fixture and are shared with the
 * table, so a test changes them between calls to steer the next lookup. A second fixture fills the
 * same table from the built-in text.
 */
#include "source/format_table.h"

#include <gtest/gtest.h>

#include <fstream>
#include <initializer_list>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "base/digits.h"
#include "driver/builtin_table.h"
#include "support/recording_sinks.h"

namespace kelpran {
namespace {

// A table file record built column by column: division, word, class,
// position, replacement size, replacement word.
std::string Record(char division, std::string_view word, char class_letter,
                   std::string_view position = "", std::string_view size = "",
                   std::string_view replacement = "") {
  // The columns before the replacement word add up to 1 + 30 + 1 + 2 + 2 = 36 characters. The
  // replacement is added without padding, so a record made here may end early and count on the
  // table to read the rest as spaces.
  std::string record(1, division);
  record += PadTo(word, 30);
  record += class_letter;
  record += PadTo(position, 2);
  record += PadTo(size, 2);
  record += replacement;
  return record;
}

// The size is taken from the whole text given, even where the item's text holds less. Subtype and
// new position keep the defaults of Item, so a test that must see them overwritten sets them to
// other values first. Column 17 is the value to expect wherever the input column is kept.
Item MakeItem(std::string_view text, char type = item_type::kWord,
              std::uint16_t input_column = 17) {
  Item item;
  item.text.Assign(text);
  item.size = static_cast<std::uint16_t>(text.size());
  item.type = type;
  item.input_column = input_column;
  return item;
}

// The table is constructed from the settings, the diagnostics and the division, so these members
// must stay declared before it: members are initialized in the order of declaration. The tests
// change settings_ and division_ after construction and expect the next call to see the change.
class FormatTableTest : public ::testing::Test {
 protected:
  // Clearing first lets one test load several tables in turn, and sorting last puts the entries in
  // the order that the lookups need.
  void Load(std::initializer_list<std::string> records) {
    table_.Clear();
    for (const std::string& record : records) table_.AddRecord(record);
    table_.SortTable();
  }
  // The division letter of the entry found, or '-' for none.
  char FoundDivision(std::string_view word, char division,
                     bool stop = false) const {
    // Entries are numbered from 1, which leaves 0 free to mean that nothing was found. It must be
    // checked before Entry is called.
    int number = table_.FindEntry(word, division, stop);
    return number == 0 ? '-' : table_.Entry(number).division();
  }

  Settings settings_;
  testing_support::TestDiagnostics diagnostics_under_test_;
  Diagnostics& diagnostics_ = diagnostics_under_test_.diagnostics;
  testing_support::RecordingDiagnostics& sink_ =
      diagnostics_under_test_.recorded;
  // The current division for ClassifyWord and PlaceWord. FindEntry doesn't need it, because it
  // gets its division as an argument.
  char division_ = ' ';
  FormatTable table_{settings_, diagnostics_, division_};
};

// The 66 columns of an entry are 1 + 30 + 1 + 2 + 2 + 30. The record goes on after them, and what
// stands there must not reach the entry.
TEST_F(FormatTableTest, RecordColumnsBecomeEntryFields) {
  Load(
      {"DQUANTITY                      V1207QTY                           "
       "notes here ignored"});
  ASSERT_EQ(table_.entry_count(), 1);
  const FormatEntry& entry = table_.Entry(1);
  EXPECT_EQ(entry.division(), 'D');
  EXPECT_EQ(entry.word(), PadTo("QUANTITY", 30));
  EXPECT_EQ(entry.class_letter(), 'V');
  EXPECT_EQ(entry.position(), "12");
  EXPECT_EQ(entry.replacement_size(), "07");
  EXPECT_EQ(entry.replacement(), PadTo("QTY", 30));
  EXPECT_EQ(entry.View().size(), 66u);
}

// This record stops after the class letter, at 32 characters. The replacement size stays blank
// too: with no replacement word there is nothing to count.
TEST_F(FormatTableTest, ShortRecordReadsAsPaddedWithSpaces) {
  Load({" GO                            V"});
  const FormatEntry& entry = table_.Entry(1);
  EXPECT_EQ(entry.word(), PadTo("GO", 30));
  EXPECT_EQ(entry.class_letter(), 'V');
  EXPECT_EQ(entry.position(), "  ");
  EXPECT_EQ(entry.replacement_size(), "  ");
  EXPECT_EQ(entry.replacement(), PadTo("", 30));
  EXPECT_EQ(entry.View(), PadTo(" GO                            V", 66));
}

// A blank size is filled by counting the replacement up to its first space, so "TWO WORDS" gives
// 03, not 09. A size given in the record wins over the count: 07 stays although CUSTOMER-RECORD
// has 15 characters. Thirty X's have no space to stop at and count to the full width, and a blank
// replacement leaves the size blank rather than 00.
TEST_F(FormatTableTest, BlankReplacementSizeIsCountedAtLoad) {
  struct Case {
    std::string record;
    std::string_view size;
  } cases[] = {
      {Record(' ', "CUST", 'R', "", "", "CUSTOMER-RECORD"), "15"},
      {Record(' ', "CUST", 'R', "", "07", "CUSTOMER-RECORD"), "07"},
      {Record(' ', "CUST", 'R', "", "", "TWO WORDS"), "03"},
      {Record(' ', "CUST", 'R', "", "", std::string(30, 'X')), "30"},
      {Record(' ', "CUST", 'R', "", "", ""), "  "},
  };
  for (const Case& c : cases) {
    Load({c.record});
    EXPECT_EQ(table_.Entry(1).replacement_size(), c.size) << c.record;
  }
}

// An entry applies if its division is blank or equal to the one asked for, and the first such
// entry in table order wins. Blank sorts before the letters, so MOVE in 'P' gives the blank entry
// although a 'P' entry exists. SELECT in 'P' has class J and is still found, because these lookups
// don't ask to stop at such entries.
TEST_F(FormatTableTest, DivisionRules) {
  Load({Record('P', "MOVE", 'R'), Record(' ', "MOVE", 'V'),
        Record('D', "LEVEL", 'R'), Record('E', "SELECT", 'R'),
        Record('P', "SELECT", 'J')});
  struct Case {
    std::string_view word;
    char division;
    char found;
  } cases[] = {
      // The blank-division entry sorts first and is found everywhere.
      {"MOVE", 'P', ' '},
      {"MOVE", 'D', ' '},
      {"MOVE", ' ', ' '},
      // A lettered entry is found only in its own division.
      {"LEVEL", 'D', 'D'},
      {"LEVEL", 'P', '-'},
      {"LEVEL", 'E', '-'},
      {"LEVEL", ' ', '-'},
      {"SELECT", 'E', 'E'},
      {"SELECT", 'P', 'P'},
      {"SELECT", 'D', '-'},
      {"SELECT", 'I', '-'},
      {"SELECT", ' ', '-'},
      {"ABSENT", 'P', '-'},
  };
  for (const Case& c : cases)
    EXPECT_EQ(FoundDivision(c.word, c.division), c.found)
        << c.word << " in '" << c.division << "'";
}

// Neither a prefix of an entry's word nor a longer word that starts with it may match. A word past
// 30 characters is cut to its first 30 by FindEntry itself, so callers that want such words to be
// unknown have to check the length before the search.
TEST_F(FormatTableTest, WordMatchesOnTheWhole30Characters) {
  Load({Record(' ', "MOVE", 'V'), Record(' ', std::string(30, 'A'), 'R')});
  EXPECT_EQ(FoundDivision("MOV", ' '), '-');
  EXPECT_EQ(FoundDivision("MOVES", ' '), '-');
  EXPECT_EQ(FoundDivision(std::string(30, 'A'), ' '), ' ');
  // Only the first 30 characters of a longer word are the key.
  EXPECT_EQ(FoundDivision(std::string(30, 'A') + "BC", ' '), ' ');
}

TEST_F(FormatTableTest, StructureKeywordsAreClassifiedButNeverPlaced) {
  Load({Record(' ', "WHILE", 'J', "20"), Record(' ', "FI", 'J'),
        Record('P', "FI", 'V')});
  division_ = 'P';

  // Reading a word takes class J and the position from the entry like those of any other class.
  Item classified = MakeItem("WHILE");
  table_.ClassifyWord(classified);
  EXPECT_EQ(classified.subtype, 'J');
  EXPECT_EQ(classified.new_position, 20);

  // The subtype and position are preset to values that neither the table nor an unknown word would
  // give, so the blank and the 0 below must have been written by PlaceWord.
  Item placed = MakeItem("WHILE");
  placed.subtype = 'X';
  placed.new_position = 33;
  table_.PlaceWord(placed);
  EXPECT_EQ(placed.subtype, ' ');
  EXPECT_EQ(placed.new_position, 0);

  // The search stops at the J entry even though a later one would apply.
  EXPECT_EQ(FoundDivision("FI", 'P', true), '-');
  // Without the stop the J entry itself is the answer. It comes before the 'P' entry because its
  // division is blank, which shows that the '-' above came from stopping and not from a missing
  // word.
  EXPECT_EQ(FoundDivision("FI", 'P', false), ' ');
}

// The record gives no size, so the 15 counted at load becomes the size of the item, and the item's
// type stays a word.
TEST_F(FormatTableTest, ReplacementWordReplacesTextAndSize) {
  Load({Record(' ', "CUST", 'R', "", "", "CUSTOMER-RECORD")});
  EXPECT_EQ(table_.Entry(1).replacement_size(), "15");
  Item item = MakeItem("CUST");
  table_.ClassifyWord(item);
  EXPECT_TRUE(item.Is("CUSTOMER-RECORD"));
  EXPECT_EQ(item.size, 15);
  EXPECT_EQ(item.subtype, 'R');
  EXPECT_EQ(item.type, item_type::kWord);
}

// The new text is shorter than the old one, so the 13 characters after it must be cleared. Copying
// just the two new ones would leave "ABNGWORD-TO-CUT".
TEST_F(FormatTableTest, ReplacementClearsTheRestOfTheText) {
  Load({Record(' ', "LONGWORD-TO-CUT", 'R', "", "02", "AB")});
  Item item = MakeItem("LONGWORD-TO-CUT");
  table_.ClassifyWord(item);
  EXPECT_TRUE(item.Is("AB"));
  EXPECT_EQ(item.size, 2);
}

// Class L turns a literal item into a word item, both when it is read and when it is placed. Class
// R leaves the type alone, so a known area-A name changes its subtype to R but remains an area-A
// name.
TEST_F(FormatTableTest, ClassLMakesAWordAndAreaANamesGetSubtypeP) {
  Load({Record(' ', "'X'", 'L', "40"), Record(' ', "KNOWN-PARA", 'R')});
  Item literal = MakeItem("'X'", item_type::kLiteral);
  table_.ClassifyWord(literal);
  EXPECT_EQ(literal.type, item_type::kWord);
  EXPECT_EQ(literal.subtype, 'L');
  EXPECT_EQ(literal.new_position, 40);

  Item placed = MakeItem("'X'", item_type::kLiteral);
  table_.PlaceWord(placed);
  EXPECT_EQ(placed.type, item_type::kWord);

  // An unknown area-A name keeps the subtype P; a known one takes the class.
  Item unknown = MakeItem("MAIN-PARA", item_type::kAreaAName);
  table_.ClassifyWord(unknown);
  EXPECT_EQ(unknown.subtype, 'P');
  EXPECT_EQ(unknown.type, item_type::kAreaAName);
  Item known = MakeItem("KNOWN-PARA", item_type::kAreaAName);
  table_.ClassifyWord(known);
  EXPECT_EQ(known.subtype, 'R');
  EXPECT_EQ(known.type, item_type::kAreaAName);
}

// In PlaceWord it is class V that turns an area-A name into a word item. TO, with class R, takes
// its subtype and position from the entry and keeps its type.
TEST_F(FormatTableTest, PlaceWordMakesVerbsWordItems) {
  Load({Record(' ', "GO", 'V'), Record(' ', "TO", 'R', "40")});
  Item go = MakeItem("GO", item_type::kAreaAName);
  table_.PlaceWord(go);
  EXPECT_EQ(go.type, item_type::kWord);
  EXPECT_EQ(go.subtype, 'V');
  Item to = MakeItem("TO", item_type::kAreaAName);
  table_.PlaceWord(to);
  EXPECT_EQ(to.type, item_type::kAreaAName);
  EXPECT_EQ(to.subtype, 'R');
  EXPECT_EQ(to.new_position, 40);
}

// All three texts are in the table with position 40, so an item left unchanged shows that its type
// or subtype kept it from the lookup, not that the word was unknown.
TEST_F(FormatTableTest, PlaceWordLeavesSeparatorsAndParkedLiterals) {
  Load({Record(' ', ".", 'R', "40"), Record(' ', "/   0003", 'R', "40"),
        Record(' ', "'A'", 'R', "40")});
  for (char type : {' ', 'X', 'T', 'Z', ',', '.', ';', '*', '$'}) {
    Item item = MakeItem(".", type);
    item.subtype = 'Q';
    item.new_position = 5;
    table_.PlaceWord(item);
    EXPECT_EQ(item.subtype, 'Q') << type;
    EXPECT_EQ(item.new_position, 5) << type;
  }
  Item parked = MakeItem("/   0003", item_type::kLiteral);
  parked.subtype = 'I';
  table_.PlaceWord(parked);
  EXPECT_EQ(parked.subtype, 'I');
  EXPECT_EQ(parked.new_position, 0);
  Item literal = MakeItem("'A'", item_type::kLiteral);
  table_.PlaceWord(literal);
  EXPECT_EQ(literal.subtype, 'R');
  EXPECT_EQ(literal.new_position, 40);
}

// FindEntry would cut the 31 characters to 30 and hit the entry, so PlaceWord has to sort out long
// words by their size first. The word of exactly 30 characters is still looked up.
TEST_F(FormatTableTest, PlaceWordTreatsLongWordsAsUnknown) {
  std::string word(30, 'W');
  Load({Record(' ', word, 'R', "40")});
  Item item = MakeItem(word + "X");
  item.subtype = 'Q';
  table_.PlaceWord(item);
  EXPECT_EQ(item.subtype, ' ');
  EXPECT_EQ(item.new_position, 0);
  Item exact = MakeItem(word);
  table_.PlaceWord(exact);
  EXPECT_EQ(exact.new_position, 40);
}

// The four-digit numbers keep the words in numeric order and make each of them distinct. The
// record that doesn't fit is dropped and reported, and the entries already held stay usable.
TEST_F(FormatTableTest, TableFileOf601RecordsKeepsTheFirst600) {
  table_.Clear();
  for (int i = 1; i <= 601; ++i)
    table_.AddRecord(Record(' ', "WORD-" + Digits(i, 4), 'R'));
  table_.SortTable();
  EXPECT_EQ(table_.entry_count(), 600);
  EXPECT_EQ(sink_.codes(), std::vector<std::string>{"0101"});
  EXPECT_NE(table_.FindEntry("WORD-0600", ' ', false), 0);
  EXPECT_EQ(table_.FindEntry("WORD-0601", ' ', false), 0);
  // Every record past the limit raises the diagnostic again.
  table_.AddRecord(Record(' ', "WORD-0602", 'R'));
  EXPECT_EQ(sink_.codes().size(), 2u);
  EXPECT_EQ(table_.entry_count(), 600);
}

// The lookup must miss as well as the count be 0: whatever the search uses to find words has to be
// emptied along with the entries.
TEST_F(FormatTableTest, ClearEmptiesTheTable) {
  Load({Record(' ', "MOVE", 'V')});
  table_.Clear();
  EXPECT_EQ(table_.entry_count(), 0);
  EXPECT_EQ(table_.FindEntry("MOVE", ' ', false), 0);
}

// In usage mode 2 a word that isn't found is added to the table if it is a data name (subtype D)
// or an area-A name. The table is sorted again at once, so the next lookup can rely on its order.
TEST_F(FormatTableTest, UsageModeTwoLearnsDataAndParagraphNames) {
  settings_.usage_mode = 2;
  Load({Record(' ', "MOVE", 'V'), Record(' ', "PIC", 'R')});
  division_ = 'D';

  Item name = MakeItem("CUSTOMER-NAME");
  name.subtype = 'D';
  table_.ClassifyWord(name);
  EXPECT_EQ(name.subtype, 'D');
  ASSERT_EQ(table_.entry_count(), 3);
  // The appended entry is sorted in among the others.
  EXPECT_EQ(table_.Entry(1).word(), PadTo("CUSTOMER-NAME", 30));
  // The learnt entry has a blank division although the current one is 'D', so the name will be
  // found in the other divisions too. Its class is the item's subtype, and the last 34 columns (2
  // + 2 + 30) are blank.
  EXPECT_EQ(table_.Entry(1).View(),
            PadTo(" CUSTOMER-NAME", 31) + "D" + std::string(34, ' '));

  // The next occurrence, even without a subtype of its own, is found.
  Item again = MakeItem("CUSTOMER-NAME");
  table_.ClassifyWord(again);
  EXPECT_EQ(again.subtype, 'D');
  EXPECT_EQ(table_.entry_count(), 3);

  division_ = 'P';
  // No subtype is set here: being an area-A name is enough to get subtype P and to be learnt with
  // class P.
  Item paragraph = MakeItem("MAIN-LOOP", item_type::kAreaAName);
  table_.ClassifyWord(paragraph);
  EXPECT_EQ(paragraph.subtype, 'P');
  EXPECT_EQ(table_.entry_count(), 4);
  EXPECT_EQ(
      table_.Entry(table_.FindEntry("MAIN-LOOP", 'P', false)).class_letter(),
      'P');

  // Ordinary words are not learnt.
  Item other = MakeItem("SOMETHING");
  table_.ClassifyWord(other);
  EXPECT_EQ(other.subtype, ' ');
  EXPECT_EQ(table_.entry_count(), 4);
}

// The item keeps its subtype D in these modes as well. What differs from mode 2 is that the table
// stays at one entry.
TEST_F(FormatTableTest, OtherUsageModesLearnNothing) {
  for (int mode : {0, 1, 3}) {
    settings_.usage_mode = mode;
    Load({Record(' ', "MOVE", 'V')});
    Item name = MakeItem("CUSTOMER-NAME");
    name.subtype = 'D';
    table_.ClassifyWord(name);
    EXPECT_EQ(name.subtype, 'D');
    EXPECT_EQ(table_.entry_count(), 1) << mode;
  }
}

// With no room left the name isn't learnt, but it is still classified and keeps its subtype D. Its
// position goes from 9 to 0 and not to input column 17, because in ClassifyWord an unknown word
// doesn't fall back to its input column even with indentation step '0'.
TEST_F(FormatTableTest, UsageModeTwoAppendsNothingToAFullTable) {
  settings_.usage_mode = 2;
  table_.Clear();
  for (int i = 1; i <= 600; ++i)
    table_.AddRecord(Record(' ', "WORD-" + Digits(i, 4), 'R'));
  table_.SortTable();
  settings_.indent_step_char = '0';
  Item name = MakeItem("CUSTOMER-NAME");
  name.subtype = 'D';
  name.new_position = 9;
  table_.ClassifyWord(name);
  EXPECT_EQ(table_.entry_count(), 600);
  EXPECT_EQ(name.subtype, 'D');
  EXPECT_EQ(name.new_position, 0);
  EXPECT_EQ(table_.FindEntry("CUSTOMER-NAME", ' ', false), 0);
}

TEST_F(FormatTableTest, EmptyTableFindsNothing) {
  Load({});
  EXPECT_EQ(table_.entry_count(), 0);
  EXPECT_EQ(table_.FindEntry("MOVE", ' ', false), 0);

  // Column 23 differs from the usual 17, so a 23 in the result can only be the input column of
  // this item.
  Item item = MakeItem("MOVE", item_type::kWord, 23);
  item.subtype = 'Q';
  item.new_position = 5;
  table_.PlaceWord(item);
  EXPECT_EQ(item.new_position, 0);
  EXPECT_EQ(item.subtype, ' ');

  // The same item is placed twice: it gets position 0 under the default step and column 23 under
  // step '0'. ClassifyWord below gives 0 for an unknown word under that same step, so the two
  // methods must not share this fallback.
  settings_.indent_step_char = '0';
  table_.PlaceWord(item);
  EXPECT_EQ(item.new_position, 23);

  Item read = MakeItem("MOVE", item_type::kWord, 23);
  read.new_position = 5;
  table_.ClassifyWord(read);
  EXPECT_EQ(read.subtype, ' ');
  EXPECT_EQ(read.new_position, 0);
}

// A position in the table wins whatever the step is, and 00 counts as no position. For a word
// found without one, step '0' gives the input column and step '4' gives 0. For an unknown word the
// methods differ: ClassifyWord gives 0 under step '0' and leaves the position alone under step
// '4', while PlaceWord gives the input column or 0.
TEST_F(FormatTableTest, IndentationStepZeroKeepsInputColumns) {
  Load({Record(' ', "MOVE", 'V'), Record(' ', "PIC", 'R', "40"),
        Record(' ', "ZERO-POS", 'R', "00")});
  struct Case {
    const char* name;
    char step;
    std::string text;
    bool placed;  // PlaceWord rather than ClassifyWord
    std::uint16_t expected;
  } cases[] = {
      {"found, no position, step 0", '0', "MOVE", false, 17},
      {"found, position 00, step 0", '0', "ZERO-POS", false, 17},
      {"found, no position, step 4", '4', "MOVE", false, 0},
      {"found, position, step 0", '0', "PIC", false, 40},
      {"not found, step 0", '0', "UNKNOWN", false, 0},
      {"not found, step 4", '4', "UNKNOWN", false, 9},
      {"too long, step 0", '0', std::string(31, 'L'), false, 0},
      {"too long, step 4", '4', std::string(31, 'L'), false, 9},
      {"placed, no position, step 0", '0', "MOVE", true, 17},
      {"placed, no position, step 4", '4', "MOVE", true, 0},
      {"placed, position, step 0", '0', "PIC", true, 40},
      {"placed, not found, step 0", '0', "UNKNOWN", true, 17},
      {"placed, not found, step 4", '4', "UNKNOWN", true, 0},
  };
  for (const Case& c : cases) {
    settings_.indent_step_char = c.step;
    Item item = MakeItem(c.text, item_type::kWord, 17);
    // Each possible source has its own number, so the result tells where it came from: 9 is the
    // item's earlier position, 17 its input column, 40 the table, and 0 none of these.
    item.new_position = 9;
    if (c.placed) {
      table_.PlaceWord(item);
    } else {
      table_.ClassifyWord(item);
    }
    EXPECT_EQ(item.new_position, c.expected) << c.name;
  }
}

// The first 30 characters equal an entry's word, so a lookup would put SHORT in place of the text.
// Text, size and a blank subtype show that ClassifyWord doesn't search for a word of 31
// characters.
TEST_F(FormatTableTest, LongWordIsNotLookedUp) {
  std::string word(30, 'W');
  Load({Record(' ', word, 'R', "", "", "SHORT")});
  Item item = MakeItem(word + "X");
  table_.ClassifyWord(item);
  EXPECT_EQ(item.subtype, ' ');
  EXPECT_EQ(item.size, 31);
  EXPECT_TRUE(item.Is(word + "X"));
}

// A definition becomes an ordinary entry with a blank division and class '&', sorted in at once:
// MAXLEN comes before MOVE and ZERO and so gets number 1. Classifying the name then puts in the
// value through the same replacement as for a loaded record.
TEST_F(FormatTableTest, DefineEntryAddsADefinedName) {
  Load({Record(' ', "MOVE", 'V'), Record(' ', "ZERO", 'R')});
  ASSERT_TRUE(table_.DefineEntry("MAXLEN", "80", 2));
  EXPECT_EQ(table_.entry_count(), 3);
  int number = table_.FindEntry("MAXLEN", 'P', false);
  ASSERT_EQ(number, 1);
  EXPECT_EQ(table_.Entry(number).View(),
            PadTo(" MAXLEN", 31) + "&" + "  " + "02" + PadTo("80", 30));

  Item item = MakeItem("MAXLEN");
  table_.ClassifyWord(item);
  EXPECT_TRUE(item.Is("80"));
  EXPECT_EQ(item.size, 2);
  EXPECT_EQ(item.subtype, '&');
}

// The second definition overwrites the entry of the first, so there are two entries and not three.
// Value and size must change together, or "132" would be taken with a size of 2.
TEST_F(FormatTableTest, DefineEntryReplacesAnEarlierDefinition) {
  Load({Record(' ', "MOVE", 'V')});
  ASSERT_TRUE(table_.DefineEntry("MAXLEN", "80", 2));
  ASSERT_TRUE(table_.DefineEntry("MAXLEN", "132", 3));
  EXPECT_EQ(table_.entry_count(), 2);
  Item item = MakeItem("MAXLEN");
  table_.ClassifyWord(item);
  EXPECT_TRUE(item.Is("132"));
  EXPECT_EQ(item.size, 3);
}

// Defining a word that the table holds only for division 'P' rewrites that entry instead of adding
// one. Its division turns blank, its class becomes '&' and its position 12 is dropped. A size of 0
// means there is no value, so classifying leaves the text MOVE and its size 4 as they are.
TEST_F(FormatTableTest, DefineEntryTakesOverAWordOfTheTable) {
  Load({Record('P', "MOVE", 'V', "12"), Record(' ', "ADD", 'V')});
  ASSERT_TRUE(table_.DefineEntry("MOVE", "", 0));
  EXPECT_EQ(table_.entry_count(), 2);
  // The entry is now a blank-division defined name without a value.
  EXPECT_EQ(FoundDivision("MOVE", 'D'), ' ');
  Item item = MakeItem("MOVE");
  table_.ClassifyWord(item);
  EXPECT_TRUE(item.Is("MOVE"));
  EXPECT_EQ(item.size, 4);
  EXPECT_EQ(item.subtype, '&');
  EXPECT_EQ(item.new_position, 0);
}

// Name and value are cut to the 30 columns each has in the entry. The size has just two columns,
// so 134 can't stand there in full and shows as 34.
TEST_F(FormatTableTest, DefineEntryCutsNameAndValue) {
  Load({});
  std::string name = std::string(30, 'N') + "TAIL";
  std::string value = std::string(30, 'V') + "TAIL";
  ASSERT_TRUE(table_.DefineEntry(name, value, 134));
  const FormatEntry& entry = table_.Entry(1);
  EXPECT_EQ(entry.word(), std::string(30, 'N'));
  EXPECT_EQ(entry.replacement(), std::string(30, 'V'));
  EXPECT_EQ(entry.replacement_size(), "34");
}

// A value longer than the 30 characters of the replacement word is kept
// whole beside the entry, whose columns hold its first 30 characters and
// its size modulo 100. A word takes all of it; a literal makes the item a
// literal item, and one longer than an item's text is handed back whole.
TEST_F(FormatTableTest, DefinedValuesLongerThanTheReplacementWordAreWhole) {
  // The values have 37, 42, 120 and 30 characters, so the size columns hold 37, 42, 20 and 30. The
  // 20 alone can't tell 120 from 20, which is why the item's size has to come from the whole
  // value.
  const std::string word = "A-NAME-OF-MORE-THAN-THIRTY-CHARACTERS";
  const std::string literal = "'" + std::string(40, 'L') + "'";
  const std::string longest = "\"" + std::string(118, 'Q') + "\"";
  struct Case {
    std::string value;
    char type;
    std::string text;      // the item's text, trailing spaces left out
    std::string returned;  // what ClassifyWord hands back
  } cases[] = {
      {word, item_type::kWord, word, ""},
      {literal, item_type::kLiteral, literal, ""},
      {longest, item_type::kLiteral, longest.substr(0, 80), longest},
      // Thirty characters fit the columns: as any short value.
      {std::string(30, 'S'), item_type::kWord, std::string(30, 'S'), ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    Load({Record(' ', "MOVE", 'V')});
    const int size = static_cast<int>(c.value.size());
    ASSERT_TRUE(table_.DefineEntry("LONGV", c.value, size));
    const FormatEntry& entry =
        table_.Entry(table_.FindEntry("LONGV", ' ', false));
    EXPECT_EQ(entry.replacement(), PadTo(c.value.substr(0, 30), 30));
    EXPECT_EQ(entry.replacement_size(), Digits(c.value.size() % 100, 2));
    Item item = MakeItem("LONGV");
    // A literal number left from before would tie the item to another literal's text, so it is
    // preset to 7 here to show that making a literal item resets it.
    item.literal = 7;
    EXPECT_EQ(table_.ClassifyWord(item), c.returned);
    EXPECT_EQ(item.type, c.type);
    EXPECT_EQ(item.subtype, '&');
    // For the 120-character literal the item's size is 120 although its text holds just the first
    // 80. The rest reaches the caller through the value returned.
    EXPECT_EQ(item.size, c.value.size());
    EXPECT_EQ(item.text.Trimmed(), c.text);
    // A literal item made here has no text kept for it yet.
    if (c.type == item_type::kLiteral) {
      EXPECT_EQ(item.literal, kNoLiteral);
    }
  }
}

// Each defined name keeps its own whole value through redefinitions, the
// sorting of the table and its emptying.
TEST_F(FormatTableTest, WholeValuesFollowTheirNames) {
  // The three values differ in letter and length, so a value given to the wrong name shows up at
  // once.
  const std::string first = std::string(31, 'F');
  const std::string second = std::string(32, 'G');
  const std::string third = std::string(33, 'H');
  auto value_of = [this](std::string_view name) {
    Item item = MakeItem(name);
    table_.ClassifyWord(item);
    return std::string(item.text.Trimmed());
  };
  Load({Record(' ', "MOVE", 'V')});
  ASSERT_TRUE(table_.DefineEntry("ZED", first, 31));
  ASSERT_TRUE(table_.DefineEntry("BEE", second, 32));
  EXPECT_EQ(value_of("ZED"), first);
  EXPECT_EQ(value_of("BEE"), second);
  // Redefining ZED with a short value must drop its whole value, or the lookup would still give
  // the 31 F's. AYE then sorts to the front and moves BEE from number 1 to 2 and ZED from 3 to 4,
  // so whole values have to move with their entries and not stay with the numbers.
  ASSERT_TRUE(table_.DefineEntry("ZED", "SHORT", 5));
  ASSERT_TRUE(table_.DefineEntry("AYE", third, 33));
  EXPECT_EQ(value_of("ZED"), "SHORT");
  EXPECT_EQ(value_of("BEE"), second);
  EXPECT_EQ(value_of("AYE"), third);
  ASSERT_TRUE(table_.DefineEntry("ZED", first, 31));
  EXPECT_EQ(value_of("ZED"), first);
  EXPECT_EQ(value_of("AYE"), third);

  // After the table is emptied, entries made in the same places carry
  // nothing of the values before: AYE, BEE, MOVE and ZED stood there.
  Load({Record(' ', "AYE", 'R', "", "", "READ"), Record(' ', "BEE", 'R')});
  ASSERT_TRUE(table_.DefineEntry("CEE", "'S'", 3));
  ASSERT_TRUE(table_.DefineEntry("DEE", "'T'", 3));
  EXPECT_EQ(value_of("AYE"), "READ");
  EXPECT_EQ(value_of("BEE"), "BEE");
  EXPECT_EQ(value_of("CEE"), "'S'");
  EXPECT_EQ(value_of("DEE"), "'T'");
}

// A full table refuses a new name by returning false and stays as it was. Redefining a name it
// holds needs no new place and so still succeeds.
TEST_F(FormatTableTest, DefineEntryFailsOnAFullTable) {
  table_.Clear();
  for (int i = 1; i <= 600; ++i)
    table_.AddRecord(Record(' ', "WORD-" + Digits(i, 4), 'R'));
  table_.SortTable();
  EXPECT_FALSE(table_.DefineEntry("MAXLEN", "80", 2));
  EXPECT_EQ(table_.entry_count(), 600);
  EXPECT_EQ(table_.FindEntry("MAXLEN", ' ', false), 0);
  // A name the full table already holds can still be redefined.
  ASSERT_TRUE(table_.DefineEntry("WORD-0300", "X", 1));
  EXPECT_EQ(
      table_.Entry(table_.FindEntry("WORD-0300", ' ', false)).class_letter(),
      '&');
}

// Words are compared first and divisions only between equal words. Blank comes before the letters,
// which puts the entry valid in all divisions in front of the lettered ones.
TEST_F(FormatTableTest, SortOrdersByWordThenDivision) {
  Load({Record('P', "MOVE", 'V'), Record(' ', "ZERO", 'R'),
        Record('D', "MOVE", 'R'), Record(' ', "MOVE", 'V'),
        Record(' ', "ADD", 'V')});
  std::vector<std::pair<char, std::string_view>> order;
  for (int i = 1; i <= table_.entry_count(); ++i)
    order.emplace_back(table_.Entry(i).division(),
                       TrimRight(table_.Entry(i).word()));
  std::vector<std::pair<char, std::string_view>> expected = {
      {' ', "ADD"}, {' ', "MOVE"}, {'D', "MOVE"}, {'P', "MOVE"}, {' ', "ZERO"}};
  EXPECT_EQ(order, expected);
}

TEST_F(FormatTableTest, ExchangeSortDecidesBetweenEqualEntries) {
  // Records in file order: B (class X), B (class Y), A. The exchange sort
  // moves A to the front by swapping it with the first B, which thereby
  // lands behind the second: the search finds the second record's entry.
  Load({Record(' ', "B", 'X'), Record(' ', "B", 'Y'), Record(' ', "A", 'R')});
  // The order goes from X, Y, R to R, Y, X in one exchange of the first and third entries. The two
  // B's then compare equal and aren't exchanged again. A stable sort would give R, X, Y, and B
  // would be classified as X.
  EXPECT_EQ(table_.Entry(1).class_letter(), 'R');
  EXPECT_EQ(table_.Entry(2).class_letter(), 'Y');
  EXPECT_EQ(table_.Entry(3).class_letter(), 'X');
  Item item = MakeItem("B");
  table_.ClassifyWord(item);
  EXPECT_EQ(item.subtype, 'Y');

  // Without a lower word behind them, equal entries keep the file order.
  Load({Record(' ', "B", 'X'), Record(' ', "B", 'Y'), Record(' ', "C", 'R')});
  EXPECT_EQ(table_.Entry(1).class_letter(), 'X');
}

TEST_F(FormatTableTest, SearchFindsTheFirstOfManyEqualWords) {
  // Many entries of one word around the middle of the table: the walk back
  // from wherever the binary search lands reaches the first one.
  table_.Clear();
  for (int i = 1; i <= 5; ++i)
    table_.AddRecord(Record(' ', "A-" + Digits(i, 2), 'R'));
  for (int i = 1; i <= 7; ++i) table_.AddRecord(Record('P', "MID", 'V'));
  table_.AddRecord(Record('D', "MID", 'R'));
  for (int i = 1; i <= 5; ++i)
    table_.AddRecord(Record(' ', "Z-" + Digits(i, 2), 'R'));
  table_.SortTable();
  // The five A words take numbers 1 to 5, the 'D' entry of MID is 6 and its seven 'P' entries are
  // 7 to 13. Looking for 'P' has to pass over number 6, and looking for 'E' passes over 'D' and
  // ends at 'P' without a match.
  EXPECT_EQ(table_.FindEntry("MID", 'P', false), 7);
  EXPECT_EQ(table_.FindEntry("MID", 'D', false), 6);
  EXPECT_EQ(table_.FindEntry("MID", 'E', false), 0);
}

// The exchange sort written out plainly, over entries of 66 columns, for
// the comparison with the table's own sort.
std::vector<std::string> ExchangeSorted(std::vector<std::string> entries) {
  // The key is the word in columns 1 to 30 and then the division at column 0, compared as an
  // unsigned byte. Class and position take no part, so entries that differ only there are equal
  // and neither is lower.
  auto lower = [](const std::string& a, const std::string& b) {
    int order = a.compare(1, kFormatWordWidth, b, 1, kFormatWordWidth);
    if (order != 0) return order < 0;
    return static_cast<unsigned char>(a[0]) < static_cast<unsigned char>(b[0]);
  };
  // Writing the limit as i + 1 < size keeps an empty table from wrapping the unsigned size below
  // 0. Each exchange takes effect at once and sends the displaced entry to place j; this decides
  // the order of equal entries, so the loops can't be replaced by a library sort.
  for (std::size_t i = 0; i + 1 < entries.size(); ++i)
    for (std::size_t j = i + 1; j < entries.size(); ++j)
      if (lower(entries[j], entries[i])) std::swap(entries[i], entries[j]);
  return entries;
}

// The entries are copied into strings, so the result doesn't change when the table is sorted or
// added to later.
std::vector<std::string> EntriesOf(const FormatTable& table) {
  std::vector<std::string> entries;
  for (int i = 1; i <= table.entry_count(); ++i)
    entries.emplace_back(table.Entry(i).View());
  return entries;
}

// Records of few words and divisions, so that equal entries abound; the
// class letter and the position tell equal entries apart.
std::string RandomRecord(std::mt19937& random) {
  // Six words and four divisions make just 24 different keys, so a table of more than 24 records
  // must contain equal ones.
  static const char* const kWords[] = {"A", "AB", "B", "B-1", "C", "MOVE"};
  static const char kDivisions[] = {' ', 'D', 'P', 'I'};
  std::uniform_int_distribution<int> word(0, 5);
  std::uniform_int_distribution<int> division(0, 3);
  std::uniform_int_distribution<int> letter(0, 25);
  std::uniform_int_distribution<int> position(0, 99);
  // The replacement is left blank on purpose: the table then has no size to fill in, and the
  // padded record equals the stored entry column by column.
  return Record(kDivisions[division(random)], kWords[word(random)],
                static_cast<char>('A' + letter(random)),
                Digits(static_cast<std::uint64_t>(position(random)), 2));
}

TEST_F(FormatTableTest, SortGivesTheExchangeSortResultOnRandomTables) {
  // The fixed seed makes a failing round come up again, and the trace below names the round.
  std::mt19937 random(20240612);
  std::uniform_int_distribution<int> size(0, 40);
  for (int round = 0; round < 400; ++round) {
    SCOPED_TRACE(round);
    std::vector<std::string> expected;
    table_.Clear();
    // Sizes start at 0, so the empty table is sorted and compared too.
    const int n = size(random);
    for (int i = 0; i < n; ++i) {
      std::string record = RandomRecord(random);
      table_.AddRecord(record);
      expected.push_back(PadTo(record, kFormatEntryWidth));
    }
    table_.SortTable();
    expected = ExchangeSorted(expected);
    ASSERT_EQ(EntriesOf(table_), expected);
    // Entries appended one at a time to the sorted table, each followed by
    // a sort, as learning and defining do.
    for (int i = 0; i < 6; ++i) {
      std::string record = RandomRecord(random);
      table_.AddRecord(record);
      table_.SortTable();
      // The new entry is added behind entries already sorted, as in the table itself. Sorting all
      // records afresh from their file order could leave equal entries in a different order and
      // wouldn't be a valid comparison.
      expected.push_back(PadTo(record, kFormatEntryWidth));
      expected = ExchangeSorted(expected);
      ASSERT_EQ(EntriesOf(table_), expected) << "appended " << i;
    }
    // Sorting a sorted table changes nothing.
    table_.SortTable();
    ASSERT_EQ(EntriesOf(table_), expected);
  }
}

TEST_F(FormatTableTest, LearntAndDefinedNamesLandWhereTheExchangeSortPutsThem) {
  settings_.usage_mode = 2;
  std::mt19937 random(7);
  for (int round = 0; round < 50; ++round) {
    SCOPED_TRACE(round);
    table_.Clear();
    std::vector<std::string> expected;
    for (int i = 0; i < 20; ++i) {
      std::string record = RandomRecord(random);
      table_.AddRecord(record);
      expected.push_back(PadTo(record, kFormatEntryWidth));
    }
    table_.SortTable();
    expected = ExchangeSorted(expected);
    // A data name the table does not hold in this division is learnt.
    division_ = 'E';
    Item name = MakeItem("AB");
    name.subtype = 'D';
    table_.ClassifyWord(name);
    // The name is found with the division blank, so the lookup may find
    // an entry and learn nothing; either way the table is as sorted.
    if (table_.entry_count() > 20) {
      expected.push_back(PadTo(Record(' ', "AB", 'D'), kFormatEntryWidth));
      expected = ExchangeSorted(expected);
    }
    ASSERT_EQ(EntriesOf(table_), expected);
    // NEW-NAME isn't among the random words, so defining it adds an entry in every round.
    ASSERT_TRUE(table_.DefineEntry("NEW-NAME", "X", 1));
    expected.push_back(
        PadTo(Record(' ', "NEW-NAME", '&', "", "01", "X"), kFormatEntryWidth));
    expected = ExchangeSorted(expected);
    ASSERT_EQ(EntriesOf(table_), expected);
  }
}

// The lookup through the index finds the entry that the rule gives: the
// first entry of the word in table order, then the walk over its
// divisions. Many distinct words fill the index enough for collisions.
TEST_F(FormatTableTest, LookupFindsTheFirstEntryOfTheWordInALargeTable) {
  // The 600 records draw on 400 words, so many words have several entries, in the same division or
  // in different ones.
  std::mt19937 random(99);
  std::uniform_int_distribution<int> word(0, 399);
  std::uniform_int_distribution<int> division(0, 3);
  static const char kDivisions[] = {' ', 'D', 'P', 'I'};
  table_.Clear();
  for (int i = 0; i < kFormatTableLimit; ++i)
    table_.AddRecord(
        Record(kDivisions[division(random)],
               "W-" + Digits(static_cast<std::uint64_t>(word(random)), 3),
               static_cast<char>('A' + i % 26)));
  table_.SortTable();
  // Words 400 to 419 are never drawn, so the loop also looks up keys that must give 0.
  for (int w = 0; w < 420; ++w) {
    const std::string key = "W-" + Digits(static_cast<std::uint64_t>(w), 3);
    // A plain scan finds the first entry of the word, independent of how the table does its own
    // search. It stays 0 if there is none, and the walk below then doesn't start, since Entry(0)
    // isn't an entry.
    int first = 0;
    for (int i = 1; i <= table_.entry_count() && first == 0; ++i)
      if (table_.Entry(i).word() == PadTo(key, kFormatWordWidth)) first = i;
    for (char wanted : {' ', 'D', 'I', 'P'}) {
      int expected = 0;
      for (int i = first;
           first != 0 && i <= table_.entry_count() &&
           table_.Entry(i).word() == PadTo(key, kFormatWordWidth);
           ++i) {
        // The divisions of a word stand in rising order, so the walk can end at the first one
        // above the division wanted. With entries 'D' and 'P' and 'I' wanted, 'D' is passed over,
        // 'P' ends the walk and the result is 0.
        char d = table_.Entry(i).division();
        if (static_cast<unsigned char>(d) > static_cast<unsigned char>(wanted))
          break;
        if (d == ' ' || d == wanted) {
          expected = i;
          break;
        }
      }
      EXPECT_EQ(table_.FindEntry(key, wanted, false), expected)
          << key << " in '" << wanted << "'";
    }
  }
}

// The default table as compiled into the program.
class DefaultTableTest : public FormatTableTest {
 protected:
  // The text is cut at line feeds and each line is added as one record. After a final line feed
  // nothing is left and the loop ends, so no blank record is added at the end.
  DefaultTableTest() {
    table_.Clear();
    std::string_view text = BuiltInFormatTable();
    while (!text.empty()) {
      std::size_t end = text.find('\n');
      std::string_view line = text.substr(0, end);
      table_.AddRecord(line);
      ++records_;
      // A last line without a line feed must leave the loop here: end + 1 would wrap to 0, nothing
      // would be removed, and the same line would be added again and again.
      if (end == std::string_view::npos) break;
      text.remove_prefix(end + 1);
    }
    table_.SortTable();
  }

  // Classifies `word` as read in `division`: the subtype it gets.
  char ClassOf(std::string_view word, char division) {
    // The division stays set after the call, so a PlaceWord that follows in the same test works in
    // this division.
    division_ = division;
    Item item = MakeItem(word);
    table_.ClassifyWord(item);
    return item.subtype;
  }

  // The number of lines given to the table, kept to show that it took in every one of them.
  int records_ = 0;
};

// Equal counts show that no line was dropped, and staying below the limit leaves at least one
// place free for definitions.
TEST_F(DefaultTableTest, LoadsWithoutDiagnostics) {
  EXPECT_TRUE(sink_.codes().empty());
  EXPECT_EQ(table_.entry_count(), records_);
  EXPECT_LT(table_.entry_count(), kFormatTableLimit);
}

// The file is opened in binary mode so that line ends are compared byte for byte. An edit to the
// shipped table must therefore be carried over to the compiled copy, or this test fails.
TEST_F(DefaultTableTest, CompiledCopyEqualsTheShippedFile) {
  std::ifstream file(KELPRAN_SOURCE_DIR "/share/STRTABLE.TXT",
                     std::ios::binary);
  ASSERT_TRUE(file.is_open());
  std::ostringstream contents;
  contents << file.rdbuf();
  EXPECT_EQ(contents.str(), BuiltInFormatTable());
}

TEST_F(DefaultTableTest, RecordsAreWellFormed) {
  // No word may appear twice in the same division. The built-in table thus has no equal entries,
  // and the way the sort orders those can't affect it.
  std::set<std::pair<std::string_view, char>> seen;
  for (int i = 1; i <= table_.entry_count(); ++i) {
    const FormatEntry& entry = table_.Entry(i);
    std::string word(TrimRight(entry.word()));
    EXPECT_NE(std::string_view("JVR").find(entry.class_letter()),
              std::string_view::npos)
        << word;
    EXPECT_NE(std::string_view(" IEDP").find(entry.division()),
              std::string_view::npos)
        << word;
    EXPECT_TRUE(entry.position() == "  " || entry.position() == "08") << word;
    EXPECT_EQ(entry.replacement_size(), "  ") << word;
    EXPECT_EQ(TrimRight(entry.replacement()), "") << word;
    EXPECT_FALSE(word.empty());
    EXPECT_EQ(word.find(' '), std::string::npos) << word;
    // The set keeps views of the entries' words, which stay valid because the table isn't changed
    // during the loop.
    EXPECT_TRUE(seen.insert({entry.word(), entry.division()}).second) << word;
  }
}

constexpr std::string_view kStructureKeywords[] = {
    "WHILE",  "UNTIL",     "BEGIN",     "QUIT",      "SELECT", "SELECTCASE",
    "UNLESS", "CASE",      "OTHERWISE", "POSIT",     "ASSUME", "ADMIT",
    "FI",     "SEQUENCE",  "PROC",      "IPROC",     "RPROC",  "EPROC",
    "RESET",  "PROCBEGIN", "PSVNAME",   "PSVTHREAD", "SREAD",  "SWRITE",
    "RCALL",  "RETURN"};

TEST_F(DefaultTableTest, StructureKeywordsInTheProcedureDivision) {
  for (std::string_view word : kStructureKeywords) {
    EXPECT_EQ(ClassOf(word, 'P'), 'J') << word;
    // Placed in division 'P', which ClassOf has just set, the same keyword is treated as unknown
    // and gets a blank subtype.
    Item placed = MakeItem(word);
    table_.PlaceWord(placed);
    EXPECT_EQ(placed.subtype, ' ') << word;
  }
}

// With no blank-division entry, each of these words needs its own entry for 'I', 'E' and 'D'
// besides the J entry for 'P'. A blank one would sort first and hide the J entry in the procedure
// division.
TEST_F(DefaultTableTest, KeywordsSharedWithCobolAreCobolElsewhere) {
  struct Case {
    std::string_view word;
    char elsewhere;
  } cases[] = {{"SELECT", 'R'},
               {"SEQUENCE", 'R'},
               {"RESET", 'R'},
               {"UNTIL", 'R'},
               {"RETURN", 'V'}};
  for (const Case& c : cases) {
    for (char division : {'I', 'E', 'D'})
      EXPECT_EQ(ClassOf(c.word, division), c.elsewhere)
          << c.word << " in " << division;
    // No blank-division entry: it would be found before the J entry.
    EXPECT_EQ(table_.FindEntry(c.word, ' ', false), 0) << c.word;
  }
}

// A blank subtype means that the word wasn't found, so programs may use these words as names
// there. PROC, IPROC and RPROC must also be found when the division is still blank, which only a
// blank-division entry can do.
TEST_F(DefaultTableTest, OtherKeywordsAreFreeNamesOutsideProcedures) {
  for (std::string_view word : {"WHILE", "CASE", "BEGIN", "FI", "QUIT", "EPROC",
                                "PROCBEGIN", "SREAD"}) {
    EXPECT_EQ(ClassOf(word, 'D'), ' ') << word;
    EXPECT_EQ(ClassOf(word, 'E'), ' ') << word;
    EXPECT_EQ(ClassOf(word, ' '), ' ') << word;
  }
  // A procedure start is a keyword wherever it stands, so that a procedure
  // is recognised even before a PROCEDURE DIVISION header.
  for (std::string_view word : {"PROC", "IPROC", "RPROC"})
    for (char division : {' ', 'I', 'E', 'D', 'P'})
      EXPECT_EQ(ClassOf(word, division), 'J') << word << " in " << division;
}

TEST_F(DefaultTableTest, VerbsAreVerbsEverywhere) {
  for (std::string_view word :
       {"ACCEPT",   "ADD",        "ALTER",     "CALL",     "CANCEL",
        "CLOSE",    "COMPUTE",    "CONTINUE",  "DELETE",   "DISPLAY",
        "DIVIDE",   "EVALUATE",   "EXIT",      "GO",       "GOBACK",
        "IF",       "INITIALIZE", "INSPECT",   "MERGE",    "MOVE",
        "MULTIPLY", "OPEN",       "PERFORM",   "READ",     "RELEASE",
        "REWRITE",  "SEARCH",     "SET",       "SORT",     "START",
        "STOP",     "STRING",     "SUBTRACT",  "UNSTRING", "WRITE",
        "DISABLE",  "ENABLE",     "SEND",      "RECEIVE",  "TRANSCEIVE",
        "GENERATE", "INITIATE",   "TERMINATE", "SUPPRESS", "USE",
        "PURGE",    "ENTER",      "COPY",      "REPLACE",  "ALLOCATE",
        "FREE",     "INVOKE",     "RAISE",     "RESUME",   "VALIDATE"}) {
    // The blank division in this list makes sure that each verb has a blank-division entry, since
    // a lettered one isn't found there.
    for (char division : {' ', 'I', 'E', 'D', 'P'})
      EXPECT_EQ(ClassOf(word, division), 'V') << word << " in " << division;
  }
}

TEST_F(DefaultTableTest, PhraseAndConditionWordsAreNotVerbs) {
  // Condition and statement ends look for verbs: none of these may be one.
  for (std::string_view word : {"VARYING",      "TIMES",
                                "THRU",         "THROUGH",
                                "WITH",         "TEST",
                                "AFTER",        "BEFORE",
                                "NOT",          "AND",
                                "OR",           "IS",
                                "THEN",         "ELSE",
                                "WHEN",         "OTHER",
                                "AT",           "END",
                                "INVALID",      "KEY",
                                "ON",           "SIZE",
                                "ERROR",        "OVERFLOW",
                                "EXCEPTION",    "NEXT",
                                "SENTENCE",     "RECORD",
                                "INTO",         "FROM",
                                "TO",           "BY",
                                "GIVING",       "END-IF",
                                "END-PERFORM",  "END-READ",
                                "END-EVALUATE", "END-TRANSCEIVE",
                                "ZERO",         "SPACES",
                                "NUMERIC",      "TRUE"}) {
    // Class R is asked for by name because a word missing from the table would give a blank
    // subtype, which isn't a verb either.
    EXPECT_EQ(ClassOf(word, 'P'), 'R') << word;
  }
}

// The verbs start as area-A names and must become word items through their class V. The other
// words must come out with class R and position 0, as the table gives them no position.
TEST_F(DefaultTableTest, GeneratedWordsArePlaced) {
  division_ = 'P';
  for (std::string_view word : {"GO", "EXIT", "DISPLAY", "PERFORM", "MOVE"}) {
    Item item = MakeItem(word, item_type::kAreaAName);
    table_.PlaceWord(item);
    EXPECT_EQ(item.subtype, 'V') << word;
    EXPECT_EQ(item.type, item_type::kWord) << word;
  }
  for (std::string_view word :
       {"TO", "SECTION", "NEXT", "SENTENCE", "ELSE", "DEPENDING", "ON"}) {
    Item item = MakeItem(word);
    table_.PlaceWord(item);
    EXPECT_EQ(item.subtype, 'R') << word;
    EXPECT_EQ(item.new_position, 0) << word;
  }
}

TEST_F(DefaultTableTest, AreaAWordsArePlacedInAreaA) {
  for (std::string_view word : {"FD", "SD", "WORKING-STORAGE", "PROGRAM-ID",
                                "FILE-CONTROL", "LINKAGE"}) {
    division_ = 'D';
    // Input column 12 differs from 8, so the 8 below must come from the position in the table.
    Item item = MakeItem(word, item_type::kWord, 12);
    table_.ClassifyWord(item);
    EXPECT_EQ(item.new_position, 8) << word;
    EXPECT_EQ(item.subtype, 'R') << word;
  }
  // Words that also stand in area B get no position.
  for (std::string_view word : {"DECLARATIVES", "END", "FILE", "PROCEDURE",
                                "DATA", "REPORT", "SECTION"}) {
    Item item = MakeItem(word, item_type::kWord, 12);
    table_.ClassifyWord(item);
    EXPECT_EQ(item.new_position, 0) << word;
  }
}

// A new entry is defined for each free place, so the loop reaches the limit exactly and the next
// new name must be refused. This holds as long as no NAME-nnnn word is in the built-in table,
// since redefining a word takes up no place. MOVE is then classified to show that the full table
// can still be searched.
TEST_F(DefaultTableTest, LeavesRoomForDefinitionsAndLearntNames) {
  int room = kFormatTableLimit - table_.entry_count();
  EXPECT_GE(room, 100);
  for (int i = 1; i <= room; ++i)
    ASSERT_TRUE(table_.DefineEntry("NAME-" + Digits(i, 4), "", 0));
  EXPECT_FALSE(table_.DefineEntry("ONE-TOO-MANY", "", 0));
  EXPECT_EQ(ClassOf("MOVE", 'P'), 'V');
}

}  // namespace
}  // namespace kelpran
