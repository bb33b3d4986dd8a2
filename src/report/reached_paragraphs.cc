#include "report/reached_paragraphs.h"

#include <algorithm>
#include <cstddef>

#include "report/paragraph_resolution.h"

namespace kelpran {

// A THRU range runs from the paragraph its first name leads to up to the
// one its last name leads to, each found as an edge's target is; a range
// whose last paragraph comes before its first, or one of whose names leads
// nowhere, reaches nothing.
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
  // The run starts at the first paragraph of the PROCEDURE DIVISION.
  if (count > 0) reached_[0] = true;
  const ParagraphResolver resolver(paragraphs_);
  // Each range adds one from its first paragraph and takes it away after
  // its last: a paragraph is inside a range where the running sum is not
  // zero.
  std::vector<int> ranges(count + 1, 0);
  const Edges& edges = model.edges();
  for (std::size_t i = 0; i < edges.size(); ++i) {
    const Edge& edge = edges[i];
    if (edge.kind == EdgeKind::kFallThrough) {
      // A paragraph falls into the one after it.
      const std::size_t next = static_cast<std::size_t>(edge.from) + 1;
      if (next < count) reached_[next] = true;
      continue;
    }
    if (edge.kind != EdgeKind::kPerform || edge.thru.IsBlank()) continue;
    const EdgeSections* sections = model.FindEdgeSections(i);
    const int first = resolver.Resolve(edge, sections).to;
    const int last = resolver.ResolveThru(edge, sections).to;
    if (first < 0 || last < first) continue;
    ++ranges[static_cast<std::size_t>(first)];
    --ranges[static_cast<std::size_t>(last) + 1];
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

bool ReachedParagraphs::Reached(std::string_view name) const {
  for (std::size_t k = FirstNamed(name);
       k < by_name_.size() && paragraphs_[by_name_[k]].name.Trimmed() == name;
       ++k)
    if (reached_[by_name_[k]]) return true;
  return false;
}

}  // namespace kelpran
