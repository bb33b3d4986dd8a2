#ifndef KELPRAN_LSP_DOCUMENT_ANALYSIS_H_
#define KELPRAN_LSP_DOCUMENT_ANALYSIS_H_

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/diagnostics.h"
#include "base/line_locator.h"
#include "base/run_state.h"
#include "base/settings.h"
#include "driver/pipeline.h"
#include "lsp/diagnostic_collector.h"
#include "platform/clock.h"
#include "platform/console.h"
#include "platform/text_file.h"
#include "report/html_report.h"
#include "report/xref_model.h"
#include "source/source_reader.h"
#include "xref/cross_reference.h"

namespace kelpran::lsp {

/// A document's lines: the source's as read and the translated program's,
/// with the source line each translated line came from (0 for none).
struct DocumentTexts {
  std::vector<std::string> source_lines;
  std::vector<std::string> translated_lines;
  std::vector<std::uint32_t> translated_sources;
};

/// One translation of a document's text through the pipeline, and all it
/// learnt: the report model (occurrences, paragraphs, edges, procedures,
/// structures, macro calls, data definitions, calls), the source and the
/// translated lines, the settings as the translation used them and the
/// diagnostics as an editor shows them. It owns the whole translation, so
/// the cross-reference's names stay readable as long as it lives.
struct DocumentAnalysis {
  DocumentAnalysis(const Settings& run_settings);
  DocumentAnalysis(const DocumentAnalysis&) = delete;
  DocumentAnalysis& operator=(const DocumentAnalysis&) = delete;

  /// The document's file path (from its URI), its URI and version.
  std::string path;
  std::string uri;
  std::int64_t version = 0;
  Settings settings;

  DiagnosticCatalogue catalogue;
  SourcePosition position;
  DiagnosticListeners listeners_of_diagnostics;
  Diagnostics diagnostics{catalogue, position, listeners_of_diagnostics};
  XrefModel model{diagnostics};
  DiagnosticCollector found{catalogue, settings};
  RunState state;
  /// The source lines as read, the translated lines and each one's source
  /// line.
  DocumentTexts texts;
  /// What the translation said on its console's error stream (a file it
  /// could not open). Its dialogue, and the traces of a DIAG level above 1,
  /// are dropped as they come.
  MemoryConsole console;
  QuietConsole quiet_console{console};
  /// The document's text as the source file the pipeline reads.
  std::unique_ptr<SourceOpener> source;
  std::unique_ptr<Pipeline> pipeline;

  /// The names and their references; null when the translation could not
  /// be built.
  const CrossReference* xref() const {
    return pipeline == nullptr ? nullptr : &pipeline->xref;
  }
};

/// What a translation of a document needs.
struct AnalysisRequest {
  std::string uri;
  std::string path;
  std::int64_t version = 0;
  std::string_view text;
  /// The settings of the run parameters, before the document names the
  /// source.
  const Settings* settings = nullptr;
  /// The translated lines tell the compiler their source lines.
  bool line_directives = false;
  /// The date the %-symbols give.
  Date today{2024, 1, 1};
};

/// Translates the document on `files` (the format table, the macro files
/// and the copybooks are read there). A translation that stops early (a
/// format table that cannot be read) keeps what it learnt and gives the
/// reason as a diagnostic of the whole document.
std::unique_ptr<DocumentAnalysis> AnalyseDocument(
    const AnalysisRequest& request, FileSystem& files);

}  // namespace kelpran::lsp

#endif  // KELPRAN_LSP_DOCUMENT_ANALYSIS_H_
