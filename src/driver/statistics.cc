/*
 * Computes a run's elapsed time across midnight and formats it, the line count and the rate as
 * text, keeping no state between calls.
 */
#include "driver/statistics.h"

#include "base/digits.h"
#include "base/fixed_text.h"

namespace kelpran {

namespace {

constexpr long kHundredthsPerDay = 24L * 360000L;

// Four integer digits; the first three are spaces while they are leading
// zeros, the fourth is always shown.
std::string FourDigits(std::uint64_t n) {
  std::string digits = Digits(n, 4);
  // Stopping before the fourth digit keeps zero visible: 0 gives "   0".
  for (int i = 0; i < 3 && digits[i] == '0'; ++i) digits[i] = ' ';
  return digits;
}

}  // namespace

long ElapsedHundredths(const TimeOfDay& start, const TimeOfDay& end) {
  long difference = end.Hundredths() - start.Hundredths();
  // From 8639900 to 100 the difference is -8639800, which becomes 200; whole days beyond the first
  // midnight are lost.
  if (difference < 0) difference += kHundredthsPerDay;
  return difference;
}

std::string ElapsedTimeLine(long hundredths) {
  std::uint64_t h = static_cast<std::uint64_t>(hundredths);
  return "Elapsed time: " + FourDigits(h / 100) + "." + Digits(h % 100, 2) +
         " seconds";
}

std::string SourceLinesLine(std::uint32_t source_lines) {
  return "Source lines in  = " + Signed8(source_lines);
}

std::string LinesPerSecondLine(std::uint32_t source_lines, long hundredths) {
  // Widening before the multiplication prevents 32-bit overflow, and a zero time gives rate 0
  // instead of dividing; 500 lines in 300 hundredths give 166, the fraction dropped.
  std::uint64_t rate = hundredths > 0
                           ? static_cast<std::uint64_t>(source_lines) * 100 /
                                 static_cast<std::uint64_t>(hundredths)
                           : 0;
  std::string shown = rate < 10000 ? FourDigits(rate) : std::to_string(rate);
  return shown + ".00  lines per second";
}

}  // namespace kelpran
