/*
 * Writes the call graph as nested HTML lists, a text counterpart to the pictures. List() walks the
 * groups, Group() puts a frame around their paragraphs where one is due, Entry() writes a
 * paragraph and Arrow() each arrow listed under it. All of them append to the caller's string, so
 * the order of the calls is the order of the markup, and what one opens another may have to close.
 * The `pictured` flags decide which groups get a button and a shorter list of arrows.
 */
#include "report/graph_list.h"

#include <charconv>

#include "report/html_text.h"

namespace kelpran {

namespace {

// The words stand between the paragraph and the link to its target, as in "performs READ-NEXT" or
// "goes to, depending on".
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

// The default here stands for both forms of GO TO, whereas in Phrase it stands for the fall into
// the next paragraph. A kind added to EdgeKind therefore needs its own case in both.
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

// A little more than a box's entry and an arrow's take, so that the list
// is written into the space reserved for it, never copied as it grows.
constexpr std::size_t kBoxBytes = 140;
// An estimate per arrow, not a limit: longer names or notes just make the string grow past what
// was reserved.
constexpr std::size_t kArrowBytes = 100;

// Writes the list into one string, a piece at a time: the list of a large
// graph has tens of thousands of boxes.
class ListWriter {
 public:
  // Keeps references to all three arguments, so they must outlive the writer; AppendGraphList uses
  // it as a temporary within one statement.
  ListWriter(std::string& out, const GraphModel& graph,
             const std::vector<bool>& pictured)
      : out_(out), graph_(graph), pictured_(pictured) {}

  void List() {
    // Adds to the present size because `out` may already hold part of a page. For 1000 boxes and
    // 2000 arrows it asks for 140000 + 200000 = 340000 bytes more.
    out_.reserve(out_.size() + graph_.box_count() * kBoxBytes +
                 graph_.arrow_count() * kArrowBytes);
    out_ += "<ul class=\"graph-list\">\n";
    for (std::size_t g = 0; g < graph_.groups().size(); ++g) Group(g);
    out_ += "</ul>\n";
  }

 private:
  // The bounds test lets `pictured` be empty or shorter than the groups: a group beyond its end
  // counts as having no picture.
  bool Pictured(std::size_t g) const {
    return g < pictured_.size() && pictured_[g];
  }

  void Number(std::uint64_t n) {
    // The largest 64-bit number has 20 digits, so 24 places suffice and to_chars cannot run out of
    // room. It writes no ending zero, hence the append up to result.ptr. No temporary string is
    // made, which counts in a list of this size.
    char digits[24];
    const auto result = std::to_chars(digits, digits + sizeof digits, n);
    out_.append(digits, result.ptr);
  }

  void Lines(std::uint32_t first, std::uint32_t last) {
    if (first == last) {
      out_ += "line ";
      Number(first);
      return;
    }
    out_ += "lines ";
    Number(first);
    out_ += '-';
    Number(last);
  }

  void Group(std::size_t g) {
    const GraphGroup& group = graph_.groups()[g];
    // Paragraphs outside every section are framed just when they have a picture, as the button and
    // data-picture need an entry to sit on. The same flag guards the opening and the closing,
    // which keeps the tags paired.
    const bool framed = group.kind != GroupKind::kNone || Pictured(g);
    if (framed) OpenFrame(g);
    for (int i : group.paragraphs) Entry(g, i);
    if (framed) out_ += "</ul></li>\n";
  }

  // Leaves an li and an inner ul open for the group's paragraphs; Group() closes both after the
  // last entry.
  void OpenFrame(std::size_t g) {
    const GraphGroup& group = graph_.groups()[g];
    out_ += "<li class=\"group ";
    out_ += group.kind == GroupKind::kProcedure ? "procedure"
            : group.kind == GroupKind::kSection ? "section"
                                                : "outside";
    out_ += "\" id=\"";
    out_ += graph_.Anchor(group);
    out_ += '"';
    // The group's number ties the entry to its picture: the script reads it from here and looks
    // for the template whose id is "gt" and that number.
    if (Pictured(g)) {
      out_ += " data-picture=\"";
      Number(g);
      out_ += '"';
    }
    out_ += "><a class=\"node group-box\" href=\"#s";
    Number(graph_.FirstLine(group));
    out_ += "\">";
    AppendHtmlText(out_, graph_.Title(group));
    out_ += "</a> <span class=\"lines\">";
    Lines(graph_.FirstLine(group), graph_.LastLine(group));
    out_ += "</span>";
    if (Pictured(g))
      out_ +=
          " <button type=\"button\" class=\"show-picture\">picture</button>";
    out_ += "\n<ul>\n";
  }

  void Entry(std::size_t g, int i) {
    const Paragraph& p = graph_.paragraph(i);
    // The script finds a paragraph by this id and reads its name from the link of class node, so
    // both belong to what it depends on.
    out_ += "<li id=\"g";
    Number(static_cast<std::uint64_t>(i));
    out_ += "\"><a class=\"node\" href=\"#s";
    Number(p.first_line);
    out_ += "\">";
    AppendHtmlText(out_, p.name.Trimmed());
    out_ += "</a>";
    if (p.section) out_ += " SECTION";
    out_ += " <span class=\"lines\">";
    Lines(p.first_line, p.last_line);
    out_ += "</span>";
    // Tells whether the inner ul has been started. It is opened at the first arrow that is really
    // listed, so a paragraph whose arrows are all skipped gets no empty list.
    bool open = false;
    for (const GraphEdge& arrow : graph_.EdgesLeaving(i)) {
      // In a pictured group an arrow that stays inside is left to the picture. If paragraph 5 of
      // pictured group 2 has arrows to 6 in group 2 and to 20 in group 3, the second alone is
      // listed; without a picture both are.
      const bool leaves = graph_.group_of(arrow.to) != g;
      if (Pictured(g) && !leaves) continue;
      if (!open) out_ += "\n<ul class=\"edges\">\n";
      open = true;
      Arrow(arrow, leaves);
    }
    if (open) out_ += "</ul>";
    out_ += "</li>\n";
  }

  void Arrow(const GraphEdge& arrow, bool leaves) {
    out_ += "<li class=\"";
    out_ += ClassOf(arrow.kind);
    if (arrow.ambiguous) out_ += " ambiguous";
    out_ += "\">";
    out_ += Phrase(arrow.kind);
    // Points to the target's entry in this list, not to its source line; on a split graph the
    // script turns a click on it into showing the box.
    out_ += " <a href=\"#g";
    Number(static_cast<std::uint64_t>(arrow.to));
    out_ += "\">";
    AppendHtmlText(out_, graph_.paragraph(arrow.to).name.Trimmed());
    out_ += "</a>";
    if (!arrow.note.empty()) {
      out_ += ' ';
      AppendHtmlText(out_, arrow.note);
    }
    // A target in another group is followed by where it stands, such as "in MAIN SECTION".
    if (leaves) {
      out_ += ' ';
      AppendHtmlText(out_,
                     graph_.Where(graph_.groups()[graph_.group_of(arrow.to)]));
    }
    if (arrow.ambiguous) {
      out_ += " (ambiguous: one of the ";
      Number(arrow.candidates);
      out_ += " paragraphs named ";
      // Shows the name as the statement gives it, which is what several paragraphs answer to; the
      // link above names one of them.
      AppendHtmlText(out_, arrow.edge->target.Trimmed());
      out_ += ')';
    }
    out_ += "</li>\n";
  }

  std::string& out_;
  const GraphModel& graph_;
  const std::vector<bool>& pictured_;
};

}  // namespace

void AppendGraphList(std::string& out, const GraphModel& graph,
                     const std::vector<bool>& pictured) {
  ListWriter(out, graph, pictured).List();
}

std::string GraphList(const GraphModel& graph,
                      const std::vector<bool>& pictured) {
  // Starts from an empty string, so the reservation in List() covers the whole list.
  std::string list;
  AppendGraphList(list, graph, pictured);
  return list;
}

}  // namespace kelpran
