#ifndef KELPRAN_LSP_FEATURES_SOURCE_WORDS_H_
#define KELPRAN_LSP_FEATURES_SOURCE_WORDS_H_

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/settings.h"
#include "lsp/document_analysis.h"

namespace kelpran::lsp {

/// A word or literal of a source line, where it stands in the line as the
/// user sees it (tabs expanded).
struct SourceWord {
  std::string text;
  /// The text in upper case, as the translation compares words (a
  /// literal's as written).
  std::string key;
  std::uint32_t first_column = 0;
  std::uint32_t last_column = 0;
  bool literal = false;
  /// Inside parentheses (a subscript or a reference modification).
  bool in_parentheses = false;
  /// A full stop that ends a sentence comes after it.
  bool full_stop = false;
};

/// `line` with each tab replaced by the spaces up to the next tab stop.
std::string ExpandedLine(std::string_view line);

/// Whether the line is read as text: not a comment line (`*` or `/` in the
/// indicator column), nor one that inclusion leaves out.
bool IsTextLine(std::string_view expanded, const Settings& settings);

/// The words and literals of the text area of a line (tabs expanded), in
/// order; none for a line that is no text line. A literal runs from its
/// quotation mark to the next one of its kind (two together stand for one)
/// or to the end of the text area; a full stop or comma before a space
/// ends a word, as parentheses, semicolons and a `%` do.
std::vector<SourceWord> SourceLineWords(std::string_view expanded,
                                        const Settings& settings);

/// The words of source line `line` (from 1) of the document; none past its
/// last line.
std::vector<SourceWord> DocumentLineWords(const DocumentAnalysis& analysis,
                                          std::uint32_t line);

/// The word or literal of source line `line` that holds `column`.
std::optional<SourceWord> DocumentWordAt(const DocumentAnalysis& analysis,
                                         std::uint32_t line,
                                         std::uint32_t column);

/// The source line the PROCEDURE DIVISION header stands on; 0 without one.
std::uint32_t ProcedureDivisionLine(const DocumentAnalysis& analysis);

}  // namespace kelpran::lsp

#endif  // KELPRAN_LSP_FEATURES_SOURCE_WORDS_H_
