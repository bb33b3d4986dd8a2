#ifndef KELPRAN_LSP_FEATURES_DOCUMENT_SYMBOLS_H_
#define KELPRAN_LSP_FEATURES_DOCUMENT_SYMBOLS_H_

#include <cstdint>
#include <string>
#include <vector>

#include "lsp/document_analysis.h"
#include "lsp/source_spot.h"

namespace kelpran::lsp {

enum class OutlineKind : std::uint8_t {
  kDivision,
  /// A section of a division before the PROCEDURE DIVISION.
  kDataSection,
  kDataEntry,
  kSection,
  kParagraph,
  kProcedure,
  kStructure,
  /// A case of a selection, the alternative of a backtracking.
  kStructurePart,
};

/// An entry of the document's outline: what it is, the lines it spans and
/// where its name (or keyword) stands, with the entries it holds.
struct OutlineSymbol {
  std::string name;
  /// A word beside the name: a procedure's kind, a structure's head label,
  /// a data entry's level and picture.
  std::string detail;
  OutlineKind kind = OutlineKind::kParagraph;
  std::uint32_t first_line = 0;
  std::uint32_t last_line = 0;
  SourceSpot selection;
  std::vector<OutlineSymbol> children;

  friend bool operator==(const OutlineSymbol&, const OutlineSymbol&) = default;
};

/// The outline of the document: its divisions; in those before the
/// PROCEDURE DIVISION their sections and data entries (nested by level);
/// in the PROCEDURE DIVISION its sections with their paragraphs and the
/// procedures (PROC, IPROC, RPROC) with their structures nested as the
/// translator nested them, each selection with its cases and each
/// backtracking with its alternative. Generated labels are no entries.
std::vector<OutlineSymbol> DocumentOutline(const DocumentAnalysis& analysis);

/// The paragraph, section or procedure of `outline` whose name stands at
/// `name`; null for none.
const OutlineSymbol* FindProcedureName(
    const std::vector<OutlineSymbol>& outline, const SourceSpot& name);

}  // namespace kelpran::lsp

#endif  // KELPRAN_LSP_FEATURES_DOCUMENT_SYMBOLS_H_
