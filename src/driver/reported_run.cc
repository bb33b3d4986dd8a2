/*
 * Gathers what a run's report says about its files and parameters, with the padding cut from the
 * names taken from the settings.
 */
#include "driver/reported_run.h"

#include "base/fixed_text.h"

namespace kelpran {

ReportedRun RunReported(const Settings& settings,
                        const std::string& translated_file,
                        bool builtin_table_used) {
  ReportedRun run;
  run.source = std::string(TrimRight(settings.source_name.View()));
  run.translated = translated_file;
  run.listing = std::string(TrimRight(settings.listing_name.View()));
  // An empty name stands for the built-in table, since no table file was read.
  run.table = builtin_table_used
                  ? std::string()
                  : std::string(TrimRight(settings.table_name.View()));
  run.parameters = settings.confirmed_parameters;
  return run;
}

}  // namespace kelpran
