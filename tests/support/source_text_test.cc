#include "support/source_text.h"

#include <gtest/gtest.h>

#include <string>

namespace kelpran::testing_support {
namespace {

// Each convention puts the same lines in its own columns; a comment line's
// "*" goes in column 7 in all of them.
TEST(SourceTextTest, EachConventionPlacesALineInItsColumns) {
  struct Case {
    const char* name;
    SourceColumns columns;
    std::string plain;
    std::string comment;
    std::string empty;
  } cases[] = {
      {"numbered, from the indicator", kNumberedFromIndicator,
       "000100 MOVE A TO B.", "000100*NOTE", "000100"},
      {"numbered, area A", kNumberedAreaA, "000100  MOVE A TO B.",
       "000100*NOTE", "000100 "},
      {"area A", kAreaA, "        MOVE A TO B.", "      *NOTE", "       "},
      {"area B", kAreaB, "            MOVE A TO B.", "      *NOTE",
       "           "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.columns.Record(" MOVE A TO B."), c.plain);
    EXPECT_EQ(c.columns.Record("*NOTE"), c.comment);
    EXPECT_EQ(c.columns.Record(""), c.empty);
  }
}

TEST(SourceTextTest, TextEndsEveryRecordWithANewLine) {
  EXPECT_EQ(
      kNumberedAreaA.Text({"PROCEDURE DIVISION.", "    STOP RUN.", "*END"}),
      "000100 PROCEDURE DIVISION.\n"
      "000100     STOP RUN.\n"
      "000100*END\n");
  EXPECT_EQ(kAreaB.Text({}), "");
}

// The text starts in the named column, counted from 1.
TEST(SourceTextTest, TheFirstColumnIsTheOneNamed) {
  EXPECT_EQ(kNumberedFromIndicator.Record("X").find('X'), 6u);
  EXPECT_EQ(kNumberedAreaA.Record("X").find('X'), 7u);
  EXPECT_EQ(kAreaA.Record("X").find('X'), 7u);
  EXPECT_EQ(kAreaB.Record("X").find('X'), 11u);
}

}  // namespace
}  // namespace kelpran::testing_support
