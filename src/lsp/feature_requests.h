#ifndef KELPRAN_LSP_FEATURE_REQUESTS_H_
#define KELPRAN_LSP_FEATURE_REQUESTS_H_

#include <cstdint>
#include <optional>
#include <string>

#include "lsp/document_analysis.h"
#include "lsp/json_rpc.h"
#include "lsp/server.h"
#include "lsp/source_spot.h"

namespace kelpran::lsp {

/// What a request about a document names: the document's analysis (null
/// when it is not open) and, for a request at a position, the column
/// there.
struct FeatureRequest {
  std::string uri;
  const DocumentAnalysis* analysis = nullptr;
  std::optional<SourceSpot> at;
};

/// Reads `textDocument.uri` and, when `positioned`, `position` of the
/// params; a request that lacks them is refused as invalid.
FeatureRequest ReadFeatureRequest(Server& server, const Json& params,
                                  bool positioned);

/// The place of a protocol position `{"line", "character"}` in the open
/// document `uri`; none when it is not open.
std::optional<SourceSpot> PlaceOf(Server& server, const std::string& uri,
                                  const Json& position);

/// The protocol range of whole lines `first_line` to `last_line` (from 1)
/// of the open document `uri`: from the start of the first to the end of
/// the last.
Json LinesRange(Server& server, const std::string& uri,
                std::uint32_t first_line, std::uint32_t last_line);

/// `object[name]` when it is there, else null.
const Json& MemberOf(const Json& object, const char* name);

}  // namespace kelpran::lsp

#endif  // KELPRAN_LSP_FEATURE_REQUESTS_H_
