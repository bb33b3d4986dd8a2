#ifndef KELPRAN_LSP_FEATURES_WORKSPACE_SYMBOLS_H_
#define KELPRAN_LSP_FEATURES_WORKSPACE_SYMBOLS_H_

#include <string>
#include <string_view>
#include <vector>

#include "lsp/document_analysis.h"
#include "lsp/features/document_symbols.h"
#include "lsp/source_spot.h"

namespace kelpran::lsp {

struct WorkspaceSymbol {
  std::string name;
  OutlineKind kind = OutlineKind::kParagraph;
  /// Where its name stands.
  SourceSpot spot;
  /// The name of the entry that holds it; empty at the top.
  std::string container;

  friend bool operator==(const WorkspaceSymbol&,
                         const WorkspaceSymbol&) = default;
};

/// True when `query` matches `name`: its characters stand in the name in
/// their order, case aside (a part of the name, or its initials). An empty
/// query matches every name.
bool MatchesQuery(std::string_view name, std::string_view query);

/// The data entries, sections, paragraphs, procedures and named structures
/// of the documents whose names match `query`: those that hold it whole
/// first, then the others, each in the order of the documents.
std::vector<WorkspaceSymbol> FindWorkspaceSymbols(
    const std::vector<const DocumentAnalysis*>& documents,
    std::string_view query);

}  // namespace kelpran::lsp

#endif  // KELPRAN_LSP_FEATURES_WORKSPACE_SYMBOLS_H_
