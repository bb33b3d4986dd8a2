#include "xref/cross_reference.h"

#include <gtest/gtest.h>

#include <chrono>
#include <ostream>
#include <string>
#include <vector>

#include "base/digits.h"
#include "base/fixed_text.h"
#include "xref_fixture.h"

namespace kelpran {
namespace xref_test {
namespace {

using Lines = std::vector<std::string>;

class CrossReferenceTest : public XrefFixture {};

// One small program's output items: a data-division entry, a paragraph, a
// few statements, and every kind of item that is never recorded.
const std::vector<Fed> kProgram = {
    {1, '*', ' ', "* A COMMENT LINE"},
    {2, 'W', 'L', "01"},
    {2, ' ', ' ', "SPACE-ITEM"},
    {2, 'W', 'D', "CUST-NAME"},
    {2, 'W', 'R', "PIC"},
    {2, 'W', ' ', "X(20)"},
    {2, '.', ' ', "."},
    {2, 'Z', ' ', "END-OF-LINE"},
    {5, 'P', 'P', "MAIN-PARA"},
    {5, '.', ' ', "."},
    {6, 'W', 'V', "MOVE"},
    {6, 'L', ' ', "'ABC'"},
    {6, ',', ' ', ","},
    {6, 'L', ' ', "\"XYZ\""},
    {6, 'W', 'R', "TO"},
    {6, 'W', ' ', "CUST-NAME"},
    {6, 'W', ' ', " BLANK-FIRST"},
    {6, 'X', ' ', "LINE-BREAK"},
    {7, 'T', ' ', "TAB"},
    {7, 'W', 'V', "PERFORM"},
    {7, 'W', ' ', "END-PARA"},
    {7, '(', ' ', "("},
    {7, 'L', ' ', "/0001"},
    {7, ')', ' ', ")"},
    {7, ';', ' ', ";"},
    {7, '.', ' ', "."},
    {8, 'P', 'P', "END-PARA"},
    {8, '.', ' ', "."},
};

struct LevelCase {
  const char* options;
  Lines listing;
  Lines counts;
};

void PrintTo(const LevelCase& c, std::ostream* os) {
  *os << "XREF " << c.options;
}

class LevelTest : public XrefFixture,
                  public ::testing::WithParamInterface<LevelCase> {};

TEST_P(LevelTest, ListsTheSelectedItems) {
  const LevelCase& c = GetParam();
  Options(c.options);
  NoteAll(kProgram);
  Finish();
  ASSERT_TRUE(ListingExists());
  EXPECT_EQ(Listing(), c.listing);
  EXPECT_EQ(ConsoleLines(), c.counts);
}

INSTANTIATE_TEST_SUITE_P(
    Levels, LevelTest,
    ::testing::Values(
        // User words and area-A names; verbs, reserved words and literals
        // are left out.
        LevelCase{
            "1",
            {Row("01", "Literal", "    2"),
             Row("CUST-NAME", "Dataname", "    2     6"),
             Row("END-PARA", "Paragrph", "    7     8"),
             Row("MAIN-PARA", "Paragrph", "    5"), Row("X(20)", "", "    2")},
            Counts("+00000005", "+00000007")},
        // Adds the literal in apostrophes, never the one in quotation marks
        // nor the parked one.
        LevelCase{
            "2",
            {Row("'ABC'", "", "    6"), Row("01", "Literal", "    2"),
             Row("CUST-NAME", "Dataname", "    2     6"),
             Row("END-PARA", "Paragrph", "    7     8"),
             Row("MAIN-PARA", "Paragrph", "    5"), Row("X(20)", "", "    2")},
            Counts("+00000006", "+00000008")},
        // Entries only from data and paragraph names: END-PARA is listed
        // from its definition on.
        LevelCase{"3",
                  {Row("CUST-NAME", "Dataname", "    2     6"),
                   Row("END-PARA", "Paragrph", "    8"),
                   Row("MAIN-PARA", "Paragrph", "    5")},
                  Counts("+00000003", "+00000004")},
        // Every item but the layout items and the separators.
        LevelCase{
            "8",
            {Row("'ABC'", "", "    6"), Row("(", "", "    7"),
             Row(")", "", "    7"), Row("01", "Literal", "    2"),
             Row("CUST-NAME", "Dataname", "    2     6"),
             Row("END-PARA", "Paragrph", "    7     8"),
             Row("MAIN-PARA", "Paragrph", "    5"),
             Row("MOVE", "Verb", "    6"), Row("PERFORM", "Verb", "    7"),
             Row("PIC", "Reserved", "    2"), Row("TO", "Reserved", "    6"),
             Row("X(20)", "", "    2")},
            Counts("+00000012", "+00000014")},
        // The separators too.
        LevelCase{
            "9",
            {Row("'ABC'", "", "    6"), Row("(", "", "    7"),
             Row(")", "", "    7"), Row(",", "", "    6"),
             Row(".", "", "    2     5     7     8"),
             Row("01", "Literal", "    2"), Row(";", "", "    7"),
             Row("CUST-NAME", "Dataname", "    2     6"),
             Row("END-PARA", "Paragrph", "    7     8"),
             Row("MAIN-PARA", "Paragrph", "    5"),
             Row("MOVE", "Verb", "    6"), Row("PERFORM", "Verb", "    7"),
             Row("PIC", "Reserved", "    2"), Row("TO", "Reserved", "    6"),
             Row("X(20)", "", "    2")},
            Counts("+00000015", "+00000020")}));

const Lines kEmptyBanner = {
    "**************************************",
    "*   NO COBOL TEXT IN SOURCE FILE     *",
    "*   NOTHING TO CROSS REFERENCE       *",
    "**************************************",
};

class NothingSelectedTest : public XrefFixture,
                            public ::testing::WithParamInterface<const char*> {
};

TEST_P(NothingSelectedTest, ShowsTheEmptyBannerAndWritesNoListing) {
  Options(GetParam());
  NoteAll(kProgram);
  Finish();
  EXPECT_EQ(ConsoleLines(), kEmptyBanner);
  EXPECT_FALSE(ListingExists());
  EXPECT_EQ(xref_.item_count(), 0);
  EXPECT_EQ(xref_.reference_count(), 0);
  EXPECT_TRUE(xref_.report_done());
  EXPECT_FALSE(xref_.listing_failed());
}

// A level outside 1, 2, 3, 8 and 9 selects nothing.
INSTANTIATE_TEST_SUITE_P(Levels, NothingSelectedTest,
                         ::testing::Values("0", "4", "7", " ", "AV"));

TEST_F(CrossReferenceTest, EmptySourceShowsTheEmptyBanner) {
  Finish();
  EXPECT_EQ(ConsoleLines(), kEmptyBanner);
  EXPECT_FALSE(ListingExists());
}

TEST_F(CrossReferenceTest, LevelThreeWithoutDefinitionsIsEmpty) {
  Options("3");
  Word(1, "COUNTER");
  Note(2, 'L', ' ', "'TEXT'");
  Word(3, "COUNTER");
  Finish();
  EXPECT_EQ(ConsoleLines(), kEmptyBanner);
  EXPECT_FALSE(ListingExists());
}

struct ClassCase {
  const char* subtypes;  // the subtype of each occurrence, in order
  const char* label;
};

void PrintTo(const ClassCase& c, std::ostream* os) {
  *os << "subtypes '" << c.subtypes << "'";
}

class ClassRuleTest : public XrefFixture,
                      public ::testing::WithParamInterface<ClassCase> {};

TEST_P(ClassRuleTest, FirstReferenceKeepsTheClass) {
  Options("8");
  std::string numbers;
  std::uint32_t line = 10;
  for (const char* s = GetParam().subtypes; *s != '\0'; ++s, ++line) {
    Word(line, "TOTAL-AMOUNT", *s);
    if (!numbers.empty()) numbers.push_back(' ');
    numbers += "   " + std::to_string(line);
  }
  Finish();
  EXPECT_EQ(Listing(), Lines{Row("TOTAL-AMOUNT", GetParam().label, numbers)});
}

INSTANTIATE_TEST_SUITE_P(
    Classes, ClassRuleTest,
    ::testing::Values(
        // A paragraph performed before its header.
        ClassCase{" P", "Paragrph"},
        // An ordinary word later defined as a data name.
        ClassCase{" D", "Dataname"},
        // A data-name definition wins over anything.
        ClassCase{"PD", "Dataname"}, ClassCase{"VD", "Dataname"},
        ClassCase{"LD", "Dataname"},
        // A paragraph name only replaces a blank class.
        ClassCase{"DP", "Dataname"}, ClassCase{"VP", "Verb"},
        ClassCase{"LP", "Literal"}, ClassCase{"JP", "J"},
        // Later ordinary occurrences change nothing.
        ClassCase{"P  ", "Paragrph"}, ClassCase{"N ", "Literal"},
        ClassCase{"R", "Reserved"}, ClassCase{"  ", ""}));

TEST_F(CrossReferenceTest, NamesAreTheirFirstThirtyCharacters) {
  Word(3, "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123-FIRST", 'D');
  Word(4, "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123-SECOND");
  Finish();
  EXPECT_EQ(Listing(), Lines{Row("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123", "Dataname",
                                 "    3     4")});
  EXPECT_EQ(xref_.item_count(), 1);
  EXPECT_EQ(xref_.reference_count(), 2);
}

TEST_F(CrossReferenceTest, NamesSortInByteOrder) {
  // Space before hyphen, hyphen before digits, digits before letters,
  // capitals before small letters; names differing in case are distinct.
  const char* names[] = {"abc", "A0", "ABC", "A-B", "Abc", "A", "ZZ", "9"};
  std::uint32_t line = 1;
  for (const char* name : names) Word(line++, name);
  Word(line, "ABC");
  Finish();
  EXPECT_EQ(Listing(),
            (Lines{Row("9", "", "    8"), Row("A", "", "    6"),
                   Row("A-B", "", "    4"), Row("A0", "", "    2"),
                   Row("ABC", "", "    3     9"), Row("Abc", "", "    5"),
                   Row("ZZ", "", "    7"), Row("abc", "", "    1")}));
}

TEST_F(CrossReferenceTest, EveryOccurrenceIsAReferenceInArrivalOrder) {
  // Two occurrences on one line give two references; the lines are kept in
  // the order the items arrive, not sorted.
  Word(20, "FIELD-A", 'D');
  Word(20, "FIELD-A");
  Word(7, "FIELD-A");
  Word(31, "FIELD-A");
  Finish();
  EXPECT_EQ(Listing(),
            Lines{Row("FIELD-A", "Dataname", "   20    20     7    31")});
}

// The reports read each name's references from the table settled at the
// end of input: every name's own, in arrival order, with their lines, the
// names in the listing's order. Two names take turns past the first block
// of the reference table.
TEST_F(CrossReferenceTest, SettlesEachNamesReferencesAtTheEnd) {
  settings_.xref_reference_limit = 20000;
  for (int n = 0; n < 5000; ++n) Word(n + 1, n % 2 == 0 ? "ZULU" : "ALPHA");
  EXPECT_TRUE(xref_.listed_entries().empty());
  EXPECT_TRUE(xref_.ReferencesOf(1).empty());
  Finish();

  ASSERT_EQ(xref_.listed_entries(), (std::vector<std::uint32_t>{2, 1}));
  for (std::uint32_t entry : {1u, 2u}) {
    const auto references = xref_.ReferencesOf(entry);
    ASSERT_EQ(references.size(), 2500u);
    std::uint32_t expected = entry;  // ZULU from 1, ALPHA from 2
    for (const NameReference& reference : references) {
      ASSERT_EQ(reference.number, expected);
      ASSERT_EQ(reference.line, expected);
      ASSERT_EQ(xref_.reference(reference.number).entry, entry);
      expected += 2;
    }
  }
  EXPECT_TRUE(xref_.ReferencesOf(3).empty());
}

TEST_F(CrossReferenceTest, LevelThreeListsAWordFromItsDefinitionOn) {
  Options("3");
  Word(1, "COUNTER");
  Note(2, 'L', ' ', "'TEXT'");
  Word(3, "COUNTER", 'D');
  Word(4, "COUNTER");
  Note(5, 'L', ' ', "'TEXT'");
  Word(6, "COUNTER", 'V');
  Word(7, "START-UP", 'P');
  Word(8, "START-UP");
  Finish();
  EXPECT_EQ(Listing(), (Lines{Row("COUNTER", "Dataname", "    3     4"),
                              Row("START-UP", "Paragrph", "    7     8")}));
  EXPECT_EQ(xref_.item_count(), 2);
  EXPECT_EQ(xref_.reference_count(), 4);
}

// The hook tags the trace with every item it receives, whatever the item.
TEST_F(CrossReferenceTest, HookTagsTheTrace) {
  for (const Fed& fed : std::vector<Fed>{{2, 'X', 'V', "BREAK"},
                                         {2, 'T', 'V', "TAB"},
                                         {2, 'Z', 'V', "EOL"},
                                         {2, '*', 'V', "* NOTE"},
                                         {2, ' ', 'V', " "},
                                         {2, '$', 'V', ""},
                                         {2, 'W', 'D', "CUST-NAME"},
                                         {2, 'L', ' ', "\"Q\""},
                                         {2, ',', ' ', ","},
                                         {2, '.', ' ', "."},
                                         {2, 'W', 'V', "SUBTRACT"}}) {
    tag_.MarkDirectiveCheck();
    Note(fed);
    EXPECT_EQ(tag_.text(), "WORD-OUT") << fed.text;
  }
}

TEST_F(CrossReferenceTest, ReportsOnceAndKeepsTheHookRunning) {
  Word(1, "ALPHA");
  Finish();
  Lines console_after_report = ConsoleLines();
  ASSERT_EQ(Listing(), Lines{Row("ALPHA", "", "    1")});
  EXPECT_TRUE(xref_.report_done());

  Word(2, "BETA");
  Word(3, "ALPHA");
  Note(3, '.', ' ', ".");
  Finish();
  EXPECT_EQ(ConsoleLines(), console_after_report);
  EXPECT_EQ(Listing(), Lines{Row("ALPHA", "", "    1")});
  EXPECT_EQ(xref_.item_count(), 1);
  EXPECT_EQ(xref_.reference_count(), 1);
}

TEST_F(CrossReferenceTest, OptionsAreTakenWhenTheFirstItemArrives) {
  Options("1");
  Word(1, "ALPHA");
  Options("8V");
  Word(2, "MOVE", 'V');
  Finish();
  EXPECT_EQ(Listing(), Lines{Row("ALPHA", "", "    1")});
  EXPECT_EQ(xref_.line_width(), 132);
  EXPECT_FALSE(xref_.echo_listing());
}

std::string WorkingName(int n) { return "WS-" + Digits(n, 5); }

TEST_F(CrossReferenceTest, ExactlyFullItemTableLosesNothing) {
  for (int n = 1; n <= 3000; ++n) Word(n, WorkingName(n), 'D');
  EXPECT_TRUE(ConsoleLines().empty());
  Finish();
  EXPECT_FALSE(xref_.overflowed());
  Lines listing = Listing();
  ASSERT_EQ(listing.size(), 3000u);
  EXPECT_EQ(listing.front(), Row("WS-00001", "Dataname", "    1"));
  EXPECT_EQ(listing.back(), Row("WS-03000", "Dataname", " 3000"));
  EXPECT_EQ(ConsoleLines(),
            (Lines{" ", "+00003000 Items found. Program limit is +00003000",
                   "*****************************************",
                   "* PROGRAM TOO COMPLEX - TOO MANY ITEMS  *",
                   "* CROSS REFERENCE INCOMPLETE            *",
                   "*****************************************",
                   "+00003000 References found. Program limit is +00012000"}));
}

TEST_F(CrossReferenceTest, ItemTableOverflowsOnceAndCountsOn) {
  for (int n = 1; n <= 3000; ++n) Word(n, WorkingName(n), 'D');
  EXPECT_FALSE(xref_.overflowed());
  Word(4321, "EXTRA-NAME");
  EXPECT_TRUE(xref_.overflowed());
  // A name the table holds is not recorded either once the table is full.
  Word(4322, WorkingName(1));
  Word(4323, "MORE-NAME");
  EXPECT_EQ(ConsoleLines(),
            (Lines{"PROCESSING LINE +00004321  DATA " + PadTo("EXTRA-NAME", 30),
                   "ITEM TABLE OVERFLOW - SOURCE TOO LARGE OR COMPLEX",
                   "CROSS REFERENCE INCOMPLETE "}));
  console_.ClearLines();
  Finish();
  Lines listing = Listing();
  ASSERT_EQ(listing.size(), 3000u);
  EXPECT_EQ(listing.front(), Row("WS-00001", "Dataname", "    1"));
  EXPECT_EQ(ConsoleLines(),
            (Lines{" ", "+00003003 Items found. Program limit is +00003000",
                   "*****************************************",
                   "* PROGRAM TOO COMPLEX - TOO MANY ITEMS  *",
                   "* CROSS REFERENCE INCOMPLETE            *",
                   "*****************************************",
                   "+00003000 References found. Program limit is +00012000"}));
}

TEST_F(CrossReferenceTest, ItemOverflowShowsTheWholeLineNumber) {
  for (int n = 1; n <= 3000; ++n) Word(n, WorkingName(n));
  Word(123456, WorkingName(7));
  ASSERT_FALSE(ConsoleLines().empty());
  EXPECT_EQ(ConsoleLines().front(),
            "PROCESSING LINE +00123456  DATA " + PadTo(WorkingName(7), 30));
}

TEST_F(CrossReferenceTest, ReferenceTableOverflowsOnceAndCountsOn) {
  Word(5, "HOT-FIELD", 'D');
  for (int n = 2; n <= 12000; ++n) Word(5, "HOT-FIELD");
  EXPECT_TRUE(ConsoleLines().empty());
  EXPECT_FALSE(xref_.overflowed());
  Word(777, "HOT-FIELD");
  EXPECT_TRUE(xref_.overflowed());
  // New names still get entries, but without references they are not
  // listed.
  Word(778, "LATE-NAME", 'D');
  Word(779, "HOT-FIELD");
  EXPECT_EQ(ConsoleLines(),
            (Lines{"PROCESSING LINE +00000777  DATA " + PadTo("HOT-FIELD", 30),
                   "REFERENCE TABLE OVERFLOW - SOURCE TOO LARGE OR COMPLEX",
                   "CROSS REFERENCE INCOMPLETE "}));
  console_.ClearLines();
  Finish();

  Lines listing = Listing();
  ASSERT_EQ(listing.size(), 800u);  // 12000 references, 15 to a line
  EXPECT_EQ(listing[0], Row("HOT-FIELD", "Dataname", Repeated("    5", 15)));
  for (std::size_t i = 1; i < listing.size(); ++i)
    ASSERT_EQ(listing[i], Continued(Repeated("    5", 15))) << i;
  EXPECT_EQ(ConsoleLines(),
            (Lines{" ", "+00000002 Items found. Program limit is +00003000",
                   "+00012003 References found. Program limit is +00012000",
                   "*********************************************",
                   "* PROGRAM TOO COMPLEX - TOO MANY REFERENCES *",
                   "* CROSS REFERENCE INCOMPLETE                *",
                   "*********************************************"}));
}

// Raised limits: the tables grow past the default limits (the index
// doubles twice for 20000 names) and the counts show the limits in force.
// One entry is left free: a full item table takes no more references.
TEST_F(CrossReferenceTest, RaisedLimitsHoldEveryNameAndReference) {
  settings_.xref_item_limit = 20001;
  settings_.xref_reference_limit = 50000;
  constexpr int kNames = 20000;
  for (int pass = 0; pass < 2; ++pass)
    for (int n = 1; n <= kNames; ++n)
      Word(pass * kNames + n, WorkingName(n), pass == 0 ? 'D' : ' ');
  EXPECT_FALSE(xref_.overflowed());
  Finish();
  Lines listing = Listing();
  ASSERT_EQ(listing.size(), static_cast<std::size_t>(kNames));
  EXPECT_EQ(listing.front(), Row("WS-00001", "Dataname", "    1 20001"));
  EXPECT_EQ(listing.back(), Row("WS-20000", "Dataname", "20000 40000"));
  // The listing is made in chunks of names: none is lost or moved where
  // they join.
  auto edited = [](int line) {
    const std::string digits = std::to_string(line);
    return std::string(5 - digits.size(), ' ') + digits;
  };
  for (int n = 1; n <= kNames; ++n)
    ASSERT_EQ(
        listing[static_cast<std::size_t>(n - 1)],
        Row(WorkingName(n), "Dataname", edited(n) + " " + edited(kNames + n)))
        << n;
  EXPECT_EQ(ConsoleLines(),
            (Lines{" ", "+00020000 Items found. Program limit is +00020001",
                   "+00040000 References found. Program limit is +00050000"}));
}

// A limit below the default is the limit too.
TEST_F(CrossReferenceTest, LoweredLimitsOverflowAtTheirValue) {
  settings_.xref_item_limit = 3;
  settings_.xref_reference_limit = 3;
  Word(1, "ALPHA");
  Word(2, "BETA");
  Word(3, "ALPHA");
  Word(4, "ALPHA");
  EXPECT_EQ(ConsoleLines(),
            (Lines{"PROCESSING LINE +00000004  DATA " + PadTo("ALPHA", 30),
                   "REFERENCE TABLE OVERFLOW - SOURCE TOO LARGE OR COMPLEX",
                   "CROSS REFERENCE INCOMPLETE "}));
  // A new name takes the last entry, its reference is lost.
  Word(5, "GAMMA");
  EXPECT_TRUE(xref_.overflowed());
  console_.ClearLines();
  Finish();
  EXPECT_EQ(Listing(),
            (Lines{Row("ALPHA", "", "    1     3"), Row("BETA", "", "    2")}));
  EXPECT_EQ(ConsoleLines(),
            (Lines{" ", "+00000003 Items found. Program limit is +00000003",
                   "*****************************************",
                   "* PROGRAM TOO COMPLEX - TOO MANY ITEMS  *",
                   "* CROSS REFERENCE INCOMPLETE            *",
                   "*****************************************",
                   "+00000005 References found. Program limit is +00000003",
                   "*********************************************",
                   "* PROGRAM TOO COMPLEX - TOO MANY REFERENCES *",
                   "* CROSS REFERENCE INCOMPLETE                *",
                   "*********************************************"}));
}

TEST_F(CrossReferenceTest, AscendingNamesAreIndexedQuickly) {
  // Names declared in ascending order, each used three more times later.
  // One entry is left free: a full item table takes no more references.
  constexpr int kNames = 2999;
  auto start = std::chrono::steady_clock::now();
  for (int pass = 0; pass < 4; ++pass)
    for (int n = 1; n <= kNames; ++n)
      Word(n, WorkingName(n), pass == 0 ? 'D' : ' ');
  Finish();
  auto elapsed = std::chrono::steady_clock::now() - start;
  EXPECT_LT(elapsed, std::chrono::milliseconds(500));

  Lines listing = Listing();
  ASSERT_EQ(listing.size(), static_cast<std::size_t>(kNames));
  for (int n = 1; n <= kNames; ++n) {
    std::string edited =
        PadTo("", 5 - std::to_string(n).size()) + std::to_string(n);
    ASSERT_EQ(listing[n - 1],
              Row(WorkingName(n), "Dataname", Repeated(edited, 4)))
        << n;
  }
  EXPECT_EQ(ConsoleLines(), Counts("+00002999", "+00011996"));
}

}  // namespace
}  // namespace xref_test
}  // namespace kelpran
