#include "platform/clock.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace kelpran {
namespace {

// A SOURCE_DATE_EPOCH value gives a date only as decimal seconds from 0 to
// the last second of 9999.
TEST(DateFromEpochTest, TakesDecimalSecondsUpToTheEndOfTheYear9999) {
  const Date kUntouched{1234, 5, 6};
  struct Case {
    const char* text;
    bool taken;
    Date date;
  } cases[] = {
      {"0", true, {1970, 1, 1}},
      {"86399", true, {1970, 1, 1}},
      {"86400", true, {1970, 1, 2}},
      {"951782400", true, {2000, 2, 29}},
      {"951868799", true, {2000, 2, 29}},
      {"1766361600", true, {2025, 12, 22}},
      {"253402300799", true, {9999, 12, 31}},
      // Leading zeros make no number too large.
      {"0000000000000000000000086400", true, {1970, 1, 2}},
      {"253402300800", false, kUntouched},
      // Past what a 64-bit number holds.
      {"99999999999999999999", false, kUntouched},
      {"-1", false, kUntouched},
      {"+1", false, kUntouched},
      {" 1", false, kUntouched},
      {"1 ", false, kUntouched},
      {"1.5", false, kUntouched},
      {"12abc", false, kUntouched},
      {"abc", false, kUntouched},
      {"", false, kUntouched},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Date date = kUntouched;
    EXPECT_EQ(DateFromEpoch(c.text, &date), c.taken);
    EXPECT_EQ(date, c.date);
  }
}

// The variable as the machine's clock reads it; it is put back afterwards.
class SystemClockTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* before = std::getenv("SOURCE_DATE_EPOCH");
    had_ = before != nullptr;
    if (had_) before_ = before;
  }
  void TearDown() override {
    if (had_)
      ::setenv("SOURCE_DATE_EPOCH", before_.c_str(), 1);
    else
      ::unsetenv("SOURCE_DATE_EPOCH");
  }

  bool had_ = false;
  std::string before_;
};

TEST_F(SystemClockTest, AValueThatGivesNoDateIsRefusedAndTheCalendarServes) {
  SystemClock clock;
  ::setenv("SOURCE_DATE_EPOCH", "951782400", 1);
  DateReading reading = clock.Today();
  EXPECT_EQ(reading.date, (Date{2000, 2, 29}));
  EXPECT_EQ(reading.refused_epoch, "");
  for (const char* refused : {"99999999999999999999", "-86400", "tomorrow"}) {
    SCOPED_TRACE(refused);
    ::setenv("SOURCE_DATE_EPOCH", refused, 1);
    reading = clock.Today();
    EXPECT_EQ(reading.refused_epoch, refused);
    EXPECT_GE(reading.date.year, 2024);
  }
  // Set but empty is as not set.
  ::setenv("SOURCE_DATE_EPOCH", "", 1);
  EXPECT_EQ(clock.Today().refused_epoch, "");
}

}  // namespace
}  // namespace kelpran
