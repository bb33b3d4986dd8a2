#include "source/item.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

namespace kelpran {
namespace {

// The stages tell items apart by their subtype alone, so each kind the
// stages mark or test for needs a value of its own. The format table's
// literal-word class is left out: the item stream and the cross-reference
// treat it as one class with the level number, on purpose.
TEST(ItemSubtype, EachNamedKindHasAValueOfItsOwn) {
  const std::pair<const char*, char> kinds[] = {
      {"none", item_subtype::kNone},
      {"parked literal", item_subtype::kParkedLiteral},
      {"supplied full stop", item_subtype::kSuppliedFullStop},
      {"numeric", item_subtype::kNumeric},
      {"level number", item_subtype::kLevelNumber},
      {"data name", item_subtype::kDataName},
      {"paragraph name", item_subtype::kParagraphName},
      {"structure keyword", item_subtype::kStructureKeyword},
      {"verb", item_subtype::kVerb},
      {"reserved word", item_subtype::kReservedWord},
      {"defined name", item_subtype::kDefinedName},
  };
  for (std::size_t i = 0; i < std::size(kinds); ++i)
    for (std::size_t j = i + 1; j < std::size(kinds); ++j)
      EXPECT_NE(kinds[i].second, kinds[j].second)
          << kinds[i].first << " and " << kinds[j].first;
}

Item WordItem(char type, std::string_view text) {
  Item item;
  item.type = type;
  item.text.Assign(text);
  item.size = static_cast<std::uint16_t>(text.size());
  return item;
}

// A word in lower or mixed case is held in upper case, for every test the
// stages make, and spelt as it was written; a literal and other items are
// left as they are.
TEST(ItemLetterCase, WordsAreHeldInUpperCaseAndSpeltAsWritten) {
  const struct {
    char type;
    std::string text;
    std::string held;
  } cases[] = {
      {item_type::kWord, "perform", "PERFORM"},
      {item_type::kAreaAName, "Main-Start", "MAIN-START"},
      {item_type::kWord, "WS-Counter-Of-The-Table", "WS-COUNTER-OF-THE-TABLE"},
      {item_type::kWord, "MOVE", "MOVE"},
      {item_type::kWord, "x(10)", "X(10)"},
      {item_type::kLiteral, "'abc'", "'abc'"},
      {item_type::kWholeLine, "* a comment", "* a comment"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    Item item = WordItem(c.type, c.text);
    NoteLetterCase(item);
    EXPECT_EQ(item.text.Trimmed(), c.held);
    EXPECT_EQ(WrittenText(item), c.text);
    EXPECT_EQ(SpeltInLowerCase(item), c.held != c.text);
    const Item copy = item;
    EXPECT_EQ(WrittenText(copy), c.text);
  }
  Item word = WordItem(item_type::kWord, "while");
  NoteLetterCase(word);
  EXPECT_TRUE(word.Is("WHILE"));
}

// A word the stages rewrite is spelt as its new text stands, even before
// they forget the old spelling; one given its spelling back is noted again.
TEST(ItemLetterCase, ARewrittenWordIsSpeltAsItStands) {
  Item item = WordItem(item_type::kWord, "counter");
  NoteLetterCase(item);
  item.text.Assign("GO");
  EXPECT_FALSE(SpeltInLowerCase(item));
  EXPECT_EQ(WrittenText(item), "GO");

  Item word = WordItem(item_type::kWord, "x-&count");
  NoteLetterCase(word);
  EXPECT_EQ(word.text.Trimmed(), "X-&COUNT");
  RestoreSpelling(word);
  EXPECT_EQ(word.text.Trimmed(), "x-&count");
  EXPECT_FALSE(SpeltInLowerCase(word));
}

}  // namespace
}  // namespace kelpran
