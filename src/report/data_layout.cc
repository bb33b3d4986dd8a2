/*
 * Works out for each data entry its group, its usage in effect and its size in bytes. LayOutData
 * makes two passes over the entries: front to back for parents and usages, since an entry inherits
 * from what stands before it, then back to front for sizes, since a group needs its members' sums
 * first. The second pass relies on the parents and usages set by the first. ElementarySize does
 * the counting for a single picture.
 */
#include "report/data_layout.h"

#include <array>
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <utility>

namespace kelpran {

namespace {

struct UsageSpelling {
  std::string_view written;
  std::string_view short_form;
};

// Matched exactly, in capitals. The short forms are literals, so the views handed out stay valid
// for the whole run.
constexpr std::array<UsageSpelling, 19> kUsages{{
    {"DISPLAY", "DISPLAY"},
    {"COMP", "COMP"},
    {"COMPUTATIONAL", "COMP"},
    {"COMP-1", "COMP-1"},
    {"COMPUTATIONAL-1", "COMP-1"},
    {"COMP-2", "COMP-2"},
    {"COMPUTATIONAL-2", "COMP-2"},
    {"COMP-3", "COMP-3"},
    {"COMPUTATIONAL-3", "COMP-3"},
    {"COMP-4", "COMP-4"},
    {"COMPUTATIONAL-4", "COMP-4"},
    {"COMP-5", "COMP-5"},
    {"COMPUTATIONAL-5", "COMP-5"},
    {"BINARY", "BINARY"},
    {"PACKED-DECIMAL", "PACKED-DECIMAL"},
    {"INDEX", "INDEX"},
    {"POINTER", "POINTER"},
    {"NATIONAL", "NATIONAL"},
    {"DISPLAY-1", "DISPLAY-1"},
}};

// Reads the leading digits: "05" gives 5, and a text that starts with none gives 0.
int LevelOf(std::string_view level) {
  int n = 0;
  for (char c : level) {
    if (c < '0' || c > '9') break;
    n = n * 10 + (c - '0');
  }
  return n;
}

bool IsBinary(std::string_view usage) {
  return usage == "COMP" || usage == "COMP-4" || usage == "COMP-5" ||
         usage == "BINARY";
}

}  // namespace

std::string_view UsageWord(std::string_view written) {
  for (const UsageSpelling& usage : kUsages)
    if (usage.written == written) return usage.short_form;
  return {};
}

std::optional<std::uint32_t> ElementarySize(std::string_view picture,
                                            std::string_view usage,
                                            bool sign_separate) {
  // These two have a fixed size, so the picture is not looked at and may be empty.
  if (usage == "COMP-1") return 4;
  if (usage == "COMP-2") return 8;
  // The character positions and digits of the picture, a symbol's
  // repetition (n) counted n times.
  std::uint64_t positions = 0;
  // For S9(5)V99 the loop counts 1 + 4 + 2 = 7 digits and 7 positions. That makes 7 bytes as
  // DISPLAY, 8 with a separate sign, 7 / 2 + 1 = 4 as COMP-3 and 4 as COMP.
  std::uint64_t digits = 0;
  bool sign = false;
  // The blank stands for no symbol yet, so a picture that opens with a parenthesis is refused.
  char last = ' ';
  for (std::size_t i = 0; i < picture.size(); ++i) {
    const char c =
        static_cast<char>(std::toupper(static_cast<unsigned char>(picture[i])));
    std::uint64_t times = 1;
    char symbol = c;
    if (c == '(') {
      std::uint64_t n = 0;
      std::size_t j = i + 1;
      for (; j < picture.size() && picture[j] >= '0' && picture[j] <= '9'; ++j)
        n = n * 10 + static_cast<std::uint64_t>(picture[j] - '0');
      if (j >= picture.size() || picture[j] != ')' || n == 0 || last == ' ')
        return std::nullopt;
      // The symbol before stands n times: once is counted already.
      times = n - 1;
      symbol = last;
      // Leaves i on the closing parenthesis; the loop's own step moves past it.
      i = j;
    }
    switch (symbol) {
      case 'S':
        sign = true;
        break;
      case 'V':
      case 'P':
        break;
      case 'N':
        return std::nullopt;
      case '9':
        digits += times;
        positions += times;
        break;
      default:
        // Other symbols, such as X or Z, take a position but are not counted as digits: ZZ9 has 3
        // positions and 1 digit.
        positions += times;
        break;
    }
    last = symbol;
  }
  if (usage == "DISPLAY") {
    if (positions == 0) return std::nullopt;
    return static_cast<std::uint32_t>(positions +
                                      (sign && sign_separate ? 1 : 0));
  }
  if (digits == 0) return std::nullopt;
  if (usage == "COMP-3" || usage == "PACKED-DECIMAL")
    return static_cast<std::uint32_t>(digits / 2 + 1);
  // A binary item takes the fewest of 1, 2, 4 or 8 bytes that hold its
  // digits, as GnuCOBOL lays it out by default (binary-size 1-2-4-8).
  if (IsBinary(usage)) {
    if (digits <= 2) return 1;
    if (digits <= 4) return 2;
    if (digits <= 9) return 4;
    if (digits <= 18) return 8;
  }
  // Reached by binary items of more than 18 digits and by usages without a rule here, such as
  // INDEX.
  return std::nullopt;
}

std::vector<DataLayout> LayOutData(const DataDefinitions& data) {
  const std::size_t count = data.size();
  std::vector<DataLayout> layout(count);
  // The parents and usages, front to back: the groups open at the entry
  // are on `open`, innermost last.
  std::vector<std::pair<int, int>> open;  // level, index
  // The entry a following level 88 belongs to. Successive 88s share it, and a level 66 resets it
  // to -1.
  int last_item = -1;
  for (std::size_t i = 0; i < count; ++i) {
    const DataDefinition& entry = data[i];
    const int level = LevelOf(entry.level.Trimmed());
    DataLayout& here = layout[i];
    if (level == 88) {
      here.parent = last_item;
      continue;
    }
    if (level == 66) {
      open.clear();
      last_item = -1;
      continue;
    }
    // A 77 has to clear the stack itself, as its high number would otherwise nest it in an open
    // 01. The loop after it closes entries of the same or a deeper level: in 01, 05, 10, 05 the
    // second 05 closes the 10 and the first 05, and its parent is the 01.
    if (level == 1 || level == 77) open.clear();
    while (!open.empty() && open.back().first >= level) open.pop_back();
    here.parent = open.empty() ? -1 : open.back().second;
    here.usage = UsageWord(entry.usage.Trimmed());
    // Also covers a usage word that the table lacks. The parent stands earlier, so its usage is
    // already settled.
    if (here.usage.empty())
      here.usage = here.parent >= 0
                       ? layout[static_cast<std::size_t>(here.parent)].usage
                       : std::string_view("DISPLAY");
    open.emplace_back(level, static_cast<int>(i));
    last_item = static_cast<int>(i);
  }
  // The sizes, back to front: a group's members come after it, and each
  // adds its size to its group's sum before the group is reached.
  struct Sum {
    std::uint64_t bytes = 0;
    bool members = false;
    bool unknown = false;
  };
  std::vector<Sum> sums(count);
  for (std::size_t i = count; i-- > 0;) {
    const DataDefinition& entry = data[i];
    DataLayout& here = layout[i];
    if (here.usage.empty()) continue;  // a level 66 or 88
    std::optional<std::uint64_t> one;
    // An entry counts as a group once a member has reported to it. Without a picture or members it
    // is sized by usage alone, which gives COMP-1 its 4 bytes.
    const bool group = entry.picture.IsBlank() && sums[i].members;
    if (!entry.picture.IsBlank()) {
      if (auto size = ElementarySize(entry.picture.Trimmed(), here.usage,
                                     entry.sign_separate))
        one = *size;
    } else if (group) {
      if (!sums[i].unknown) one = sums[i].bytes;
    } else if (auto size = ElementarySize("", here.usage, false)) {
      one = *size;
    }
    // Zero means there is no OCCURS clause.
    const std::uint64_t times = entry.occurs == 0 ? 1 : entry.occurs;
    const std::optional<std::uint64_t> all =
        one ? std::optional<std::uint64_t>(*one * times) : std::nullopt;
    // An item of 4 bytes that occurs 3 times shows 4 but adds 12 to its group, while a group of 10
    // bytes that occurs twice shows 20.
    const std::optional<std::uint64_t> shown = group ? all : one;
    if (shown && *shown <= UINT32_MAX)
      here.size = static_cast<std::uint32_t>(*shown);
    // A redefinition shares storage already counted, so neither its bytes nor an unknown size of
    // its own reaches the group.
    if (here.parent < 0 || !entry.redefines.IsBlank()) continue;
    Sum& parent = sums[static_cast<std::size_t>(here.parent)];
    parent.members = true;
    if (all && *all <= UINT32_MAX)
      parent.bytes += *all;
    else
      parent.unknown = true;
  }
  return layout;
}

}  // namespace kelpran
