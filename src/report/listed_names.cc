#include "report/listed_names.h"

#include <string_view>
#include <unordered_map>

namespace kelpran {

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
