#ifndef KELPRAN_REPORT_PANE_PAGES_H_
#define KELPRAN_REPORT_PANE_PAGES_H_

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/kept_lines.h"
#include "base/settings.h"
#include "report/linked_names.h"

namespace kelpran {

/// The texts the page shows beside what the run learnt.
struct ReportTexts {
  /// The source file's records as read.
  const KeptLines& source_lines;
  /// The translated file's lines and, line by line, the source line each
  /// came from (0 for none); empty when no translated file is written.
  const KeptLines& translated_lines;
  std::span<const std::uint32_t> translated_sources;
};

/// The folder of the report that holds the pages of its panes' lines: the
/// report's own, where it writes nothing else.
inline constexpr std::string_view kReportPagesFolder = "pages";
/// The most lines of a pane one page holds.
inline constexpr std::size_t kLinesPerPage = 2048;

/// The number of pages that hold `lines` lines.
inline std::size_t PageCount(std::size_t lines) {
  return (lines + kLinesPerPage - 1) / kLinesPerPage;
}

/// The file name of page `page` (from 1) of the pane `pane` ('s' for the
/// source, 't' for the translated file) in the pages folder: "s00001.js".
std::string PageFileName(char pane, std::size_t page);

/// Whether `name` is the file name of a page of either pane, of the
/// cross-reference table's rows ('x') or of the call graph ('g'), and if so
/// which: the pane (or 'x' or 'g') in `*pane`, the page in `*page`.
bool ReadPageFileName(std::string_view name, char* pane, std::size_t* page);

/// The lines of the two panes, a page at a time. Each line is its text as
/// HTML that may stand inside a script's single-quoted string: the tabs
/// expanded to the tab stops, as the source reader expands them, so that
/// the columns are the translator's; names linked by `names`. The page's
/// script puts each line's number before it, which leads to the other
/// pane, and the marks of its diagnostics. Read-only once made: several
/// pages may be made at once.
class PaneLines {
 public:
  PaneLines(const ReportTexts& texts, const LinkedNames& names,
            const Settings& settings);

  std::size_t source_lines() const { return texts_.source_lines.size(); }
  std::size_t translated_lines() const {
    return texts_.translated_lines.size();
  }

  /// Appends page `page` (from 1) of the pane `pane` as a script that hands
  /// the report's script its lines, one string to a line of the script,
  /// and what each line leads to in the other pane: for a source line the
  /// first and last translated lines made from it (0 and 0 for none), for
  /// a translated line the source line it came from (0 for none).
  void AppendPage(std::string& out, char pane, std::size_t page) const;

 private:
  void AppendLine(std::string& out, char pane, std::size_t index) const;
  bool IsSourceLine(std::uint32_t line) const {
    return line >= 1 && line <= texts_.source_lines.size();
  }

  const ReportTexts& texts_;
  const LinkedNames& names_;
  const Settings& settings_;
  // By source line (from 1): the first and last translated lines made from
  // it, 0 for none.
  std::vector<std::uint32_t> first_translated_;
  std::vector<std::uint32_t> last_translated_;
};

}  // namespace kelpran

#endif  // KELPRAN_REPORT_PANE_PAGES_H_
