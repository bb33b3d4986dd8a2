#ifndef KELPRAN_DRIVER_STATISTICS_H_
#define KELPRAN_DRIVER_STATISTICS_H_

#include <cstdint>
#include <string>

#include "platform/clock.h"

namespace kelpran {

/// Hundredths of a second from `start` to `end`. A run that passes midnight
/// has a later end reading that is smaller: a day is added to it.
long ElapsedHundredths(const TimeOfDay& start, const TimeOfDay& end);

/// "Elapsed time: " and the seconds edited into 7 characters (the last four
/// integer digits, leading zeros of the first three shown as spaces, then
/// the two decimals), then " seconds".
std::string ElapsedTimeLine(long hundredths);

/// "Source lines in  = " and the count as a sign and eight digits.
std::string SourceLinesLine(std::uint32_t source_lines);

/// The rate edited like the elapsed time with ".00" for its decimals, then
/// "  lines per second". A rate of 10,000 or more is shown with all its
/// digits, where cutting it to four would show a wrong figure.
std::string LinesPerSecondLine(std::uint32_t source_lines, long hundredths);

}  // namespace kelpran

#endif  // KELPRAN_DRIVER_STATISTICS_H_
