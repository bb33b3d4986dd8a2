/*
 * Joins what the cross-reference and the model hold separately. One function places a reference by
 * its line and adds the model's details where there are some; the other resolves the model's edges
 * and groups them by the paragraph they leave.
 */
#include "report/listed_names.h"

#include "report/paragraph_resolution.h"

namespace kelpran {

LineOccurrence OccurrenceOf(const CrossReference& xref, const XrefModel& model,
                            std::uint32_t reference) {
  LineOccurrence placed;
  placed.line = xref.reference(reference).line;
  if (const Occurrence* occurrence = model.FindOccurrence(reference)) {
    placed.output_line = occurrence->output_line;
    placed.kind = occurrence->kind;
    if (model.IsCopybookFile(occurrence->file)) {
      placed.copybook_file = occurrence->file;
      placed.line_there = occurrence->line_there;
    }
  }
  return placed;
}

std::vector<std::vector<ResolvedEdge>> OutgoingEdges(const XrefModel& model) {
  const ParagraphResolver resolver(model.paragraphs());
  std::vector<std::vector<ResolvedEdge>> outgoing(model.paragraphs().size());
  const auto& edges = model.edges();
  for (std::size_t i = 0; i < edges.size(); ++i) {
    const EdgeTarget target =
        resolver.Resolve(edges[i], model.FindEdgeSections(i));
    std::vector<ResolvedEdge>& from =
        outgoing[static_cast<std::size_t>(edges[i].from)];
    // A negative `to` means no single paragraph was settled on; an edge that is not ambiguous
    // either adds nothing. The stored pointers lead into the model's edges, so the model must
    // outlive the result.
    if (target.to >= 0) from.push_back({&edges[i], target.to, false});
    if (target.ambiguous)
      for (int to : resolver.ParagraphsNamed(edges[i].target))
        from.push_back({&edges[i], to, true});
  }
  return outgoing;
}

}  // namespace kelpran
