/*
 * Turns the cross-reference model into the call graph's part of the page: HTML around the SVG that
 * dot makes, or a nested list without pictures. DrawCallGraph tries one picture first, then a
 * picture per group, and falls back to the list when the graph is too large or dot is missing or
 * fails. Pictures pass through LayOut, which runs dot once over one or more graphs and splits the
 * output into inline SVG texts. Those texts are matched to groups by order alone, so the plan, the
 * dot input and the templates must walk the groups in the same order.
 */
#include "report/call_graph.h"

#include <algorithm>
#include <cstdlib>

#include "report/graph_dot.h"
#include "report/graph_list.h"
#include "report/graph_model.h"
#include "report/html_text.h"

namespace kelpran {

namespace {

std::string Number(std::size_t n) { return std::to_string(n); }

// The groups small enough for a picture of their own, and what dot is to
// lay out for them.
struct GroupPictures {
  // One flag per group, at the group's index in graph.groups(). The same index names the group's
  // template, and AppendGraphList gets the flags to go with its list.
  std::vector<bool> pictured;
  std::size_t count = 0;
  // The dot texts of the flagged groups joined in group order, so the n-th SVG that comes back
  // belongs to the n-th flag that is set.
  std::string input;
};

GroupPictures PlanGroupPictures(const GraphModel& graph) {
  GroupPictures plan;
  plan.pictured.resize(graph.groups().size());
  for (std::size_t g = 0; g < graph.groups().size(); ++g) {
    // The limit itself is still drawn: a group of 1000 boxes gets a picture, one of 1001 keeps its
    // false flag and is left to the list.
    if (graph.groups()[g].paragraphs.size() > kMostGroupBoxes) continue;
    plan.pictured[g] = true;
    ++plan.count;
    plan.input += GroupGraphDot(graph, g);
  }
  return plan;
}

// A graph that may be readable as one picture: one larger never is. A
// graph of one group is its group's picture, whatever its size.
bool MayBeWhole(const GraphModel& graph) {
  // The group limit applies here instead of the lower limit for whole graphs, and arrows are not
  // counted.
  if (graph.groups().size() == 1) return graph.box_count() <= kMostGroupBoxes;
  return graph.box_count() <= kMostWholeGraphBoxes &&
         graph.arrow_count() <= kMostWholeGraphArrows;
}

// What the page says of the picture's marks and how it is used; `split`:
// beside the boxes of other groups, `pictured`: there is a picture.
std::string Legend(bool split, bool pictured) {
  // The text is finished HTML. The help span stays open across the optional sentence about
  // dragging, so the closing tags must come last.
  std::string legend =
      "<p class=\"legend\"><span class=\"edge-perform\">PERFORM</span> "
      "<span class=\"edge-goto\">GO TO</span> <span "
      "class=\"edge-fall\">falls through</span> <span "
      "class=\"edge-ambiguous\">ambiguous</span>";
  if (split)
    legend +=
        " <span class=\"other-box\">in another section or procedure</span>";
  legend +=
      " <span class=\"help\">each box leads to the line its paragraph or "
      "procedure starts at";
  if (pictured)
    legend += "; drag to move the picture, zoom with the wheel or the buttons";
  legend += "</span></p>\n";
  return legend;
}

// The view with its tools; `picture` is what it shows before the script
// runs.
std::string Viewer(std::string_view picture) {
  // The picture goes in as markup, unescaped, so it must be an SVG element or empty. The ids are
  // fixed, which leaves room for one viewer on a page.
  return "<div class=\"graph-viewer\" id=\"graph-viewer\">\n"
         "<div class=\"graph-tools\"><label>Find <input id=\"graph-find\" "
         "type=\"search\" placeholder=\"paragraph name\" "
         "autocomplete=\"off\"></label> <button type=\"button\" "
         "id=\"graph-zoom-in\" title=\"Zoom in\">+</button><button "
         "type=\"button\" id=\"graph-zoom-out\" title=\"Zoom "
         "out\">&minus;</button><button type=\"button\" id=\"graph-fit\" "
         "title=\"Fit the picture to the view\">Fit</button> <span "
         "id=\"graph-caption\"></span> <span id=\"graph-status\" "
         "role=\"status\"></span></div>\n"
         "<div class=\"graph-view\" id=\"graph-view\" tabindex=\"0\" "
         "aria-label=\"the call graph: +, - and 0 zoom, arrows move\">" +
         std::string(picture) + "</div>\n</div>\n";
}

// The groups' pictures, each kept for the view until it is asked for.
std::string Templates(const GraphModel& graph, const GroupPictures& plan,
                      const std::vector<std::string>& svgs) {
  std::string html;
  // Counts the pictures used, while g counts all groups. With flags true, false, true, group 0
  // takes svgs[0] and group 2 takes svgs[1], under the ids gt0 and gt2. This needs exactly one SVG
  // per set flag, which LayOut has checked by then.
  std::size_t next = 0;
  for (std::size_t g = 0; g < plan.pictured.size(); ++g) {
    if (!plan.pictured[g]) continue;
    const GraphGroup& group = graph.groups()[g];
    html += "<template id=\"gt" + Number(g) + "\" data-title=\"" +
            HtmlText(graph.Title(group)) + ", " +
            LineSpan(graph.FirstLine(group), graph.LastLine(group)) + "\">" +
            svgs[next++] + "</template>\n";
  }
  return html;
}

std::string HowParagraph(std::string_view how) {
  return "<p class=\"how\">" + std::string(how) + "</p>\n";
}

// `why` is the opening of a sentence without its full stop, and already HTML: it is put into the
// page as it stands, so text from outside must go through HtmlText first.
GraphPicture Listed(const GraphModel& graph, const std::string& why) {
  GraphPicture picture;
  picture.form = GraphPicture::Form::kList;
  picture.how = why +
                ", so the graph is shown as a nested list: each "
                "paragraph with the paragraphs it leads to.";
  picture.html = HowParagraph(picture.how) + Legend(false, false) +
                 "<div class=\"graph list\">\n";
  // No group has a picture in this form, hence the empty flags.
  AppendGraphList(picture.html, graph, {});
  picture.html += "\n</div>\n";
  return picture;
}

// Why dot gave no pictures.
std::string DotFailure(const FilterResult& result) {
  // LayOut also comes here when dot finished but its output did not hold the expected pictures;
  // that is reported as a failure too.
  std::string why = result.outcome == FilterResult::Outcome::kTimedOut
                        ? "Graphviz&#39;s dot did not answer in " +
                              Number(kGraphLayoutSeconds) +
                              " seconds and was stopped"
                        : "Graphviz&#39;s dot failed";
  // Keeps the first line of dot's error output. Without a line break, find gives npos and substr
  // takes the whole text.
  const std::string first_error =
      result.error.substr(0, result.error.find('\n'));
  if (!first_error.empty()) why += " (" + HtmlText(first_error) + ")";
  return why;
}

// Whether some paragraphs stand outside every section and procedure.
bool HasOutside(const GraphModel& graph) {
  for (const GraphGroup& group : graph.groups())
    if (group.kind == GroupKind::kNone) return true;
  return false;
}

// `why`: why the graph is not one picture.
std::string SplitHow(const GraphModel& graph, const GroupPictures& plan,
                     const std::string& dot, const std::string& why) {
  std::string how = why +
                    ", so each section and procedure has a picture of its "
                    "own";
  if (HasOutside(graph))
    how += ", and so have the paragraphs outside every section";
  how += ", laid out by Graphviz&#39;s dot (" + HtmlText(dot) +
         "); the list below gives them with their paragraphs and the arrows "
         "between them.";
  // Groups over the box limit: with 5 groups and 4 pictures planned, the sentence says that 1 of
  // them is only listed.
  const std::size_t listed = graph.groups().size() - plan.count;
  if (listed > 0)
    how += " " + Number(listed) + " of them, of more than " +
           Number(kMostGroupBoxes) + " boxes, are only listed.";
  return how;
}

GraphPicture Whole(const std::string& svg, const std::string& dot) {
  GraphPicture picture;
  picture.form = GraphPicture::Form::kWhole;
  picture.how = "Laid out by Graphviz&#39;s dot (" + HtmlText(dot) + ").";
  picture.html = HowParagraph(picture.how) + Legend(false, true) +
                 "<div class=\"graph picture\">\n" + Viewer(svg) + "</div>\n";
  return picture;
}

GraphPicture Split(const GraphModel& graph, const GroupPictures& plan,
                   const std::vector<std::string>& svgs, const std::string& dot,
                   const std::string& why) {
  GraphPicture picture;
  picture.form = GraphPicture::Form::kSplit;
  picture.how = SplitHow(graph, plan, dot, why);
  // The view starts empty. The pictures follow as template elements, whose content a browser does
  // not render until a script takes it out.
  picture.html = HowParagraph(picture.how) + Legend(true, true) +
                 "<div class=\"graph picture split\">\n" + Viewer("");
  picture.html += Templates(graph, plan, svgs);
  AppendGraphList(picture.html, graph, plan.pictured);
  picture.html += "</div>\n";
  return picture;
}

// The pictures dot made of `graphs` graphs, or why it made none.
struct DotPictures {
  std::vector<std::string> svgs;
  std::string failure;
};

// All or nothing: the result holds either `graphs` usable pictures in input order and an empty
// failure, or no pictures and a reason. DotFailure never returns an empty text, so callers can
// tell the cases apart by `failure` alone.
DotPictures LayOut(FilterRunner& runner, const std::string& dot,
                   const std::string& input, std::size_t graphs) {
  const FilterResult result =
      runner.Run(dot, {"-Tsvg"}, input, kGraphLayoutSeconds);
  DotPictures layout;
  if (result.outcome == FilterResult::Outcome::kDone)
    layout.svgs = SplitSvgDocuments(result.output);
  if (layout.svgs.size() != graphs ||
      std::find(layout.svgs.begin(), layout.svgs.end(), std::string()) !=
          layout.svgs.end()) {
    // One picture too few would shift the later ones to the wrong groups, and an empty one is
    // InlineSvg's sign of a document it could not use. Either way the whole batch is dropped.
    layout.svgs.clear();
    layout.failure = DotFailure(result);
  }
  return layout;
}

}  // namespace

// Returns an empty text when there is no svg tag or a comment is not closed. What stands before
// the tag, such as the XML declaration and the doctype, is left out because an HTML body cannot
// hold it.
std::string InlineSvg(std::string_view document) {
  const std::size_t start = document.find("<svg");
  if (start == std::string_view::npos) return {};
  std::string svg;
  std::string_view rest = document.substr(start);
  for (;;) {
    const std::size_t comment = rest.find("<!--");
    if (comment == std::string_view::npos) break;
    svg.append(rest.substr(0, comment));
    // The search starts after the four characters of the opening mark, so its own dashes are not
    // taken for part of the closing one.
    const std::size_t end = rest.find("-->", comment + 4);
    if (end == std::string_view::npos) return {};
    rest = rest.substr(end + 3);
  }
  svg.append(rest);
  // The namespace declarations of the svg element: inside an HTML page the
  // parser gives SVG its namespace.
  const std::size_t tag_end = svg.find('>');
  // Each pattern starts with a space, which is erased along with the attribute; the next attribute
  // keeps its own space before it.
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

std::vector<std::string> SplitSvgDocuments(std::string_view output) {
  constexpr std::string_view kEnd = "</svg>";
  std::vector<std::string> svgs;
  // Each piece runs through its closing tag, so the prologue of the next document leads the next
  // piece, where InlineSvg drops it. An unusable document still adds an empty entry, which keeps
  // the count and order intact for LayOut. Text after the last closing tag is ignored.
  for (std::size_t end = output.find(kEnd); end != std::string_view::npos;
       end = output.find(kEnd)) {
    svgs.push_back(InlineSvg(output.substr(0, end + kEnd.size())));
    output.remove_prefix(end + kEnd.size());
  }
  return svgs;
}

// The smaller of the two ratios decides, since the picture must fit both ways. A viewBox of "0 0
// 2400 600" gives min(1200 / 2400, 600 / 600) = 0.5, below the 0.8 that DrawCallGraph asks for.
// The fallback of 1 passes that test, so a picture without a usable extent counts as readable.
double JudgedScale(std::string_view svg) {
  constexpr std::string_view kViewBox = " viewBox=\"";
  const std::size_t tag_end = svg.find('>');
  const std::size_t at = svg.find(kViewBox);
  if (at == std::string_view::npos || at > tag_end) return 1;
  const std::size_t start = at + kViewBox.size();
  const std::size_t close = svg.find('"', start);
  if (close == std::string_view::npos) return 1;
  // x, y, width and height, parted by spaces.
  const std::string numbers(svg.substr(start, close - start));
  double box[4] = {};
  const char* next = numbers.c_str();
  for (double& value : box) {
    char* end = nullptr;
    value = std::strtod(next, &end);
    // strtod leaves `end` at its start when it finds no number, so a viewBox of fewer than four
    // numbers ends here.
    if (end == next) return 1;
    next = end;
  }
  // Text left after the fourth number makes the extent unusable, and a width or height of zero
  // must not reach the division.
  if (*next != '\0' || box[2] <= 0 || box[3] <= 0) return 1;
  return std::min(kJudgedViewWidth / box[2], kJudgedViewHeight / box[3]);
}

GraphPicture DrawCallGraph(const XrefModel& model, FilterRunner& runner) {
  const GraphModel graph(model);
  if (graph.box_count() == 0) {
    GraphPicture picture;
    picture.how = "The program has no paragraphs.";
    picture.html = HowParagraph(picture.how);
    return picture;
  }
  // Comes before the search for dot, so a graph over this limit is listed for its size whether or
  // not dot is installed.
  if (graph.box_count() > kMostGraphBoxes)
    return Listed(graph, "The graph has " + Number(graph.box_count()) +
                             " boxes, more than the pictures of a page carry "
                             "well (" +
                             Number(kMostGraphBoxes) + ")");
  const std::string dot = runner.Find("dot");
  if (dot.empty())
    return Listed(graph,
                  "Graphviz&#39;s dot was not found on PATH (install the "
                  "graphviz package for a picture)");
  const std::string size = "The graph has " + Number(graph.box_count()) +
                           " boxes and " + Number(graph.arrow_count()) +
                           " arrows";
  // Holds for a graph that skips the attempt below; one that is tried and comes out too small has
  // this reason replaced.
  std::string why = size + ", more than one picture shows well (" +
                    Number(kMostWholeGraphBoxes) + " boxes or " +
                    Number(kMostWholeGraphArrows) + " arrows)";
  if (MayBeWhole(graph)) {
    const DotPictures whole = LayOut(runner, dot, WholeGraphDot(graph), 1);
    // A failed layout goes straight to the list. Group pictures are tried only for a graph too
    // large to try whole or one whose picture came out too small.
    if (!whole.failure.empty()) return Listed(graph, whole.failure);
    // A single group's picture is all there is to show.
    if (graph.groups().size() == 1 ||
        JudgedScale(whole.svgs.front()) >= kLeastReadableScale)
      return Whole(whole.svgs.front(), dot);
    // Names are 10 units high, so the least scale of 0.8 is told to the reader as 8 pixels.
    why = size + "; fitted to a view of " + Number(kJudgedViewWidth) + " by " +
          Number(kJudgedViewHeight) +
          " pixels, one picture would draw their names smaller than " +
          Number(static_cast<std::size_t>(kLeastReadableScale * 10)) +
          " pixels";
  }
  const GroupPictures plan = PlanGroupPictures(graph);
  // With no group to draw, dot would be run on an empty input.
  if (plan.count == 0)
    return Listed(graph,
                  "Each section and procedure, and the paragraphs outside "
                  "every section, has more than " +
                      Number(kMostGroupBoxes) +
                      " boxes, more than a picture shows well");
  const DotPictures pictures = LayOut(runner, dot, plan.input, plan.count);
  if (!pictures.failure.empty()) return Listed(graph, pictures.failure);
  return Split(graph, plan, pictures.svgs, dot, why);
}

}  // namespace kelpran
