#include "report/call_graph.h"

#include <set>
#include <tuple>
#include <vector>

#include "report/html_text.h"
#include "report/listed_names.h"

namespace kelpran {

namespace {

// How an edge looks in the picture and reads in the list.
struct EdgeLook {
  std::string_view dot_style;
  std::string_view phrase;
};

EdgeLook LookOf(EdgeKind kind) {
  switch (kind) {
    case EdgeKind::kPerform:
      return {"color=\"#2f5d9b\"", "performs"};
    case EdgeKind::kGoTo:
      return {"style=dashed, color=\"#b03a2e\"", "goes to"};
    case EdgeKind::kGoToDepending:
      return {"style=dashed, color=\"#b03a2e\"", "goes to, depending on"};
    default:
      return {"style=dotted, color=\"#7a7a7a\"", "falls through to"};
  }
}

// A text in dot's quotation marks.
std::string DotString(std::string_view text) {
  std::string out = "\"";
  for (char c : text) {
    if (c == '"' || c == '\\') out.push_back('\\');
    out.push_back(c);
  }
  out.push_back('"');
  return out;
}

std::string Lines(std::uint32_t first, std::uint32_t last) {
  return first == last
             ? "line " + std::to_string(first)
             : "lines " + std::to_string(first) + "-" + std::to_string(last);
}

std::string ProcedureTitle(const Procedure& p) {
  return std::string(p.kind.Trimmed()) + " " + std::string(p.name.Trimmed());
}

// What is said beside an arrow: the end of a THRU, the name a GO TO
// depends on.
std::string EdgeNote(const Edge& edge) {
  if (!edge.thru.IsBlank()) return "THRU " + std::string(edge.thru.Trimmed());
  if (!edge.depending_on.IsBlank())
    return "DEPENDING ON " + std::string(edge.depending_on.Trimmed());
  return {};
}

// The edges of one paragraph, each (target, kind, note) once, in the order
// of their first statement.
std::vector<ResolvedEdge> DistinctEdges(const std::vector<ResolvedEdge>& all) {
  std::set<std::tuple<int, EdgeKind, std::string>> seen;
  std::vector<ResolvedEdge> distinct;
  for (const ResolvedEdge& e : all)
    if (seen.emplace(e.to, e.edge->kind, EdgeNote(*e.edge)).second)
      distinct.push_back(e);
  return distinct;
}

void AppendDotNode(std::string& dot, const Paragraph& p, std::size_t i) {
  const std::string name(p.name.Trimmed());
  dot += "  n" + std::to_string(i) + " [id=\"g" + std::to_string(i) +
         "\", label=" + DotString(name) + ", URL=\"#s" +
         std::to_string(p.first_line) + "\", tooltip=" +
         DotString(name + (p.section ? " SECTION, " : ", ") +
                   Lines(p.first_line, p.last_line)) +
         "];\n";
}

}  // namespace

std::string CallGraphDot(const XrefModel& model) {
  const auto& paragraphs = model.paragraphs();
  const std::vector<Procedure>& procedures = model.procedures();
  std::string dot =
      "digraph calls {\n"
      "  graph [rankdir=TB, nodesep=0.25, ranksep=0.35, fontname=\"Helvetica\","
      " fontsize=11, bgcolor=\"transparent\"];\n"
      "  node [shape=box, style=\"rounded,filled\", fillcolor=\"#eef3fa\","
      " color=\"#2f5d9b\", fontname=\"Helvetica\", fontsize=10, height=0.3];\n"
      "  edge [arrowsize=0.6];\n";
  // The paragraphs outside every procedure, then each procedure's in its
  // frame.
  for (std::size_t i = 0; i < paragraphs.size(); ++i)
    if (paragraphs[i].procedure < 0) AppendDotNode(dot, paragraphs[i], i);
  for (std::size_t p = 0; p < procedures.size(); ++p) {
    dot += "  subgraph cluster_" + std::to_string(p) + " {\n    id=\"gp" +
           std::to_string(p) +
           "\"; label=" + DotString(ProcedureTitle(procedures[p])) +
           "; URL=\"#s" + std::to_string(procedures[p].first_line) +
           "\"; tooltip=" +
           DotString(ProcedureTitle(procedures[p]) + ", " +
                     Lines(procedures[p].first_line, procedures[p].last_line)) +
           "; style=rounded; color=\"#9aa9bd\"; fontcolor=\"#34495e\";\n";
    for (std::size_t i = 0; i < paragraphs.size(); ++i)
      if (paragraphs[i].procedure == static_cast<int>(p)) {
        dot += "  ";
        AppendDotNode(dot, paragraphs[i], i);
      }
    dot += "  }\n";
  }
  const std::vector<std::vector<ResolvedEdge>> outgoing = OutgoingEdges(model);
  for (std::size_t i = 0; i < outgoing.size(); ++i)
    for (const ResolvedEdge& e : DistinctEdges(outgoing[i])) {
      dot += "  n" + std::to_string(i) + " -> n" + std::to_string(e.to) + " [" +
             std::string(LookOf(e.edge->kind).dot_style);
      const std::string note = EdgeNote(*e.edge);
      if (!note.empty()) dot += ", label=" + DotString(note) + ", fontsize=8";
      dot += "];\n";
    }
  dot += "}\n";
  return dot;
}

std::string CallGraphList(const XrefModel& model) {
  const auto& paragraphs = model.paragraphs();
  const std::vector<Procedure>& procedures = model.procedures();
  const std::vector<std::vector<ResolvedEdge>> outgoing = OutgoingEdges(model);
  std::string html = "<ul class=\"graph-list\">\n";
  int open_procedure = -1;
  for (std::size_t i = 0; i < paragraphs.size(); ++i) {
    const Paragraph& p = paragraphs[i];
    if (p.procedure != open_procedure) {
      if (open_procedure >= 0) html += "</ul></li>\n";
      open_procedure = p.procedure;
      if (open_procedure >= 0) {
        const Procedure& procedure =
            procedures[static_cast<std::size_t>(open_procedure)];
        html += "<li class=\"procedure\" id=\"gp" +
                std::to_string(open_procedure) +
                "\"><a class=\"node procedure-box\" href=\"#s" +
                std::to_string(procedure.first_line) + "\">" +
                HtmlText(ProcedureTitle(procedure)) +
                "</a> <span class=\"lines\">" +
                Lines(procedure.first_line, procedure.last_line) +
                "</span>\n<ul>\n";
      }
    }
    html += "<li id=\"g" + std::to_string(i) +
            "\"><a class=\"node\" href=\"#s" + std::to_string(p.first_line) +
            "\">" + HtmlText(p.name.Trimmed()) + "</a>";
    if (p.section) html += " SECTION";
    html += " <span class=\"lines\">" + Lines(p.first_line, p.last_line) +
            "</span>";
    const std::vector<ResolvedEdge> edges = DistinctEdges(outgoing[i]);
    if (!edges.empty()) {
      html += "\n<ul class=\"edges\">\n";
      for (const ResolvedEdge& e : edges) {
        const std::string note = EdgeNote(*e.edge);
        html += "<li class=\"edge-" +
                std::string(e.edge->kind == EdgeKind::kPerform       ? "perform"
                            : e.edge->kind == EdgeKind::kFallThrough ? "fall"
                                                                     : "goto") +
                "\">" + std::string(LookOf(e.edge->kind).phrase) +
                " <a href=\"#g" + std::to_string(e.to) + "\">" +
                HtmlText(
                    paragraphs[static_cast<std::size_t>(e.to)].name.Trimmed()) +
                "</a>";
        if (!note.empty()) html += " " + HtmlText(note);
        html += "</li>\n";
      }
      html += "</ul>";
    }
    html += "</li>\n";
  }
  if (open_procedure >= 0) html += "</ul></li>\n";
  html += "</ul>\n";
  return html;
}

std::string InlineSvg(std::string_view document) {
  const std::size_t start = document.find("<svg");
  if (start == std::string_view::npos) return {};
  std::string svg;
  std::string_view rest = document.substr(start);
  for (;;) {
    const std::size_t comment = rest.find("<!--");
    if (comment == std::string_view::npos) break;
    svg.append(rest.substr(0, comment));
    const std::size_t end = rest.find("-->", comment + 4);
    if (end == std::string_view::npos) return {};
    rest = rest.substr(end + 3);
  }
  svg.append(rest);
  // The namespace declarations of the svg element: inside an HTML page the
  // parser gives SVG its namespace.
  const std::size_t tag_end = svg.find('>');
  for (std::string_view attribute : {" xmlns=\"", " xmlns:xlink=\""}) {
    const std::size_t at = svg.find(attribute);
    if (at == std::string::npos || at > tag_end) continue;
    const std::size_t close = svg.find('"', at + attribute.size());
    if (close == std::string::npos) continue;
    svg.erase(at, close + 1 - at);
  }
  while (!svg.empty() && (svg.back() == '\n' || svg.back() == ' '))
    svg.pop_back();
  return svg;
}

GraphPicture DrawCallGraph(const XrefModel& model, FilterRunner& runner) {
  GraphPicture picture;
  const std::size_t boxes = model.paragraphs().size();
  if (boxes == 0) {
    picture.how = "The program has no paragraphs.";
    return picture;
  }
  std::string why;
  if (boxes > kMostGraphBoxes) {
    why = "The graph has " + std::to_string(boxes) +
          " boxes, more than one picture shows well";
  } else {
    const std::string dot = runner.Find("dot");
    if (dot.empty()) {
      why =
          "Graphviz&#39;s dot was not found on PATH (install the graphviz "
          "package for a picture)";
    } else {
      FilterResult result =
          runner.Run(dot, {"-Tsvg"}, CallGraphDot(model), kGraphLayoutSeconds);
      std::string svg = result.outcome == FilterResult::Outcome::kDone
                            ? InlineSvg(result.output)
                            : std::string();
      if (!svg.empty()) {
        picture.laid_out = true;
        picture.html = std::move(svg);
        picture.how = "Laid out by Graphviz&#39;s dot (" + HtmlText(dot) + ").";
        return picture;
      }
      why = result.outcome == FilterResult::Outcome::kTimedOut
                ? "Graphviz&#39;s dot did not answer in " +
                      std::to_string(kGraphLayoutSeconds) +
                      " seconds and was stopped"
                : "Graphviz&#39;s dot failed";
      const std::string first_error =
          result.error.substr(0, result.error.find('\n'));
      if (!first_error.empty()) why += " (" + HtmlText(first_error) + ")";
    }
  }
  picture.html = CallGraphList(model);
  picture.how = why +
                ", so the graph is shown as a nested list: each "
                "paragraph with the paragraphs it leads to.";
  return picture;
}

}  // namespace kelpran
