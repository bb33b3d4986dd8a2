#ifndef KELPRAN_LSP_FEATURES_SEMANTIC_TOKENS_H_
#define KELPRAN_LSP_FEATURES_SEMANTIC_TOKENS_H_

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "lsp/document_analysis.h"

namespace kelpran::lsp {

/// The token types, numbered as the legend lists them.
enum class TokenType : std::uint8_t {
  /// A structure keyword (WHILE, FI, PROC, QUIT ...).
  kKeyword,
  /// A structure's label `:NAME`.
  kLabel,
  /// A macro call `!NAME`, and a text directive `&NAME` (with the default
  /// library modifier: a directive of the language's own).
  kMacro,
  /// A %-symbol (read-only, of the default library).
  kVariable,
};

/// The modifiers, as bits numbered as the legend lists them.
namespace token_modifier {
/// The label word that names its structure.
inline constexpr std::uint32_t kDeclaration = 1u << 0;
inline constexpr std::uint32_t kReadonly = 1u << 1;
inline constexpr std::uint32_t kDefaultLibrary = 1u << 2;
}  // namespace token_modifier

/// The legend: the names of the types and modifiers above, in their order.
inline constexpr std::array<std::string_view, 4> kTokenTypeNames{
    "keyword", "label", "macro", "variable"};
inline constexpr std::array<std::string_view, 3> kTokenModifierNames{
    "declaration", "readonly", "defaultLibrary"};

/// A token on one line of the source, columns as the line reads with its
/// tabs expanded.
struct SemanticToken {
  std::uint32_t line = 0;
  std::uint32_t first_column = 0;
  std::uint32_t last_column = 0;
  TokenType type = TokenType::kKeyword;
  std::uint32_t modifiers = 0;

  friend bool operator==(const SemanticToken&, const SemanticToken&) = default;
};

/// The tokens of the document, in the order of its lines and columns: the
/// structure keywords and labels of the PROCEDURE DIVISION, the macro
/// calls, the text directives and the %-symbols. Literals, comment lines
/// and EXEC blocks hold none.
std::vector<SemanticToken> SemanticTokens(const DocumentAnalysis& analysis);

}  // namespace kelpran::lsp

#endif  // KELPRAN_LSP_FEATURES_SEMANTIC_TOKENS_H_
