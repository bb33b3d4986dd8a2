/*
 * Answers the editor's requests to move through a program: definitions, references, highlights and
 * the call hierarchy. Handlers that start from a cursor return null without an analysis or a
 * place, and otherwise turn the feature's spots into protocol ranges. The call hierarchy takes two
 * steps: PrepareCalls hands out an item, and the client sends it back to Calls, which lists
 * callers or callees. Nothing is stored here between the two, for the item carries its uri and the
 * position of its name.
 */
#include "lsp/protocol_navigation.h"

#include "lsp/feature_requests.h"
#include "lsp/features/call_hierarchy.h"
#include "lsp/features/navigation.h"
#include "lsp/server.h"

namespace kelpran::lsp {

namespace {

// DocumentHighlightKind.
constexpr int kReadHighlight = 2;
constexpr int kWriteHighlight = 3;

// SymbolKind of a call hierarchy item.
constexpr int kFunctionSymbol = 12;
constexpr int kMethodSymbol = 6;
constexpr int kNamespaceSymbol = 3;

// No spots give an empty list, whereas the handlers answer null when there is no place to look
// from.
Json Locations(const DocumentRanges& ranges,
               const std::vector<SourceSpot>& spots) {
  Json locations = Json::array();
  for (const SourceSpot& spot : spots)
    locations.push_back(ranges.LocationOf(spot));
  return locations;
}

Json Definition(Server& server, const Json& params) {
  const FeatureRequest request = ReadFeatureRequest(server, params, true);
  if (request.analysis == nullptr || !request.at) return nullptr;
  return Locations(DocumentRanges(server, request.uri),
                   FindDefinition(*request.analysis, *request.at));
}

Json References(Server& server, const Json& params) {
  const FeatureRequest request = ReadFeatureRequest(server, params, true);
  if (request.analysis == nullptr || !request.at) return nullptr;
  // Anything but a JSON true counts as false, and the type test keeps get<bool> from throwing on
  // another type.
  const Json& declaration =
      MemberOf(MemberOf(params, "context"), "includeDeclaration");
  return Locations(
      DocumentRanges(server, request.uri),
      FindReferences(*request.analysis, *request.at,
                     declaration.is_boolean() && declaration.get<bool>()));
}

Json DocumentHighlight(Server& server, const Json& params) {
  const FeatureRequest request = ReadFeatureRequest(server, params, true);
  if (request.analysis == nullptr || !request.at) return nullptr;
  const DocumentRanges ranges(server, request.uri);
  Json highlights = Json::array();
  for (const Highlight& h : FindHighlights(*request.analysis, *request.at))
    highlights.push_back(
        {{"range", ranges.Of(h.spot)},
         {"kind",
          h.kind == HighlightKind::kWrite ? kWriteHighlight : kReadHighlight}});
  return highlights;
}

// The range spans the item's full lines and the selectionRange only its selection, which the
// protocol wants inside the first. Calls finds the item again by the start of selectionRange, so a
// change to what is written there changes what a later request looks up.
Json CallItemJson(const DocumentRanges& ranges, const std::string& uri,
                  const CallItem& item) {
  // Any kind other than a procedure or a section is shown as a function.
  const int kind = item.kind == OutlineKind::kProcedure ? kMethodSymbol
                   : item.kind == OutlineKind::kSection ? kNamespaceSymbol
                                                        : kFunctionSymbol;
  return {{"name", item.name},
          {"detail", item.detail},
          {"kind", kind},
          {"uri", uri},
          {"range", ranges.Lines(item.first_line, item.last_line)},
          {"selectionRange", ranges.Of(item.selection)}};
}

Json PrepareCalls(Server& server, const Json& params) {
  const FeatureRequest request = ReadFeatureRequest(server, params, true);
  if (request.analysis == nullptr || !request.at) return nullptr;
  const std::optional<CallItem> item =
      PrepareCallHierarchy(*request.analysis, *request.at);
  if (!item) return nullptr;
  // The protocol expects a list here, even for a single item.
  return Json::array(
      {CallItemJson(DocumentRanges(server, request.uri), request.uri, *item)});
}

// An item of an earlier answer is found again by where its name stands.
Json Calls(Server& server, const Json& params, bool incoming) {
  const Json& item = MemberOf(params, "item");
  const Json& uri = MemberOf(item, "uri");
  if (!uri.is_string())
    throw RpcError(rpc_error::kInvalidParams, "no call hierarchy item");
  const std::string document = uri.get<std::string>();
  // Only the uri and this start position are read back; the item's name, kind and detail play no
  // part in finding it.
  const std::optional<SourceSpot> at = PlaceOf(
      server, document, MemberOf(MemberOf(item, "selectionRange"), "start"));
  const DocumentAnalysis* analysis = server.AnalysisOf(document);
  // The item comes from the client, so its document may have no analysis by now, or its position
  // may lead nowhere; null answers both.
  if (analysis == nullptr || !at) return nullptr;
  const DocumentRanges ranges(server, document);
  Json calls = Json::array();
  for (const CallOfItem& call : incoming ? IncomingCalls(*analysis, *at)
                                         : OutgoingCalls(*analysis, *at)) {
    // The protocol counts these ranges in the caller's document: that of the listed item for
    // incoming calls, that of the item asked about for outgoing ones. Both are the same document
    // here, so one DocumentRanges serves either direction.
    Json from_ranges = Json::array();
    for (const SourceSpot& from : call.from)
      from_ranges.push_back(ranges.Of(from));
    calls.push_back(
        {{incoming ? "from" : "to", CallItemJson(ranges, document, call.item)},
         {"fromRanges", std::move(from_ranges)}});
  }
  return calls;
}

}  // namespace

void RegisterNavigation(Server& server) {
  JsonRpcDispatcher& dispatcher = server.dispatcher();
  // Each handler holds a copy of this pointer, so the server must stay at the same address for as
  // long as requests are dispatched.
  Server* s = &server;
  dispatcher.OnRequest("textDocument/definition",
                       [s](const Json& p) { return Definition(*s, p); });
  dispatcher.OnRequest("textDocument/references",
                       [s](const Json& p) { return References(*s, p); });
  dispatcher.OnRequest("textDocument/documentHighlight",
                       [s](const Json& p) { return DocumentHighlight(*s, p); });
  dispatcher.OnRequest("textDocument/prepareCallHierarchy",
                       [s](const Json& p) { return PrepareCalls(*s, p); });
  dispatcher.OnRequest("callHierarchy/incomingCalls",
                       [s](const Json& p) { return Calls(*s, p, true); });
  dispatcher.OnRequest("callHierarchy/outgoingCalls",
                       [s](const Json& p) { return Calls(*s, p, false); });
  server.AddCapabilities({{"definitionProvider", true},
                          {"referencesProvider", true},
                          {"documentHighlightProvider", true},
                          {"callHierarchyProvider", true}});
}

}  // namespace kelpran::lsp
