/*
 * Overwrites a %-word in place: the item's text is compared with the known symbols in turn, and a
 * match replaces its text and size. Names arrive with each call, the date is fixed at
 * construction, and only the counter changes between calls.
 */
#include "output/percent_symbols.h"

#include "base/digits.h"

namespace kelpran {

namespace {

constexpr std::uint32_t kCounterModulus = 1000000;
/// The width of a value that counts: a name's.
constexpr std::size_t kValueWidth = 30;

// The value counts up to its first space, so " unknown module name" gives an
// empty word.
void SetValue(Item& item, std::string_view value) {
  item.text.Assign(value);
  ForgetLetterCase(item);
  // Only the first 30 characters are searched, so a longer value without a space gets size 30.
  item.size = static_cast<std::uint16_t>(
      UpToSpace(item.text.First(kValueWidth)).size());
}

}  // namespace

void PercentSymbols::Substitute(Item& item, std::string_view program_name,
                                std::string_view paragraph_name,
                                std::string_view macro_name) {
  if (item.Is("%YYMMDD")) {
    char date[6];
    const int parts[3] = {today_.year % 100, today_.month, today_.day};
    for (int i = 0; i < 3; ++i) {
      // Month 7 gives '0' and '7'; year 2024, already cut to 24, gives '2' and '4'.
      date[2 * i] = static_cast<char>('0' + parts[i] / 10 % 10);
      date[2 * i + 1] = static_cast<char>('0' + parts[i] % 10);
    }
    SetValue(item, std::string_view(date, sizeof date));
  } else if (item.Is("%PARA")) {
    SetValue(item, paragraph_name);
  } else if (item.Is("%PROG")) {
    SetValue(item, program_name);
  } else if (item.Is("%1")) {
    // Stepped before use: the first value is 000001, and 000000 follows 999999.
    counter_ = (counter_ + 1) % kCounterModulus;
    SetValue(item, Digits(counter_, 6));
  } else if (item.Is("%MACRO")) {
    SetValue(item, macro_name);
  } else if (item.Is("%QUOTE")) {
    item.text.Assign("\"");
    item.size = 1;
  } else if (item.Is("%APOST")) {
    item.text.Assign("'");
    item.size = 1;
  } else if (item.Is("%")) {
    // The item is emptied, not removed; the caller still holds it, with size 0.
    item.text.Clear();
    item.size = 0;
  }
}

}  // namespace kelpran
