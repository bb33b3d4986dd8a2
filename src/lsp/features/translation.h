#ifndef KELPRAN_LSP_FEATURES_TRANSLATION_H_
#define KELPRAN_LSP_FEATURES_TRANSLATION_H_

#include <cstdint>
#include <string>
#include <vector>

#include "lsp/document_analysis.h"

namespace kelpran::lsp {

/// The translated program of a document and where its lines come from.
struct ProgramTranslation {
  /// The translated lines, each ended by a line feed.
  std::string text;
  /// For each translated line, the source line it comes from; 0 for none.
  std::vector<std::uint32_t> lines;
};

ProgramTranslation TranslationOf(const DocumentAnalysis& analysis);

/// The translated lines that come from source line `line`, in order.
std::vector<std::string> TranslatedLinesOf(const DocumentAnalysis& analysis,
                                           std::uint32_t line);

}  // namespace kelpran::lsp

#endif  // KELPRAN_LSP_FEATURES_TRANSLATION_H_
