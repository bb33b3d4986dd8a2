// The bytes a picture and usage fix, and the groups, usages and sizes of a
// few entries laid out.

#include "report/data_layout.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace kelpran {
namespace {

// Pins how many bytes a COBOL data item takes, first for single pictures and then for a whole
// record. One table feeds picture, usage and sign placement to ElementarySize, and a short test
// checks how usage words are shortened. The last test turns a table of entries into
// DataDefinitions and compares the parent, usage and size that LayOutData gives each one by
// position, so table order matters there. A size that cannot be worked out is expected as an empty
// optional, not as zero.
struct SizeCase {
  const char* picture;
  const char* usage;
  bool sign_separate;
  std::optional<std::uint32_t> bytes;
};

TEST(ElementarySize, ByPictureAndUsage) {
  // In DISPLAY a V or P takes no byte and a sign costs one only when separate: S9(5)V99 is 7
  // bytes, or 8 with the separate sign, while the unsigned 9(5)V99 stays at 7. COMP-3 packs two
  // digits to a byte with a half byte for the sign, so 7 digits make 4 bytes and 4 digits make 3.
  // Binary usages step by digit count: up to 2 digits 1 byte, up to 4 digits 2, up to 9 digits 4,
  // up to 18 digits 8, and 19 digits have no size.
  const SizeCase kCases[] = {
      {"X", "DISPLAY", false, 1},
      {"X(18)", "DISPLAY", false, 18},
      {"9(4)", "DISPLAY", false, 4},
      {"S9(5)V99", "DISPLAY", false, 7},
      {"S9(5)V99", "DISPLAY", true, 8},
      {"9(5)V99", "DISPLAY", true, 7},
      {"s9(3)", "DISPLAY", false, 3},
      {"99PPP", "DISPLAY", false, 2},
      {"ZZ,ZZ9.99-", "DISPLAY", false, 10},
      {"$$$9.99CR", "DISPLAY", false, 9},
      {"X(2)9(3)A", "DISPLAY", false, 6},
      {"N(4)", "DISPLAY", false, std::nullopt},
      {"S9(5)V99", "COMP-3", false, 4},
      {"9(4)", "PACKED-DECIMAL", false, 3},
      {"9", "COMP-3", false, 1},
      {"9(2)", "COMP-5", false, 1},
      {"S9(2)", "COMP", false, 1},
      {"9(3)", "COMP", false, 2},
      {"9(4)", "COMP", false, 2},
      {"S9(5)", "COMP", false, 4},
      {"9(9)", "BINARY", false, 4},
      {"9(10)", "COMP-4", false, 8},
      {"S9(18)", "COMP-5", false, 8},
      {"9(19)", "COMP", false, std::nullopt},
      {"X(4)", "COMP", false, std::nullopt},
      {"", "COMP-1", false, 4},
      {"", "COMP-2", false, 8},
      {"", "INDEX", false, std::nullopt},
      {"X(", "DISPLAY", false, std::nullopt},
      {"(3)", "DISPLAY", false, std::nullopt},
  };
  for (const SizeCase& c : kCases)
    EXPECT_EQ(ElementarySize(c.picture, c.usage, c.sign_separate), c.bytes)
        << c.picture << " " << c.usage << " " << c.sign_separate;
}

TEST(UsageWord, ShortForms) {
  EXPECT_EQ(UsageWord("COMPUTATIONAL"), "COMP");
  EXPECT_EQ(UsageWord("COMPUTATIONAL-3"), "COMP-3");
  EXPECT_EQ(UsageWord("PACKED-DECIMAL"), "PACKED-DECIMAL");
  EXPECT_EQ(UsageWord("DISPLAY"), "DISPLAY");
  // A word that is no usage gives an empty string, not the word itself.
  EXPECT_EQ(UsageWord("TIMES"), "");
}

struct EntryCase {
  const char* level;
  const char* picture;
  const char* usage;
  std::uint32_t occurs;
  const char* redefines;
};

DataDefinitions Entries(const std::vector<EntryCase>& cases) {
  DataDefinitions data;
  for (const EntryCase& c : cases) {
    // A fresh definition for each row keeps one entry's clauses from leaking into the next.
    DataDefinition d;
    d.level.Assign(c.level);
    d.picture.Assign(c.picture);
    d.usage.Assign(c.usage);
    d.occurs = c.occurs;
    d.redefines.Assign(c.redefines);
    data.Add(d);
  }
  return data;
}

// Levels 66 and 88 expect neither a usage nor a size.
TEST(LayOutData, GroupsUsagesAndSizes) {
  const DataDefinitions data = Entries({
      {"01", "", "", 0, ""},               // 0: 2 + 4 * 2 + 3 * 3
      {"05", "XX", "", 0, ""},             // 1
      {"05", "", "COMPUTATIONAL", 2, ""},  // 2: 4 a time, twice
      {"10", "9(5)", "", 0, ""},           // 3: COMP from the group
      {"88", "", "", 0, ""},               // 4
      {"05", "X(6)", "", 0, "W-X"},        // 5: overlays, adds nothing
      {"05", "S9(5)", "COMP-3", 3, ""},    // 6: 3 a time, 3 times
      {"77", "9", "", 0, ""},              // 7
      {"01", "", "", 0, ""},               // 8: a member of no known size
      {"05", "N(2)", "", 0, ""},           // 9
      {"05", "X", "", 0, ""},              // 10
      {"66", "", "", 0, ""},               // 11
      {"01", "", "INDEX", 0, ""},          // 12
  });
  const std::vector<DataLayout> layout = LayOutData(data);
  // Stops the test on a wrong count, since the loop below indexes three lists of exactly 13
  // values.
  ASSERT_EQ(layout.size(), 13u);
  // A parent is the index of the nearest earlier entry with a lower level, so the 05 at index 5
  // goes back to 0 past the 10 and the 88. Levels 77 and 66 have no parent, like an 01.
  const std::vector<int> parents = {-1, 0, 0, 2, 3, 0, 0, -1, -1, 8, 8, -1, -1};
  const std::vector<std::string> usages = {
      "DISPLAY", "DISPLAY", "COMP",    "COMP",    "", "DISPLAY", "COMP-3",
      "DISPLAY", "DISPLAY", "DISPLAY", "DISPLAY", "", "INDEX"};
  // An unknown size spreads upwards but not sideways: N(2) at 9 leaves its 01 at 8 without a size,
  // while the X at 10 is still 1 byte.
  const std::vector<std::optional<std::uint32_t>> sizes = {19,
                                                           2,
                                                           8,
                                                           4,
                                                           std::nullopt,
                                                           6,
                                                           3,
                                                           1,
                                                           std::nullopt,
                                                           std::nullopt,
                                                           1,
                                                           std::nullopt,
                                                           std::nullopt};
  for (std::size_t i = 0; i < layout.size(); ++i) {
    EXPECT_EQ(layout[i].parent, parents[i]) << i;
    EXPECT_EQ(layout[i].usage, usages[i]) << i;
    EXPECT_EQ(layout[i].size, sizes[i]) << i;
  }
}

}  // namespace
}  // namespace kelpran
