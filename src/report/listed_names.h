#ifndef KELPRAN_REPORT_LISTED_NAMES_H_
#define KELPRAN_REPORT_LISTED_NAMES_H_

#include <cstdint>
#include <vector>

#include "report/xref_model.h"
#include "xref/cross_reference.h"

namespace kelpran {

/// What the reports read of the cross-reference and its model together.

/// An occurrence at its source line.
struct LineOccurrence {
  std::uint32_t line = 0;
  std::uint32_t output_line = 0;
  OccurrenceKind kind = OccurrenceKind::kUse;
  /// The file it stands in (the model's number, 0 for the source) and its
  /// line there, for one that stands in a copybook; 0 for any other.
  std::uint16_t copybook_file = 0;
  std::uint16_t line_there = 0;
};

/// The `reference`th reference at its line, with what the model holds of
/// it: for a reference the model did not see, a use.
LineOccurrence OccurrenceOf(const CrossReference& xref, const XrefModel& model,
                            std::uint32_t reference);

/// An edge whose target names a paragraph or section there is.
struct ResolvedEdge {
  const Edge* edge = nullptr;
  /// Index into the paragraphs.
  int to = 0;
  /// The name is that of several paragraphs in other sections, and this is
  /// one of them.
  bool ambiguous = false;
};

/// The edges leaving each paragraph, by paragraph index, each to the
/// paragraph its section and name lead to; an ambiguous edge once to each
/// paragraph it could mean. An edge whose target names no paragraph
/// (PERFORM N TIMES) is left out.
std::vector<std::vector<ResolvedEdge>> OutgoingEdges(const XrefModel& model);

}  // namespace kelpran

#endif  // KELPRAN_REPORT_LISTED_NAMES_H_
