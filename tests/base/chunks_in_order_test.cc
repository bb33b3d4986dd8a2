#include "base/chunks_in_order.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace kelpran {
namespace {

// A text as the chunk makers use one: cleared before each chunk.
struct Text {
  std::string chars;
  int clears = 0;
  void Clear() {
    chars.clear();
    ++clears;
  }
};

std::vector<std::string> Taken(std::size_t count, std::size_t makers) {
  std::vector<std::string> taken;
  MakeChunksInOrder<Text>(
      count, makers,
      [](std::size_t chunk, Text& text) {
        // Later chunks are quicker to make, so that they would come first
        // if they were taken as they are done.
        for (std::size_t i = 0; i < 20000 / (chunk + 1); ++i)
          text.chars = std::to_string(chunk);
        text.chars += ':';
      },
      [&taken](const Text& text) { taken.push_back(text.chars); });
  return taken;
}

TEST(ChunksInOrderTest, TakesEveryChunkInOrderWithAnyNumberOfMakers) {
  std::vector<std::string> expected;
  for (int chunk = 0; chunk < 23; ++chunk)
    expected.push_back(std::to_string(chunk) + ":");
  for (std::size_t makers : {0, 1, 3, 8, 40})
    EXPECT_EQ(Taken(23, makers), expected) << makers << " makers";
  EXPECT_TRUE(Taken(0, 3).empty());
  EXPECT_EQ(Taken(1, 3), std::vector<std::string>{"0:"});
}

// A text is made again and again: as many texts as makers, each cleared
// before every chunk made in it.
TEST(ChunksInOrderTest, UsesAsManyTextsAsMakers) {
  std::vector<const Text*> texts;
  std::vector<int> clears;
  MakeChunksInOrder<Text>(
      12, 3, [](std::size_t, Text& text) { text.chars += "x"; },
      [&](const Text& text) {
        EXPECT_EQ(text.chars, "x");
        texts.push_back(&text);
        clears.push_back(text.clears);
      });
  ASSERT_EQ(texts.size(), 12u);
  for (std::size_t chunk = 0; chunk < 12; ++chunk) {
    EXPECT_EQ(texts[chunk], texts[chunk % 3]) << chunk;
    EXPECT_EQ(clears[chunk], static_cast<int>(chunk / 3) + 1) << chunk;
  }
}

TEST(ChunksInOrderTest, AMakerThatThrowsEndsTheWork) {
  std::vector<std::size_t> taken;
  EXPECT_THROW(MakeChunksInOrder<Text>(
                   10, 2,
                   [](std::size_t chunk, Text&) {
                     if (chunk == 4) throw std::runtime_error("no memory");
                   },
                   [&taken](const Text&) { taken.push_back(taken.size()); }),
               std::runtime_error);
  EXPECT_EQ(taken, (std::vector<std::size_t>{0, 1, 2, 3}));
}

}  // namespace
}  // namespace kelpran
