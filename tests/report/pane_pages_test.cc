/*
 * Checks how lines are counted into pages and how page file names are made and read back, at the
 * edges of each rule.
 */
#include "report/pane_pages.h"

#include <gtest/gtest.h>

#include <string>

namespace kelpran {
namespace {

TEST(PanePagesTest, PagesHold2048LinesEach) {
  EXPECT_EQ(PageCount(0), 0u);
  EXPECT_EQ(PageCount(1), 1u);
  EXPECT_EQ(PageCount(2048), 1u);
  EXPECT_EQ(PageCount(2049), 2u);
  // 488 pages hold 999,424 lines, so the last 576 need one more.
  EXPECT_EQ(PageCount(1000000), 489u);
}

TEST(PanePagesTest, PageFilesAreNamedByPaneAndNumber) {
  EXPECT_EQ(PageFileName('s', 1), "s00001.js");
  EXPECT_EQ(PageFileName('t', 489), "t00489.js");
  // Five digits are the least, not the most: longer numbers are written in full.
  EXPECT_EQ(PageFileName('s', 123456), "s123456.js");
}

// Only the names the report gives its pages are read as pages: a stale
// page is removed only when it is one.
TEST(PanePagesTest, OnlyThePagesOwnNamesAreReadAsPages) {
  // Padding must be exact: s000001.js is refused although s123456.js, as long, is read.
  const struct {
    const char* name;
    bool page;
    char pane;
    std::size_t number;
  } kCases[] = {
      {"s00001.js", true, 's', 1},       {"t00489.js", true, 't', 489},
      {"s123456.js", true, 's', 123456}, {"s00000.js", false, 0, 0},
      {"s0001.js", false, 0, 0},         {"s000001.js", false, 0, 0},
      {"x00001.js", true, 'x', 1},       {"s00001.js~", false, 0, 0},
      {"s00001.jsx", false, 0, 0},       {"s0000a.js", false, 0, 0},
      {"g00001.js", true, 'g', 1},       {"graph.js", false, 0, 0},
      {"a00001.js", false, 0, 0},        {"", false, 0, 0},
  };
  for (const auto& c : kCases) {
    // Both start at zero for each case, so a refused name must leave them zero.
    char pane = 0;
    std::size_t number = 0;
    EXPECT_EQ(ReadPageFileName(c.name, &pane, &number), c.page) << c.name;
    EXPECT_EQ(pane, c.pane) << c.name;
    EXPECT_EQ(number, c.number) << c.name;
  }
}

}  // namespace
}  // namespace kelpran
