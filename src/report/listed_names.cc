/*
 * Joins the cross-reference and the model for reports: references find their occurrences by
 * number, and edges find their paragraphs by trimmed name.
 */
#include "report/listed_names.h"

#include <string_view>
#include <unordered_map>

namespace kelpran {

LineOccurrence OccurrenceOf(const CrossReference& xref, const XrefModel& model,
                            std::uint32_t reference) {
  LineOccurrence placed;
  placed.line = xref.reference(reference).line;
  if (const Occurrence* occurrence = model.FindOccurrence(reference)) {
    placed.output_line = occurrence->output_line;
    placed.kind = occurrence->kind;
  }
  return placed;
}

std::vector<std::vector<ResolvedEdge>> OutgoingEdges(const XrefModel& model) {
  std::unordered_map<std::string_view, int> index;
  const auto& paragraphs = model.paragraphs();
  // emplace keeps the first entry, so when two paragraphs share a name, edges lead to the earlier
  // index.
  for (std::size_t i = 0; i < paragraphs.size(); ++i)
    index.emplace(paragraphs[i].name.Trimmed(), static_cast<int>(i));
  std::vector<std::vector<ResolvedEdge>> outgoing(paragraphs.size());
  for (const Edge& edge : model.edges()) {
    // The result points at the model's own edges and holds only while they stay in place.
    auto found = index.find(edge.target.Trimmed());
    if (found != index.end())
      outgoing[static_cast<std::size_t>(edge.from)].push_back(
          {&edge, found->second});
  }
  return outgoing;
}

}  // namespace kelpran
