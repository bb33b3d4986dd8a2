#include "lsp/features/macro_calls.h"

#include "lsp/features/source_words.h"

namespace kelpran::lsp {

namespace {

// The mark of a macro call: `!NAME` calls macro NAME.
constexpr char kCallMark = '!';

}  // namespace

SourceSpot MacroCallWord(const DocumentAnalysis& analysis,
                         const MacroCall& call) {
  for (const SourceWord& word : DocumentLineWords(analysis, call.line))
    if (!word.literal && word.text.size() > 1 && word.text[0] == kCallMark &&
        std::string_view(word.text).substr(1).starts_with(call.name))
      return {analysis.path, call.line, word.first_column, word.last_column};
  return {analysis.path, 0, 0, 0};
}

const MacroCall* MacroCallAt(const DocumentAnalysis& analysis,
                             std::uint32_t line, std::uint32_t column) {
  for (const MacroCall& call : analysis.model.macro_calls()) {
    if (call.line != line) continue;
    const SourceSpot word = MacroCallWord(analysis, call);
    if (word.line != 0 && word.first_column <= column &&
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
    if (word.line != 0 && (spots.empty() || !(spots.back() == word)))
      spots.push_back(word);
  }
  return spots;
}

}  // namespace kelpran::lsp
