#ifndef KELPRAN_REPORT_HTML_REPORT_H_
#define KELPRAN_REPORT_HTML_REPORT_H_

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "base/settings.h"
#include "platform/text_file.h"
#include "report/call_graph.h"
#include "report/name_class.h"
#include "report/pane_pages.h"
#include "report/xref_json.h"
#include "report/xref_model.h"
#include "xref/cross_reference.h"

namespace kelpran {

/// The files of the report, in its folder; the pages of the panes' lines
/// are in its pages folder (kReportPagesFolder).
inline constexpr std::string_view kReportPage = "index.html";
inline constexpr std::string_view kReportStyle = "report.css";
inline constexpr std::string_view kReportScript = "report.js";
inline constexpr std::string_view kGraphStyle = "graph.css";
inline constexpr std::string_view kGraphScript = "graph.js";

/// A call graph larger than this is not in the page but in the pages
/// folder (kReportGraphPage), which the page's script loads when the graph
/// comes into view: the page opens as quickly however large the graph.
inline constexpr std::size_t kMostGraphInPage = 256 * 1024;
inline constexpr std::string_view kReportGraphPage = "g00001.js";
/// A cross-reference table whose rows take more than this has them in
/// pages of their own ('x' pages of kLinesPerPage rows), which the page's
/// script loads when the table comes into view.
inline constexpr std::size_t kMostTableInPage = 256 * 1024;

/// What the report shows.
struct ReportSubject {
  const CrossReference& xref;
  const XrefModel& model;
  const ReportedRun& run;
  const ReportTexts& texts;
  const Settings& settings;
};

/// The report: a page, its style and its script, and the pages of the
/// panes' lines beside them.
///
/// The page shows the source with line numbers and the translated program
/// beside it, the diagnostics, the cross-reference table and the call
/// graph. Anchors: "s" and the line for a source line, "t" and the line
/// for a translated line, "x" and the entry number for a name's entry, "d"
/// and the index for a diagnostic, "g" and the index for a paragraph's box
/// of the graph (its entry in the list, where the graph has a picture per
/// group). The panes' lines are not in it but in pages of their own
/// (PaneLines), which the report's script loads as they come into view.

/// The files of fixed names the report writes into `folder`: its style and
/// script, the call graph's, and its page, in the order they are written.
std::vector<std::string> HtmlReportFiles(const std::string& folder);

/// The report's pages folder within `folder`.
std::string HtmlReportPagesFolder(const std::string& folder);

/// Writes a report into its folder (made when missing), and removes what
/// an earlier report left there that this one does not need.
class HtmlReportWriter {
 public:
  /// `claim` is asked for each page file before it is written, with its
  /// full name; it answers false to refuse it (and says why itself).
  /// `removable` tells whether a stale page file may be removed: one that
  /// is an input or an output of the run is not.
  HtmlReportWriter(FileSystem& files, std::string folder,
                   std::function<bool(const std::string&)> claim,
                   std::function<bool(const std::string&)> removable)
      : files_(files),
        folder_(std::move(folder)),
        claim_(std::move(claim)),
        removable_(std::move(removable)) {}

  /// Writes the pages of the panes' lines (made on a few threads, while
  /// `draw_graph` draws the call graph on another), the style, the script
  /// and the page: nothing in them refers outside the folder, so the report
  /// opens from the file system as it stands. Returns the first failure,
  /// with the name of its file in `*failed`; a page file refused by the
  /// claim fails with NoPermission and `refused()` true. A report that
  /// fails drops what it wrote: the files of an earlier one stay whole.
  FileStatus Write(const ReportSubject& subject,
                   const std::function<GraphPicture()>& draw_graph,
                   std::string* failed);

  bool refused() const { return refused_; }

  /// Removes the page files of an earlier report that this report has no
  /// use for: only regular files, no link, named as pages are, in the
  /// pages folder, and numbered past this report's pages (or the graph's,
  /// where this report has its graph in the page). For after the
  /// outputs are settled, once the new page no longer refers to them.
  /// Returns the first failure, with the file's name in `*failed`.
  FileStatus RemoveStalePages(std::string* failed);

 private:
  FileStatus WriteFiles(const ReportSubject& subject,
                        const std::function<GraphPicture()>& draw_graph,
                        std::string* failed);
  // Writes the file `name` of the report through `write`, and notes it.
  FileStatus WriteOwnFile(const std::string& name,
                          const std::function<FileStatus(TextOutput&)>& write);
  FileStatus WritePages(const ReportSubject& subject,
                        const NameClasses& classes,
                        const std::vector<std::uint32_t>& entries,
                        std::string* failed);

  FileSystem& files_;
  const std::string folder_;
  const std::function<bool(const std::string&)> claim_;
  const std::function<bool(const std::string&)> removable_;
  FileStatus WriteGraphPage(const GraphPicture& graph, std::string* failed);
  FileStatus WriteRowPages(std::string_view rows, std::string* failed);
  // Claims and writes the page file `name` of the pages folder.
  FileStatus WritePageFile(const std::string& name,
                           const std::function<FileStatus(TextOutput&)>& write,
                           std::string* failed);

  // The files written so far, dropped when the report fails.
  std::vector<std::string> files_written_;
  bool refused_ = false;
  bool graph_page_ = false;
  bool written_ = false;
  std::size_t source_pages_ = 0;
  std::size_t translated_pages_ = 0;
  std::size_t row_pages_ = 0;
};

}  // namespace kelpran

#endif  // KELPRAN_REPORT_HTML_REPORT_H_
