#ifndef KELPRAN_REPORT_GRAPH_LIST_H_
#define KELPRAN_REPORT_GRAPH_LIST_H_

#include <string>
#include <vector>

#include "report/graph_model.h"

namespace kelpran {

/// The graph as a nested list: each procedure and section (anchored as its
/// frame is) with its paragraphs, each paragraph (anchor "g" and its index)
/// with the arrows leaving it, an arrow to another group naming that group.
/// The paragraphs in no group stand unframed.
///
/// A group `g` with `pictured[g]` has a picture of its own: its entry says
/// so (data-picture, a button to show it), and lists only the arrows that
/// leave the group, which the picture does not show in full; such a
/// group is framed even when it is the paragraphs in none. `pictured` may
/// be empty: no group has a picture.
std::string GraphList(const GraphModel& graph,
                      const std::vector<bool>& pictured);
/// The same list, appended to `out`.
void AppendGraphList(std::string& out, const GraphModel& graph,
                     const std::vector<bool>& pictured);

}  // namespace kelpran

#endif  // KELPRAN_REPORT_GRAPH_LIST_H_
