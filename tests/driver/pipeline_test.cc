#include "driver/pipeline.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "driver/run.h"
#include "output/item_sink.h"
#include "platform/clock.h"
#include "platform/console.h"
#include "platform/memory_file_system.h"
#include "support/recording_sinks.h"
#include "support/source_text.h"

namespace kelpran {
namespace {

using testing_support::kNumberedAreaA;

// The run with the built-in format table: POSIT, IPROC and RPROC reach
// their translators.
TEST(PipelineTest, BacktrackingAndProcedureVariantsAreTranslated) {
  MemoryFileSystem files;
  files.Add("PROG.CBL", kNumberedAreaA.Text({"IDENTIFICATION DIVISION.",
                                             "PROGRAM-ID. DEMO.",
                                             "PROCEDURE DIVISION.",
                                             "    PROC MAIN.",
                                             "    PROCBEGIN",
                                             "    POSIT",
                                             "        QUIT",
                                             "    ADMIT",
                                             "        MOVE 1 TO X",
                                             "    FI",
                                             "    EPROC",
                                             "    IPROC READER.",
                                             "    PSVNAME RD-STATE",
                                             "    PROCBEGIN",
                                             "    SREAD",
                                             "    EPROC",
                                             "    RPROC WALK.",
                                             "    PROCBEGIN",
                                             "    RCALL",
                                             "    EPROC"}));
  MemoryConsole console;
  FixedClock clock({}, {});
  testing_support::RecordingSink recorder;
  kelpran::Run run(console, files, clock);
  run.AddOutputListener(&recorder);
  run.RunMain({"PROG"});
  const std::vector<std::string> names =
      recorder.TextsOf(item_type::kAreaAName);
  const std::vector<std::string> words = recorder.TextsOf(item_type::kWord);

  const std::vector<std::string> procedures(
      std::find(names.begin(), names.end(), "MAIN"), names.end());
  EXPECT_EQ(procedures,
            (std::vector<std::string>{
                "MAIN",      "AAA-START",      "AAA-POSIT",      "AAA-ADMIT",
                "AAA-END",   "AAA-EPROC",      "READER",         "BAA-START",
                "BAA-0001",  "BAA-0002",       "BAA-JUMP-TABLE", "BAA-0003",
                "BAA-EPROC", "WALK",           "CAA-START",      "CAA-0001",
                "CAA-0002",  "CAA-JUMP-TABLE", "CAA-0003",       "CAA-EPROC"}));
  // The stack pointer of the RPROC without PSVTHREAD.
  EXPECT_NE(std::find(words.begin(), words.end(), "C-DEFAULT-SP"), words.end());
}

}  // namespace
}  // namespace kelpran
