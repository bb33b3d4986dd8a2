#ifndef KELPRAN_LSP_DOCUMENT_NAMES_H_
#define KELPRAN_LSP_DOCUMENT_NAMES_H_

#include <cstdint>
#include <string>
#include <vector>

#include "lsp/document_analysis.h"
#include "report/name_class.h"
#include "report/xref_model.h"
#include "xref/cross_reference.h"

namespace kelpran::lsp {

/// A name of the cross-reference: its text and its class.
struct DocumentName {
  std::string text;
  NameClass name_class = NameClass::kNotAName;
};

/// An occurrence of a name where it stands in its file.
struct PlacedOccurrence {
  /// The entry of its name (a host variable's is its name's).
  std::uint32_t entry = 0;
  /// The source line the listing gives it (for a word of a macro body, its
  /// call's), which the paragraphs and edges count in.
  std::uint32_t listed_line = 0;
  /// 0 for the source, n for the model's nth macro file.
  std::uint16_t file = 0;
  /// Its line there; 0 for a word the translation made, which stands
  /// nowhere in a file.
  std::uint32_t line = 0;
  std::uint32_t first_column = 0;
  std::uint32_t last_column = 0;
  OccurrenceKind kind = OccurrenceKind::kUse;
  NameRole role = NameRole::kNone;
};

/// What the cross-reference of a translation knows of the names, with the
/// class the reports give each and the place of each occurrence in its
/// file: the names by entry number and the occurrences by reference number
/// (entry and occurrence 0 are none).
struct DocumentNames {
  std::vector<DocumentName> names;
  std::vector<PlacedOccurrence> occurrences;
};

/// Takes the names and places of the occurrences from the run's
/// cross-reference and model.
DocumentNames TakeDocumentNames(const CrossReference& xref,
                                const XrefModel& model);

/// The names of the analysed document; none when its translation could not
/// be built.
DocumentNames NamesOf(const DocumentAnalysis& analysis);

}  // namespace kelpran::lsp

#endif  // KELPRAN_LSP_DOCUMENT_NAMES_H_
