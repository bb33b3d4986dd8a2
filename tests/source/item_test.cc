#include "source/item.h"

#include <gtest/gtest.h>

#include <cstddef>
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

}  // namespace
}  // namespace kelpran
