#include "base/field_hash.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "base/digits.h"
#include "base/fixed_text.h"

namespace kelpran {
namespace {

struct Probing {
  std::size_t longest = 0;
  double mean = 0;
};

// How many slots are looked at to find each of `names` once all are in an
// index of `slots` slots, with linear probing: the most and the mean.
Probing Probe(const std::vector<std::string>& names, std::size_t slots) {
  std::vector<bool> used(slots);
  Probing result;
  std::size_t total = 0;
  for (const std::string& name : names) {
    std::size_t slot = HashSlot(name.data(), name.size(), slots);
    std::size_t probes = 1;
    for (; used[slot]; slot = (slot + 1) & (slots - 1)) ++probes;
    used[slot] = true;
    result.longest = std::max(result.longest, probes);
    total += probes;
  }
  result.mean = static_cast<double>(total) / static_cast<double>(names.size());
  return result;
}

// Names declared in order (WS-00001, WS-00002 ...) differ only in their
// last characters, and names of one letter in a blank field hardly at all;
// their slots must still spread as well as random ones would (a mean below
// two slots, and no run longer than random slots give at this load), or
// the index of the cross-reference and of the format table degrades into
// a list.
TEST(HashSlotTest, NamesInOrderSpreadOverTheIndex) {
  std::vector<std::string> in_order;
  std::vector<std::string> sparse;
  for (int i = 1; i <= 3000; ++i) {
    in_order.push_back(
        PadTo("WS-" + Digits(static_cast<std::uint64_t>(i), 5), 30));
    // Two letters in a blank field, every name different.
    std::string name(30, ' ');
    name[static_cast<std::size_t>(i % 30)] = static_cast<char>('A' + i / 900);
    name[static_cast<std::size_t>(i / 30 % 30)] =
        static_cast<char>('Z' - i / 900);
    sparse.push_back(name);
  }
  for (const auto& [names, slots] :
       {std::pair{in_order, std::size_t{8192}},
        std::pair{sparse, std::size_t{8192}},
        std::pair{
            std::vector<std::string>(in_order.begin(), in_order.begin() + 600),
            std::size_t{2048}}}) {
    const Probing probing = Probe(names, slots);
    EXPECT_LT(probing.mean, 2.0) << names[0] << " " << slots;
    EXPECT_LE(probing.longest, 20u) << names[0] << " " << slots;
  }
  // The same characters give the same slot; one character more or less
  // counts.
  const std::string copy = in_order[5];
  EXPECT_EQ(HashSlot(in_order[5].data(), 30, 8192),
            HashSlot(copy.data(), 30, 8192));
  EXPECT_NE(FieldHash(in_order[5].data(), 30),
            FieldHash(in_order[5].data(), 29));
}

}  // namespace
}  // namespace kelpran
