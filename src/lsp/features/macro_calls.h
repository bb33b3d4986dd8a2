#ifndef KELPRAN_LSP_FEATURES_MACRO_CALLS_H_
#define KELPRAN_LSP_FEATURES_MACRO_CALLS_H_

#include <cstdint>
#include <string_view>
#include <vector>

#include "lsp/document_analysis.h"
#include "lsp/source_spot.h"

namespace kelpran::lsp {

/// The macro call whose call word `!NAME` holds `column` of `line`; null
/// for none.
const MacroCall* MacroCallAt(const DocumentAnalysis& analysis,
                             std::uint32_t line, std::uint32_t column);

/// Where the calls of macro `name` name it (without their `!`), in the
/// order of the source.
std::vector<SourceSpot> MacroCallWords(const DocumentAnalysis& analysis,
                                       std::string_view name);

/// Where `call` names its macro (without the `!`); a spot of line 0 for a
/// call the translation made.
SourceSpot MacroCallWord(const DocumentAnalysis& analysis,
                         const MacroCall& call);

}  // namespace kelpran::lsp

#endif  // KELPRAN_LSP_FEATURES_MACRO_CALLS_H_
