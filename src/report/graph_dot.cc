/*
 * Turns a GraphModel into text for dot, either the whole graph or one group with its neighbours.
 * Both builders write the defaults first, then the boxes inside their frames, then the arrows,
 * appending to one string through the small helpers. A box is named in the dot text by a letter
 * and its paragraph index, and an arrow finds its ends by these names, so box and arrow must form
 * them alike. The ids and "#s" or "#g" links pass into the drawn picture, where the page's script
 * and list rely on them.
 */
#include "report/graph_dot.h"

#include <set>
#include <vector>

namespace kelpran {

namespace {

// How an arrow of each kind looks.
std::string_view ArrowStyle(EdgeKind kind) {
  // The result stands first inside an arrow's brackets, without a leading comma, so AppendArrow
  // can add further attributes after it. Both forms of GO TO share a colour; a kind not named here
  // is drawn as a fall into the next paragraph.
  switch (kind) {
    case EdgeKind::kPerform:
      return "color=\"#2f5d9b\"";
    case EdgeKind::kGoTo:
    case EdgeKind::kGoToDepending:
      return "color=\"#b03a2e\"";
    default:
      return "style=dotted, color=\"#7a7a7a\"";
  }
}

// These defaults have to come before the first box, since dot applies them just to the boxes and
// arrows that follow. An attribute given on a single box or arrow overrides them, as the smaller
// font of another group's box does.
constexpr std::string_view kDefaults =
    "  graph [rankdir=TB, nodesep=0.25, ranksep=0.35, fontname=\"Helvetica\","
    " fontsize=11, bgcolor=\"transparent\"];\n"
    "  node [shape=box, style=\"rounded,filled\", fillcolor=\"#eef3fa\","
    " color=\"#2f5d9b\", fontname=\"Helvetica\", fontsize=10, height=0.3];\n"
    "  edge [arrowsize=0.6];\n";

std::string Number(std::size_t n) { return std::to_string(n); }

// A box of the group drawn: `anchor` and the index name it in the page.
void AppendBox(std::string& dot, const GraphModel& graph, int i,
               std::string_view anchor, std::string_view indent) {
  const Paragraph& p = graph.paragraph(i);
  const std::string name(p.name.Trimmed());
  dot += std::string(indent) + "n" + std::to_string(i) + " [id=\"" +
         std::string(anchor) + std::to_string(i) +
         "\", label=" + DotString(name) + ", URL=\"#s" + Number(p.first_line) +
         "\", tooltip=" +
         DotString(name + (p.section ? " SECTION, " : ", ") +
                   LineSpan(p.first_line, p.last_line)) +
         "];\n";
}

// A box of another group, beside the picture of one group.
void AppendOtherBox(std::string& dot, const GraphModel& graph, int i) {
  const std::string name(graph.paragraph(i).name.Trimmed());
  const std::string where = graph.Where(graph.groups()[graph.group_of(i)]);
  // The letter x keeps this box apart from the n boxes of the group drawn. It gets no id of its
  // own, and it links to the paragraph's list entry rather than to a source line, which lets the
  // script's revealLink() switch to the picture where the paragraph is at home. The line break in
  // the label becomes an escape in DotString.
  dot += "  x" + std::to_string(i) +
         " [label=" + DotString(name + "\n(" + where + ")") + ", URL=\"#g" +
         std::to_string(i) + "\", tooltip=" + DotString(name + " " + where) +
         ", style=\"rounded,dashed\", color=\"#8795a8\", fontcolor=\"#4b5868\","
         " fontsize=9];\n";
}

// Leaves the subgraph open: the caller writes the group's boxes and then the closing brace. Dot
// draws a frame just for subgraphs whose name begins with "cluster", so that prefix must stay, and
// `number` must differ between the frames of one graph.
void OpenFrame(std::string& dot, const GraphModel& graph,
               const GraphGroup& group, std::size_t number, bool anchored) {
  const std::string title = graph.Title(group);
  dot += "  subgraph cluster_" + Number(number) + " {\n    ";
  if (anchored) dot += "id=\"" + graph.Anchor(group) + "\"; ";
  dot += "label=" + DotString(title) + "; URL=\"#s" +
         Number(graph.FirstLine(group)) + "\"; tooltip=" +
         DotString(title + ", " +
                   LineSpan(graph.FirstLine(group), graph.LastLine(group))) +
         "; style=rounded; color=\"#9aa9bd\"; fontcolor=\"#34495e\";\n";
}

// An arrow from box `from` to box `to` (their names in the dot text).
void AppendArrow(std::string& dot, const GraphEdge& arrow,
                 const std::string& from, const std::string& to) {
  // The bracket opened here stays open until the end, so each optional part begins with its own
  // comma.
  dot += "  " + from + " -> " + to + " [" + std::string(ArrowStyle(arrow.kind));
  if (!arrow.note.empty())
    dot += ", label=" + DotString(arrow.note) + ", fontsize=8";
  // The dashed style comes after ArrowStyle's text, so that it wins over a style set there. The
  // class is what the style sheet matches to thicken the line, and the tooltip is where the
  // picture tells the reader how many paragraphs share the name.
  if (arrow.ambiguous)
    dot += ", style=dashed, penwidth=1.5, class=\"ambiguous\", tooltip=" +
           DotString("ambiguous: one of the " + Number(arrow.candidates) +
                     " paragraphs named " +
                     std::string(arrow.edge->target.Trimmed()));
  dot += "];\n";
}

// to_string gives a std::string, so the letter is put in front as text and not added as a number:
// 'n' and 7 make "n7".
std::string BoxName(char prefix, int i) { return prefix + std::to_string(i); }

}  // namespace

std::string DotString(std::string_view text) {
  std::string out = "\"";
  // A line break turns into a backslash and the letter n, which dot reads as a new line in a
  // label; this is handled before the escaping below, which would otherwise not touch it and leave
  // a raw break in the text. A quote or backslash gets a backslash in front, so A"B comes out as
  // "A\"B". Empty text gives a pair of quotes.
  for (char c : text) {
    if (c == '\n') {
      out += "\\n";
      continue;
    }
    if (c == '"' || c == '\\') out.push_back('\\');
    out.push_back(c);
  }
  out.push_back('"');
  return out;
}

std::string WholeGraphDot(const GraphModel& graph) {
  std::string dot = "digraph calls {\n" + std::string(kDefaults);
  const std::vector<GraphGroup>& groups = graph.groups();
  // The paragraphs in no group, then each group's in its frame.
  for (const GraphGroup& group : groups)
    if (group.kind == GroupKind::kNone)
      for (int i : group.paragraphs) AppendBox(dot, graph, i, "g", "  ");
  // Counts just the frames written, so the cluster numbers run on without gaps even where the
  // ungrouped paragraphs take a place among the groups.
  std::size_t frames = 0;
  for (const GraphGroup& group : groups) {
    if (group.kind == GroupKind::kNone) continue;
    OpenFrame(dot, graph, group, frames++, true);
    for (int i : group.paragraphs) AppendBox(dot, graph, i, "g", "    ");
    dot += "  }\n";
  }
  // Arrows are written after the last frame is closed, at the top level. Dot makes a box named
  // inside a subgraph a member of it, so an arrow written within a frame could pull a box of
  // another group into it.
  for (std::size_t i = 0; i < graph.box_count(); ++i)
    for (const GraphEdge* arrow : graph.EdgesFrom(static_cast<int>(i)))
      AppendArrow(dot, *arrow, BoxName('n', arrow->from),
                  BoxName('n', arrow->to));
  dot += "}\n";
  return dot;
}

std::string GroupGraphDot(const GraphModel& graph, std::size_t number) {
  // `number` is an index into groups() and is not checked; it must be less than their count.
  const GraphGroup& group = graph.groups()[number];
  std::string dot =
      "digraph group_" + Number(number) + " {\n" + std::string(kDefaults);
  // A picture holds a single frame, so its number is 0. Frame and boxes keep clear of the list's
  // ids: the frame has none, and the boxes use "gn", which is what boxOf() in the script looks for
  // on a split graph.
  OpenFrame(dot, graph, group, 0, false);
  for (int i : group.paragraphs) AppendBox(dot, graph, i, "gn", "    ");
  dot += "  }\n";
  // The arrows that leave the group's boxes and those that enter them from
  // other groups; the other groups' boxes once each, as first met.
  auto inside = [&](int i) { return graph.group_of(i) == number; };
  // An arrow between two boxes of the group is taken once, from the box it leaves; the test on the
  // arrows coming in skips it there. With boxes 3 and 4 in the group, 3 to 4 is gathered at box 3
  // and passed over at box 4, while 9 to 3 is gathered at box 3 as coming in.
  std::vector<const GraphEdge*> arrows;
  for (int i : group.paragraphs) {
    for (const GraphEdge* arrow : graph.EdgesFrom(i)) arrows.push_back(arrow);
    for (const GraphEdge* arrow : graph.EdgesInto(i))
      if (!inside(arrow->from)) arrows.push_back(arrow);
  }
  // Several arrows may share an outside box; insert() reports whether it is new, so it is written
  // the first time alone.
  std::set<int> others;
  for (const GraphEdge* arrow : arrows)
    for (int end : {arrow->from, arrow->to})
      if (!inside(end) && others.insert(end).second)
        AppendOtherBox(dot, graph, end);
  // Has to choose the letter just as the boxes were written: n for those in the frame, x for those
  // beside it. A different name would make dot draw an extra, unlabelled box in its place.
  auto name = [&](int i) { return BoxName(inside(i) ? 'n' : 'x', i); };
  for (const GraphEdge* arrow : arrows)
    AppendArrow(dot, *arrow, name(arrow->from), name(arrow->to));
  dot += "}\n";
  return dot;
}

}  // namespace kelpran
