#ifndef KELPRAN_LSP_FEATURES_HOVER_H_
#define KELPRAN_LSP_FEATURES_HOVER_H_

#include <optional>
#include <string>

#include "lsp/document_analysis.h"
#include "lsp/features/navigation.h"
#include "lsp/source_spot.h"

namespace kelpran::lsp {

/// What a hover shows, as Markdown, and the word (or line) it is about.
struct HoverText {
  std::string markdown;
  SourceSpot spot;
};

/// The hover at `at` (a line and column of the document):
/// * on a data or condition name, each entry that defines it: its level,
///   PICTURE, USAGE, size in bytes and line;
/// * anywhere else on a line the translation read, the COBOL lines that
///   come from it, as a cobol code block (or that none does); on the name
///   of a paragraph, section or procedure, after what it names and the
///   lines it spans.
/// None outside the document's lines, and where the translated program is
/// not at hand.
std::optional<HoverText> HoverAt(const DocumentAnalysis& analysis,
                                 const SourceSpot& at);

}  // namespace kelpran::lsp

#endif  // KELPRAN_LSP_FEATURES_HOVER_H_
