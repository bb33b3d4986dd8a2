/*
 * Checks a text field of fixed width, which cuts or pads what it is given, and the helpers that
 * turn numbers into digits and back, which drop high digits that do not fit.
 */
#include "driver/fixed_text.h"

#include <gtest/gtest.h>

namespace kelpran {
namespace {

TEST(FixedTextTest, AssignCutsAndPads) {
  FixedText<5> text("AB");
  EXPECT_EQ(text.View(), "AB   ");
  text.Assign("ABCDEFG");
  EXPECT_EQ(text.View(), "ABCDE");
  EXPECT_EQ(text.UpToSpace(), "ABCDE");
}

// Is compares the whole field with its padding, so FI X fails although UpToSpace gives FI.
TEST(FixedTextTest, WholeFieldMatch) {
  FixedText<8> text("FI");
  EXPECT_TRUE(text.Is("FI"));
  EXPECT_FALSE(text.Is("F"));
  EXPECT_FALSE(text.Is("FIX"));
  text.Assign("FI X");
  EXPECT_FALSE(text.Is("FI"));
  EXPECT_EQ(text.UpToSpace(), "FI");
  EXPECT_EQ(text.Trimmed(), "FI X");
}

TEST(NumberEditingTest, SignedAndDigits) {
  EXPECT_EQ(Signed8(1234), "+00001234");
  EXPECT_EQ(Signed8(0), "+00000000");
  EXPECT_EQ(Signed8(-5), "-00000005");
  EXPECT_EQ(Signed8(123456789), "+23456789");
  EXPECT_EQ(Signed4(1), "+0001");
  EXPECT_EQ(Digits(7, 4), "0007");
  EXPECT_EQ(Digits(123456, 4), "3456");
  EXPECT_EQ(FieldNumber("15"), 15);
  EXPECT_EQ(FieldNumber("  "), 0);
  // The letter counts as the digit 1 here: 1 * 10 + 1 = 11.
  EXPECT_EQ(FieldNumber("A1"), 11);
}

}  // namespace
}  // namespace kelpran
