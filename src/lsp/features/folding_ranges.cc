/*
 * Turns the document into line ranges that an editor can collapse. AddFolds walks the outline tree
 * and AddExecBlocks scans the source words; both append to one list, which FoldingRanges then
 * sorts by first line.
 */
#include "lsp/features/folding_ranges.h"

#include <algorithm>

#include "lsp/features/document_symbols.h"
#include "lsp/features/source_words.h"

namespace kelpran::lsp {

namespace {

bool Folds(OutlineKind kind) {
  switch (kind) {
    case OutlineKind::kSection:
    case OutlineKind::kParagraph:
    case OutlineKind::kProcedure:
    case OutlineKind::kStructure:
      return true;
    default:
      return false;
  }
}

// A parent is pushed before its children. Divisions and data entries give no fold of their own,
// but their children are still visited, which is how the sections inside a division are reached.
void AddFolds(const std::vector<OutlineSymbol>& symbols,
              std::vector<FoldingLines>& folds) {
  for (const OutlineSymbol& symbol : symbols) {
    if (Folds(symbol.kind) && symbol.first_line > 0 &&
        symbol.last_line > symbol.first_line)
      folds.push_back({symbol.first_line, symbol.last_line});
    AddFolds(symbol.children, folds);
  }
}

// From EXEC to its END-EXEC, or to the full stop that ends a block whose
// END-EXEC is missing.
void AddExecBlocks(const DocumentAnalysis& analysis,
                   std::vector<FoldingLines>& folds) {
  const auto count =
      static_cast<std::uint32_t>(analysis.texts.source_lines.size());
  std::uint32_t open = 0;
  for (std::uint32_t line = 1; line <= count; ++line) {
    for (const SourceWord& word : DocumentLineWords(analysis, line)) {
      if (word.literal) continue;
      if (word.key == "EXEC" && open == 0) open = line;
      if (open != 0 && (word.key == "END-EXEC" || word.full_stop)) {
        if (line > open) folds.push_back({open, line});
        open = 0;
      }
    }
  }
}

}  // namespace

std::vector<FoldingLines> FoldingRanges(const DocumentAnalysis& analysis) {
  std::vector<FoldingLines> folds;
  AddFolds(DocumentOutline(analysis), folds);
  AddExecBlocks(analysis, folds);
  // The sort is stable, so folds that share a first line keep the outer one before the inner.
  std::stable_sort(folds.begin(), folds.end(),
                   [](const FoldingLines& a, const FoldingLines& b) {
                     return a.first_line < b.first_line;
                   });
  return folds;
}

}  // namespace kelpran::lsp
