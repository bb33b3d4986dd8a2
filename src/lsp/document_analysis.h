#ifndef KELPRAN_LSP_DOCUMENT_ANALYSIS_H_
#define KELPRAN_LSP_DOCUMENT_ANALYSIS_H_

#include <string>

#include "base/settings.h"
#include "lsp/document_names.h"
#include "report/html_report.h"
#include "report/xref_model.h"

namespace kelpran {

/// One document as a translation of it saw it: what the features answer
/// from.
struct DocumentAnalysis {
  /// The document's file path.
  std::string path;
  /// The report model the translation filled.
  XrefModel model;
  /// The source lines as read, the translated lines and each one's source
  /// line.
  ReportTexts texts;
  /// The settings the translation used.
  Settings settings;
  /// The names of the cross-reference and where their occurrences stand.
  DocumentNames names;
};

}  // namespace kelpran

#endif  // KELPRAN_LSP_DOCUMENT_ANALYSIS_H_
