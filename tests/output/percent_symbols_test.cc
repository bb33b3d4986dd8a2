/*
 * Checks how percent symbols in a word are replaced by the date, the current names, quote
 * characters or a running counter. A helper builds a word item, substitutes it in place and
 * returns text and size as one string, so one comparison covers both.
 */
#include "output/percent_symbols.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace kelpran {
namespace {

// The names are padded with spaces, as the expected sizes 7, 8 and 4 count only the part before
// the padding.
constexpr std::string_view kProgram = "PAYROLL                       ";
constexpr std::string_view kParagraph = "AA-START                      ";
constexpr std::string_view kMacro = "MAC1    ";

// The word `word` after substitution: its text up to the size, then "/"
// and the size.
std::string Substituted(PercentSymbols& symbols, std::string_view word,
                        std::string_view program = kProgram) {
  Item item;
  item.type = item_type::kWord;
  item.text.Assign(word);
  item.size = static_cast<std::uint16_t>(word.size());
  symbols.Substitute(item, program, kParagraph, kMacro);
  // Reading just the first `size` characters shows a size that disagrees with the text.
  return std::string(item.text.First(item.size)) + "/" +
         std::to_string(item.size);
}

// A lone "%" gives an empty word, while an unknown symbol such as "%OTHER" stays as it is.
TEST(PercentSymbols, EachSymbolStandsForItsValue) {
  const struct {
    std::string_view word;
    std::string_view expected;
  } kCases[] = {
      {"%YYMMDD", "240307/6"}, {"%PARA", "AA-START/8"},
      {"%PROG", "PAYROLL/7"},  {"%MACRO", "MAC1/4"},
      {"%QUOTE", "\"/1"},      {"%APOST", "'/1"},
      {"%", "/0"},             {"%OTHER", "%OTHER/6"},
  };
  for (const auto& c : kCases) {
    PercentSymbols symbols(Date{2024, 3, 7});
    EXPECT_EQ(Substituted(symbols, c.word), c.expected) << c.word;
  }
}

TEST(PercentSymbols, TheCounterCountsUpAtEachUse) {
  PercentSymbols symbols(Date{2024, 3, 7});
  EXPECT_EQ(Substituted(symbols, "%1"), "000001/6");
  // Another symbol in between must not advance the counter, so the next "%1" gives 000002.
  EXPECT_EQ(Substituted(symbols, "%PARA"), "AA-START/8");
  EXPECT_EQ(Substituted(symbols, "%1"), "000002/6");
}

// Before PROGRAM-ID the program has no name: the value's first space ends
// it at once.
TEST(PercentSymbols, AnUnnamedProgramGivesAnEmptyWord) {
  PercentSymbols symbols(Date{2024, 3, 7});
  EXPECT_EQ(Substituted(symbols, "%PROG", " unknown module name"), "/0");
}

}  // namespace
}  // namespace kelpran
