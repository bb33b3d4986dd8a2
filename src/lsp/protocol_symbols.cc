/*
 * Turns the outline, the folds and the workspace-wide symbol matches of translated documents into
 * the protocol's JSON. RegisterSymbols binds three handlers to the server's dispatcher and must
 * run before initialize is answered, because that result copies the capabilities merged so far.
 * The two document handlers work on the analysis their request carries and answer null without
 * one, while the workspace handler asks the server for the analysis of each open document.
 */
#include "lsp/protocol_symbols.h"

#include <map>
#include <string>
#include <vector>

#include "lsp/feature_requests.h"
#include "lsp/features/document_symbols.h"
#include "lsp/features/folding_ranges.h"
#include "lsp/features/workspace_symbols.h"
#include "lsp/server.h"

namespace kelpran::lsp {

namespace {

// The protocol's SymbolKind of an outline entry: a division a module, a
// section a namespace, a data entry a variable (a group a struct), a
// paragraph a function, a procedure a method, a structure an object and
// its parts keys.
int SymbolKindOf(OutlineKind kind, bool group) {
  switch (kind) {
    case OutlineKind::kDivision:
      return 2;
    case OutlineKind::kDataSection:
    case OutlineKind::kSection:
      return 3;
    case OutlineKind::kDataEntry:
      // The caller decides what a group is: in the outline an entry with children gives 23 and one
      // without gives 13.
      return group ? 23 : 13;
    case OutlineKind::kParagraph:
      return 12;
    case OutlineKind::kProcedure:
      return 6;
    case OutlineKind::kStructure:
      return 19;
    case OutlineKind::kStructurePart:
      return 20;
  }
  return 13;
}

// Recurses into the children first, so the finished tree follows the nesting of the outline. An
// entry without children still carries an empty array.
Json SymbolJson(const DocumentRanges& ranges, const OutlineSymbol& symbol) {
  Json children = Json::array();
  for (const OutlineSymbol& child : symbol.children)
    children.push_back(SymbolJson(ranges, child));
  Json json{{"name", symbol.name},
            {"kind", SymbolKindOf(symbol.kind, !symbol.children.empty())},
            {"range", ranges.Lines(symbol.first_line, symbol.last_line)},
            {"selectionRange", ranges.Of(symbol.selection)},
            {"children", std::move(children)}};
  if (!symbol.detail.empty()) json["detail"] = symbol.detail;
  return json;
}

Json DocumentSymbols(Server& server, const Json& params) {
  const FeatureRequest request = ReadFeatureRequest(server, params, false);
  if (request.analysis == nullptr) return nullptr;
  const DocumentRanges ranges(server, request.uri);
  Json symbols = Json::array();
  for (const OutlineSymbol& symbol : DocumentOutline(*request.analysis))
    symbols.push_back(SymbolJson(ranges, symbol));
  return symbols;
}

Json FoldingRangesJson(Server& server, const Json& params) {
  const FeatureRequest request = ReadFeatureRequest(server, params, false);
  if (request.analysis == nullptr) return nullptr;
  Json folds = Json::array();
  for (const FoldingLines& fold : FoldingRanges(*request.analysis))
    folds.push_back({{"startLine", fold.first_line - 1},
                     {"endLine", fold.last_line - 1},
                     {"kind", "region"}});
  return folds;
}

Json WorkspaceSymbols(Server& server, const Json& params) {
  const Json& query = MemberOf(params, "query");
  std::vector<const DocumentAnalysis*> documents;
  // The ranges of each document, by its path.
  std::map<std::string, DocumentRanges> ranges;
  // AnalysisOf may translate and publish a document here. The pointers gathered so far stay valid,
  // since that replaces the analysis of the document asked for and of no other.
  for (const std::string& uri : server.OpenUris())
    if (const DocumentAnalysis* analysis = server.AnalysisOf(uri)) {
      documents.push_back(analysis);
      // When two open URIs share a path, the first one keeps the entry.
      ranges.try_emplace(analysis->path, server, uri);
    }
  Json symbols = Json::array();
  for (const WorkspaceSymbol& symbol : FindWorkspaceSymbols(
           documents, query.is_string() ? query.get<std::string>() : "")) {
    // Kinds are asked for with group false, so a data entry is 13 here even where the outline
    // shows 23. The symbol's file must be a path entered above, because at() throws for an unknown
    // key.
    Json json{
        {"name", symbol.name},
        {"kind", SymbolKindOf(symbol.kind, false)},
        {"location", ranges.at(symbol.spot.file).LocationOf(symbol.spot)}};
    if (!symbol.container.empty()) json["containerName"] = symbol.container;
    symbols.push_back(std::move(json));
  }
  return symbols;
}

}  // namespace

void RegisterSymbols(Server& server) {
  JsonRpcDispatcher& dispatcher = server.dispatcher();
  // The handlers keep this pointer, which holds for as long as they do: the dispatcher is part of
  // the server, and a server cannot be copied.
  Server* s = &server;
  dispatcher.OnRequest("textDocument/documentSymbol",
                       [s](const Json& p) { return DocumentSymbols(*s, p); });
  dispatcher.OnRequest("textDocument/foldingRange",
                       [s](const Json& p) { return FoldingRangesJson(*s, p); });
  dispatcher.OnRequest("workspace/symbol",
                       [s](const Json& p) { return WorkspaceSymbols(*s, p); });
  server.AddCapabilities({{"documentSymbolProvider", true},
                          {"foldingRangeProvider", true},
                          {"workspaceSymbolProvider", true}});
}

}  // namespace kelpran::lsp
