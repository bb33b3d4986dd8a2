#ifndef KELPRAN_LSP_COMPILER_CHECK_H_
#define KELPRAN_LSP_COMPILER_CHECK_H_

#include <string>
#include <string_view>
#include <vector>

#include "lsp/diagnostic_collector.h"
#include "lsp/document_analysis.h"
#include "platform/filter_program.h"

namespace kelpran::lsp {

/// The compiler's messages about the source `path` ("PATH:LINE: error:
/// TEXT", as a translation with line directives makes GnuCOBOL name the
/// structured source), each a diagnostic at its line with source "cobc",
/// about the name it quotes first.
/// A message about another file (the translation itself, a copybook) is
/// shown at the top of the document, its file and line in front of it.
std::vector<FoundDiagnostic> CompilerMessages(std::string_view output,
                                              const std::string& path);

/// Runs `cobc -fsyntax-only` on the translated lines of `analysis` (made
/// with line directives), written into a temporary folder of their own and
/// removed after, never into the workspace; `include_folders` are where
/// the compiler looks for copybooks. Returns the compiler's messages, or
/// one that says why it could not run.
std::vector<FoundDiagnostic> CheckWithCompiler(
    const DocumentAnalysis& analysis,
    const std::vector<std::string>& include_folders, FilterRunner& programs);

}  // namespace kelpran::lsp

#endif  // KELPRAN_LSP_COMPILER_CHECK_H_
