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

// The parameters are those of the confirmation, as it shows them: a value
// as given, not as the run reads it (USAGE=N, not its mode 0; IN=PROG
// before the file name is settled; PATH=y in its own case).
TEST(ReportedRunTest, ParametersAsTheConfirmationShowsThem) {
  const Settings settings = SettingsOf({"PROG", "PRINT=OUT.LST", "FST=N",
                                        "SECT=Y", "LEV=2", "PATH=y",
                                        "CIN=ANS", "USAGE=D", "XREF=2S"});
  EXPECT_EQ(RunReported(settings, "", true).parameters,
            (Parameters{{"IN", "PROG"},
                        {"XREF", "2S"},
                        {"TAB", "STRTABLE.TXT"},
                        {"MDIR", ""},
                        {"LEV", "2"},
                        {"PATH", "y"},
                        {"FST", "N"},
                        {"INC", "P"},
                        {"SECT", "Y"},
                        {"CIN", "ANS"},
                        {"COUT", "6061"},
                        {"STR", "N"},
                        {"DIAG", "1"},
                        {"USAGE", "D"},
                        {"PRINT", "OUT.LST"}}));
}

// Each parameter, keyword and value, is a confirmation line with its
// padding cut, in the confirmation's order.
TEST(ReportedRunTest, ParametersAreTheConfirmationLines) {
  const std::vector<std::vector<std::string>> command_lines = {
      {"PROG"},
      {"IN=A.CBL", "USAGE=V", "DIAG=3", "STR=Y"},
      {"PROG", ",", "T.TXT", "MACROS", "6", "Y", "n", "PQ"},
      {"PROG", "COUT=DEC", "USAGE=x", "PRINT="},
  };
  for (const std::vector<std::string>& command_line : command_lines) {
    Settings settings;
    MemoryConsole console;
    ResolveParameters(CommandLineText(command_line), console, &settings);
    std::vector<std::string> confirmed;
    for (std::size_t i = 1; i < console.lines().size(); ++i) {
      std::string line = console.lines()[i];
      line.erase(line.find_last_not_of(' ') + 1);
      line.erase(0, line.find_first_not_of(' '));
      line.erase(line.find(' '), line.find('=') - line.find(' '));
      confirmed.push_back(line);
    }
    std::vector<std::string> reported;
    for (const auto& [keyword, value] :
         RunReported(settings, "", true).parameters)
      reported.push_back(keyword + "=" + value);
    EXPECT_EQ(reported, confirmed) << command_line.front();
  }
}

TEST(ReportedRunTest, TheFilesOfTheRun) {
  const Settings settings = SettingsOf({"PROG.CBL", "PRINT=OUT.LST"});
  const ReportedRun run = RunReported(settings, "PROG.COB", false);
  EXPECT_EQ(run.source, "PROG.CBL");
  EXPECT_EQ(run.translated, "PROG.COB");
  EXPECT_EQ(run.listing, "OUT.LST");
  EXPECT_EQ(run.table, "STRTABLE.TXT");
  EXPECT_EQ(run.parameters, settings.confirmed_parameters);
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
