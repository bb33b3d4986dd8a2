#ifndef KELPRAN_REPORT_GRAPH_ASSETS_H_
#define KELPRAN_REPORT_GRAPH_ASSETS_H_

#include <string_view>

namespace kelpran {

/// The style sheet and the script of the report's call graph, written
/// beside the page: the view of its pictures (fitted, zoomed, moved,
/// searched) and its list.
extern const std::string_view kGraphStyleText;
extern const std::string_view kGraphScriptText;

}  // namespace kelpran

#endif  // KELPRAN_REPORT_GRAPH_ASSETS_H_
