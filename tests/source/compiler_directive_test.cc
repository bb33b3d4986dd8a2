/*
 * Checks two functions by table: one finds the offset where a directive starts in a line, the
 * other tells whether a directive's text selects free format. The second table's strings begin
 * right at the >> or $, with no leading spaces.
 */
#include "source/compiler_directive.h"

#include <gtest/gtest.h>

#include <string>

namespace kelpran {
namespace {

// The line from its indicator column on; where its directive starts.
TEST(CompilerDirectiveTest, StartsInTheIndicatorColumnOrAfterSpaces) {
  const struct {
    std::string text;
    // Counted from the indicator column, so five spaces before >> give 5; npos means no directive.
    // The $ form counts only at offset 0.
    std::size_t start;
  } cases[] = {
      {">>SOURCE FREE", 0},
      {"     >>IF X = 1", 5},
      {" >>D DISPLAY X", 1},
      {"$SET ANS85", 0},
      {"$set sourceformat(free)", 0},
      {"     MOVE A TO B", std::string::npos},
      {" >X", std::string::npos},
      {"* >>SOURCE FREE", std::string::npos},
      {"  $SET ANS85", std::string::npos},
      {"", std::string::npos},
  };
  for (const auto& c : cases) {
    // EXPECT_EQ lets the loop go on, so the trace tells which row failed.
    SCOPED_TRACE(c.text);
    EXPECT_EQ(CompilerDirectiveStart(c.text), c.start);
  }
}

TEST(CompilerDirectiveTest, TellsTheDirectivesThatSwitchToFreeFormat) {
  const struct {
    std::string directive;
    // True only where FREE is the whole format value: FREEDOM, or FREE after >>IF, gives false.
    bool free;
  } cases[] = {
      {">>SOURCE FORMAT IS FREE", true},
      {">>SOURCE FORMAT FREE", true},
      {">>SOURCE IS FREE", true},
      {">>SOURCE FREE", true},
      {">>source  format  is  free", true},
      {">>FORMAT FREE", true},
      {">>Format Is Free", true},
      {"$SET SOURCEFORMAT\"FREE\"", true},
      {"$SET SOURCEFORMAT \"FREE\"", true},
      {"$SET ANS85 SOURCEFORMAT'free'", true},
      {"$SET SOURCEFORMAT(FREE)", true},
      {">>SOURCE FORMAT IS FIXED", false},
      {">>SOURCE FIXED", false},
      {">>SOURCE FREEDOM", false},
      {">>IF FREE", false},
      {">>DEFINE FREE AS 1", false},
      {"$SET SOURCEFORMAT\"FIXED\"", false},
      {"$SET ANS85", false},
      {">>", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.directive);
    EXPECT_EQ(SwitchesToFreeFormat(c.directive), c.free);
  }
}

}  // namespace
}  // namespace kelpran
