#ifndef KELPRAN_REPORT_GRAPH_MODEL_H_
#define KELPRAN_REPORT_GRAPH_MODEL_H_

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "report/xref_model.h"

namespace kelpran {

/// What frames a group of boxes of the call graph.
enum class GroupKind : std::uint8_t { kProcedure, kSection, kNone };

/// The paragraphs the graph frames together: a procedure's, a section's
/// outside every procedure, or those in neither.
struct GraphGroup {
  GroupKind kind = GroupKind::kNone;
  /// The procedure's index, or the index of the section's own paragraph;
  /// -1 for kNone.
  int index = -1;
  /// Its paragraphs, in program order.
  std::vector<int> paragraphs;
};

/// An arrow of the graph, from one box to another.
struct GraphEdge {
  /// The first statement it stands for.
  const Edge* edge = nullptr;
  int from = 0;
  int to = 0;
  EdgeKind kind = EdgeKind::kPerform;
  /// What is said beside it: the end of a THRU, the name a GO TO depends
  /// on; empty for nothing.
  std::string note;
  /// The name is that of several paragraphs in other sections: this arrow
  /// leads to one of them.
  bool ambiguous = false;
  /// How many paragraphs bear the name of an ambiguous arrow's target.
  std::size_t candidates = 0;
};

/// The call graph of the report: a box per paragraph and section, grouped
/// by procedure and section, and an arrow per way control leaves a box,
/// each (target, kind, note, ambiguity) once, in the order of their first
/// statement.
class GraphModel {
 public:
  explicit GraphModel(const XrefModel& model);

  const XrefModel& model() const { return model_; }
  const Paragraph& paragraph(int index) const {
    return model_.paragraphs()[static_cast<std::size_t>(index)];
  }
  std::size_t box_count() const { return model_.paragraphs().size(); }
  std::size_t arrow_count() const { return edges_.size(); }

  /// The groups, in the order of their first paragraphs.
  const std::vector<GraphGroup>& groups() const { return groups_; }
  /// The index of the group paragraph `index` stands in.
  std::size_t group_of(int index) const {
    return group_of_[static_cast<std::size_t>(index)];
  }
  /// The arrows leaving paragraph `index`.
  std::vector<const GraphEdge*> EdgesFrom(int index) const;
  /// The same arrows, where they are kept.
  std::span<const GraphEdge> EdgesLeaving(int index) const {
    const std::size_t i = static_cast<std::size_t>(index);
    return std::span<const GraphEdge>(edges_).subspan(
        first_edge_[i], first_edge_[i + 1] - first_edge_[i]);
  }
  /// The arrows entering paragraph `index`, in the order of the paragraphs
  /// they leave.
  const std::vector<const GraphEdge*>& EdgesInto(int index) const {
    return into_[static_cast<std::size_t>(index)];
  }

  /// "PROC NAME", "NAME SECTION", or "Outside every section" for the
  /// paragraphs in neither.
  std::string Title(const GraphGroup& group) const;
  /// Where a box of the group stands, for a phrase: "in " and the title,
  /// or "outside every section".
  std::string Where(const GraphGroup& group) const;
  /// The anchor of its frame or entry: "gp" and the procedure's index, "gs"
  /// and the section's paragraph index, or "gn".
  std::string Anchor(const GraphGroup& group) const;
  /// The line it starts at and the line it ends at.
  std::uint32_t FirstLine(const GraphGroup& group) const;
  std::uint32_t LastLine(const GraphGroup& group) const;

 private:
  void FormGroups();
  void FormEdges();

  const XrefModel& model_;
  std::vector<GraphGroup> groups_;
  std::vector<std::size_t> group_of_;
  // By the paragraphs they leave; paragraph i's are from `first_edge_[i]`
  // up to `first_edge_[i + 1]`.
  std::vector<GraphEdge> edges_;
  std::vector<std::size_t> first_edge_;
  std::vector<std::vector<const GraphEdge*>> into_;
};

/// "line N" or "lines N-M".
std::string LineSpan(std::uint32_t first, std::uint32_t last);

}  // namespace kelpran

#endif  // KELPRAN_REPORT_GRAPH_MODEL_H_
