#include "report/graph_list.h"

#include "report/html_text.h"

namespace kelpran {

namespace {

std::string_view Phrase(EdgeKind kind) {
  switch (kind) {
    case EdgeKind::kPerform:
      return "performs";
    case EdgeKind::kGoTo:
      return "goes to";
    case EdgeKind::kGoToDepending:
      return "goes to, depending on";
    default:
      return "falls through to";
  }
}

std::string_view ClassOf(EdgeKind kind) {
  switch (kind) {
    case EdgeKind::kPerform:
      return "edge-perform";
    case EdgeKind::kFallThrough:
      return "edge-fall";
    default:
      return "edge-goto";
  }
}

std::string Number(std::size_t n) { return std::to_string(n); }

class ListWriter {
 public:
  ListWriter(const GraphModel& graph, const std::vector<bool>& pictured)
      : graph_(graph), pictured_(pictured) {}

  std::string List() {
    html_ = "<ul class=\"graph-list\">\n";
    for (std::size_t g = 0; g < graph_.groups().size(); ++g) Group(g);
    html_ += "</ul>\n";
    return std::move(html_);
  }

 private:
  bool Pictured(std::size_t g) const {
    return g < pictured_.size() && pictured_[g];
  }

  void Group(std::size_t g) {
    const GraphGroup& group = graph_.groups()[g];
    const bool framed = group.kind != GroupKind::kNone || Pictured(g);
    if (framed) OpenFrame(g);
    for (int i : group.paragraphs) Entry(g, i);
    if (framed) html_ += "</ul></li>\n";
  }

  void OpenFrame(std::size_t g) {
    const GraphGroup& group = graph_.groups()[g];
    html_ += "<li class=\"group ";
    html_ += group.kind == GroupKind::kProcedure ? "procedure"
             : group.kind == GroupKind::kSection ? "section"
                                                 : "outside";
    html_ += "\" id=\"" + graph_.Anchor(group) + "\"";
    if (Pictured(g)) html_ += " data-picture=\"" + Number(g) + "\"";
    html_ += "><a class=\"node group-box\" href=\"#s" +
             Number(graph_.FirstLine(group)) + "\">" +
             HtmlText(graph_.Title(group)) + "</a> <span class=\"lines\">" +
             LineSpan(graph_.FirstLine(group), graph_.LastLine(group)) +
             "</span>";
    if (Pictured(g))
      html_ +=
          " <button type=\"button\" class=\"show-picture\">picture</button>";
    html_ += "\n<ul>\n";
  }

  void Entry(std::size_t g, int i) {
    const Paragraph& p = graph_.paragraph(i);
    html_ += "<li id=\"g" + std::to_string(i) +
             "\"><a class=\"node\" href=\"#s" + Number(p.first_line) + "\">" +
             HtmlText(p.name.Trimmed()) + "</a>";
    if (p.section) html_ += " SECTION";
    html_ += " <span class=\"lines\">" + LineSpan(p.first_line, p.last_line) +
             "</span>";
    bool open = false;
    for (const GraphEdge* arrow : graph_.EdgesFrom(i)) {
      const bool leaves = graph_.group_of(arrow->to) != g;
      if (Pictured(g) && !leaves) continue;
      if (!open) html_ += "\n<ul class=\"edges\">\n";
      open = true;
      Arrow(*arrow, leaves);
    }
    if (open) html_ += "</ul>";
    html_ += "</li>\n";
  }

  void Arrow(const GraphEdge& arrow, bool leaves) {
    html_ += "<li class=\"" + std::string(ClassOf(arrow.kind));
    if (arrow.ambiguous) html_ += " ambiguous";
    html_ += "\">" + std::string(Phrase(arrow.kind)) + " <a href=\"#g" +
             std::to_string(arrow.to) + "\">" +
             HtmlText(graph_.paragraph(arrow.to).name.Trimmed()) + "</a>";
    if (!arrow.note.empty()) html_ += " " + HtmlText(arrow.note);
    if (leaves)
      html_ +=
          " " +
          HtmlText(graph_.Where(graph_.groups()[graph_.group_of(arrow.to)]));
    if (arrow.ambiguous)
      html_ += " (ambiguous: one of the " + Number(arrow.candidates) +
               " paragraphs named " + HtmlText(arrow.edge->target.Trimmed()) +
               ")";
    html_ += "</li>\n";
  }

  const GraphModel& graph_;
  const std::vector<bool>& pictured_;
  std::string html_;
};

}  // namespace

std::string GraphList(const GraphModel& graph,
                      const std::vector<bool>& pictured) {
  return ListWriter(graph, pictured).List();
}

}  // namespace kelpran
