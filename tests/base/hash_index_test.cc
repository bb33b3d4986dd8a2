#include "base/hash_index.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "base/field_hash.h"

namespace kelpran {
namespace {

constexpr std::size_t kWidth = 30;
constexpr std::size_t kSlots = 16;

// A table of 30-character names, record n holding names[n - 1], indexed
// in 16 slots; each probe's questions are kept, in the order asked.
class HashIndexTest : public ::testing::Test {
 protected:
  // The first names after `from` whose home slot is `home`, `count` of them.
  static std::vector<std::string> NamesAt(std::size_t home, int count,
                                          int from = 0) {
    std::vector<std::string> found;
    for (int i = from; static_cast<int>(found.size()) < count; ++i) {
      std::string name = "NAME-" + std::to_string(i);
      name.resize(kWidth, ' ');
      if (HashSlot(name.data(), kWidth, kSlots) == home) found.push_back(name);
    }
    return found;
  }

  // Tells whether record `number` holds `name`, and keeps the question.
  auto Holds(const std::string& name) {
    return [this, &name](std::uint32_t number) {
      asked_.push_back(number);
      return names_[number - 1] == name;
    };
  }

  // Takes `name` in as the table's next record and puts it in the index
  // through the slot its probe ends at; returns its number.
  std::uint32_t Put(const std::string& name) {
    asked_.clear();
    names_.push_back(name);
    const auto number = static_cast<std::uint32_t>(names_.size());
    std::uint32_t& slot = index_.Slot(name.data(), kWidth, Holds(name));
    EXPECT_EQ(slot, 0u) << name;
    slot = number;
    return number;
  }

  std::uint32_t Find(const std::string& name) {
    asked_.clear();
    return index_.Find(name.data(), kWidth, Holds(name));
  }

  std::vector<std::string> names_;
  std::vector<std::uint32_t> asked_;
  HashIndex<std::uint32_t> index_{kSlots};
};

// Every record is found by its key, the ones that share a home slot too; a
// key of no record is not, however many records share its home slot.
TEST_F(HashIndexTest, FindsEachRecordByItsKey) {
  const std::vector<std::string> shared = NamesAt(3, 4);
  const std::vector<std::string> alone = NamesAt(9, 1);
  for (const std::string& name : shared) Put(name);
  Put(alone[0]);
  for (std::uint32_t number = 1; number <= names_.size(); ++number)
    EXPECT_EQ(Find(names_[number - 1]), number) << names_[number - 1];
  const std::string missing = NamesAt(3, 1, 100000)[0];
  EXPECT_EQ(Find(missing), 0u);
  EXPECT_EQ(asked_, (std::vector<std::uint32_t>{1, 2, 3, 4}));
  EXPECT_EQ(Find(NamesAt(12, 1)[0]), 0u);
  EXPECT_TRUE(asked_.empty());
}

// A probe asks about the records of the slots from the key's home slot on,
// in turn, past the last slot to the first, and stops at the record that
// holds the key or at a free slot.
TEST_F(HashIndexTest, AProbeGoesOnFromTheHomeSlotAndWraps) {
  const std::vector<std::string> last = NamesAt(kSlots - 1, 3);
  const std::vector<std::string> first = NamesAt(0, 1);
  Put(last[0]);
  EXPECT_TRUE(asked_.empty());
  Put(last[1]);
  EXPECT_EQ(asked_, (std::vector<std::uint32_t>{1}));
  Put(last[2]);
  EXPECT_EQ(asked_, (std::vector<std::uint32_t>{1, 2}));
  // Records 2 and 3 went on to slots 0 and 1: the first slot's own key
  // asks about them before it finds its free slot 2.
  EXPECT_EQ(Put(first[0]), 4u);
  EXPECT_EQ(asked_, (std::vector<std::uint32_t>{2, 3}));
  EXPECT_EQ(Find(first[0]), 4u);
  EXPECT_EQ(asked_, (std::vector<std::uint32_t>{2, 3, 4}));
  EXPECT_EQ(Find(last[2]), 3u);
  EXPECT_EQ(asked_, (std::vector<std::uint32_t>{1, 2, 3}));
}

// The slot of a key held is the one that holds its number; Add puts a
// number in the slot that ends the probe without asking about any record.
TEST_F(HashIndexTest, SlotOfAKeyHeldAndAddWithoutQuestions) {
  const std::vector<std::string> shared = NamesAt(5, 3);
  Put(shared[0]);
  EXPECT_EQ(index_.Slot(shared[0].data(), kWidth, Holds(shared[0])), 1u);
  names_.push_back(shared[1]);
  names_.push_back(shared[2]);
  asked_.clear();
  index_.Add(shared[1].data(), kWidth, 2);
  index_.Add(shared[2].data(), kWidth, 3);
  EXPECT_TRUE(asked_.empty());
  EXPECT_EQ(Find(shared[2]), 3u);
  EXPECT_EQ(asked_, (std::vector<std::uint32_t>{1, 2, 3}));
}

// After a reset no record is found, and the index has the slots asked for.
TEST_F(HashIndexTest, AResetFreesEverySlot) {
  for (const std::string& name : NamesAt(7, 2)) Put(name);
  index_.Reset(2 * kSlots);
  EXPECT_EQ(index_.size(), 2 * kSlots);
  for (const std::string& name : names_) EXPECT_EQ(Find(name), 0u);
  EXPECT_TRUE(asked_.empty());
}

}  // namespace
}  // namespace kelpran
