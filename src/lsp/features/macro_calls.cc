#include "lsp/features/macro_calls.h"

namespace kelpran::lsp {

SourceSpot MacroCallWord(const DocumentAnalysis& analysis,
                         const MacroCall& call) {
  if (call.place.column == 0) return {analysis.path, 0, 0, 0};
  return {analysis.path, call.place.record, call.place.column,
          call.place.end_column};
}

const MacroCall* MacroCallAt(const DocumentAnalysis& analysis,
                             std::uint32_t line, std::uint32_t column) {
  for (const MacroCall& call : analysis.model.macro_calls()) {
    // With a name in columns 9 to 12, columns 8 to 12 all match, column 8 being the mark.
    const SourceSpot word = MacroCallWord(analysis, call);
    // The mark before the name belongs to the call.
    if (word.line == line && line != 0 && word.first_column <= column + 1 &&
        column <= word.last_column)
      return &call;
  }
  return nullptr;
}

std::vector<SourceSpot> MacroCallWords(const DocumentAnalysis& analysis,
                                       std::string_view name) {
  std::vector<SourceSpot> spots;
  for (const MacroCall& call : analysis.model.macro_calls()) {
    if (call.name != name) continue;
    const SourceSpot word = MacroCallWord(analysis, call);
    // A spot equal to the one before it is dropped, so calls recorded in a row for the same word
    // are listed once.
    if (word.line != 0 && (spots.empty() || !(spots.back() == word)))
      spots.push_back(word);
  }
  return spots;
}

}  // namespace kelpran::lsp
