#ifndef KELPRAN_REPORT_HTML_REPORT_H_
#define KELPRAN_REPORT_HTML_REPORT_H_

#include <cstdint>
#include <string>
#include <vector>

#include "base/settings.h"
#include "platform/text_file.h"
#include "report/call_graph.h"
#include "report/xref_json.h"
#include "report/xref_model.h"
#include "xref/cross_reference.h"

namespace kelpran {

/// The texts the page shows beside what the run learnt.
struct ReportTexts {
  /// The source file's records as read.
  std::vector<std::string> source_lines;
  /// The translated file's lines and, line by line, the source line each
  /// came from (0 for none); empty when no translated file is written.
  std::vector<std::string> translated_lines;
  std::vector<std::uint32_t> translated_sources;
};

/// The files of the report, in its folder.
inline constexpr std::string_view kReportPage = "index.html";
inline constexpr std::string_view kReportStyle = "report.css";
inline constexpr std::string_view kReportScript = "report.js";
inline constexpr std::string_view kGraphStyle = "graph.css";
inline constexpr std::string_view kGraphScript = "graph.js";

/// The page of the report as text: the source with line numbers and the
/// translated program beside it, the diagnostics, the cross-reference table
/// and the call graph. Anchors: "s" and the line for a source line, "t" and
/// the line for a translated line, "x" and the entry number for a name's
/// entry, "d" and the index for a diagnostic, "g" and the index for a
/// paragraph's box of the graph (its entry in the list, where the graph has
/// a picture per group).
///
/// In both texts every word of the text area that the cross-reference holds
/// (outside literals and comment lines) links to the line that defines it
/// and, by a second link shown beside it, to its entry; a name without a
/// definition, and a name where it is defined, link to the entry alone.
std::string HtmlReportPage(const CrossReference& xref, const XrefModel& model,
                           const ReportedRun& run, const ReportTexts& texts,
                           const Settings& settings, const GraphPicture& graph);

/// The files the report writes into `folder`: its style and script, the
/// call graph's, and its page, in the order they are written.
std::vector<std::string> HtmlReportFiles(const std::string& folder);

/// Writes the page, its styles and its scripts into `folder` (made when
/// missing): nothing in them refers outside the folder, so the report opens
/// from the file system as it stands. Returns the first failure, else Ok.
FileStatus WriteHtmlReport(const std::string& page, FileSystem& files,
                           const std::string& folder);

}  // namespace kelpran

#endif  // KELPRAN_REPORT_HTML_REPORT_H_
