/*
 * Resolves the names in edges to paragraph indexes. The constructor links paragraphs of equal name
 * into chains, with the index holding each chain's head; First finds the head, and ResolveName
 * walks the chain to choose by section. Resolve and ResolveThru differ only in which name and
 * section they pass on, save that a fall-through needs no lookup.
 */
#include "report/paragraph_resolution.h"

namespace kelpran {

ParagraphResolver::ParagraphResolver(const Paragraphs& paragraphs)
    : paragraphs_(paragraphs), next_(paragraphs.size(), 0) {
  // Slots stay at least twice the paragraphs, in powers of two: 8 paragraphs get 16, 9 get 32.
  std::size_t slots = 16;
  while (slots < 2 * paragraphs.size()) slots *= 2;
  first_.Reset(slots);
  // Each name's chain is made from its last paragraph back, so that it
  // runs in program order.
  for (std::size_t i = paragraphs.size(); i-- > 0;) {
    const XrefName& name = paragraphs[i].name;
    std::uint32_t& slot = first_.Slot(
        name.View().data(), kXrefNameWidth, [&](std::uint32_t number) {
          return At(number).name.View() == name.View();
        });
    // The old head becomes this paragraph's successor before the slot is overwritten. For names A,
    // B, A the slot of A holds 3, then 1, and next_[0] is 3.
    next_[i] = slot;
    slot = static_cast<std::uint32_t>(i + 1);
  }
}

std::uint32_t ParagraphResolver::First(const XrefName& name) const {
  return first_.Find(name.View().data(), kXrefNameWidth,
                     [&](std::uint32_t number) {
                       return At(number).name.View() == name.View();
                     });
}

EdgeTarget ParagraphResolver::Resolve(const Edge& edge,
                                      const EdgeSections* sections) const {
  // Taken by position, so a repeated name cannot mislead it.
  if (edge.kind == EdgeKind::kFallThrough) return {edge.from + 1, false};
  return ResolveName(edge.target,
                     sections != nullptr ? sections->target : XrefName(),
                     edge.from);
}

EdgeTarget ParagraphResolver::ResolveThru(const Edge& edge,
                                          const EdgeSections* sections) const {
  if (edge.thru.IsBlank()) return {};
  return ResolveName(
      edge.thru, sections != nullptr ? sections->thru : XrefName(), edge.from);
}

EdgeTarget ParagraphResolver::ResolveName(const XrefName& name,
                                          const XrefName& section,
                                          int from) const {
  const std::uint32_t first = First(name);
  if (first == 0) return {};
  auto index = [](std::uint32_t number) {
    return static_cast<int>(number - 1);
  };
  if (!section.IsBlank()) {
    for (std::uint32_t n = first; n != 0; n = next_[n - 1]) {
      // A section header can share the name sought; one recorded as its own holder is not a
      // paragraph within itself.
      const int holder = At(n).in_section;
      if (holder >= 0 && holder != index(n) &&
          paragraphs_[static_cast<std::size_t>(holder)].name.View() ==
              section.View())
        return {index(n), false};
    }
    // A qualified name that fails does not fall back to the unqualified search.
    return {};
  }
  const int from_section =
      paragraphs_[static_cast<std::size_t>(from)].in_section;
  // The first match in program order wins, so duplicates within the leaving section are not
  // reported as ambiguous.
  for (std::uint32_t n = first; n != 0; n = next_[n - 1])
    if (At(n).in_section == from_section) return {index(n), false};
  // Nothing matched in the leaving section: a chain of one is the only candidate, a longer one is
  // ambiguous.
  if (next_[first - 1] == 0) return {index(first), false};
  return {-1, true};
}

std::vector<int> ParagraphResolver::ParagraphsNamed(
    const XrefName& name) const {
  std::vector<int> named;
  for (std::uint32_t n = First(name); n != 0; n = next_[n - 1])
    named.push_back(static_cast<int>(n - 1));
  return named;
}

}  // namespace kelpran
