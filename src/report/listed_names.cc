#include "report/listed_names.h"

#include <algorithm>
#include <string_view>
#include <unordered_map>

#include "xref/listing.h"

namespace kelpran {

std::vector<std::uint32_t> ListedEntries(const CrossReference& xref) {
  std::vector<std::uint32_t> order = EntriesByName(xref);
  std::erase_if(order, [&xref](std::uint32_t e) {
    return xref.entry(e).first_reference == 0;
  });
  return order;
}

Occurrence OccurrenceOf(const CrossReference& xref, const XrefModel& model,
                        std::uint32_t reference) {
  if (reference <= model.occurrence_count()) return model.occurrence(reference);
  return Occurrence{xref.reference(reference).line, 0, OccurrenceKind::kUse, 0};
}

std::vector<std::vector<ResolvedEdge>> OutgoingEdges(const XrefModel& model) {
  std::unordered_map<std::string_view, int> index;
  const std::vector<Paragraph>& paragraphs = model.paragraphs();
  for (std::size_t i = 0; i < paragraphs.size(); ++i)
    index.emplace(paragraphs[i].name.Trimmed(), static_cast<int>(i));
  std::vector<std::vector<ResolvedEdge>> outgoing(paragraphs.size());
  for (const Edge& edge : model.edges()) {
    auto found = index.find(edge.target.Trimmed());
    if (found != index.end())
      outgoing[static_cast<std::size_t>(edge.from)].push_back(
          {&edge, found->second});
  }
  return outgoing;
}

}  // namespace kelpran
