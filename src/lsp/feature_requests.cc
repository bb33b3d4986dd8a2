#include "lsp/feature_requests.h"

#include "lsp/positions.h"

namespace kelpran::lsp {

const Json& MemberOf(const Json& object, const char* name) {
  static const Json kNone;
  if (!object.is_object()) return kNone;
  const auto it = object.find(name);
  return it == object.end() ? kNone : *it;
}

std::optional<SourceSpot> PlaceOf(Server& server, const std::string& uri,
                                  const Json& position) {
  if (!position.is_object())
    throw RpcError(rpc_error::kInvalidParams, "no position");
  return server.SpotAt(uri, position);
}

FeatureRequest ReadFeatureRequest(Server& server, const Json& params,
                                  bool positioned) {
  const Json& uri = MemberOf(MemberOf(params, "textDocument"), "uri");
  if (!uri.is_string())
    throw RpcError(rpc_error::kInvalidParams, "no text 'uri'");
  FeatureRequest request;
  request.uri = uri.get<std::string>();
  if (positioned)
    request.at = PlaceOf(server, request.uri, MemberOf(params, "position"));
  request.analysis = server.AnalysisOf(request.uri);
  return request;
}

Json LinesRange(Server& server, const std::string& uri,
                std::uint32_t first_line, std::uint32_t last_line) {
  const OpenDocument* document = server.DocumentOf(uri);
  const std::uint32_t last = last_line > 0 ? last_line - 1 : 0;
  const std::string_view shown =
      document != nullptr ? LineOf(document->text, last) : std::string_view();
  return Json{
      {"start",
       {{"line", first_line > 0 ? first_line - 1 : 0}, {"character", 0}}},
      {"end",
       {{"line", last},
        {"character",
         CharacterOfByte(shown, shown.size(), server.encoding())}}}};
}

}  // namespace kelpran::lsp
