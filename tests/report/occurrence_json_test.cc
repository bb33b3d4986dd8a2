/*
 * Checks the array form of an occurrence by writing hand-made places through OpenOccurrence into a
 * JsonText and comparing the whole text.
 */
#include "report/occurrence_json.h"

#include <gtest/gtest.h>

#include <string>

#include "report/json_text.h"

namespace kelpran {
namespace {

// Each occurrence as an element of an array, its bracket closed after it
// as the writer of the names closes it (after the qualifiers).
TEST(OccurrenceJsonTest, WritesThePositionalForm) {
  // A translated line of 0 is written as null, and so are a line and columns of 0 in the last
  // three places; the fourth figure stays 0. Thus {12, 0, definition, 0, 12, 12, 18} gives
  // [12,null,"definition",0,12,12,18].
  const struct {
    const char* what;
    OccurrencePlace place;
    std::string json;
  } cases[] = {
      {"a use in the source with its translated line",
       {30, 33, OccurrenceKind::kUse, 0, 30, 22, 28},
       "[30,33,\"use\",0,30,22,28]"},
      {"a definition without -o",
       {12, 0, OccurrenceKind::kDefinition, 0, 12, 12, 18},
       "[12,null,\"definition\",0,12,12,18]"},
      {"a modification in a macro file",
       {40, 52, OccurrenceKind::kModification, 2, 3, 20, 25},
       "[40,52,\"modification\",2,3,20,25]"},
      {"a word the translation made: no line there, no columns",
       {27, 30, OccurrenceKind::kDefinition, 0, 0, 0, 0},
       "[27,30,\"definition\",0,null,null,null]"},
      {"the largest figures",
       {4294967295u, 4294967295u, OccurrenceKind::kModification, 65535,
        4294967295u, 65535, 65535},
       "[4294967295,4294967295,\"modification\",65535,4294967295,65535,"
       "65535]"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    JsonText j;
    j.Open('[');
    OpenOccurrence(c.place, j);
    j.Raw("]");
    // A second element shows the comma between the two, which the test itself never writes.
    OpenOccurrence(c.place, j);
    j.Raw("]");
    j.Close(']');
    EXPECT_EQ(j.text(), "[" + c.json + "," + c.json + "]");
  }
}

}  // namespace
}  // namespace kelpran
