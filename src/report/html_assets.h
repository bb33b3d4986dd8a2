#ifndef KELPRAN_REPORT_HTML_ASSETS_H_
#define KELPRAN_REPORT_HTML_ASSETS_H_

#include <string_view>

namespace kelpran {

/// The style sheet and the script of the report page, written beside it.
extern const std::string_view kReportStyleText;
extern const std::string_view kReportScriptText;

}  // namespace kelpran

#endif  // KELPRAN_REPORT_HTML_ASSETS_H_
