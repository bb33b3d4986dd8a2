/*
 * Arranges the paragraphs and resolved edges of an XrefModel for drawing and listing. The
 * constructor sorts the paragraphs into groups, by procedure or else by section, then stores the
 * arrows in one array ordered by the paragraph they leave, with an index into it and a table of
 * pointers for those arriving. Repeated arrows are dropped on the way. After that the methods just
 * read: they look up arrows and give a group its title, anchor and line range, with paragraph
 * indexes as the common key.
 */
#include "report/graph_model.h"

#include <map>
#include <set>
#include <tuple>

#include "report/listed_names.h"

namespace kelpran {

namespace {

// What is said beside an arrow: the end of a THRU, the name a GO TO
// depends on.
std::string EdgeNote(const Edge& edge) {
  // A THRU takes precedence over a DEPENDING ON, and an empty result means the arrow gets no
  // label.
  if (!edge.thru.IsBlank()) return "THRU " + std::string(edge.thru.Trimmed());
  if (!edge.depending_on.IsBlank())
    return "DEPENDING ON " + std::string(edge.depending_on.Trimmed());
  return {};
}

// The group a paragraph stands in: its procedure's, else its section's.
std::pair<GroupKind, int> GroupKey(const Paragraph& p) {
  // A negative index means the paragraph has no such parent. The procedure is asked first, so a
  // paragraph with both goes to its procedure's group and not to its section's.
  if (p.procedure >= 0) return {GroupKind::kProcedure, p.procedure};
  if (p.in_section >= 0) return {GroupKind::kSection, p.in_section};
  return {GroupKind::kNone, -1};
}

// An ambiguous edge comes once for each paragraph of its name, one after
// the other: how many times the edge of `leaving[k]` comes.
std::size_t CandidateCount(const std::vector<ResolvedEdge>& leaving,
                           std::size_t k) {
  // Walks both ways from k as long as the edge pointer is the same. For edges A, B, B, B, C and k
  // = 2, first stops at 1 and end at 4, which gives 3. It relies on the copies of an edge lying
  // side by side.
  std::size_t first = k;
  while (first > 0 && leaving[first - 1].edge == leaving[k].edge) --first;
  std::size_t end = k;
  while (end < leaving.size() && leaving[end].edge == leaving[k].edge) ++end;
  return end - first;
}

}  // namespace

std::string LineSpan(std::uint32_t first, std::uint32_t last) {
  return first == last
             ? "line " + std::to_string(first)
             : "lines " + std::to_string(first) + "-" + std::to_string(last);
}

GraphModel::GraphModel(const XrefModel& model) : model_(model) {
  FormGroups();
  FormEdges();
}

void GraphModel::FormGroups() {
  const auto& paragraphs = model_.paragraphs();
  group_of_.resize(paragraphs.size());
  // Maps a key to its place in groups_, so groups stand in the order their first paragraph is met,
  // even where their paragraphs are not adjacent. Keys S, none, S give group 0 with paragraphs 0
  // and 2, and group 1 with paragraph 1.
  std::map<std::pair<GroupKind, int>, std::size_t> known;
  for (std::size_t i = 0; i < paragraphs.size(); ++i) {
    const std::pair<GroupKind, int> key = GroupKey(paragraphs[i]);
    // The size before the push is the place a new group will take; for a known key emplace()
    // changes nothing and returns the earlier place.
    const auto [at, added] = known.emplace(key, groups_.size());
    if (added) groups_.push_back(GraphGroup{key.first, key.second, {}});
    groups_[at->second].paragraphs.push_back(static_cast<int>(i));
    group_of_[i] = at->second;
  }
}

void GraphModel::FormEdges() {
  const std::vector<std::vector<ResolvedEdge>> outgoing = OutgoingEdges(model_);
  // One entry more than there are paragraphs: the arrows of i lie from first_edge_[i] up to, but
  // not including, first_edge_[i + 1]. With 2, 0 and 1 arrows the entries are 0, 2, 2 and 3.
  first_edge_.reserve(outgoing.size() + 1);
  for (const std::vector<ResolvedEdge>& leaving : outgoing) {
    first_edge_.push_back(edges_.size());
    // Begun afresh for each paragraph, so just arrows from the same box are compared. Two PERFORMs
    // of the same target give one arrow, but a different note, kind or target keeps them apart.
    std::set<std::tuple<int, EdgeKind, std::string, bool>> seen;
    for (std::size_t k = 0; k < leaving.size(); ++k) {
      const ResolvedEdge& e = leaving[k];
      GraphEdge arrow;
      arrow.edge = e.edge;
      arrow.from = e.edge->from;
      arrow.to = e.to;
      arrow.kind = e.edge->kind;
      arrow.note = EdgeNote(*e.edge);
      arrow.ambiguous = e.ambiguous;
      if (!seen.emplace(arrow.to, arrow.kind, arrow.note, arrow.ambiguous)
               .second)
        continue;
      // Counted over `leaving`, which still holds the repeated edges, and not over the arrows
      // kept, so dropping duplicates does not lower the number shown.
      if (e.ambiguous) arrow.candidates = CandidateCount(leaving, k);
      edges_.push_back(std::move(arrow));
    }
  }
  // Closes the range of the last paragraph; EdgesFrom() would read past the end for it otherwise.
  first_edge_.push_back(edges_.size());
  // The pointers are taken once edges_ is complete, because a push_back that makes it grow would
  // move the arrows and leave the pointers dangling. Nothing may be added to edges_ after this.
  into_.resize(outgoing.size());
  for (const GraphEdge& arrow : edges_)
    into_[static_cast<std::size_t>(arrow.to)].push_back(&arrow);
}

std::vector<const GraphEdge*> GraphModel::EdgesFrom(int index) const {
  std::vector<const GraphEdge*> leaving;
  // The index must be that of a paragraph and is not checked. The pointers returned lead into
  // edges_, so they are good no longer than the model is; a paragraph without arrows gives an
  // empty vector.
  const std::size_t i = static_cast<std::size_t>(index);
  for (std::size_t e = first_edge_[i]; e < first_edge_[i + 1]; ++e)
    leaving.push_back(&edges_[e]);
  return leaving;
}

std::string GraphModel::Title(const GraphGroup& group) const {
  switch (group.kind) {
    case GroupKind::kProcedure: {
      const Procedure& p =
          model_.procedures()[static_cast<std::size_t>(group.index)];
      return std::string(p.kind.Trimmed()) + " " +
             std::string(p.name.Trimmed());
    }
    case GroupKind::kSection:
      // For a section the group's index is that of the section's own paragraph, hence the lookup
      // there and not among the procedures.
      return std::string(paragraph(group.index).name.Trimmed()) + " SECTION";
    default:
      return "Outside every section";
  }
}

std::string GraphModel::Where(const GraphGroup& group) const {
  // Reads on from a name: "in MAIN SECTION" after a target, or "outside every section", which has
  // to differ from Title() in its first letter.
  return group.kind == GroupKind::kNone ? "outside every section"
                                        : "in " + Title(group);
}

std::string GraphModel::Anchor(const GraphGroup& group) const {
  // The letter keeps procedure 3 ("gp3") and section 3 ("gs3") apart. The ungrouped paragraphs
  // share a single key in FormGroups(), so their anchor needs no number.
  switch (group.kind) {
    case GroupKind::kProcedure:
      return "gp" + std::to_string(group.index);
    case GroupKind::kSection:
      return "gs" + std::to_string(group.index);
    default:
      return "gn";
  }
}

// A procedure has its own lines; another group takes those of its first paragraph. front() is
// sound because FormGroups() puts a paragraph into a group as soon as it makes it.
std::uint32_t GraphModel::FirstLine(const GraphGroup& group) const {
  if (group.kind == GroupKind::kProcedure)
    return model_.procedures()[static_cast<std::size_t>(group.index)]
        .first_line;
  return paragraph(group.paragraphs.front()).first_line;
}

// Takes the last paragraph in model order, since FormGroups() adds them by rising index.
std::uint32_t GraphModel::LastLine(const GraphGroup& group) const {
  if (group.kind == GroupKind::kProcedure)
    return model_.procedures()[static_cast<std::size_t>(group.index)].last_line;
  return paragraph(group.paragraphs.back()).last_line;
}

}  // namespace kelpran
