#ifndef KELPRAN_REPORT_GRAPH_DOT_H_
#define KELPRAN_REPORT_GRAPH_DOT_H_

#include <cstddef>
#include <string>

#include "report/graph_model.h"

namespace kelpran {

/// The whole graph in dot's language: a box per paragraph and section
/// (anchor "g" and its index) linking to the source line it starts at ("s"
/// and the line), each procedure's and each section's boxes framed and
/// labelled, an arrow per PERFORM, GO TO and fall into the next paragraph;
/// an ambiguous arrow, one to each paragraph it could mean, dashed.
std::string WholeGraphDot(const GraphModel& graph);

/// The picture of one group: its boxes framed as in the whole graph (but
/// anchored "gn" and the index), and beside the frame the boxes of other
/// groups its arrows lead to or come from, each linking to that box's entry
/// in the list ("g" and the index).
std::string GroupGraphDot(const GraphModel& graph, std::size_t group);

/// A text in dot's quotation marks.
std::string DotString(std::string_view text);

}  // namespace kelpran

#endif  // KELPRAN_REPORT_GRAPH_DOT_H_
