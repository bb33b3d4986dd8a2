/*
 * Answers the editor's requests for hover text, the translated program, renaming and semantic
 * tokens. Each handler has ReadFeatureRequest find the document's analysis and, where needed, the
 * place, asks the feature for its answer and turns that into protocol JSON. Null stands for
 * nothing to show, while a refused rename is thrown as RpcError, which the dispatcher sends as an
 * error. RegisterEditing ties the handlers to their methods and announces the standard ones as
 * capabilities.
 */
#include "lsp/protocol_editing.h"

#include "lsp/feature_requests.h"
#include "lsp/features/hover.h"
#include "lsp/features/rename.h"
#include "lsp/features/semantic_tokens.h"
#include "lsp/features/translation.h"
#include "lsp/positions.h"
#include "lsp/server.h"

namespace kelpran::lsp {

namespace {

Json Hover(Server& server, const Json& params) {
  const FeatureRequest request = ReadFeatureRequest(server, params, true);
  if (request.analysis == nullptr || !request.at) return nullptr;
  const std::optional<HoverText> hover =
      HoverAt(*request.analysis, *request.at);
  if (!hover) return nullptr;
  return {{"contents", {{"kind", "markdown"}, {"value", hover->markdown}}},
          {"range", DocumentRanges(server, request.uri).Of(hover->spot)}};
}

// {text: the translated program, lines: each line's source line (0 for
// none)}.
Json Translation(Server& server, const Json& params) {
  const FeatureRequest request = ReadFeatureRequest(server, params, false);
  if (request.analysis == nullptr) return nullptr;
  ProgramTranslation translation = TranslationOf(*request.analysis);
  return {{"text", std::move(translation.text)},
          {"lines", std::move(translation.lines)}};
}

Json PrepareRenameJson(Server& server, const Json& params) {
  const FeatureRequest request = ReadFeatureRequest(server, params, true);
  if (request.analysis == nullptr || !request.at) return nullptr;
  const RenameTarget target = PrepareRename(*request.analysis, *request.at);
  // An empty refusal means the rename may go on; otherwise its text reaches the client as the
  // reason for a failed request.
  if (!target.refusal.empty())
    throw RpcError(rpc_error::kRequestFailed, target.refusal);
  return {{"range", DocumentRanges(server, request.uri).Of(target.spot)},
          {"placeholder", target.name}};
}

Json Rename(Server& server, const Json& params) {
  const FeatureRequest request = ReadFeatureRequest(server, params, true);
  if (request.analysis == nullptr || !request.at) return nullptr;
  const Json& new_name = MemberOf(params, "newName");
  if (!new_name.is_string())
    throw RpcError(rpc_error::kInvalidParams, "no text 'newName'");
  const RenameEdits edits =
      RenameAt(*request.analysis, *request.at, new_name.get<std::string>());
  if (!edits.refusal.empty())
    throw RpcError(rpc_error::kRequestFailed, edits.refusal);
  const DocumentRanges ranges(server, request.uri);
  Json changes = Json::array();
  // The same new text goes to each spot, and all edits are filed under the one uri, so the rename
  // stays within this document.
  for (const SourceSpot& spot : edits.spots)
    changes.push_back({{"range", ranges.Of(spot)}, {"newText", new_name}});
  return {{"changes", {{request.uri, std::move(changes)}}}};
}

// Each token as five numbers: its line less the last token's, its start
// (less the last token's on the same line), its length, type and
// modifiers.
Json SemanticTokensJson(Server& server, const Json& params) {
  const FeatureRequest request = ReadFeatureRequest(server, params, false);
  const OpenDocument* document = server.DocumentOf(request.uri);
  if (request.analysis == nullptr || document == nullptr) return nullptr;
  const LineIndex lines(document->text);
  Json data = Json::array();
  std::uint32_t last_line = 0;
  std::uint32_t last_start = 0;
  for (const SemanticToken& token : SemanticTokens(*request.analysis)) {
    // Tokens count lines from 1, LineIndex and the protocol from 0.
    const std::uint32_t line = token.line - 1;
    const std::string_view shown = lines.Line(line);
    const std::uint32_t start =
        CharacterOfColumn(shown, token.first_column, server.encoding());
    // last_column still belongs to the token, so the column after it gives the exclusive end.
    const std::uint32_t end =
        CharacterOfColumn(shown, token.last_column + 1, server.encoding());
    // An empty token is skipped before last_line and last_start change, so the next differences
    // still refer to the last token sent.
    if (end <= start) continue;
    data.push_back(line - last_line);
    data.push_back(line == last_line ? start - last_start : start);
    data.push_back(end - start);
    data.push_back(static_cast<int>(token.type));
    data.push_back(token.modifiers);
    last_line = line;
    last_start = start;
  }
  return {{"data", std::move(data)}};
}

// A token's type is sent as a number that the client looks up in this list, so kTokenTypeNames
// must keep the order of the type enumeration. The modifier names likewise stand for the bits of
// `modifiers`, from the lowest up.
Json SemanticTokensLegend() {
  Json types = Json::array();
  for (std::string_view type : kTokenTypeNames) types.push_back(type);
  Json modifiers = Json::array();
  for (std::string_view modifier : kTokenModifierNames)
    modifiers.push_back(modifier);
  return {{"tokenTypes", std::move(types)},
          {"tokenModifiers", std::move(modifiers)}};
}

}  // namespace

void RegisterEditing(Server& server) {
  JsonRpcDispatcher& dispatcher = server.dispatcher();
  // The handlers keep this pointer and run after this function has returned, so the server must
  // outlive their use.
  Server* s = &server;
  dispatcher.OnRequest("textDocument/hover",
                       [s](const Json& p) { return Hover(*s, p); });
  dispatcher.OnRequest("kelpran/translation",
                       [s](const Json& p) { return Translation(*s, p); });
  dispatcher.OnRequest("textDocument/prepareRename",
                       [s](const Json& p) { return PrepareRenameJson(*s, p); });
  dispatcher.OnRequest("textDocument/rename",
                       [s](const Json& p) { return Rename(*s, p); });
  dispatcher.OnRequest("textDocument/semanticTokens/full", [s](const Json& p) {
    return SemanticTokensJson(*s, p);
  });
  server.AddCapabilities(
      {{"hoverProvider", true},
       {"renameProvider", {{"prepareProvider", true}}},
       {"semanticTokensProvider",
        {{"legend", SemanticTokensLegend()}, {"full", true}}}});
}

}  // namespace kelpran::lsp
