#ifndef KELPRAN_LSP_FEATURES_RENAME_H_
#define KELPRAN_LSP_FEATURES_RENAME_H_

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "lsp/document_analysis.h"
#include "lsp/source_spot.h"

namespace kelpran::lsp {

/// What a rename at a place can do: the name there and where it stands,
/// or why it cannot be renamed.
struct RenameTarget {
  /// The name's text where it stands (a label's without its colon).
  std::string name;
  SourceSpot spot;
  /// Empty when the name can be renamed.
  std::string refusal;
};

/// Whether the name at `at` can be renamed. A data, condition or file name,
/// a paragraph, section or procedure name and a structure's label
/// (`:NAME`) can; a keyword or other COBOL word, a generated label, a name
/// a macro body writes (the body would keep the old one), a name the
/// program does not define and anything outside names cannot.
RenameTarget PrepareRename(const DocumentAnalysis& analysis,
                           const SourceSpot& at);

/// The edits of a rename: each spot of the document takes the new name.
struct RenameEdits {
  std::vector<SourceSpot> spots;
  /// Empty when the rename can be made.
  std::string refusal;
};

/// The places of the document where the name at `at` stands for the same
/// thing (the paragraph of one section, not a paragraph of that name in
/// another; never a word in a literal or a comment), to take `new_name`;
/// refused as `PrepareRename` refuses, and when `new_name` is no COBOL
/// word a program may define (a reserved word, a keyword, longer than 30
/// characters) or already names something of the program.
RenameEdits RenameAt(const DocumentAnalysis& analysis, const SourceSpot& at,
                     std::string_view new_name);

}  // namespace kelpran::lsp

#endif  // KELPRAN_LSP_FEATURES_RENAME_H_
