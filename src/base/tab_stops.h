#ifndef KELPRAN_BASE_TAB_STOPS_H_
#define KELPRAN_BASE_TAB_STOPS_H_

#include <cstddef>
#include <cstring>
#include <string_view>

namespace kelpran {

/// Tab stops stand every 8 columns, counted from column 1 of a record as it
/// was read: a tab moves on to column 9, 17, 25 and so on.
inline constexpr std::size_t kTabStopWidth = 8;

/// True when `text` holds a tab: only such a record needs expanding.
inline bool HoldsTab(std::string_view text) {
  return std::memchr(text.data(), '\t', text.size()) != nullptr;
}

/// Writes `text` to `out` with each tab replaced by the spaces up to the
/// next tab stop. At most `width` characters are written: what would go
/// beyond is cut off. Returns the number of characters written.
std::size_t ExpandTabs(std::string_view text, char* out, std::size_t width);

}  // namespace kelpran

#endif  // KELPRAN_BASE_TAB_STOPS_H_
