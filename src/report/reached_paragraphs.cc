#include "report/reached_paragraphs.h"

#include <algorithm>
#include <cstddef>

namespace kelpran {

// A THRU range runs from the first paragraph of its first name to the
// first paragraph of its last name after that; a range whose last name
// comes before its first, or names no paragraph, reaches nothing.
ReachedParagraphs::ReachedParagraphs(const XrefModel& model)
    : paragraphs_(model.paragraphs()) {
  const std::size_t count = paragraphs_.size();
  by_name_.resize(count);
  for (std::size_t i = 0; i < count; ++i)
    by_name_[i] = static_cast<std::uint32_t>(i);
  std::stable_sort(by_name_.begin(), by_name_.end(),
                   [this](std::uint32_t a, std::uint32_t b) {
                     return paragraphs_[a].name.Trimmed() <
                            paragraphs_[b].name.Trimmed();
                   });
  reached_.assign(count, false);
  // Each range adds one from its first paragraph and takes it away after
  // its last: a paragraph is inside a range where the running sum is not
  // zero.
  std::vector<int> ranges(count + 1, 0);
  for (const Edge& edge : model.edges()) {
    if (edge.kind == EdgeKind::kFallThrough) {
      // A paragraph falls into the one after it.
      const std::size_t next = static_cast<std::size_t>(edge.from) + 1;
      if (next < count) reached_[next] = true;
      continue;
    }
    if (edge.kind != EdgeKind::kPerform || edge.thru.IsBlank()) continue;
    const std::size_t first = FirstAtOrAfter(edge.target.Trimmed(), 0);
    if (first == count) continue;
    const std::size_t last = FirstAtOrAfter(edge.thru.Trimmed(), first);
    if (last == count) continue;
    ++ranges[first];
    --ranges[last + 1];
  }
  int open_ranges = 0;
  for (std::size_t i = 0; i < count; ++i) {
    open_ranges += ranges[i];
    if (open_ranges > 0) reached_[i] = true;
  }
}

std::size_t ReachedParagraphs::FirstNamed(std::string_view name) const {
  return static_cast<std::size_t>(
      std::lower_bound(by_name_.begin(), by_name_.end(), name,
                       [this](std::uint32_t p, std::string_view n) {
                         return paragraphs_[p].name.Trimmed() < n;
                       }) -
      by_name_.begin());
}

// A name's paragraphs stand in program order: the one sought is found by
// halving, as a generated label may be repeated thousands of times.
std::size_t ReachedParagraphs::FirstAtOrAfter(std::string_view name,
                                              std::size_t from) const {
  const auto start = by_name_.begin() + static_cast<std::ptrdiff_t>(
                                            FirstNamed(name));
  const auto end = std::partition_point(
      start, by_name_.end(), [this, name](std::uint32_t p) {
        return paragraphs_[p].name.Trimmed() == name;
      });
  const auto found = std::lower_bound(start, end, from,
                                      [](std::uint32_t p, std::size_t f) {
                                        return p < f;
                                      });
  return found == end ? by_name_.size() : *found;
}

bool ReachedParagraphs::Reached(std::string_view name) const {
  for (std::size_t k = FirstNamed(name);
       k < by_name_.size() && paragraphs_[by_name_[k]].name.Trimmed() == name;
       ++k)
    if (reached_[by_name_[k]]) return true;
  return false;
}

}  // namespace kelpran
