/*
 * Reads the common parameters of document requests and converts places in the source into protocol
 * ranges. ReadFeatureRequest throws an RpcError on a missing URI or position before it asks for
 * the analysis. DocumentRanges converts places in its own document through one line index and
 * passes places in other files to the server.
 */
#include "lsp/feature_requests.h"

#include "lsp/positions.h"

namespace kelpran::lsp {

const Json& MemberOf(const Json& object, const char* name) {
  // Static, so that the returned reference outlives the call. A null result can be passed in
  // again, which lets nested lookups run through a missing member.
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

// `document_` has to be initialised before `lines_`, which reads its text; a document that is not
// open gives an empty index.
DocumentRanges::DocumentRanges(Server& server, const std::string& uri)
    : server_(server),
      uri_(uri),
      document_(server.DocumentOf(uri)),
      lines_(document_ != nullptr ? std::string_view(document_->text)
                                  : std::string_view()) {}

std::uint32_t DocumentRanges::Character(std::uint32_t line,
                                        std::uint32_t column) const {
  return CharacterOfColumn(lines_.Line(line > 0 ? line - 1 : 0), column,
                           server_.encoding());
}

Json DocumentRanges::Of(const SourceSpot& spot) const {
  if (document_ == nullptr || spot.file != document_->path)
    return server_.RangeOf(spot);
  const std::uint32_t line = spot.line > 0 ? spot.line - 1 : 0;
  return Json{{"start",
               {{"line", line},
                {"character", Character(spot.line, spot.first_column)}}},
              {"end",
               {{"line", line},
                {"character", Character(spot.line, spot.last_column + 1)}}}};
}

Json DocumentRanges::LocationOf(const SourceSpot& spot) const {
  if (document_ == nullptr || spot.file != document_->path)
    return server_.LocationOf(spot);
  return Json{{"uri", uri_}, {"range", Of(spot)}};
}

Json DocumentRanges::Lines(std::uint32_t first_line,
                           std::uint32_t last_line) const {
  const std::uint32_t last = last_line > 0 ? last_line - 1 : 0;
  const std::string_view shown = lines_.Line(last);
  return Json{
      {"start",
       {{"line", first_line > 0 ? first_line - 1 : 0}, {"character", 0}}},
      {"end",
       {{"line", last},
        {"character",
         CharacterOfByte(shown, shown.size(), server_.encoding())}}}};
}

}  // namespace kelpran::lsp
