#ifndef KELPRAN_REPORT_CALL_GRAPH_H_
#define KELPRAN_REPORT_CALL_GRAPH_H_

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/filter_program.h"
#include "report/xref_model.h"

namespace kelpran {

/// The call graph of the report: a box per paragraph and section, framed
/// by the procedure or section it belongs to, an arrow per PERFORM, GO TO
/// and fall into the next paragraph. Each box links to the source line the
/// paragraph starts at ("s" and the line).
struct GraphPicture {
  enum class Form : std::uint8_t {
    kNothing,  // the program has no paragraphs
    kWhole,    // one picture of the whole graph
    kSplit,    // a picture per section and procedure, and the list of them
    kList,     // the nested list alone
  };
  Form form = Form::kNothing;
  /// What the page shows of it below its heading: the sentence saying how
  /// (`how`), the legend, the view with its tools, the pictures, the list.
  std::string html;
  /// One sentence saying which form it takes, and why.
  std::string how;
};

/// A graph is one picture when that, fitted to a view of this size (in
/// pixels), draws its names (10 units high) at least this scale; a picture
/// that would be smaller is not read but guessed at, and the graph is shown
/// as a picture per section and procedure instead.
inline constexpr std::size_t kJudgedViewWidth = 1200;
inline constexpr std::size_t kJudgedViewHeight = 600;
inline constexpr double kLeastReadableScale = 0.8;
/// A graph of more boxes or arrows than these is never readable as one
/// picture: it is not laid out whole at all.
inline constexpr std::size_t kMostWholeGraphBoxes = 150;
inline constexpr std::size_t kMostWholeGraphArrows = 300;
/// The most boxes of the picture of one section or procedure; a larger one
/// is only listed.
inline constexpr std::size_t kMostGroupBoxes = 1000;
/// The most boxes handed to dot: the pictures of a larger graph would weigh
/// more than a page carries well (some 1,100 bytes a box), so it is only
/// listed.
inline constexpr std::size_t kMostGraphBoxes = 10000;
/// How long dot may take: the largest graph it is given is laid out well
/// within it; a dot that has not answered by then is stopped, and the page
/// shows the list.
inline constexpr int kGraphLayoutSeconds = 10;

/// Lays the graph out with the dot that `runner` finds on PATH, as one
/// picture or as a picture per group, or shows it as the nested list where
/// dot is missing, fails or takes too long.
GraphPicture DrawCallGraph(const XrefModel& model, FilterRunner& runner);

/// The scale at which `svg` (dot's, its extent in its viewBox) fits the
/// view a whole graph is judged in; 1 when it gives no extent.
double JudgedScale(std::string_view svg);

/// dot's SVG document as an element of an HTML page: from the <svg> tag
/// on, without comments and namespace declarations (an HTML page gives
/// them).
std::string InlineSvg(std::string_view document);

/// The SVG documents dot writes, one after another, for the graphs it was
/// given, each as InlineSvg makes it.
std::vector<std::string> SplitSvgDocuments(std::string_view output);

}  // namespace kelpran

#endif  // KELPRAN_REPORT_CALL_GRAPH_H_
