/*
 * Searches the outlines of several analysed documents for names. FindWorkspaceSymbols flattens
 * each outline into one list, in which an entry remembers its nearest listed ancestor, then tests
 * the names against the query without regard to ASCII case. Names that hold the query as one run
 * come before those that only hold its characters in order.
 */
#include "lsp/features/workspace_symbols.h"

#include <algorithm>

namespace kelpran::lsp {

namespace {

char Folded(char c) { return c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c; }

bool HoldsWhole(std::string_view name, std::string_view query) {
  return std::search(name.begin(), name.end(), query.begin(), query.end(),
                     [](char a, char b) { return Folded(a) == Folded(b); }) !=
         name.end();
}

bool IsListed(const OutlineSymbol& symbol) {
  switch (symbol.kind) {
    case OutlineKind::kDataEntry:
    case OutlineKind::kSection:
    case OutlineKind::kParagraph:
    case OutlineKind::kProcedure:
      return true;
    case OutlineKind::kStructure:
      // A structure is found by its label.
      return symbol.name.find(':') != std::string::npos;
    default:
      return false;
  }
}

void Collect(const std::vector<OutlineSymbol>& symbols,
             const std::string& container, std::vector<WorkspaceSymbol>& out) {
  for (const OutlineSymbol& symbol : symbols) {
    if (IsListed(symbol))
      out.push_back({symbol.name, symbol.kind, symbol.selection, container});
    // The children of an unlisted entry are still visited and inherit the container it was given,
    // so the chain of names skips only the unlisted level.
    Collect(symbol.children, IsListed(symbol) ? symbol.name : container, out);
  }
}

}  // namespace

bool MatchesQuery(std::string_view name, std::string_view query) {
  std::size_t at = 0;
  // Each query character takes the earliest place left: "cr" against "CALC-RATE" matches the C at
  // 0 and the R at 5.
  for (char c : name)
    if (at < query.size() && Folded(c) == Folded(query[at])) ++at;
  return at == query.size();
}

std::vector<WorkspaceSymbol> FindWorkspaceSymbols(
    const std::vector<const DocumentAnalysis*>& documents,
    std::string_view query) {
  std::vector<WorkspaceSymbol> all;
  for (const DocumentAnalysis* document : documents)
    Collect(DocumentOutline(*document), std::string(), all);
  std::vector<WorkspaceSymbol> whole;
  std::vector<WorkspaceSymbol> scattered;
  for (WorkspaceSymbol& symbol : all) {
    // Tested first, since a name that holds the query whole would pass MatchesQuery too.
    if (HoldsWhole(symbol.name, query))
      whole.push_back(std::move(symbol));
    else if (MatchesQuery(symbol.name, query))
      scattered.push_back(std::move(symbol));
  }
  whole.insert(whole.end(), std::make_move_iterator(scattered.begin()),
               std::make_move_iterator(scattered.end()));
  return whole;
}

}  // namespace kelpran::lsp
