#ifndef KELPRAN_LSP_FEATURES_FOLDING_RANGES_H_
#define KELPRAN_LSP_FEATURES_FOLDING_RANGES_H_

#include <cstdint>
#include <vector>

#include "lsp/document_analysis.h"

namespace kelpran::lsp {

/// Lines that fold into the first of them.
struct FoldingLines {
  std::uint32_t first_line = 0;
  std::uint32_t last_line = 0;

  friend bool operator==(const FoldingLines&, const FoldingLines&) = default;
};

/// The folds of the document, by their first lines: every structure,
/// procedure, section and paragraph, and every EXEC block, that spans more
/// than one line.
std::vector<FoldingLines> FoldingRanges(const DocumentAnalysis& analysis);

}  // namespace kelpran::lsp

#endif  // KELPRAN_LSP_FEATURES_FOLDING_RANGES_H_
