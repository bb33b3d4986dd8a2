#include "platform/clock.h"

#include <chrono>
#include <cstdlib>
#include <ctime>

namespace kelpran {

TimeOfDay SystemClock::Now() {
  using namespace std::chrono;
  auto now = system_clock::now();
  std::time_t t = system_clock::to_time_t(now);
  std::tm local = *std::localtime(&t);
  // Milliseconds within the second, cut to hundredths: 987 gives 98.
  auto centis =
      duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000 / 10;
  return {local.tm_hour, local.tm_min, local.tm_sec, static_cast<int>(centis)};
}

// The number is taken digit by digit and refused as soon as it passes the
// last second, so that no text, however long, overflows it; the calendar is
// the proleptic Gregorian one of <chrono>, which has no gaps to fail on.
bool DateFromEpoch(std::string_view text, Date* date) {
  if (text.empty()) return false;
  std::int64_t count = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
    count = count * 10 + (c - '0');
    if (count > kLastEpochSecond) return false;
  }
  using namespace std::chrono;
  const year_month_day day{floor<days>(sys_seconds{seconds{count}})};
  date->year = static_cast<int>(day.year());
  date->month = static_cast<int>(static_cast<unsigned>(day.month()));
  date->day = static_cast<int>(static_cast<unsigned>(day.day()));
  return true;
}

DateReading SystemClock::Today() {
  DateReading reading;
  const char* epoch = std::getenv("SOURCE_DATE_EPOCH");
  if (epoch != nullptr && *epoch != '\0') {
    if (DateFromEpoch(epoch, &reading.date)) return reading;
    reading.refused_epoch = epoch;
  }
  const std::time_t t = std::time(nullptr);
  std::tm when;
  if (::localtime_r(&t, &when) != nullptr)
    reading.date = {when.tm_year + 1900, when.tm_mon + 1, when.tm_mday};
  return reading;
}

}  // namespace kelpran
