#ifndef KELPRAN_PLATFORM_CLOCK_H_
#define KELPRAN_PLATFORM_CLOCK_H_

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
};

/// The run's clock and calendar.
class Clock {
 public:
  virtual ~Clock() = default;
  virtual TimeOfDay Now() = 0;
  virtual Date Today() = 0;
};

/// The machine's clock. Today's date comes from SOURCE_DATE_EPOCH (seconds
/// since 1970, taken as UTC) when that is set, so that output can be
/// reproduced; otherwise from the local calendar.
class SystemClock : public Clock {
 public:
  TimeOfDay Now() override;
  Date Today() override;
};

/// A clock that shows given readings, for tests. Each Now() returns the next
/// reading; the last one repeats.
class FixedClock : public Clock {
 public:
  FixedClock(TimeOfDay start, TimeOfDay end, Date today = {})
      : start_(start), end_(end), today_(today) {}
  TimeOfDay Now() override { return readings_++ == 0 ? start_ : end_; }
  Date Today() override { return today_; }

 private:
  TimeOfDay start_;
  TimeOfDay end_;
  Date today_;
  int readings_ = 0;
};

}  // namespace kelpran

#endif  // KELPRAN_PLATFORM_CLOCK_H_
