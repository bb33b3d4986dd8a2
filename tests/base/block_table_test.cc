#include "base/block_table.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace kelpran {
namespace {

struct Record {
  std::uint32_t value = 7;
};

// Records keep their numbers and their values as the table grows past
// several blocks, and one taken by reference stays where it is.
TEST(BlockTableTest, GrowsAcrossBlocksWithoutMovingRecords) {
  BlockTable<Record, 2> table;  // four records a block
  const Record* first = nullptr;
  for (std::uint32_t n = 0; n < 11; ++n) {
    EXPECT_EQ(table.Add({n * 10}), n);
    if (n == 0) first = &table[0];
  }
  EXPECT_EQ(table.size(), 11u);
  EXPECT_EQ(first, &table[0]);
  for (std::uint32_t n = 0; n < 11; ++n) EXPECT_EQ(table[n].value, n * 10);
  std::vector<std::uint32_t> in_order;
  for (const Record& record : table) in_order.push_back(record.value);
  EXPECT_EQ(in_order, (std::vector<std::uint32_t>{0, 10, 20, 30, 40, 50, 60,
                                                  70, 80, 90, 100}));
  EXPECT_EQ(table.back().value, 100u);
  EXPECT_FALSE(table.empty());
  const BlockTable<Record> none;
  EXPECT_TRUE(none.empty());
  EXPECT_EQ(none.begin(), none.end());
}

// Reach makes the records up to the one asked for, those passed over as
// T{}, and leaves one already there as it is.
TEST(BlockTableTest, ReachMakesTheRecordsPassedOver) {
  BlockTable<Record, 2> table;
  table.Add({1});
  table.Reach(6).value = 60;
  EXPECT_EQ(table.size(), 7u);
  EXPECT_EQ(table[0].value, 1u);
  for (std::uint32_t n = 1; n < 6; ++n) EXPECT_EQ(table[n].value, 7u) << n;
  EXPECT_EQ(table[6].value, 60u);
  EXPECT_EQ(table.Reach(0).value, 1u);
  EXPECT_EQ(table.size(), 7u);
}

TEST(BlockTableTest, ClearStartsAgainFromNumberZero) {
  BlockTable<Record, 2> table;
  for (std::uint32_t n = 0; n < 9; ++n) table.Add({n});
  table.Clear();
  EXPECT_EQ(table.size(), 0u);
  EXPECT_EQ(table.Add({42}), 0u);
  EXPECT_EQ(table.Reach(5).value, 7u);
  EXPECT_EQ(table[0].value, 42u);
}

}  // namespace
}  // namespace kelpran
