#ifndef KELPRAN_OUTPUT_PERCENT_SYMBOLS_H_
#define KELPRAN_OUTPUT_PERCENT_SYMBOLS_H_

#include <cstdint>
#include <string_view>

#include "platform/clock.h"
#include "source/item.h"

namespace kelpran {

/// The %-symbols: words of the text that the division stage replaces by
/// what they stand for as they pass. %YYMMDD is the day of the run, %PARA
/// the paragraph, %PROG the program, %1 a counter of six digits that
/// counts up at each use, %MACRO the macro being expanded, %QUOTE and
/// %APOST the quote and the apostrophe; a lone "%" (the end of a symbol
/// written as %NAME%) vanishes. Any other word starting with "%" stays.
class PercentSymbols {
 public:
  explicit PercentSymbols(Date today) : today_(today) {}

  /// Replaces `item`, a word starting with "%", by its value, counted up to
  /// its first space; the names are those in force where it stands.
  void Substitute(Item& item, std::string_view program_name,
                  std::string_view paragraph_name, std::string_view macro_name);

 private:
  const Date today_;
  /// The %1 symbol's counter.
  std::uint32_t counter_ = 0;
};

}  // namespace kelpran

#endif  // KELPRAN_OUTPUT_PERCENT_SYMBOLS_H_
