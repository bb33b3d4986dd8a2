#include "base/fixed_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/digits.h"
#include "base/word_list.h"

namespace kelpran {
namespace {

TEST(FixedTextTest, AssignCutsAndPads) {
  FixedText<5> text("AB");
  EXPECT_EQ(text.View(), "AB   ");
  text.Assign("ABCDEFG");
  EXPECT_EQ(text.View(), "ABCDE");
  EXPECT_EQ(text.UpToSpace(), "ABCDE");
}

TEST(FixedTextTest, WholeFieldMatch) {
  FixedText<8> text("FI");
  EXPECT_TRUE(text.Is("FI"));
  EXPECT_FALSE(text.Is("F"));
  EXPECT_FALSE(text.Is("FIX"));
  text.Assign("FI X");
  EXPECT_FALSE(text.Is("FI"));
  EXPECT_EQ(text.UpToSpace(), "FI");
  EXPECT_EQ(text.Trimmed(), "FI X");
}

// The whole-field match against fields of a width that is not a multiple
// of eight, with the difference placed in the first character, right after
// the word, and deep in the padding.
TEST(FixedTextTest, WholeFieldMatchOfAWideField) {
  const struct {
    std::string field;
    std::string word;
    bool is;
  } kCases[] = {
      {"IF", "IF", true},
      {"IF", "I", false},
      {"IF", "IFX", false},
      {"IF", "XF", false},
      {"IFX", "IF", false},
      {"", "", true},
      {"X", "", false},
      {"", " ", true},
      {"IF", "IF   ", true},
      {"IF X", "IF X", true},
      {"IF X", "IF", false},
      {"IF" + std::string(100, ' ') + "X", "IF", false},
      {"IF" + std::string(130, ' ') + "X", "IF", false},
      {std::string(133, 'A'), std::string(133, 'A'), true},
      {std::string(133, 'A'), std::string(134, 'A'), false},
      {std::string(132, 'A'), std::string(132, 'A'), true},
      {std::string(132, 'A') + "B", std::string(132, 'A'), false},
      {std::string(131, 'A'), std::string(131, 'A'), true},
  };
  for (const auto& c : kCases) {
    FixedText<133> text(c.field);
    EXPECT_EQ(text.Is(c.word), c.is)
        << '"' << c.field << "\" is \"" << c.word << '"';
  }
}

TEST(FixedTextTest, AllSpacesLooksAtEveryCharacter) {
  const std::string spaces(40, ' ');
  for (std::size_t n = 0; n <= spaces.size(); ++n) {
    EXPECT_TRUE(AllSpaces(spaces.data(), n)) << n;
    for (std::size_t at = 0; at < n; ++at) {
      std::string text = spaces;
      text[at] = 'X';
      EXPECT_FALSE(AllSpaces(text.data(), n)) << n << " " << at;
      // A character past the end does not count.
      EXPECT_TRUE(AllSpaces(text.data(), at)) << at;
    }
  }
}

TEST(FixedTextTest, LeadingSpacesCountsUpToTheFirstOtherCharacter) {
  for (std::size_t spaces = 0; spaces <= 20; ++spaces) {
    const std::string text = std::string(spaces, ' ') + "X  ";
    EXPECT_EQ(LeadingSpaces(text.data(), text.size()), spaces);
    // Only the first n characters are looked at.
    EXPECT_EQ(LeadingSpaces(text.data(), spaces / 2), spaces / 2);
    const std::string blank(spaces, ' ');
    EXPECT_EQ(LeadingSpaces(blank.data(), blank.size()), spaces);
  }
}

TEST(FixedTextTest, TrailingSpacesCountsBackToTheLastOtherCharacter) {
  // Past several steps of sixteen, whatever the text before them.
  for (std::size_t head = 0; head <= 10; ++head) {
    for (std::size_t spaces = 0; spaces <= 90; ++spaces) {
      const std::string text =
          std::string(head, 'X') + " Y" + std::string(spaces, ' ');
      EXPECT_EQ(TrailingSpaces(text.data(), text.size()), spaces);
      EXPECT_EQ(TrimRight(text), std::string(head, 'X') + " Y");
      const std::string blank(head + spaces, ' ');
      EXPECT_EQ(TrailingSpaces(blank.data(), blank.size()), blank.size());
    }
  }
  FixedText<133> field("A  B");
  EXPECT_EQ(field.Trimmed(), "A  B");
  field.Clear();
  EXPECT_EQ(field.Trimmed(), "");
  field[132] = 'Z';
  EXPECT_EQ(field.Trimmed().size(), 133u);
}

TEST(FixedTextTest, PutIsCutAtTheEndOfTheField) {
  FixedText<6> text("ABCDEF");
  text.Put(4, "XYZ");
  EXPECT_EQ(text.View(), "ABCDXY");
  text.Put(6, "Q");
  text.Put(60, "Q");
  EXPECT_EQ(text.View(), "ABCDXY");
  text.Put(0, "");
  EXPECT_EQ(text.View(), "ABCDXY");
  // A part of the field itself, moved towards its start.
  text.Put(0, text.View().substr(2));
  EXPECT_EQ(text.View(), "CDXYXY");
  text.Assign(text.View().substr(1, 3));
  EXPECT_EQ(text.View(), "DXY   ");
  EXPECT_FALSE(text.IsBlank());
  text.Clear();
  EXPECT_TRUE(text.IsBlank());
  EXPECT_EQ(text.UpToSpace(), "");
  text.Assign("ABCDEF");
  EXPECT_EQ(text.UpToSpace(), "ABCDEF");
}

TEST(WordListTest, HoldsExactlyTheWholeFieldWords) {
  static constexpr WordList kWords("IF", "END-IF", "X", "aB");
  const struct {
    const char* field;
    bool held;
  } kCases[] = {
      {"IF", true},
      {"END-IF", true},
      {"X", true},
      {"aB", true},
      {"IF X", false},
      {"I", false},
      {"IFX", false},
      {"END-I", false},
      {"END-IFS", false},
      {"XA", false},
      {"", false},
      {"EN", false},
      // "!" and "a" share their low six bits, so the pair map lets "!B"
      // through to the text comparison, which tells it apart.
      {"!B", false},
      {"AB", false},
  };
  for (const auto& c : kCases) {
    FixedText<133> text(c.field);
    EXPECT_EQ(kWords.Holds(text), c.held) << c.field;
    FixedText<2> narrow(c.field);
    EXPECT_EQ(kWords.Holds(narrow),
              narrow.Is("IF") || narrow.Is("X") || narrow.Is("aB"))
        << c.field;
  }
  static constexpr WordList kBlank("", "Q");
  EXPECT_TRUE(kBlank.Holds(FixedText<8>("")));
  EXPECT_TRUE(kBlank.Holds(FixedText<1>("Q")));
  EXPECT_FALSE(kBlank.Holds(FixedText<1>("R")));
}
TEST(NumberEditingTest, SignedAndDigits) {
  EXPECT_EQ(Signed8(1234), "+00001234");
  EXPECT_EQ(Signed8(0), "+00000000");
  EXPECT_EQ(Signed8(-5), "-00000005");
  EXPECT_EQ(Signed8(123456789), "+23456789");
  EXPECT_EQ(Signed4(1), "+0001");
  EXPECT_EQ(Digits(7, 4), "0007");
  EXPECT_EQ(Digits(123456, 4), "3456");
  EXPECT_EQ(FieldNumber("15"), 15);
  EXPECT_EQ(FieldNumber("  "), 0);
  EXPECT_EQ(FieldNumber("A1"), 11);
}

TEST(NumberEditingTest, DigitsKeepTheLastDigitsOfEveryWidth) {
  // Odd and even widths, values shorter and longer than the width, and
  // values of more than nine digits, whose last nine alone count below
  // width ten.
  const std::uint64_t values[] = {0,         5,          42,
                                  907,       1000000,    99999999,
                                  123456789, 4294967295, 98765432101234567};
  for (std::uint64_t value : values) {
    const std::string all = std::string(20, '0') + std::to_string(value);
    for (int width = 1; width <= 12; ++width) {
      SCOPED_TRACE(testing::Message() << value << " width " << width);
      EXPECT_EQ(Digits(value, width), all.substr(all.size() - width));
      // Only the `width` characters at the pointer are written.
      std::string field(width + 2, '*');
      PutDigits(value, width, field.data() + 1);
      EXPECT_EQ(field, "*" + all.substr(all.size() - width) + "*");
    }
  }
}

}  // namespace
}  // namespace kelpran
