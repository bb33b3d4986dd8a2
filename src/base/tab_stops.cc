/*
 * Copies text into a buffer of limited width while spreading its tabs into spaces.
 */
#include "base/tab_stops.h"

namespace kelpran {

std::size_t ExpandTabs(std::string_view text, char* out, std::size_t width) {
  std::size_t column = 0;
  for (const char c : text) {
    if (column >= width) break;
    if (c != '\t') {
      out[column++] = c;
      continue;
    }
    // Columns count from 0 here: column 3 gives stop 8, column 8 gives 16.
    const std::size_t stop = (column / kTabStopWidth + 1) * kTabStopWidth;
    while (column < stop && column < width) out[column++] = ' ';
  }
  return column;
}

}  // namespace kelpran
