#include "driver/reported_run.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "base/settings.h"
#include "driver/command_line.h"
#include "driver/run_parameters.h"
#include "platform/console.h"

namespace kelpran {
namespace {

using Parameters = std::vector<std::pair<std::string, std::string>>;

Settings SettingsOf(const std::vector<std::string>& parameters) {
  Settings settings;
  MemoryConsole console;
  ResolveParameters(CommandLineText(parameters), console, &settings);
  return settings;
}

TEST(ReportedRunTest, ParametersInForceByTheirKeywordsInOrder) {
  const Settings settings =
      SettingsOf({"PROG.CBL", "PRINT=OUT.LST", "FST=N", "SECT=Y", "LEV=2"});
  EXPECT_EQ(ParametersInForce(settings), (Parameters{{"IN", "PROG.CBL"},
                                                     {"XREF", "1"},
                                                     {"TAB", "STRTABLE.TXT"},
                                                     {"MDIR", ""},
                                                     {"LEV", "2"},
                                                     {"PATH", "N"},
                                                     {"FST", "N"},
                                                     {"INC", "P"},
                                                     {"SECT", "Y"},
                                                     {"CIN", "6061"},
                                                     {"COUT", "6061"},
                                                     {"STR", "N"},
                                                     {"DIAG", "1"},
                                                     {"USAGE", "0"},
                                                     {"PRINT", "OUT.LST"}}));
}

TEST(ReportedRunTest, TheFilesOfTheRun) {
  const Settings settings = SettingsOf({"PROG.CBL", "PRINT=OUT.LST"});
  const ReportedRun run = RunReported(settings, "PROG.COB", false);
  EXPECT_EQ(run.source, "PROG.CBL");
  EXPECT_EQ(run.translated, "PROG.COB");
  EXPECT_EQ(run.listing, "OUT.LST");
  EXPECT_EQ(run.table, "STRTABLE.TXT");
  EXPECT_EQ(run.parameters, ParametersInForce(settings));
}

// A run on the built-in table names no table file; one without -o names
// no translated file.
TEST(ReportedRunTest, TheBuiltInTableAndNoTranslatedFileNameNoFile) {
  const ReportedRun run = RunReported(SettingsOf({"PROG.CBL"}), "", true);
  EXPECT_EQ(run.translated, "");
  EXPECT_EQ(run.table, "");
}

}  // namespace
}  // namespace kelpran
