#include "lsp/features/call_hierarchy.h"

#include <algorithm>
#include <map>

#include "lsp/features/source_words.h"
#include "lsp/features/symbol_index.h"

namespace kelpran::lsp {

namespace {

// The paragraphs of the program as the hierarchy's items: each paragraph
// outside the procedures is one, and all those of a procedure are the
// procedure's.
class CallGraph {
 public:
  explicit CallGraph(const DocumentAnalysis& analysis)
      : analysis_(analysis),
        index_(analysis),
        resolver_(analysis.model.paragraphs()),
        outline_(DocumentOutline(analysis)) {
    // The first paragraph of each procedure is its section header.
    const Paragraphs& paragraphs = analysis.model.paragraphs();
    procedure_heads_.assign(analysis.model.procedures().size(), -1);
    for (std::size_t p = paragraphs.size(); p-- > 0;) {
      const int procedure = paragraphs[p].procedure;
      if (procedure >= 0 &&
          static_cast<std::size_t>(procedure) < procedure_heads_.size())
        procedure_heads_[static_cast<std::size_t>(procedure)] =
            static_cast<int>(p);
    }
  }

  // The item the paragraph `p` belongs to: a paragraph of its own, or the
  // first paragraph of its procedure (its section header).
  int NodeOf(int p) const {
    if (p < 0) return -1;
    const int procedure =
        analysis_.model.paragraphs()[static_cast<std::size_t>(p)].procedure;
    if (procedure < 0 ||
        static_cast<std::size_t>(procedure) >= procedure_heads_.size())
      return p;
    return procedure_heads_[static_cast<std::size_t>(procedure)];
  }

  int NodeAt(const SourceSpot& at) const {
    const std::uint32_t r = index_.OccurrenceAt(at.line, at.first_column);
    if (r == 0 || !IsProcedureNameClass(
                      index_.name(index_.occurrence(r).entry).name_class))
      return -1;
    return NodeOf(index_.SymbolOf(r).paragraph);
  }

  std::optional<CallItem> ItemOf(int node) const {
    const std::uint32_t header = index_.HeaderOf(node);
    if (header == 0 || index_.occurrence(header).line == 0) return std::nullopt;
    const SourceSpot spot = index_.SpotOf(header);
    const OutlineSymbol* symbol = FindProcedureName(outline_, spot);
    if (symbol == nullptr) return std::nullopt;
    CallItem item;
    item.name = symbol->name;
    item.kind = symbol->kind;
    item.detail = symbol->kind == OutlineKind::kProcedure ? symbol->detail
                  : symbol->kind == OutlineKind::kSection ? "section"
                                                          : "paragraph";
    item.first_line = symbol->first_line;
    item.last_line = symbol->last_line;
    item.selection = spot;
    return item;
  }

  // The calls between items: caller, callee and the edge.
  struct Call {
    int from = -1;
    int to = -1;
    std::size_t edge = 0;
  };

  std::vector<Call> Calls() const {
    std::vector<Call> calls;
    const Edges& edges = analysis_.model.edges();
    for (std::size_t e = 0; e < edges.size(); ++e) {
      const int to =
          resolver_.Resolve(edges[e], analysis_.model.FindEdgeSections(e)).to;
      const int from_node = NodeOf(edges[e].from);
      const int to_node = NodeOf(to);
      // A procedure's jumps among its own labels are no calls, but for the
      // recursive call of an RPROC.
      if (to_node < 0 || (from_node == to_node && !IsRecursiveCall(to)))
        continue;
      calls.push_back({from_node, to_node, e});
    }
    return calls;
  }

  // RCALL goes back to the label after the RPROC's header, its start.
  bool IsRecursiveCall(int to) const {
    const Paragraphs& paragraphs = analysis_.model.paragraphs();
    const int procedure = paragraphs[static_cast<std::size_t>(to)].procedure;
    if (procedure < 0) return false;
    const std::size_t p = static_cast<std::size_t>(procedure);
    return analysis_.model.procedures()[p].kind.Trimmed() == "RPROC" &&
           to == procedure_heads_[p] + 1;
  }

  // Where the call of edge `e` names its target in the document; for a
  // recursive call, its RCALL.
  std::vector<SourceSpot> CallSites(std::size_t e) const {
    std::vector<SourceSpot> sites;
    const Edge& edge = analysis_.model.edges()[e];
    if (edge.kind == EdgeKind::kFallThrough) return sites;
    for (std::uint32_t r = 1; r <= index_.occurrence_count(); ++r) {
      const PlacedOccurrence& o = index_.occurrence(r);
      if (o.listed_line == edge.line && o.file == 0 && o.line != 0 &&
          o.kind == OccurrenceKind::kUse &&
          index_.name(o.entry).text == edge.target.Trimmed())
        sites.push_back(index_.SpotOf(r));
    }
    if (sites.empty())
      for (const SourceWord& word : DocumentLineWords(analysis_, edge.line))
        if (!word.literal && word.key == "RCALL")
          sites.push_back(
              {analysis_.path, edge.line, word.first_column, word.last_column});
    return sites;
  }

  // The calls grouped by the item at their other end, in the order of the
  // program.
  std::vector<CallOfItem> Group(int node, bool incoming) const {
    std::map<int, std::vector<SourceSpot>> by_item;
    for (const Call& call : Calls()) {
      if ((incoming ? call.to : call.from) != node) continue;
      std::vector<SourceSpot>& from = by_item[incoming ? call.from : call.to];
      for (SourceSpot& site : CallSites(call.edge))
        if (std::find(from.begin(), from.end(), site) == from.end())
          from.push_back(std::move(site));
    }
    std::vector<CallOfItem> grouped;
    for (auto& [other, from] : by_item)
      if (std::optional<CallItem> item = ItemOf(other))
        grouped.push_back({std::move(*item), std::move(from)});
    return grouped;
  }

 private:
  const DocumentAnalysis& analysis_;
  const SymbolIndex index_;
  const ParagraphResolver resolver_;
  const std::vector<OutlineSymbol> outline_;
  // The item of each procedure's paragraphs, by procedure.
  std::vector<int> procedure_heads_;
};

}  // namespace

std::optional<CallItem> PrepareCallHierarchy(const DocumentAnalysis& analysis,
                                             const SourceSpot& at) {
  const CallGraph graph(analysis);
  const int node = graph.NodeAt(at);
  if (node < 0) return std::nullopt;
  return graph.ItemOf(node);
}

std::vector<CallOfItem> IncomingCalls(const DocumentAnalysis& analysis,
                                      const SourceSpot& at) {
  const CallGraph graph(analysis);
  const int node = graph.NodeAt(at);
  if (node < 0) return {};
  return graph.Group(node, /*incoming=*/true);
}

std::vector<CallOfItem> OutgoingCalls(const DocumentAnalysis& analysis,
                                      const SourceSpot& at) {
  const CallGraph graph(analysis);
  const int node = graph.NodeAt(at);
  if (node < 0) return {};
  return graph.Group(node, /*incoming=*/false);
}

}  // namespace kelpran::lsp
