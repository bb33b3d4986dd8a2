/*
 * Builds the outline of a document as a tree of symbols, each with its span of lines and the place
 * of its name. DocumentOutline takes divisions and data sections from the header lines, data
 * entries from the model's layout, and procedures, sections and paragraphs from ProcedureOutline.
 * NestByLines then joins these layers by line numbers alone, so a layer's spans must be settled
 * before another is nested into it. FindProcedureName searches a finished tree for the symbol
 * whose name stands at a given place.
 */
#include "lsp/features/document_symbols.h"

#include <algorithm>
#include <map>

#include "lsp/features/source_words.h"
#include "lsp/features/structure_labels.h"
#include "lsp/features/symbol_index.h"
#include "report/data_layout.h"

namespace kelpran::lsp {

namespace {

using Outline = std::vector<OutlineSymbol>;

// The sort is stable because several symbols can share a line, such as the entries a macro body
// writes at one call; they keep their order.
void SortByLine(Outline& symbols) {
  std::stable_sort(symbols.begin(), symbols.end(),
                   [](const OutlineSymbol& a, const OutlineSymbol& b) {
                     return a.first_line < b.first_line;
                   });
}

// Lines count from 1, so the number of lines is also the number of the last one, and 0 for an
// empty text.
std::uint32_t LastLine(const DocumentAnalysis& analysis) {
  return static_cast<std::uint32_t>(analysis.texts.source_lines.size());
}

// A header line of the text before the PROCEDURE DIVISION: `NAME
// DIVISION` or `NAME SECTION`.
struct HeaderLine {
  std::uint32_t line = 0;
  SourceWord name;
  bool division = false;
};

// The line `before` is read as well, so the PROCEDURE DIVISION header is itself among the results.
std::vector<HeaderLine> HeaderLines(const DocumentAnalysis& analysis,
                                    std::uint32_t before) {
  std::vector<HeaderLine> headers;
  for (std::uint32_t line = 1; line <= before && line <= LastLine(analysis);
       ++line) {
    const std::vector<SourceWord> words = DocumentLineWords(analysis, line);
    if (words.size() < 2 || words[0].literal) continue;
    if (words[1].key == "DIVISION")
      headers.push_back({line, words[0], true});
    else if (words[1].key == "SECTION")
      headers.push_back({line, words[0], false});
  }
  return headers;
}

// The data entries as an outline, nested by their groups.
Outline DataEntries(const DocumentAnalysis& analysis, const SymbolIndex& index,
                    std::uint32_t last_line) {
  const DataDefinitions& data = analysis.model.data();
  // The layout runs parallel to the definitions: `layout[i].parent` is the index of the group that
  // holds entry i, or negative at the top.
  const std::vector<DataLayout> layout = LayOutData(data);
  std::vector<OutlineSymbol> entries(data.size());
  for (std::size_t i = 0; i < data.size(); ++i) {
    const DataDefinition& d = data[i];
    const PlacedOccurrence& o = index.occurrence(d.occurrence);
    OutlineSymbol& entry = entries[i];
    entry.name = std::string(d.name.Trimmed());
    entry.detail = std::string(d.level.Trimmed());
    // Level "05" with picture "X(10)" shows as "05 PIC X(10)"; a group without a picture shows its
    // level alone.
    if (!d.picture.IsBlank())
      entry.detail += " PIC " + std::string(d.picture.Trimmed());
    entry.kind = OutlineKind::kDataEntry;
    // An entry a macro body writes stands at its call.
    if (o.file == 0 && o.line != 0) {
      entry.first_line = entry.last_line = o.line;
      entry.selection = {analysis.path, o.line, o.first_column, o.last_column};
    } else {
      // A line of at least 1 keeps the subtraction of 1 from a first line, further down, from
      // wrapping around.
      entry.first_line = entry.last_line = std::max(o.listed_line, 1u);
      entry.selection = {analysis.path, entry.first_line, 1, 1};
    }
  }
  // An entry spans the lines up to the next entry that is not its member.
  for (std::size_t i = 0; i < entries.size(); ++i) {
    std::uint32_t end = last_line;
    for (std::size_t j = i + 1; j < entries.size(); ++j) {
      int up = layout[j].parent;
      while (up >= 0 && static_cast<std::size_t>(up) != i)
        up = layout[static_cast<std::size_t>(up)].parent;
      if (up < 0) {
        end = entries[j].first_line - 1;
        break;
      }
    }
    // When the next outside entry shares this one's line, `end` falls one line short, so the span
    // is held to at least its own line.
    entries[i].last_line = std::max(entries[i].first_line, end);
  }
  Outline top;
  // Runs backwards so that an entry has received all its members before it is moved into its own
  // group. This relies on a group coming before its members. Inserting at the front restores the
  // program's order.
  for (std::size_t i = entries.size(); i-- > 0;) {
    const int parent = layout[i].parent;
    Outline& into =
        parent >= 0 ? entries[static_cast<std::size_t>(parent)].children : top;
    into.insert(into.begin(), std::move(entries[i]));
  }
  return top;
}

OutlineSymbol SymbolOfHeader(const DocumentAnalysis& analysis,
                             const HeaderLine& header, std::uint32_t last) {
  OutlineSymbol symbol;
  symbol.name = header.name.key + (header.division ? " DIVISION" : " SECTION");
  symbol.kind =
      header.division ? OutlineKind::kDivision : OutlineKind::kDataSection;
  symbol.first_line = header.line;
  symbol.last_line = std::max(header.line, last);
  // Selects the name alone, without the word DIVISION or SECTION after it.
  symbol.selection = {analysis.path, header.line, header.name.first_column,
                      header.name.last_column};
  return symbol;
}

// Puts each symbol of `inner` into the last of `outer` that starts before
// it and holds its line, or else among `outer`.
void NestByLines(Outline& outer, Outline inner) {
  for (OutlineSymbol& symbol : inner) {
    auto holder =
        std::find_if(outer.rbegin(), outer.rend(), [&](const OutlineSymbol& o) {
          return o.first_line <= symbol.first_line &&
                 symbol.first_line <= o.last_line;
        });
    if (holder != outer.rend())
      holder->children.push_back(std::move(symbol));
    else
      outer.push_back(std::move(symbol));
  }
  // Only `outer` is sorted. Nested symbols follow the children already there in the order of
  // `inner`, which should therefore be in line order.
  SortByLine(outer);
}

// What the procedure division holds.
class ProcedureOutline {
 public:
  ProcedureOutline(const DocumentAnalysis& analysis, const SymbolIndex& index)
      : analysis_(analysis), index_(index) {}

  // Collects procedures, sections and paragraphs outside any section in separate lists, then
  // merges them by line.
  Outline Make() {
    Outline symbols = Procedures();
    Outline sections;
    Outline loose;
    // The place among `sections` of each section written in the source, by
    // its paragraph; a paragraph after a procedure's end stands in the
    // procedure's section, which is none of them.
    std::map<int, std::size_t> section_at;
    const Paragraphs& paragraphs = analysis_.model.paragraphs();
    for (std::size_t p = 0; p < paragraphs.size(); ++p) {
      const Paragraph& paragraph = paragraphs[p];
      // Paragraphs of a procedure get no symbol of their own, since the procedure already stands
      // for them.
      if (paragraph.procedure >= 0) continue;
      OutlineSymbol symbol = ParagraphSymbol(static_cast<int>(p));
      const auto holder = section_at.find(paragraph.in_section);
      if (paragraph.section) {
        // An index is kept rather than a pointer, because `sections` may reallocate as it grows.
        section_at[static_cast<int>(p)] = sections.size();
        sections.push_back(std::move(symbol));
      } else if (holder != section_at.end()) {
        OutlineSymbol& section = sections[holder->second];
        section.last_line = std::max(section.last_line, symbol.last_line);
        section.children.push_back(std::move(symbol));
      } else {
        loose.push_back(std::move(symbol));
      }
    }
    for (OutlineSymbol& s : sections) symbols.push_back(std::move(s));
    for (OutlineSymbol& s : loose) symbols.push_back(std::move(s));
    SortByLine(symbols);
    return symbols;
  }

 private:
  // A paragraph ends before the next procedure starts.
  std::uint32_t EndBeforeProcedure(std::uint32_t first,
                                   std::uint32_t last) const {
    for (const Procedure& procedure : analysis_.model.procedures())
      if (procedure.first_line > first && procedure.first_line <= last)
        return procedure.first_line - 1;
    return last;
  }

  OutlineSymbol ParagraphSymbol(int p) const {
    const Paragraph& paragraph =
        analysis_.model.paragraphs()[static_cast<std::size_t>(p)];
    OutlineSymbol symbol;
    symbol.name = std::string(paragraph.name.Trimmed());
    symbol.kind =
        paragraph.section ? OutlineKind::kSection : OutlineKind::kParagraph;
    symbol.first_line = paragraph.first_line;
    symbol.last_line =
        EndBeforeProcedure(paragraph.first_line, paragraph.last_line);
    symbol.selection = NameSpot(p, paragraph.first_line);
    return symbol;
  }

  SourceSpot NameSpot(int paragraph, std::uint32_t line) const {
    // A header a macro body writes stands at its call.
    if (const std::uint32_t header = index_.HeaderOf(paragraph); header != 0)
      if (index_.occurrence(header).line != 0 &&
          index_.occurrence(header).file == 0)
        return index_.SpotOf(header);
    // Without a header in the source, the selection falls back to the first column of the given
    // line.
    return {analysis_.path, line, 1, 1};
  }

  Outline Procedures() const {
    Outline symbols;
    const std::vector<Procedure>& procedures = analysis_.model.procedures();
    const Paragraphs& paragraphs = analysis_.model.paragraphs();
    for (std::size_t i = 0; i < procedures.size(); ++i) {
      const Procedure& procedure = procedures[i];
      OutlineSymbol symbol;
      symbol.name = std::string(procedure.name.Trimmed());
      symbol.detail = std::string(procedure.kind.Trimmed());
      symbol.kind = OutlineKind::kProcedure;
      symbol.first_line = procedure.first_line;
      symbol.last_line = procedure.last_line;
      symbol.selection = {analysis_.path, procedure.first_line, 1, 1};
      // The procedure's name is selected through the paragraph of that procedure that bears the
      // same name; without one, the start of its first line stays selected.
      for (std::size_t p = 0; p < paragraphs.size(); ++p)
        if (paragraphs[p].procedure == static_cast<int>(i) &&
            paragraphs[p].name.Trimmed() == symbol.name) {
          symbol.selection =
              NameSpot(static_cast<int>(p), procedure.first_line);
          break;
        }
      symbol.children = Structures(static_cast<int>(i), -1);
      symbols.push_back(std::move(symbol));
    }
    return symbols;
  }

  // Gives the structures directly inside `parent`, where -1 stands for the procedure itself, and
  // calls itself with each one's index to fill in the deeper levels.
  Outline Structures(int procedure, int parent) const {
    Outline symbols;
    const std::vector<Structure>& structures = analysis_.model.structures();
    for (std::size_t s = 0; s < structures.size(); ++s) {
      const Structure& structure = structures[s];
      if (structure.procedure != procedure || structure.parent != parent)
        continue;
      OutlineSymbol symbol;
      symbol.name = std::string(structure.kind.Trimmed());
      const std::string label = StructureLabelName(structure);
      // Kind "IF" with label name "CHECK" shows as "IF :CHECK".
      if (!label.empty()) symbol.name += " :" + label;
      symbol.detail = std::string(structure.label.Trimmed());
      symbol.kind = OutlineKind::kStructure;
      symbol.first_line = structure.first_line;
      symbol.last_line = structure.last_line;
      symbol.selection = StructureKeywordSpot(analysis_, static_cast<int>(s));
      Outline inner = Structures(procedure, static_cast<int>(s));
      Outline parts = Parts(static_cast<int>(s));
      // In a structure with parts, an inner structure goes under the part whose lines hold it; one
      // that no part holds stands beside the parts.
      if (parts.empty()) {
        symbol.children = std::move(inner);
      } else {
        symbol.children = std::move(parts);
        NestByLines(symbol.children, std::move(inner));
      }
      symbols.push_back(std::move(symbol));
    }
    return symbols;
  }

  // A part spans the lines up to the next part, or to the line before the
  // structure's end.
  Outline Parts(int structure) const {
    Outline parts;
    const Structure& s =
        analysis_.model.structures()[static_cast<std::size_t>(structure)];
    for (const StructurePart& part : analysis_.model.structure_parts()) {
      if (part.structure != structure) continue;
      if (!parts.empty())
        parts.back().last_line =
            std::max(parts.back().first_line, part.line - 1);
      OutlineSymbol symbol;
      symbol.name = std::string(part.keyword.Trimmed());
      symbol.kind = OutlineKind::kStructurePart;
      symbol.first_line = part.line;
      // The test for 0 keeps the unsigned subtraction from wrapping when the structure has no last
      // line.
      symbol.last_line =
          std::max(part.line, s.last_line > 0 ? s.last_line - 1 : 0);
      // The first case of a SELECTCASE is its keyword.
      symbol.selection = part.line == s.first_line
                             ? StructureKeywordSpot(analysis_, structure)
                             : KeywordSpot(part.line, symbol.name);
      parts.push_back(std::move(symbol));
    }
    return parts;
  }

  // The first word that matches and is not a literal is taken; if none does, the first column of
  // the line stands in.
  SourceSpot KeywordSpot(std::uint32_t line, std::string_view keyword) const {
    for (const SourceWord& word : DocumentLineWords(analysis_, line))
      if (!word.literal && word.key == keyword)
        return {analysis_.path, line, word.first_column, word.last_column};
    return {analysis_.path, line, 1, 1};
  }

  const DocumentAnalysis& analysis_;
  const SymbolIndex& index_;
};

}  // namespace

// Tests a symbol before its children and requires the whole selection to be equal. The pointer
// leads into `outline`, so it holds only while that tree lives unchanged.
const OutlineSymbol* FindProcedureName(
    const std::vector<OutlineSymbol>& outline, const SourceSpot& name) {
  for (const OutlineSymbol& s : outline) {
    if (s.selection == name &&
        (s.kind == OutlineKind::kParagraph || s.kind == OutlineKind::kSection ||
         s.kind == OutlineKind::kProcedure))
      return &s;
    if (const OutlineSymbol* found = FindProcedureName(s.children, name))
      return found;
  }
  return nullptr;
}

std::vector<OutlineSymbol> DocumentOutline(const DocumentAnalysis& analysis) {
  const std::uint32_t last = LastLine(analysis);
  const std::uint32_t procedure_division = ProcedureDivisionLine(analysis);
  // Without a PROCEDURE DIVISION the whole text is searched for headers.
  std::vector<HeaderLine> headers = HeaderLines(
      analysis, procedure_division != 0 ? procedure_division : last);

  Outline divisions;
  Outline sections;
  for (std::size_t h = 0; h < headers.size(); ++h) {
    // A header spans the lines up to the next header of its rank or
    // above.
    std::uint32_t end = last;
    for (std::size_t n = h + 1; n < headers.size(); ++n)
      if (headers[n].division || !headers[h].division) {
        end = headers[n].line - 1;
        break;
      }
    // Procedures and paragraphs are nested here by their lines, so the span has to reach the end
    // of the text.
    if (headers[h].division && headers[h].name.key == "PROCEDURE") end = last;
    OutlineSymbol symbol = SymbolOfHeader(analysis, headers[h], end);
    (headers[h].division ? divisions : sections).push_back(std::move(symbol));
  }
  // A section of a division ends where its division does.
  for (OutlineSymbol& section : sections)
    for (const OutlineSymbol& division : divisions)
      if (division.first_line < section.first_line &&
          section.first_line <= division.last_line)
        section.last_line = std::min(section.last_line, division.last_line);

  const SymbolIndex index(analysis);
  Outline data = DataEntries(
      analysis, index, procedure_division != 0 ? procedure_division - 1 : last);
  // Data entries go into the sections before the sections go into the divisions, because nesting
  // does not look below the top level. An entry outside every section joins the list of sections
  // and is placed with them by the next call.
  NestByLines(sections, std::move(data));
  NestByLines(divisions, std::move(sections));
  // Procedures and paragraphs are added only when the text has a PROCEDURE DIVISION line, and go
  // in after the data sections.
  if (procedure_division != 0) {
    Outline procedure = ProcedureOutline(analysis, index).Make();
    NestByLines(divisions, std::move(procedure));
  }
  return divisions;
}

}  // namespace kelpran::lsp
