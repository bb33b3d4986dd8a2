#ifndef KELPRAN_LSP_DIAGNOSTICS_PUBLISHER_H_
#define KELPRAN_LSP_DIAGNOSTICS_PUBLISHER_H_

#include <cstdint>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "lsp/diagnostic_collector.h"
#include "lsp/positions.h"

namespace kelpran::lsp {

/// Where a note's file is for the client: its URI and its text (empty when
/// it cannot be read). An empty file name is the document's own, whose
/// text is the document's: only its URI is asked for.
struct NoteFile {
  std::string uri;
  std::string text;
};
using NoteFileFinder = std::function<NoteFile(const std::string& file)>;

/// The protocol's range of what a diagnostic on `line` (from 1) of `text`
/// names: the first whole occurrence of `word` on the line (letters in
/// either case), else the line's text from its first to its last character
/// that is no space; line 0 is the start of the text.
nlohmann::json DiagnosticRange(const LineIndex& lines, std::uint32_t line,
                               std::string_view word,
                               PositionEncoding encoding);

/// The diagnostics of a document as the protocol's list: each with its
/// range, severity, code ("0311E"), source ("kelpran"), message, and its
/// notes as related information at their files and lines.
nlohmann::json DiagnosticsJson(const std::vector<FoundDiagnostic>& found,
                               std::string_view text, PositionEncoding encoding,
                               const NoteFileFinder& find_file);

/// The protocol's severity of a diagnostic: 1 error, 2 warning, 3
/// information.
int ProtocolSeverity(Severity severity);

}  // namespace kelpran::lsp

#endif  // KELPRAN_LSP_DIAGNOSTICS_PUBLISHER_H_
