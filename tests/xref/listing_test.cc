/*
 * Checks the cross-reference listing from the outside: the tests feed words into the note hook,
 * send the end-of-input item, then compare the listing file and the console lines with expected
 * text. Options, listing name and file failures have to be set before the end-of-input item,
 * because that item produces the report; options must even precede the first word. Most tests use
 * the fixture's own cross reference and in-memory files, while the write-failure cases build a
 * second one over a file system that fails on demand and share only the settings, console, line
 * locator and tag.
 */
#include "xref/listing.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "xref_fixture.h"

namespace kelpran {
namespace xref_test {
namespace {

using Lines = std::vector<std::string>;

class ListingTest : public XrefFixture {};

// Line numbers from..to, each right-aligned in 5 positions, one space
// apart.
std::string Numbers(int from, int to) {
  std::string out;
  for (int n = from; n <= to; ++n) {
    char edited[8];
    std::snprintf(edited, sizeof edited, "%5d", n);
    // The separator goes before every number but the first, so the result has no trailing space
    // and can end a row: Numbers(7, 7) is just "    7".
    if (!out.empty()) out.push_back(' ');
    out.append(edited);
  }
  return out;
}

struct FormCase {
  const char* options;
  // True when the listing rows are also shown on the console, ahead of the counts.
  bool echo;
  Lines listing;
};

void PrintTo(const FormCase& c, std::ostream* os) {
  *os << "XREF '" << c.options << "'";
}

class FormTest : public XrefFixture,
                 public ::testing::WithParamInterface<FormCase> {};

// Seven references fill one narrow line and start a second; sixteen fill one
// wide line and start a second.
TEST_P(FormTest, BreaksLinesAtTheFormsWidth) {
  const FormCase& c = GetParam();
  Options(c.options);
  // Only the first reference carries 'D'; the blank subtypes that follow must not clear the
  // "Dataname" label.
  for (int n = 1; n <= 7; ++n) Word(n, "SEVEN-USES", n == 1 ? 'D' : ' ');
  for (int n = 101; n <= 116; ++n) Word(n, "SIXTEEN-USES", 'P');
  Finish();
  EXPECT_EQ(Listing(), c.listing);

  Lines expected_console;
  // Console rows are padded to 79 characters, unlike the file records, which lose their trailing
  // spaces.
  if (c.echo)
    for (const std::string& line : c.listing)
      expected_console.push_back(PadTo(line, 79));
  // Two distinct names and 7 + 16 = 23 references; continuation rows do not add to either count.
  for (const std::string& line : Counts("+00000002", "+00000023"))
    expected_console.push_back(line);
  EXPECT_EQ(ConsoleLines(), expected_console);
}

// Six numbers to a line: 7 references split 6 + 1 and 16 split 6 + 6 + 4. Name and label stand on
// the first row only.
const Lines kNarrow = {
    Row("SEVEN-USES", "Dataname", Numbers(1, 6)),
    Continued(Numbers(7, 7)),
    Row("SIXTEEN-USES", "Paragrph", Numbers(101, 106)),
    Continued(Numbers(107, 112)),
    Continued(Numbers(113, 116)),
};
// Fifteen numbers to a line: 7 references fit on one row and 16 split 15 + 1.
const Lines kWide = {
    Row("SEVEN-USES", "Dataname", Numbers(1, 7)),
    Row("SIXTEEN-USES", "Paragrph", Numbers(101, 115)),
    Continued(Numbers(116, 116)),
};

// V and S both select the narrow form in either case, but only V echoes to the console; a blank or
// X gives the wide form without echo.
INSTANTIATE_TEST_SUITE_P(Forms, FormTest,
                         ::testing::Values(FormCase{"1V", true, kNarrow},
                                           FormCase{"1v", true, kNarrow},
                                           FormCase{"1S", false, kNarrow},
                                           FormCase{"1s", false, kNarrow},
                                           FormCase{"1 ", false, kWide},
                                           FormCase{"1X", false, kWide}));

TEST_F(ListingTest, NumbersStandAtTheirPositions) {
  Word(12, "CUST-BALANCE", 'D');
  Word(140, "CUST-BALANCE");
  Word(141, "CUST-BALANCE");
  for (int n = 1; n <= 16; ++n) Word(200 + n, "WIDE-NAME");
  Finish();
  Lines listing = Listing();
  // An assertion that ends the test here keeps the indexing below within the vector.
  ASSERT_EQ(listing.size(), 3u);
  // Name in 1-30, label in 32-39, numbers from 41 on, 6 positions apart.
  EXPECT_EQ(listing[0],
            "CUST-BALANCE                   Dataname    12   140   141");
  // The 15th number of a wide line ends in position 129; the record is
  // written without its trailing spaces.
  EXPECT_EQ(listing[1].size(), 129u);
  // 40 leading positions, 15 numbers of 5 and 14 separators make 129, so offset 124 starts the
  // last number, 201 + 14 = 215.
  EXPECT_EQ(listing[1].substr(124), "  215");
  EXPECT_EQ(listing[2], std::string(40, ' ') + "  216");
}

TEST_F(ListingTest, NarrowEchoIsSeventyNineCharacters) {
  Options("1V");
  for (int n = 1; n <= 6; ++n) Word(n, "SIX-USES");
  Finish();
  ASSERT_EQ(Listing(), Lines{Row("SIX-USES", "", Numbers(1, 6))});
  ASSERT_FALSE(ConsoleLines().empty());
  // The row itself is 40 + 6 * 5 + 5 = 75 characters, so the echo ends in 4 spaces of padding. The
  // label columns are blank because no reference had a subtype.
  EXPECT_EQ(ConsoleLines()[0],
            "SIX-USES                                    1     2     3     4"
            "     5     6    ");
  EXPECT_EQ(ConsoleLines()[0].size(), 79u);
}

struct LineNumberCase {
  std::uint32_t line;
  const char* edited;
};

void PrintTo(const LineNumberCase& c, std::ostream* os) {
  *os << "line " << c.line;
}

class LineNumberTest : public XrefFixture,
                       public ::testing::WithParamInterface<LineNumberCase> {};

TEST_P(LineNumberTest, KeepsFiveDigitsRightAligned) {
  Word(GetParam().line, "SOME-NAME");
  Finish();
  EXPECT_EQ(Listing(), Lines{Row("SOME-NAME", "", GetParam().edited)});
}

// Lines above 99999 keep their last five digits, and leading zeros become spaces: 100012 shows as
// "   12" and 100000 as "    0".
INSTANTIATE_TEST_SUITE_P(Numbers, LineNumberTest,
                         ::testing::Values(LineNumberCase{0, "    0"},
                                           LineNumberCase{7, "    7"},
                                           LineNumberCase{12, "   12"},
                                           LineNumberCase{99999, "99999"},
                                           LineNumberCase{100000, "    0"},
                                           LineNumberCase{100012, "   12"},
                                           LineNumberCase{1234567, "34567"}));

// The report stops at the failure, before the counts; ending the run is
// left to the run.
TEST_F(ListingTest, OpenFailureStopsTheReport) {
  files_.FailOpen(std::string(kListingName), FileStatus::NoPermission());
  Word(1, "ALPHA");
  Finish();
  EXPECT_EQ(ConsoleLines(), Lines{"Error 3 55 in opening output file " +
                                  PadTo(kListingName, 40)});
  EXPECT_TRUE(xref_.report_done());
  EXPECT_TRUE(xref_.listing_not_opened());
  EXPECT_TRUE(xref_.listing_failed());
}

struct WriteFailureCase {
  int fail_from;  // first failing write, 0 for none
  FileStatus write_status;
  FileStatus close_status;
  const char* message;  // the failure line, "" for none
};

void PrintTo(const WriteFailureCase& c, std::ostream* os) {
  *os << "failing from write " << c.fail_from << " with "
      << c.write_status.Text() << ", close " << c.close_status.Text();
}

class WriteFailureTest
    : public XrefFixture,
      public ::testing::WithParamInterface<WriteFailureCase> {};

TEST_P(WriteFailureTest, ShowsTheFailureOnceAndGoesOn) {
  const WriteFailureCase& c = GetParam();
  testing_support::FailingFileSystem files;
  // With fail_from 2 one write succeeds and later ones fail. A fail_from of 0 gives -1, with which
  // all three writes are expected to succeed.
  files.good_writes = c.fail_from - 1;
  files.write_status = c.write_status;
  files.close_status = c.close_status;
  CrossReference xref(settings_, console_, files, lines_, tag_);
  Item item;
  item.type = item_type::kWord;
  for (const char* name : {"ALPHA", "BETA", "GAMMA"}) {
    item.text.Assign(name);
    xref.XrefNoteItem(item);
  }
  item.type = item_type::kEndOfInput;
  item.text.Clear();
  xref.XrefNoteItem(item);

  EXPECT_EQ(files.opened, Lines{"XREF.LST"});
  // Every line is still offered to the file.
  EXPECT_EQ(files.write_attempts, 3);
  // The unsigned 1u keeps both branches unsigned, to match the type of size().
  EXPECT_EQ(files.written.size(), c.fail_from == 0 ? 3u : c.fail_from - 1u);
  Lines expected;
  if (*c.message != '\0')
    expected.push_back(std::string(c.message) + PadTo(kListingName, 40));
  for (const std::string& line : Counts("+00000003", "+00000003"))
    expected.push_back(line);
  // The failure line comes before the counts even when only the close fails, and the counts still
  // appear, unlike after a failed open.
  EXPECT_EQ(ConsoleLines(), expected);
  EXPECT_EQ(xref.listing_failed(), *c.message != '\0');
  EXPECT_TRUE(xref.report_done());
  EXPECT_FALSE(xref.listing_not_opened());
}

// The second number in each message is the character code of the second status character: '4' is
// shown as 52.
INSTANTIATE_TEST_SUITE_P(
    Failures, WriteFailureTest,
    ::testing::Values(
        WriteFailureCase{0, FileStatus::Ok(), FileStatus::Ok(), ""},
        WriteFailureCase{2, FileStatus::Failed(), FileStatus::Ok(),
                         "Error 3 48 in writing output file "},
        WriteFailureCase{1, FileStatus{'3', '4'}, FileStatus::Ok(),
                         "Error 3 52 in writing output file "},
        WriteFailureCase{0, FileStatus::Ok(), FileStatus::NoPermission(),
                         "Error 3 55 in writing output file "},
        // A failed write and a failed close: one message, the first.
        WriteFailureCase{3, FileStatus::Failed(), FileStatus::NoPermission(),
                         "Error 3 48 in writing output file "}));

TEST_F(ListingTest, ListingFileIsOpenedByItsNameWithoutSpaces) {
  // The fixture has already constructed xref_ with the default name in place of this one, so the
  // test also shows that the name is taken from the settings later than construction.
  settings_.listing_name.Assign("OUT.PRN");
  Word(1, "ALPHA");
  Finish();
  EXPECT_TRUE(files_.Has("OUT.PRN"));
  EXPECT_FALSE(ListingExists());
  EXPECT_FALSE(xref_.listing_failed());
}

}  // namespace
}  // namespace xref_test
}  // namespace kelpran
