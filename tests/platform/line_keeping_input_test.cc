/*
 * Reads short in-memory texts through a LineKeepingInput and compares the lines handed to the
 * caller with the copies it keeps, which are cut at a width of their own.
 */
#include "platform/line_keeping_input.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/memory_input.h"
#include "platform/text_file.h"

namespace kelpran {
namespace {

using Lines = std::vector<std::string>;

// The lines kept, one by one.
Lines Kept(const KeptLines& kept) {
  Lines lines;
  for (std::size_t i = 0; i < kept.size(); ++i) lines.emplace_back(kept[i]);
  return lines;
}

TEST(LineKeepingInputTest, KeepsEachLineUpToItsWidthAndHandsOutTheKeepAsked) {
  LineKeepingInput input(TextInputOf("ABCDEFGH\nXY\r\n\nLAST"), 6);
  std::string line;
  // The keep of 3 cuts only what is handed out: "ABC" here, while "ABCDEF" is kept at width 6.
  ASSERT_TRUE(input.ReadLine(&line, 3).ok());
  EXPECT_EQ(line, "ABC");
  ASSERT_TRUE(input.ReadLine(&line, 10).ok());
  EXPECT_EQ(line, "XY");
  // The empty line and "LAST" were never read, so they are absent.
  EXPECT_EQ(Kept(input.lines()), (Lines{"ABCDEF", "XY"}));
}

TEST(LineKeepingInputTest, ReadRestKeepsTheLinesNotReadYet) {
  LineKeepingInput input(TextInputOf("ONE\nTWO\n\nFOUR\n"), 80);
  std::string line;
  ASSERT_TRUE(input.ReadLine(&line, 80).ok());
  input.ReadRest();
  EXPECT_EQ(Kept(input.lines()), (Lines{"ONE", "TWO", "", "FOUR"}));
  EXPECT_TRUE(input.ReadLine(&line, 80).end_of_file());
  // At the end already, a second call must add nothing: the count stays 4.
  input.ReadRest();
  EXPECT_EQ(input.lines().size(), 4u);
}

// At the end of the file the line comes back empty and nothing is added.
TEST(LineKeepingInputTest, TheEndOfTheFileEndsWhatIsKept) {
  LineKeepingInput input(TextInputOf("A\n"), 80);
  std::string line;
  ASSERT_TRUE(input.ReadLine(&line, 80).ok());
  // `line` still holds "A" here, so the failed read must clear it.
  EXPECT_TRUE(input.ReadLine(&line, 80).end_of_file());
  EXPECT_EQ(line, "");
  EXPECT_EQ(Kept(input.lines()), (Lines{"A"}));
}

}  // namespace
}  // namespace kelpran
