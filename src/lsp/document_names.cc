/*
 * Turns a run's cross-reference and model into two tables, names by entry number and occurrences
 * by reference number. TakeDocumentNames asks NameClasses for each entry's text and class, then
 * has Place work out where each occurrence stands. NamesOf does the same for an analysed document
 * and copes with one that has no cross-reference.
 */
#include "lsp/document_names.h"

namespace kelpran::lsp {

namespace {

PlacedOccurrence Place(const XrefReference& reference,
                       const Occurrence& occurrence, std::uint32_t entry) {
  PlacedOccurrence placed;
  placed.entry = entry;
  placed.listed_line = reference.line;
  placed.kind = occurrence.kind;
  placed.role = occurrence.role;
  if (occurrence.column == 0) return placed;
  placed.file = occurrence.file;
  // A word of the source stands `line_there` lines before the listed one;
  // one of a macro body on its record of the macro file.
  placed.line = occurrence.file == 0 ? reference.line - occurrence.line_there
                                     : occurrence.line_there;
  placed.first_column = occurrence.column;
  placed.last_column = occurrence.end_column;
  return placed;
}

}  // namespace

DocumentNames TakeDocumentNames(const CrossReference& xref,
                                const XrefModel& model) {
  DocumentNames taken;
  const NameClasses classes(xref, model);
  const auto entries = static_cast<std::uint32_t>(xref.stored_items());
  taken.names.resize(entries + 1);
  for (std::uint32_t e = 1; e <= entries; ++e)
    taken.names[e] = {std::string(classes.ListedName(e)), classes.Of(e)};

  const auto references = static_cast<std::uint32_t>(xref.stored_references());
  taken.occurrences.resize(references + 1);
  for (std::uint32_t r = 1; r <= references; ++r) {
    const Occurrence* occurrence = model.FindOccurrence(r);
    // The slot stays empty, so the reference numbers still match the indexes.
    if (occurrence == nullptr) continue;
    const XrefReference& reference = xref.reference(r);
    const std::uint32_t host = classes.HostOf(reference.entry);
    taken.occurrences[r] =
        Place(reference, *occurrence, host != 0 ? host : reference.entry);
  }
  return taken;
}

DocumentNames NamesOf(const DocumentAnalysis& analysis) {
  // Each table still has its empty slot 0.
  if (analysis.xref() == nullptr) return {{{}}, {{}}};
  return TakeDocumentNames(*analysis.xref(), analysis.model);
}

}  // namespace kelpran::lsp
