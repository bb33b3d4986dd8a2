#include "lsp/features/structure_labels.h"

#include "lsp/features/source_words.h"

namespace kelpran::lsp {

namespace {

// The first four characters of a generated label: three letters and a
// hyphen.
constexpr std::size_t kLabelPrefix = 4;
// A label keeps the first 15 characters of the structure's name.
constexpr std::size_t kLabelNameWidth = 15;

bool IsLabelWord(const SourceWord& word) {
  return !word.literal && !word.in_parentheses && word.text.size() > 1 &&
         word.text.front() == ':';
}

std::string_view LabelOf(const SourceWord& word) {
  return std::string_view(word.key).substr(1, kLabelNameWidth);
}

// The line of the word that names the structure: the nearest line at or
// before its keyword that holds `:NAME`; the keyword's line when none does
// before another word of the program.
std::uint32_t NamingLine(const DocumentAnalysis& analysis,
                         const Structure& structure, std::string_view name) {
  for (std::uint32_t line = structure.first_line; line > 0; --line) {
    const std::vector<SourceWord> words = DocumentLineWords(analysis, line);
    bool other = false;
    for (const SourceWord& word : words) {
      if (IsLabelWord(word) && LabelOf(word) == name) return line;
      if (!IsLabelWord(word)) other = true;
    }
    if (other && line != structure.first_line) break;
  }
  return structure.first_line;
}

// Whether `inner` is nested in `outer`.
bool IsNestedIn(const std::vector<Structure>& structures, int inner,
                int outer) {
  for (int s = structures[static_cast<std::size_t>(inner)].parent; s >= 0;
       s = structures[static_cast<std::size_t>(s)].parent)
    if (s == outer) return true;
  return false;
}

}  // namespace

std::string StructureLabelName(const Structure& structure) {
  std::string_view label = structure.label.Trimmed();
  if (label.size() <= kLabelPrefix) return {};
  label.remove_prefix(kLabelPrefix);
  const std::string_view kind = structure.kind.Trimmed();
  if (label == kind) return {};
  if (label.size() > kind.size() + 1 && label.ends_with(kind) &&
      label[label.size() - kind.size() - 1] == '-')
    label.remove_suffix(kind.size() + 1);
  return std::string(label);
}

int LabelledStructureAt(const DocumentAnalysis& analysis, std::uint32_t line,
                        std::uint32_t column) {
  const std::optional<SourceWord> word = DocumentWordAt(analysis, line, column);
  if (!word || !IsLabelWord(*word)) return -1;
  const std::string_view name = LabelOf(*word);
  const std::vector<Structure>& structures = analysis.model.structures();
  int found = -1;
  for (std::size_t s = 0; s < structures.size(); ++s) {
    const Structure& structure = structures[s];
    if (StructureLabelName(structure) != name) continue;
    if (line > structure.last_line ||
        line < NamingLine(analysis, structure, name))
      continue;
    // Structures open in the order of the source: a later one that holds
    // the line is nested deeper.
    found = static_cast<int>(s);
  }
  return found;
}

std::vector<SourceSpot> LabelWords(const DocumentAnalysis& analysis,
                                   int structure) {
  std::vector<SourceSpot> spots;
  const std::vector<Structure>& structures = analysis.model.structures();
  if (structure < 0 || static_cast<std::size_t>(structure) >= structures.size())
    return spots;
  const Structure& named = structures[static_cast<std::size_t>(structure)];
  const std::string name = StructureLabelName(named);
  if (name.empty()) return spots;
  // The lines of nested structures of the same name are theirs.
  auto shadowed = [&](std::uint32_t line) {
    for (std::size_t s = 0; s < structures.size(); ++s)
      if (IsNestedIn(structures, static_cast<int>(s), structure) &&
          StructureLabelName(structures[s]) == name &&
          line >= NamingLine(analysis, structures[s], name) &&
          line <= structures[s].last_line)
        return true;
    return false;
  };
  for (std::uint32_t line = NamingLine(analysis, named, name);
       line <= named.last_line; ++line) {
    if (shadowed(line)) continue;
    for (const SourceWord& word : DocumentLineWords(analysis, line))
      if (IsLabelWord(word) && LabelOf(word) == name)
        spots.push_back(
            {analysis.path, line, word.first_column, word.last_column});
  }
  return spots;
}

SourceSpot StructureKeywordSpot(const DocumentAnalysis& analysis,
                                int structure) {
  const Structure& s =
      analysis.model.structures()[static_cast<std::size_t>(structure)];
  for (const SourceWord& word : DocumentLineWords(analysis, s.first_line))
    if (!word.literal && word.key == s.kind.Trimmed())
      return {analysis.path, s.first_line, word.first_column, word.last_column};
  return {analysis.path, s.first_line, 1, 1};
}

}  // namespace kelpran::lsp
