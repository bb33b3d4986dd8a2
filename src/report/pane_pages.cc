/*
 * Turns the source and translated texts into script pages of at most kLinesPerPage lines and names
 * the files that hold them. The constructor inverts the translated-to-source table once, so that
 * AppendPage can give links in both directions without searching. AppendPage writes a page's lines
 * through AppendLine, which expands tabs before the names are linked, and then the link numbers in
 * the same order.
 */
#include "report/pane_pages.h"

#include <algorithm>
#include <charconv>

#include "base/tab_stops.h"

namespace kelpran {

namespace {

// The least digits, not the most: page 100000 gets six.
constexpr std::size_t kPageNumberDigits = 5;

std::string Number(std::uint64_t n) { return std::to_string(n); }

void AppendNumber(std::string& out, std::uint64_t n) {
  // The largest 64-bit number has 20 digits.
  char digits[20];
  const auto end = std::to_chars(digits, digits + sizeof digits, n).ptr;
  out.append(digits, static_cast<std::size_t>(end - digits));
}

// `text` with its tabs expanded to the tab stops, in `expanded` when it
// holds any.
std::string_view Expanded(std::string_view text, std::string& expanded) {
  if (!HoldsTab(text)) return text;
  // Room for the worst case, a text of nothing but tabs; the second resize cuts it to what was
  // written.
  expanded.resize(text.size() * kTabStopWidth);
  expanded.resize(ExpandTabs(text, expanded.data(), expanded.size()));
  return expanded;
}

}  // namespace

std::string PageFileName(char pane, std::size_t page) {
  std::string number = Number(page);
  if (number.size() < kPageNumberDigits)
    number.insert(0, kPageNumberDigits - number.size(), '0');
  return std::string(1, pane) + number + ".js";
}

bool ReadPageFileName(std::string_view name, char* pane, std::size_t* page) {
  constexpr std::string_view kEnd = ".js";
  if (name.size() < 1 + kPageNumberDigits + kEnd.size()) return false;
  if (name[0] != 's' && name[0] != 't' && name[0] != 'x' && name[0] != 'g')
    return false;
  if (name.substr(name.size() - kEnd.size()) != kEnd) return false;
  const std::string_view digits = name.substr(1, name.size() - 1 - kEnd.size());
  std::size_t number = 0;
  for (char c : digits) {
    if (c < '0' || c > '9') return false;
    number = number * 10 + static_cast<std::size_t>(c - '0');
  }
  // Making the name again from the number rejects spellings PageFileName never gives: "s000001.js"
  // reads as 1, which is written "s00001.js". A number that overflowed fails here too.
  if (number == 0 || PageFileName(name[0], number) != name) return false;
  *pane = name[0];
  *page = number;
  return true;
}

PaneLines::PaneLines(const ReportTexts& texts, const LinkedNames& names,
                     const Settings& settings)
    : texts_(texts), names_(names), settings_(settings) {
  const std::size_t lines = texts_.source_lines.size();
  // Slot 0 stays unused, as source lines count from 1.
  first_translated_.assign(lines + 1, 0);
  last_translated_.assign(lines + 1, 0);
  for (std::size_t t = 0; t < texts_.translated_sources.size(); ++t) {
    const std::uint32_t source = texts_.translated_sources[t];
    if (!IsSourceLine(source)) continue;
    const std::uint32_t translated = static_cast<std::uint32_t>(t + 1);
    if (first_translated_[source] == 0) first_translated_[source] = translated;
    last_translated_[source] = translated;
  }
}

void PaneLines::AppendPage(std::string& out, char pane,
                           std::size_t page) const {
  const bool source = pane == 's';
  const std::size_t lines = source ? source_lines() : translated_lines();
  const std::size_t first = (page - 1) * kLinesPerPage;
  // Of 3000 lines, page 2 takes indexes 2048 to 2999; a page past the end gets two empty lists.
  const std::size_t end = std::min(lines, first + kLinesPerPage);
  out += "kelpranPage('";
  out += pane;
  out += "', ";
  AppendNumber(out, page);
  out += ", [\n";
  for (std::size_t i = first; i < end; ++i) {
    out += '\'';
    AppendLine(out, pane, i);
    out += i + 1 < end ? "',\n" : "'\n";
  }
  out += "], [";
  for (std::size_t i = first; i < end; ++i) {
    if (i > first) out += ',';
    // A source line takes two numbers in the flat list, a translated line one.
    if (source) {
      AppendNumber(out, first_translated_[i + 1]);
      out += ',';
      AppendNumber(out, last_translated_[i + 1]);
    } else {
      const std::uint32_t from = i < texts_.translated_sources.size()
                                     ? texts_.translated_sources[i]
                                     : 0;
      // The same range check as in the constructor, so a line number outside the source links in
      // neither direction.
      AppendNumber(out, IsSourceLine(from) ? from : 0);
    }
  }
  out += "]);\n";
}

void PaneLines::AppendLine(std::string& out, char pane,
                           std::size_t index) const {
  const bool source = pane == 's';
  std::string expanded;
  const std::string_view text =
      source ? texts_.source_lines[index] : texts_.translated_lines[index];
  // The view may point into `expanded`, which must live until this call ends.
  names_.AppendLine(out, Expanded(text, expanded),
                    source ? settings_.input_layout : settings_.output_layout,
                    pane, static_cast<std::uint32_t>(index + 1));
}

}  // namespace kelpran
