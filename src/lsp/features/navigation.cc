/*
 * Answers go-to-definition, find-references and highlight requests. Each of the three tries the
 * same readings of a position in the same order: a name in the symbol index, then a structure
 * label, then a macro call. The first reading that fits decides the answer, even when it yields no
 * spots. Each request builds its own SymbolIndex, so nothing is kept between calls.
 */
#include "lsp/features/navigation.h"

#include "lsp/features/macro_calls.h"
#include "lsp/features/structure_labels.h"
#include "lsp/features/symbol_index.h"

namespace kelpran::lsp {

namespace {

bool IsWriting(OccurrenceKind kind) {
  return kind == OccurrenceKind::kDefinition ||
         kind == OccurrenceKind::kModification;
}

// Procedure names are resolved to headers through the paragraph list; other names are resolved by
// picking the definitions out of their occurrences.
std::vector<SourceSpot> DefinitionsOf(const SymbolIndex& index,
                                      std::uint32_t reference) {
  std::vector<SourceSpot> spots;
  const NamedSymbol symbol = index.SymbolOf(reference);
  if (IsProcedureNameClass(index.name(symbol.entry).name_class)) {
    // A negative paragraph means that the reference could not be tied to one header. Every
    // paragraph of that name is then offered, so a name used in two sections can give two spots.
    std::vector<int> paragraphs{symbol.paragraph};
    if (symbol.paragraph < 0) paragraphs = index.ParagraphsNamed(symbol.entry);
    for (int p : paragraphs)
      if (const std::uint32_t header = index.HeaderOf(p); header != 0)
        spots.push_back(index.SpotOf(header));
    return spots;
  }
  for (std::uint32_t r : index.OccurrencesOf(symbol))
    if (index.occurrence(r).kind == OccurrenceKind::kDefinition &&
        index.occurrence(r).line != 0)
      spots.push_back(index.SpotOf(r));
  return spots;
}

}  // namespace

std::vector<SourceSpot> FindDefinition(const DocumentAnalysis& analysis,
                                       const SourceSpot& at) {
  const SymbolIndex index(analysis);
  if (const std::uint32_t r = index.OccurrenceAt(at.line, at.first_column))
    return DefinitionsOf(index, r);
  if (const int s = LabelledStructureAt(analysis, at.line, at.first_column);
      s >= 0)
    return {StructureKeywordSpot(analysis, s)};
  if (const MacroCall* call = MacroCallAt(analysis, at.line, at.first_column))
    return {{call->file, 1, 1, 1}};
  return {};
}

std::vector<SourceSpot> FindReferences(const DocumentAnalysis& analysis,
                                       const SourceSpot& at,
                                       bool include_declaration) {
  const SymbolIndex index(analysis);
  std::vector<SourceSpot> spots;
  if (const std::uint32_t r = index.OccurrenceAt(at.line, at.first_column)) {
    for (std::uint32_t o : index.OccurrencesOf(index.SymbolOf(r))) {
      const PlacedOccurrence& occurrence = index.occurrence(o);
      if (occurrence.line == 0) continue;
      // Only definitions are filtered out here; modifications count as references whatever the
      // flag says.
      if (!include_declaration &&
          occurrence.kind == OccurrenceKind::kDefinition)
        continue;
      spots.push_back(index.SpotOf(o));
    }
    return spots;
  }
  if (const int s = LabelledStructureAt(analysis, at.line, at.first_column);
      s >= 0) {
    // LabelWords puts the naming word first, and the erase below depends on that order.
    spots = LabelWords(analysis, s);
    // The word that names the structure is its declaration.
    if (!include_declaration && !spots.empty()) spots.erase(spots.begin());
    return spots;
  }
  // The flag plays no part for macros: the listed words are all calls, and the definition is the
  // macro file itself.
  if (const MacroCall* call = MacroCallAt(analysis, at.line, at.first_column))
    return MacroCallWords(analysis, call->name);
  return spots;
}

std::vector<Highlight> FindHighlights(const DocumentAnalysis& analysis,
                                      const SourceSpot& at) {
  const SymbolIndex index(analysis);
  std::vector<Highlight> highlights;
  if (const std::uint32_t r = index.OccurrenceAt(at.line, at.first_column)) {
    for (std::uint32_t o : index.OccurrencesOf(index.SymbolOf(r))) {
      const PlacedOccurrence& occurrence = index.occurrence(o);
      // Highlights apply to the open document only, so occurrences in other files (file not 0) are
      // skipped here, while FindReferences keeps them.
      if (occurrence.line == 0 || occurrence.file != 0) continue;
      highlights.push_back({index.SpotOf(o), IsWriting(occurrence.kind)
                                                 ? HighlightKind::kWrite
                                                 : HighlightKind::kRead});
    }
    return highlights;
  }
  std::vector<SourceSpot> words;
  // Set only for labels, whose first word names the structure and is shown as a write; the later
  // words, and all the words of a macro call, are reads.
  bool first_writes = false;
  if (const int s = LabelledStructureAt(analysis, at.line, at.first_column);
      s >= 0) {
    words = LabelWords(analysis, s);
    first_writes = true;
  } else if (const MacroCall* call =
                 MacroCallAt(analysis, at.line, at.first_column)) {
    words = MacroCallWords(analysis, call->name);
  }
  for (std::size_t i = 0; i < words.size(); ++i)
    highlights.push_back({words[i], first_writes && i == 0
                                        ? HighlightKind::kWrite
                                        : HighlightKind::kRead});
  return highlights;
}

}  // namespace kelpran::lsp
