#ifndef KELPRAN_REPORT_XREF_JSON_H_
#define KELPRAN_REPORT_XREF_JSON_H_

#include <string>
#include <utility>
#include <vector>

#include "platform/text_file.h"
#include "report/xref_model.h"

namespace kelpran {

/// The version of the document's layout, written into it; it changes when
/// a member changes its meaning or goes.
inline constexpr int kXrefJsonSchema = 2;

/// The run a report is about.
struct ReportedRun {
  std::string source;
  /// Empty when no translated file is written.
  std::string translated;
  std::string listing;
  std::string table;
  /// The run parameters by keyword, in the order of the command line's
  /// parameters, as the console's confirmation shows them.
  std::vector<std::pair<std::string, std::string>> parameters;
};

/// Writes the names of `xref` with what `model` knows of them and of the
/// program as one JSON document to `out`, a line per name, paragraph,
/// structure and the like. Returns the status of the first write that
/// failed, else that of the last.
FileStatus WriteXrefJson(const CrossReference& xref, const XrefModel& model,
                         const ReportedRun& run, TextOutput& out);

}  // namespace kelpran

#endif  // KELPRAN_REPORT_XREF_JSON_H_
