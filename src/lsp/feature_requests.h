#ifndef KELPRAN_LSP_FEATURE_REQUESTS_H_
#define KELPRAN_LSP_FEATURE_REQUESTS_H_

#include <cstdint>
#include <optional>
#include <string>

#include "lsp/document_analysis.h"
#include "lsp/json_rpc.h"
#include "lsp/positions.h"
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

/// The protocol ranges of places in one open document, its lines found
/// once for an answer that gives many; a place in another file is the
/// server's to convert.
class DocumentRanges {
 public:
  DocumentRanges(Server& server, const std::string& uri);

  /// The range of `spot`.
  Json Of(const SourceSpot& spot) const;
  /// The location (`{"uri", "range"}`) of `spot`.
  Json LocationOf(const SourceSpot& spot) const;
  /// Whole lines `first_line` to `last_line` (from 1): from the start of
  /// the first to the end of the last.
  Json Lines(std::uint32_t first_line, std::uint32_t last_line) const;
  /// The protocol's character of column `column` (from 1) of line `line`.
  std::uint32_t Character(std::uint32_t line, std::uint32_t column) const;

 private:
  Server& server_;
  std::string uri_;
  const OpenDocument* document_;
  LineIndex lines_;
};

/// `object[name]` when it is there, else null.
const Json& MemberOf(const Json& object, const char* name);

}  // namespace kelpran::lsp

#endif  // KELPRAN_LSP_FEATURE_REQUESTS_H_
