#include "base/letter_case.h"

#include <gtest/gtest.h>

#include <string>

namespace kelpran {
namespace {

TEST(LetterCaseTest, OnlyTheAsciiLettersHaveACase) {
  EXPECT_EQ(UpperCaseCopy("move Ab-c_9 'x' \xE9\xFF`{"),
            "MOVE AB-C_9 'X' \xE9\xFF`{");
  EXPECT_TRUE(SameInUpperCase("eNd-IF", "END-"));
  EXPECT_FALSE(SameInUpperCase("END-", "end-"));
  EXPECT_TRUE(HasLowerCase("ABc"));
  EXPECT_FALSE(HasLowerCase("ABC-9{}`"));
}

// The test on every word may let through a few characters that are not
// lower-case letters, but never misses one, in any of the eights it reads.
TEST(LetterCaseTest, MayHoldLowerCaseNeverMissesALetter) {
  struct Case {
    std::string field;
    std::size_t n;
    bool may_hold;
  };
  const std::string blank(64, ' ');
  const Case cases[] = {
      {"MOVE" + blank, 4, false},
      {"WS-COUNTER-00001-OF-THE-TABLE-9" + blank, 31, false},
      {"0123456789:;<=>?@[\\]^_" + blank, 22, false},
      {"move" + blank, 4, true},
      {"WS-COUNTER-00001-OF-THE-TABLe-9" + blank, 31, true},
      {"ABCDEFGHIJKLMNOz" + blank, 16, true},
      {"ABCDEFGHIJKLMNOPQz" + blank, 18, true},
      {std::string(40, 'A') + "a" + blank, 41, true},
      {"A{" + blank, 2, true},  // let through, and found to hold none
      {"", 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.field.substr(0, c.n));
    EXPECT_EQ(MayHoldLowerCase(c.field.data(), c.n), c.may_hold);
  }
}

}  // namespace
}  // namespace kelpran
