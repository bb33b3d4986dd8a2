#ifndef KELPRAN_LSP_FEATURES_STRUCTURE_LABELS_H_
#define KELPRAN_LSP_FEATURES_STRUCTURE_LABELS_H_

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "lsp/document_analysis.h"
#include "lsp/source_spot.h"

namespace kelpran::lsp {

/// The name a `:NAME` word before a structure gave it, as its generated
/// labels carry it (AAA-SCAN-WHILE: SCAN); empty for an unnamed one.
std::string StructureLabelName(const Structure& structure);

/// The structure a label word `:NAME` at `line`, `column` of the source
/// names (the word that names it, or a QUIT that leaves it): the innermost
/// structure of that name whose label and body hold the line. -1 when the
/// word there is no label of a structure.
int LabelledStructureAt(const DocumentAnalysis& analysis, std::uint32_t line,
                        std::uint32_t column);

/// The words `:NAME` of structure `structure`: the one that names it and
/// those of the QUITs in it (not those of a nested structure of the same
/// name), in the order of the source.
std::vector<SourceSpot> LabelWords(const DocumentAnalysis& analysis,
                                   int structure);

/// Where the keyword that opens structure `structure` stands.
SourceSpot StructureKeywordSpot(const DocumentAnalysis& analysis,
                                int structure);

}  // namespace kelpran::lsp

#endif  // KELPRAN_LSP_FEATURES_STRUCTURE_LABELS_H_
