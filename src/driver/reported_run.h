#ifndef KELPRAN_DRIVER_REPORTED_RUN_H_
#define KELPRAN_DRIVER_REPORTED_RUN_H_

#include <string>
#include <utility>
#include <vector>

#include "base/settings.h"
#include "report/xref_json.h"

namespace kelpran {

/// The run as the JSON document and the page tell of it: its files (the
/// translated one empty when none is written, the table empty when the
/// built-in one served) and its parameters as their confirmation showed
/// them.
ReportedRun RunReported(const Settings& settings,
                        const std::string& translated_file,
                        bool builtin_table_used);

}  // namespace kelpran

#endif  // KELPRAN_DRIVER_REPORTED_RUN_H_
