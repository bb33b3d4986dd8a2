/*
 * Builds the Markdown shown for a position in the document. HoverAt first asks the symbol index
 * what stands there: a data or condition name is answered by DataHover alone. Everything else
 * falls through to the COBOL lines translated from that source line, with a sentence from
 * ProcedureNameText in front when the word names a paragraph, section or procedure. Positions
 * outside the source, or a document without translated lines, give no hover.
 */
#include "lsp/features/hover.h"

#include <vector>

#include "lsp/features/document_symbols.h"
#include "lsp/features/source_words.h"
#include "lsp/features/symbol_index.h"
#include "lsp/features/translation.h"
#include "report/data_layout.h"

namespace kelpran::lsp {

namespace {

// One entry: "**NAME**: level 05, PIC S9(5), COMP-3, 3 bytes (line 8)".
std::string DataEntryText(const DocumentAnalysis& analysis,
                          const SymbolIndex& index,
                          const std::vector<DataLayout>& layout,
                          std::size_t i) {
  // The layout runs parallel to the model's data definitions: layout[i] describes data()[i], and
  // its parent is an index into that same list, negative when the entry has no parent.
  const DataDefinition& d = analysis.model.data()[i];
  std::string text = "**" + std::string(d.name.Trimmed()) + "**: level " +
                     std::string(d.level.Trimmed());
  if (!d.picture.IsBlank()) text += ", PIC " + std::string(d.picture.Trimmed());
  if (!layout[i].usage.empty()) text += ", " + std::string(layout[i].usage);
  // The size is optional and is left out of the text when the layout has none, rather than shown
  // as 0.
  if (layout[i].size)
    text += ", " + std::to_string(*layout[i].size) +
            (*layout[i].size == 1 ? " byte" : " bytes");
  if (d.occurs != 0) text += ", OCCURS " + std::to_string(d.occurs);
  if (!d.redefines.IsBlank())
    text += ", REDEFINES " + std::string(d.redefines.Trimmed());
  if (layout[i].parent >= 0)
    text += ", in " +
            std::string(analysis.model
                            .data()[static_cast<std::size_t>(layout[i].parent)]
                            .name.Trimmed());
  const PlacedOccurrence& o = index.occurrence(d.occurrence);
  if (o.line != 0)
    text += " (line " + std::to_string(o.line) +
            (o.file != 0 ? " of " + index.FilePath(o.file) : std::string()) +
            ")";
  return text;
}

// Returns nothing for a name of another class, and also for a data name that no definition
// matches; HoverAt then goes on to the translated lines.
std::optional<HoverText> DataHover(const DocumentAnalysis& analysis,
                                   const SymbolIndex& index,
                                   std::uint32_t reference) {
  const std::uint32_t entry = index.occurrence(reference).entry;
  const NameClass name_class = index.name(entry).name_class;
  if (name_class != NameClass::kData && name_class != NameClass::kCondition)
    return std::nullopt;
  // The whole list is laid out, not just the matching entries, because both i and the parent
  // indexes count within the full list.
  const std::vector<DataLayout> layout = LayOutData(analysis.model.data());
  std::string markdown;
  const DataDefinitions& data = analysis.model.data();
  for (std::size_t i = 0; i < data.size(); ++i) {
    // Several definitions can share one name entry. Each one gets its own paragraph, so a name
    // defined twice shows two descriptions with a blank line between them.
    if (index.occurrence(data[i].occurrence).entry != entry) continue;
    if (!markdown.empty()) markdown += "\n\n";
    markdown += DataEntryText(analysis, index, layout, i);
  }
  if (markdown.empty()) return std::nullopt;
  return HoverText{markdown, index.SpotOf(reference)};
}

// A paragraph, section or procedure name: what it names and the lines it
// spans, "**P-EXIT**: paragraph of section MAIN, lines 15-16".
std::string ProcedureNameText(const DocumentAnalysis& analysis,
                              const SymbolIndex& index,
                              std::uint32_t reference) {
  // An empty result means that no header or no outline entry was found; HoverAt then shows the
  // translation without a heading sentence.
  const NamedSymbol symbol = index.SymbolOf(reference);
  const std::uint32_t header = index.HeaderOf(symbol.paragraph);
  if (header == 0) return {};
  const std::vector<OutlineSymbol> outline = DocumentOutline(analysis);
  // The outline entry is found by where the header stands, not by its text, so paragraphs of the
  // same name in different sections stay apart.
  const OutlineSymbol* named = FindProcedureName(outline, index.SpotOf(header));
  if (named == nullptr) return {};
  std::string text = "**" + named->name + "**: ";
  switch (named->kind) {
    case OutlineKind::kProcedure:
      text += named->detail;
      break;
    case OutlineKind::kSection:
      text += "section";
      break;
    default: {
      text += "paragraph";
      // in_section is an index into the same paragraph list, negative for a paragraph that belongs
      // to no section.
      const int section =
          analysis.model
              .paragraphs()[static_cast<std::size_t>(symbol.paragraph)]
              .in_section;
      if (section >= 0)
        text += " of section " +
                std::string(analysis.model
                                .paragraphs()[static_cast<std::size_t>(section)]
                                .name.Trimmed());
    }
  }
  return text + ", lines " + std::to_string(named->first_line) + "-" +
         std::to_string(named->last_line);
}

// Wraps the lines in a cobol code fence. Each line ends in a newline, so the closing fence always
// starts on a line of its own; with no lines a plain sentence is returned instead.
std::string TranslationText(const DocumentAnalysis& analysis,
                            std::uint32_t line) {
  const std::vector<std::string> lines = TranslatedLinesOf(analysis, line);
  if (lines.empty()) return "No COBOL line comes from this line.";
  std::string markdown = "```cobol\n";
  for (const std::string& l : lines) markdown += l + "\n";
  return markdown + "```";
}

}  // namespace

std::optional<HoverText> HoverAt(const DocumentAnalysis& analysis,
                                 const SourceSpot& at) {
  const std::vector<std::string>& source = analysis.texts.source_lines;
  if (at.line == 0 || at.line > source.size() ||
      analysis.texts.translated_lines.empty())
    return std::nullopt;
  const SymbolIndex index(analysis);
  std::string named;
  // OccurrenceAt gives 0 when no known name stands at the position.
  if (const std::uint32_t r = index.OccurrenceAt(at.line, at.first_column)) {
    if (std::optional<HoverText> data = DataHover(analysis, index, r))
      return data;
    if (IsProcedureNameClass(index.name(index.occurrence(r).entry).name_class))
      named = ProcedureNameText(analysis, index, r);
  }
  SourceSpot spot{
      analysis.path, at.line, 1,
      static_cast<std::uint32_t>(ExpandedLine(source[at.line - 1]).size())};
  if (const std::optional<SourceWord> word =
          DocumentWordAt(analysis, at.line, at.first_column))
    spot = {analysis.path, at.line, word->first_column, word->last_column};
  std::string markdown = TranslationText(analysis, at.line);
  if (!named.empty()) markdown = named + "\n\n" + markdown;
  return HoverText{std::move(markdown), spot};
}

}  // namespace kelpran::lsp
