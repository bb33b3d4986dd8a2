/*
 * Turns the system clock's reading into local time with hundredths, and a fixed epoch value or the
 * current time into a calendar date.
 */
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

Date SystemClock::Today() {
  std::time_t t = std::time(nullptr);
  std::tm when;
  const char* epoch = std::getenv("SOURCE_DATE_EPOCH");
  if (epoch != nullptr && *epoch != '\0') {
    char* end = nullptr;
    long long seconds = std::strtoll(epoch, &end, 10);
    // A value with trailing text, such as 12x, or a negative one falls through to the local date.
    if (end != nullptr && *end == '\0' && seconds >= 0) {
      t = static_cast<std::time_t>(seconds);
      when = *std::gmtime(&t);
      return {when.tm_year + 1900, when.tm_mon + 1, when.tm_mday};
    }
  }
  when = *std::localtime(&t);
  return {when.tm_year + 1900, when.tm_mon + 1, when.tm_mday};
}

}  // namespace kelpran
