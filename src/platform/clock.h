#ifndef KELPRAN_PLATFORM_CLOCK_H_
#define KELPRAN_PLATFORM_CLOCK_H_

#include <cstdint>
#include <string>
#include <string_view>

namespace kelpran {

/// A reading of the time-of-day clock.
struct TimeOfDay {
  int hours = 0;
  int minutes = 0;
  int seconds = 0;
  int hundredths = 0;

  /// Hundredths of a second since midnight.
  long Hundredths() const {
    return hours * 360000L + minutes * 6000L + seconds * 100L + hundredths;
  }
};

struct Date {
  int year = 1970;
  int month = 1;
  int day = 1;

  friend bool operator==(const Date&, const Date&) = default;
};

/// Today's date as the calendar gave it.
struct DateReading {
  Date date;
  /// The value of SOURCE_DATE_EPOCH when it was set but gave no date (the
  /// date is then the local calendar's); empty otherwise.
  std::string refused_epoch;
};

/// The last second a SOURCE_DATE_EPOCH value may give: 9999-12-31
/// 23:59:59 UTC, so that a date always has a four-digit year.
inline constexpr std::int64_t kLastEpochSecond = 253402300799;

/// The date of the SOURCE_DATE_EPOCH value `text`: decimal digits alone,
/// the seconds since 1970-01-01 00:00 UTC, from 0 to kLastEpochSecond.
/// False for any other text (a sign, a space, a fraction, a number past the
/// last second), and `date` is left as it was.
bool DateFromEpoch(std::string_view text, Date* date);

/// The run's clock and calendar.
class Clock {
 public:
  virtual ~Clock() = default;
  virtual TimeOfDay Now() = 0;
  virtual DateReading Today() = 0;
};

/// The machine's clock. Today's date comes from SOURCE_DATE_EPOCH when that
/// is set (DateFromEpoch), so that output can be reproduced; otherwise, and
/// when the value gives no date, from the local calendar.
class SystemClock : public Clock {
 public:
  TimeOfDay Now() override;
  DateReading Today() override;
};

/// A clock that shows given readings, for tests. Each Now() returns the next
/// reading; the last one repeats.
class FixedClock : public Clock {
 public:
  FixedClock(TimeOfDay start, TimeOfDay end, Date today = {})
      : start_(start), end_(end), today_(today) {}
  TimeOfDay Now() override { return readings_++ == 0 ? start_ : end_; }
  DateReading Today() override { return {today_, {}}; }

 private:
  TimeOfDay start_;
  TimeOfDay end_;
  Date today_;
  int readings_ = 0;
};

}  // namespace kelpran

#endif  // KELPRAN_PLATFORM_CLOCK_H_
