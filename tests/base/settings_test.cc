#include "base/settings.h"

#include <gtest/gtest.h>

#include <string>

namespace kelpran {
namespace {

// One letter per trace a level shows, in a fixed order: notes, comment
// lines, output items, directives, macro calls, parked literals, consumed
// items, fetched items, checked items.
std::string Shown(char level) {
  Settings s;
  s.diag_level = level;
  std::string shown;
  shown += s.ShowsNotes() ? 'n' : '-';
  shown += s.ShowsCommentLines() ? 'c' : '-';
  shown += s.TracesOutputItems() ? 'o' : '-';
  shown += s.TracesDirectives() ? 'd' : '-';
  shown += s.TracesMacroCalls() ? 'm' : '-';
  shown += s.TracesParkedLiterals() ? 'p' : '-';
  shown += s.TracesItems() ? 'i' : '-';
  shown += s.TracesFetchedItems() ? 'f' : '-';
  shown += s.TracesCheckedItems() ? 'k' : '-';
  return shown;
}

TEST(SettingsTest, EachDiagnosticLevelShowsItsTraces) {
  const struct {
    char level;
    const char* shown;
  } cases[] = {
      {' ', "---------"}, {'0', "---------"}, {'1', "---------"},
      {'2', "nc-------"}, {'3', "n-o------"}, {'4', "n--d-----"},
      {'5', "n---m----"}, {'6', "n---m----"}, {'7', "n---mpi--"},
      {'8', "n---mp-fk"}, {'9', "n---mpifk"}, {'A', "n---mp-f-"},
  };
  for (const auto& c : cases) EXPECT_EQ(Shown(c.level), c.shown) << c.level;
}

}  // namespace
}  // namespace kelpran
