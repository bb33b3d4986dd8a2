/*
 * Checks that lines added to a KeptLines come back by index in the order they were added, with
 * empty lines and trailing spaces intact.
 */
#include "base/kept_lines.h"

#include <gtest/gtest.h>

#include <string>

namespace kelpran {
namespace {

TEST(KeptLinesTest, HandsBackEachLineAsKeptEmptyOnesToo) {
  KeptLines lines;
  EXPECT_TRUE(lines.empty());
  for (const char* line : {"ONE", "", "THREE  ", "4"}) lines.Add(line);
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_FALSE(lines.empty());
  EXPECT_EQ(lines[0], "ONE");
  EXPECT_EQ(lines[1], "");
  EXPECT_EQ(lines[2], "THREE  ");
  EXPECT_EQ(lines[3], "4");
}

// Lines stay as kept while the text behind them grows many times.
TEST(KeptLinesTest, LinesStayAsKeptWhileMoreAreAdded) {
  KeptLines lines;
  // Each argument is a temporary string that is gone once Add returns, so the lines read back
  // below cannot rest on the caller's text.
  for (int i = 0; i < 20000; ++i) lines.Add("LINE " + std::to_string(i));
  ASSERT_EQ(lines.size(), 20000u);
  EXPECT_EQ(lines[0], "LINE 0");
  EXPECT_EQ(lines[12345], "LINE 12345");
  EXPECT_EQ(lines[19999], "LINE 19999");
}

}  // namespace
}  // namespace kelpran
