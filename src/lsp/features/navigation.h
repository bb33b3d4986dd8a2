#ifndef KELPRAN_LSP_FEATURES_NAVIGATION_H_
#define KELPRAN_LSP_FEATURES_NAVIGATION_H_

#include <cstdint>
#include <vector>

#include "lsp/document_analysis.h"
#include "lsp/source_spot.h"

namespace kelpran {

/// A place in the document, as the editor asks about it: a line and a
/// column of the source (from 1, tabs expanded).
struct DocumentPlace {
  std::uint32_t line = 0;
  std::uint32_t column = 0;
};

/// Where what stands at `place` is defined:
/// * a data, condition or file name: the entries that define it;
/// * the name of a paragraph, section or procedure: the header of the one
///   it names (of the right section), or of each of that name when the
///   reference is ambiguous;
/// * a label `:NAME` (its naming word or a QUIT's): the keyword of its
///   structure;
/// * a macro call: the start of its macro file.
/// Empty for anything else.
std::vector<SourceSpot> FindDefinition(const DocumentAnalysis& analysis,
                                       DocumentPlace place);

/// Every place the symbol at `place` stands, in the source and in macro
/// bodies, in the order the translation met them; its definitions only
/// when `include_declaration`.
std::vector<SourceSpot> FindReferences(const DocumentAnalysis& analysis,
                                       DocumentPlace place,
                                       bool include_declaration);

enum class HighlightKind : std::uint8_t { kRead, kWrite };

struct Highlight {
  SourceSpot spot;
  /// Definitions and modifications write, uses read.
  HighlightKind kind = HighlightKind::kRead;

  friend bool operator==(const Highlight&, const Highlight&) = default;
};

/// The places in the document itself where the symbol at `place` stands.
std::vector<Highlight> FindHighlights(const DocumentAnalysis& analysis,
                                      DocumentPlace place);

}  // namespace kelpran

#endif  // KELPRAN_LSP_FEATURES_NAVIGATION_H_
