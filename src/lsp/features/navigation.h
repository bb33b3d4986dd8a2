#ifndef KELPRAN_LSP_FEATURES_NAVIGATION_H_
#define KELPRAN_LSP_FEATURES_NAVIGATION_H_

#include <cstdint>
#include <vector>

#include "lsp/document_analysis.h"
#include "lsp/source_spot.h"

namespace kelpran::lsp {

/// Where what stands at `at` (a line and column of the document) is defined:
/// * a data, condition or file name: the entries that define it;
/// * the name of a paragraph, section or procedure: the header of the one
///   it names (of the right section), or of each of that name when the
///   reference is ambiguous;
/// * a label `:NAME` (its naming word or a QUIT's): the keyword of its
///   structure;
/// * a macro call: the start of its macro file.
/// Empty for anything else.
std::vector<SourceSpot> FindDefinition(const DocumentAnalysis& analysis,
                                       const SourceSpot& at);

/// Every place the symbol at `at` stands, in the source and in macro
/// bodies, in the order the translation met them; its definitions only
/// when `include_declaration`.
std::vector<SourceSpot> FindReferences(const DocumentAnalysis& analysis,
                                       const SourceSpot& at,
                                       bool include_declaration);

enum class HighlightKind : std::uint8_t { kRead, kWrite };

struct Highlight {
  SourceSpot spot;
  /// Definitions and modifications write, uses read.
  HighlightKind kind = HighlightKind::kRead;

  friend bool operator==(const Highlight&, const Highlight&) = default;
};

/// The places in the document itself where the symbol at `at` stands.
std::vector<Highlight> FindHighlights(const DocumentAnalysis& analysis,
                                      const SourceSpot& at);

}  // namespace kelpran::lsp

#endif  // KELPRAN_LSP_FEATURES_NAVIGATION_H_
