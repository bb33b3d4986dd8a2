#include "writer/directive_places.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kelpran {
namespace {

/// One word of program text: "A:" before an area-A word, "." a full stop.
Item Word(const std::string& text) {
  Item item;
  if (text == ".") {
    item.type = item_type::kFullStop;
    item.text.Assign(".");
    return item;
  }
  const bool area_a = text.rfind("A:", 0) == 0;
  item.type = area_a ? item_type::kAreaAName : item_type::kWord;
  item.text.Assign(area_a ? text.substr(2) : text);
  return item;
}

struct PlaceCase {
  std::vector<std::string> before;  // the text written so far
  std::string next;                 // the first word of the next line
  bool fits;
};

class DirectivePlacesTest : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(DirectivePlacesTest, FitsOnlyBetweenWordsTheCompilerReadsApart) {
  const PlaceCase& c = GetParam();
  DirectivePlaces places;
  for (const std::string& text : c.before) places.Note(Word(text));
  EXPECT_EQ(places.FitsBefore(Word(c.next)), c.fits);
}

INSTANTIATE_TEST_SUITE_P(
    Phrases, DirectivePlacesTest,
    ::testing::Values(
        PlaceCase{{"IF", "M", "IS", "LESS"}, "THAN", false},
        PlaceCase{{"IF", "M", "IS", "LESS"}, "3", true},
        PlaceCase{{"IF", "M", "greater"}, "than", false},
        PlaceCase{{"IF", "M", "GREATER", "OR", "EQUAL"}, "TO", false},
        PlaceCase{{"IF", "M", "IS", "EQUAL"}, "TO", true},
        PlaceCase{{"CALL", "X", "NOT"}, "ON", false},
        PlaceCase{{"CALL", "X", "ON"}, "EXCEPTION", false},
        PlaceCase{{"CALL", "X", "ON"}, "OVERFLOW", false},
        PlaceCase{{"ADD", "1", "TO", "N", "ON"}, "SIZE", false},
        PlaceCase{{"ADD", "1", "TO", "N", "SIZE"}, "ERROR", false},
        PlaceCase{{"ADD", "1", "TO", "N", "NOT"}, "SIZE", false},
        PlaceCase{{"READ", "F", "NOT"}, "AT", false},
        PlaceCase{{"READ", "F", "AT"}, "END", false},
        PlaceCase{{"READ", "F", "INVALID"}, "KEY", false},
        PlaceCase{{"IF", "M", "NOT"}, "=", true},
        PlaceCase{{"MOVE", "FUNCTION"}, "UPPER-CASE", false},
        PlaceCase{{"05", "X", "PIC"}, "X(4)", false},
        PlaceCase{{"05", "X", "PICTURE", "IS"}, "X(4)", false},
        PlaceCase{{"DISPLAY", "X", "WITH", "NO"}, "ADVANCING", false},
        PlaceCase{{"A:END"}, "PROGRAM", false},
        // Between statements and operands.
        PlaceCase{{"MOVE", "1"}, "TO", true},
        PlaceCase{
            {"ADD", "1", "TO", "N", "ON", "SIZE", "ERROR"}, "DISPLAY", true},
        PlaceCase{{"DISPLAY", "ON", "."}, "SIZE", true},
        // Comment entries, up to the next area-A word.
        PlaceCase{{"A:IDENTIFICATION", "DIVISION", ".", "A:AUTHOR", "."},
                  "SOMEBODY",
                  false},
        PlaceCase{
            {"A:IDENTIFICATION", "DIVISION", ".", "A:REMARKS", ".", "ONE", "."},
            "TWO",
            false},
        PlaceCase{{"A:IDENTIFICATION", "DIVISION", ".", "A:AUTHOR", ".",
                   "SOMEBODY", "."},
                  "A:DATE-WRITTEN",
                  true},
        PlaceCase{{"A:IDENTIFICATION", "DIVISION", ".", "A:PROGRAM-ID", ".",
                   "P", "."},
                  "A:AUTHOR",
                  true},
        PlaceCase{
            {"A:PROCEDURE", "DIVISION", ".", "A:AUTHOR", "."}, "MOVE", true},
        // COPY statements, up to their full stop; after it the text goes on
        // as before the statement.
        PlaceCase{{"COPY", "BOOK"}, "REPLACING", false},
        PlaceCase{{"copy", "BOOK"}, "A:P", false},
        PlaceCase{{"COPY", "BOOK", "."}, "MOVE", true},
        PlaceCase{
            {"IF", "M", "IS", "LESS", "COPY", "BOOK", "."}, "THAN", false},
        PlaceCase{{"     COPY VALMPATH ", "."}, "MOVE", true}));

// The full stop that ends a COPY statement is told apart, the inserted
// statement's too; a COPY in a comment entry is text.
TEST(DirectivePlacesNoteTest, TellsTheEndOfACopyStatement) {
  DirectivePlaces places;
  EXPECT_FALSE(places.Note(Word("     COPY VALMPATH ")));
  EXPECT_TRUE(places.Note(Word(".")));
  EXPECT_FALSE(places.Note(Word(".")));
  for (const char* text : {"A:ID", "DIVISION", ".", "A:REMARKS", ".", "COPY"})
    EXPECT_FALSE(places.Note(Word(text)));
  EXPECT_FALSE(places.Note(Word(".")));
}

// Whole lines: an area-A word ends a comment entry; the words of a program
// line count as the words before the next line.
TEST(DirectivePlacesWholeLineTest, FollowsTheWordsOfWholeLines) {
  DirectivePlaces places;
  places.NoteWholeLine(" IDENTIFICATION DIVISION.");
  places.NoteWholeLine(" AUTHOR. SOMEBODY");
  EXPECT_FALSE(places.FitsBeforeWholeLine("     AND ANOTHER."));
  EXPECT_TRUE(places.FitsBeforeWholeLine(" DATE-WRITTEN. TODAY."));
  places.NoteWholeLine(" PROCEDURE DIVISION.");
  places.NoteWholeLine("D    IF A IS LESS");
  EXPECT_FALSE(places.FitsBeforeWholeLine("D       THAN B"));
  EXPECT_FALSE(places.FitsBefore(Word("THAN")));
  EXPECT_TRUE(places.FitsBefore(Word("B")));
  places.NoteWholeLine("D    DISPLAY A.");
  EXPECT_TRUE(places.FitsBefore(Word("THAN")));
}

}  // namespace
}  // namespace kelpran
