#ifndef KELPRAN_REPORT_CALL_GRAPH_H_
#define KELPRAN_REPORT_CALL_GRAPH_H_

#include <string>
#include <string_view>

#include "platform/filter_program.h"
#include "report/xref_model.h"

namespace kelpran {

/// The call graph of the report: a box per paragraph and section (anchor
/// "g" and its index), the paragraphs of a procedure framed together, an
/// arrow per PERFORM, GO TO and fall into the next paragraph. Each box
/// links to the source line the paragraph starts at ("s" and the line).
struct GraphPicture {
  /// True when Graphviz's dot laid it out as SVG; false for the nested
  /// list.
  bool laid_out = false;
  /// The <svg> element or the nested list.
  std::string html;
  /// One sentence for the page saying which of the two it is, and why.
  std::string how;
};

/// The most boxes handed to dot; a larger graph is shown as the list.
inline constexpr std::size_t kMostGraphBoxes = 2000;
/// How long dot may take: a graph of a few hundred boxes is laid out well
/// within it; a dot that has not answered by then is stopped, and the page
/// shows the list.
inline constexpr int kGraphLayoutSeconds = 10;

/// Lays the graph out with the dot that `runner` finds on PATH, or shows it
/// as the nested list where dot is missing, fails or takes too long.
GraphPicture DrawCallGraph(const XrefModel& model, FilterRunner& runner);

/// The graph in dot's language.
std::string CallGraphDot(const XrefModel& model);

/// The graph as a nested list: each procedure with its paragraphs, each
/// paragraph with the paragraphs it leads to.
std::string CallGraphList(const XrefModel& model);

/// dot's SVG document as an element of an HTML page: from the <svg> tag
/// on, without comments and namespace declarations (an HTML page gives
/// them).
std::string InlineSvg(std::string_view document);

}  // namespace kelpran

#endif  // KELPRAN_REPORT_CALL_GRAPH_H_
