/*
 * Checks how the statistics lines are edited and how elapsed time is worked out. Times are whole
 * hundredths of a second, so 247 reads as 2.47 seconds.
 */
#include "driver/statistics.h"

#include <gtest/gtest.h>

namespace kelpran {
namespace {

TEST(StatisticsTest, ElapsedTimeEditing) {
  EXPECT_EQ(ElapsedTimeLine(247), "Elapsed time:    2.47 seconds");
  EXPECT_EQ(ElapsedTimeLine(0), "Elapsed time:    0.00 seconds");
  EXPECT_EQ(ElapsedTimeLine(1234), "Elapsed time:   12.34 seconds");
  // Only four digits fit before the point: 1000050 hundredths are 10000.50 seconds, and the
  // leading 1 drops out.
  EXPECT_EQ(ElapsedTimeLine(1000050), "Elapsed time:    0.50 seconds");
  EXPECT_EQ(ElapsedTimeLine(999999), "Elapsed time: 9999.99 seconds");
}

TEST(StatisticsTest, ElapsedAcrossMidnightAddsADay) {
  EXPECT_EQ(ElapsedHundredths({10, 0, 0, 0}, {10, 0, 2, 47}), 247);
  // The end is earlier in the day than the start, so a day of 8640000 hundredths is added: 10 -
  // 8639990 + 8640000 = 20.
  EXPECT_EQ(ElapsedHundredths({23, 59, 59, 90}, {0, 0, 0, 10}), 20);
}

TEST(StatisticsTest, SourceLines) {
  EXPECT_EQ(SourceLinesLine(1234), "Source lines in  = +00001234");
  EXPECT_EQ(SourceLinesLine(0), "Source lines in  = +00000000");
}

TEST(StatisticsTest, LinesPerSecond) {
  EXPECT_EQ(LinesPerSecondLine(1234, 1234), " 100.00  lines per second");
  EXPECT_EQ(LinesPerSecondLine(49, 100), "  49.00  lines per second");
  // With no measured time the rate is shown as zero.
  EXPECT_EQ(LinesPerSecondLine(3000, 0), "   0.00  lines per second");
  EXPECT_EQ(LinesPerSecondLine(9999, 100), "9999.00  lines per second");
  // From 10,000 on every digit is shown: cutting would show a wrong rate.
  EXPECT_EQ(LinesPerSecondLine(3000, 1), "300000.00  lines per second");
  EXPECT_EQ(LinesPerSecondLine(10000, 100), "10000.00  lines per second");
}

}  // namespace
}  // namespace kelpran
