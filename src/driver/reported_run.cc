#include "driver/reported_run.h"

#include "base/fixed_text.h"

namespace kelpran {

std::vector<std::pair<std::string, std::string>> ParametersInForce(
    const Settings& settings) {
  const auto yes_no = [](bool on) { return std::string(on ? "Y" : "N"); };
  return {
      {"IN", std::string(TrimRight(settings.source_name.View()))},
      {"XREF", std::string(TrimRight(settings.xref_options.View()))},
      {"TAB", std::string(TrimRight(settings.table_name.View()))},
      {"MDIR", std::string(TrimRight(settings.macro_dir.View()))},
      {"LEV", std::string(1, settings.indent_step_char)},
      {"PATH", yes_no(settings.path_trace())},
      {"FST", yes_no(settings.new_line_after_full_stop)},
      {"INC", std::string(TrimRight(settings.inclusion().View()))},
      {"SECT", yes_no(settings.section)},
      {"CIN", std::string(settings.input_layout.code.View())},
      {"COUT", std::string(settings.output_layout.code.View())},
      {"STR", yes_no(settings.plain_source)},
      {"DIAG", std::string(1, settings.diag_level)},
      {"USAGE", std::to_string(settings.usage_mode)},
      {"PRINT", std::string(TrimRight(settings.listing_name.View()))},
  };
}

ReportedRun RunReported(const Settings& settings,
                        const std::string& translated_file,
                        bool builtin_table_used) {
  ReportedRun run;
  run.source = std::string(TrimRight(settings.source_name.View()));
  run.translated = translated_file;
  run.listing = std::string(TrimRight(settings.listing_name.View()));
  run.table = builtin_table_used
                  ? std::string()
                  : std::string(TrimRight(settings.table_name.View()));
  run.parameters = ParametersInForce(settings);
  return run;
}

}  // namespace kelpran
