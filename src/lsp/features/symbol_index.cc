/*
 * Answers which occurrences of a name in a document stand for the same thing. The constructor
 * groups the occurrences by entry, resolves the paragraph names on the model's edges into uses_,
 * and records in headers_ the occurrence that starts each paragraph. SymbolOf then turns an
 * occurrence into an entry and a paragraph, and OccurrencesOf goes back the other way by asking
 * SymbolOf about the occurrences of a procedure name. Occurrence 0 stands for none, so loops over
 * occurrences start at 1. The index keeps a reference to the analysis, which must outlive it.
 */
#include "lsp/features/symbol_index.h"

#include <algorithm>

namespace kelpran::lsp {

bool IsProcedureNameClass(NameClass name_class) {
  return name_class == NameClass::kParagraph ||
         name_class == NameClass::kSection ||
         name_class == NameClass::kProcedure || name_class == NameClass::kLabel;
}

// names_ must stay declared before by_entry_, since members are initialised in declaration order
// and the size of by_entry_ comes from it.
SymbolIndex::SymbolIndex(const DocumentAnalysis& analysis)
    : analysis_(analysis),
      names_(NamesOf(analysis)),
      resolver_(analysis.model.paragraphs()),
      by_entry_(names_.names.size()) {
  // A PICTURE string spelt as a name (PIC X beside a data name X) is no
  // occurrence of it.
  for (std::uint32_t r = 1; r < names_.occurrences.size(); ++r) {
    const PlacedOccurrence& o = names_.occurrences[r];
    if (o.entry != 0 && o.entry < by_entry_.size() &&
        o.role != NameRole::kPicture)
      by_entry_[o.entry].push_back(r);
  }
  IndexParagraphUses();
  IndexHeaders();
}

// The paragraphs stand in the order of their lines: the one a header
// starts is found by its line.
int SymbolIndex::ParagraphHeadedBy(const PlacedOccurrence& o) const {
  if (o.kind != OccurrenceKind::kDefinition || o.entry == 0) return -1;
  const Paragraphs& paragraphs = analysis_.model.paragraphs();
  std::size_t low = 0;
  std::size_t high = paragraphs.size();
  while (low < high) {
    const std::size_t middle = low + (high - low) / 2;
    if (paragraphs[middle].first_line < o.listed_line)
      low = middle + 1;
    else
      high = middle;
  }
  for (std::size_t p = low;
       p < paragraphs.size() && paragraphs[p].first_line == o.listed_line; ++p)
    if (NamesParagraph(o.entry, paragraphs[p])) return static_cast<int>(p);
  return -1;
}

void SymbolIndex::IndexHeaders() {
  headers_.assign(analysis_.model.paragraphs().size(), 0);
  for (std::uint32_t r = 1; r < names_.occurrences.size(); ++r) {
    const PlacedOccurrence& o = names_.occurrences[r];
    if (o.kind != OccurrenceKind::kDefinition ||
        !IsProcedureNameClass(names_.names[o.entry].name_class))
      continue;
    const int p = ParagraphHeadedBy(o);
    // The first header occurrence is kept if several lead to one paragraph.
    if (p >= 0 && headers_[static_cast<std::size_t>(p)] == 0)
      headers_[static_cast<std::size_t>(p)] = r;
  }
}

void SymbolIndex::IndexParagraphUses() {
  const XrefModel& model = analysis_.model;
  const Edges& edges = model.edges();
  for (std::size_t i = 0; i < edges.size(); ++i) {
    const Edge& edge = edges[i];
    // Falling through follows from the order of the paragraphs, not from a name written in the
    // text.
    if (edge.kind == EdgeKind::kFallThrough) continue;
    const EdgeSections* sections = model.FindEdgeSections(i);
    uses_.push_back(
        {edge.line, edge.target, resolver_.Resolve(edge, sections).to});
    if (!edge.thru.IsBlank())
      uses_.push_back(
          {edge.line, edge.thru, resolver_.ResolveThru(edge, sections).to});
  }
  // SymbolOf searches uses_ by line and needs this order; stability keeps the uses of one line in
  // edge order, a target before its THRU end.
  std::stable_sort(uses_.begin(), uses_.end(),
                   [](const ParagraphUse& a, const ParagraphUse& b) {
                     return a.line < b.line;
                   });
}

std::uint32_t SymbolIndex::OccurrenceAt(std::uint32_t line,
                                        std::uint32_t column) const {
  for (std::uint32_t r = 1; r < names_.occurrences.size(); ++r) {
    const PlacedOccurrence& o = names_.occurrences[r];
    // File 0 is the document itself, so a name from a copybook or macro file at the same line and
    // column does not match.
    if (o.file == 0 && o.line == line && o.first_column <= column &&
        column <= o.last_column && o.entry != 0 && o.role != NameRole::kPicture)
      return r;
  }
  return 0;
}

bool SymbolIndex::NamesParagraph(std::uint32_t entry,
                                 const Paragraph& paragraph) const {
  return paragraph.name.Trimmed() == names_.names[entry].text;
}

std::vector<int> SymbolIndex::ParagraphsNamed(std::uint32_t entry) const {
  std::vector<int> found;
  const Paragraphs& paragraphs = analysis_.model.paragraphs();
  for (std::size_t p = 0; p < paragraphs.size(); ++p)
    if (NamesParagraph(entry, paragraphs[p]))
      found.push_back(static_cast<int>(p));
  return found;
}

// A header names the paragraph it starts; a target the paragraph its edge
// leads to; any other use (a section that qualifies a name) the one
// paragraph of its name, if there is one.
NamedSymbol SymbolIndex::SymbolOf(std::uint32_t reference) const {
  const PlacedOccurrence& o = names_.occurrences[reference];
  // Names of other classes keep -1, so the entry alone identifies them.
  NamedSymbol symbol{o.entry, -1};
  if (!IsProcedureNameClass(names_.names[o.entry].name_class)) return symbol;
  if (const int p = ParagraphHeadedBy(o); p >= 0) {
    symbol.paragraph = p;
    return symbol;
  }
  auto use = std::lower_bound(
      uses_.begin(), uses_.end(), o.listed_line,
      [](const ParagraphUse& u, std::uint32_t line) { return u.line < line; });
  for (; use != uses_.end() && use->line == o.listed_line; ++use)
    if (use->name.Trimmed() == names_.names[o.entry].text) {
      symbol.paragraph = use->paragraph;
      return symbol;
    }
  const std::vector<int> named = ParagraphsNamed(o.entry);
  // Several paragraphs of the name leave -1, as nothing here tells which one is meant.
  if (named.size() == 1) symbol.paragraph = named.front();
  return symbol;
}

std::vector<std::uint32_t> SymbolIndex::OccurrencesOf(
    const NamedSymbol& symbol) const {
  std::vector<std::uint32_t> found;
  if (symbol.entry == 0 || symbol.entry >= by_entry_.size()) return found;
  const bool by_paragraph =
      IsProcedureNameClass(names_.names[symbol.entry].name_class);
  // If entry 4 names paragraphs 2 and 7, asking for {4, 2} leaves out the occurrences that resolve
  // to 7 or to -1.
  for (std::uint32_t r : by_entry_[symbol.entry])
    if (!by_paragraph || SymbolOf(r) == symbol) found.push_back(r);
  return found;
}

std::uint32_t SymbolIndex::HeaderOf(int paragraph) const {
  if (paragraph < 0 || static_cast<std::size_t>(paragraph) >= headers_.size())
    return 0;
  return headers_[static_cast<std::size_t>(paragraph)];
}

std::string SymbolIndex::FilePath(std::uint16_t file) const {
  // The macro files and copybooks the translation read.
  const std::vector<std::string>& read = analysis_.model.files_read();
  if (file == 0 || file > read.size()) return analysis_.path;
  // Numbers of read files start at 1, so file 1 is element 0.
  return read[file - 1U];
}

SourceSpot SymbolIndex::SpotOf(std::uint32_t reference) const {
  const PlacedOccurrence& o = names_.occurrences[reference];
  return {FilePath(o.file), o.line, o.first_column, o.last_column};
}

}  // namespace kelpran::lsp
