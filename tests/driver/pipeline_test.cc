/*
 * Runs whole translations in memory, from a numbered source PROG.CBL to the translated program,
 * the listing and the console lines. One test attaches a recording sink to see the area A names
 * and the words that reach the output; the other compares the complete outputs of successive
 * translations. TranslationOf builds a new console and a new translation for each run, while the
 * file system comes from the caller and can carry files from one run to the next.
 */
#include "driver/pipeline.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "output/item_sink.h"
#include "platform/console.h"
#include "platform/memory_file_system.h"
#include "platform/text_file.h"
#include "support/memory_translation.h"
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
  testing_support::RecordingSink recorder;
  // The recorder is handed over as an extra sink; declared before the translation, it is destroyed
  // after it.
  testing_support::MemoryTranslation translation(files, console, {&recorder});
  translation.Translate();
  const std::vector<std::string> names =
      recorder.TextsOf(item_type::kAreaAName);
  const std::vector<std::string> words = recorder.TextsOf(item_type::kWord);

  // Names recorded before MAIN are left out. Without a MAIN, find gives the end and the list is
  // empty, so the comparison below fails.
  const std::vector<std::string> procedures(
      std::find(names.begin(), names.end(), "MAIN"), names.end());
  // Each procedure has its own label prefix, AAA for MAIN, BAA for READER and CAA for WALK, and
  // the numbered labels start again at 0001 in READER and in WALK. The order counts too: 0003
  // comes after the jump table.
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

// What one translation leaves: the translated program, the listing and the
// console.
struct Outputs {
  std::string program;
  std::string listing;
  std::vector<std::string> console;
};

// The outputs are read back from the file system that held the source, and they stay in it when
// the next run on it begins.
Outputs TranslationOf(MemoryFileSystem& files) {
  MemoryConsole console;
  testing_support::MemoryTranslation translation(files, console);
  translation.Translate();
  return {files.Content("PROG.COB"), files.Content("COBPRINT.PRT"),
          console.lines()};
}

// Two translations in one process share nothing: the same program gives
// the same outputs again, and another program its own, with none of the
// first's names, labels or sentence counts.
TEST(PipelineTest, TranslatesTwiceInOneProcessWithNothingCarriedOver) {
  const std::string first = kNumberedAreaA.Text(
      {"IDENTIFICATION DIVISION.", "PROGRAM-ID. FIRST.", "DATA DIVISION.",
       "WORKING-STORAGE SECTION.", "01 ALPHA PIC X.", "PROCEDURE DIVISION.",
       "    PROC MAIN.", "    PROCBEGIN", "    WHILE ALPHA = SPACE",
       "        MOVE \"A\" TO ALPHA", "    ENDWHILE", "    EPROC"});
  const std::string second = kNumberedAreaA.Text(
      {"IDENTIFICATION DIVISION.", "PROGRAM-ID. SECOND.", "PROCEDURE DIVISION.",
       "    PROC OTHER.", "    PROCBEGIN", "    EPROC"});
  MemoryFileSystem files;
  files.Add("PROG.CBL", first);
  const Outputs once = TranslationOf(files);
  const Outputs again = TranslationOf(files);
  // The new source takes the place of the first under the same name, with the earlier outputs
  // still in files; fresh_files has held nothing but the second source.
  files.Add("PROG.CBL", second);
  const Outputs other = TranslationOf(files);
  MemoryFileSystem fresh_files;
  fresh_files.Add("PROG.CBL", second);
  const Outputs alone = TranslationOf(fresh_files);

  // A generated label must be there, or the equal outputs below could merely be equally empty.
  EXPECT_NE(once.program.find("AAA-START"), std::string::npos);
  EXPECT_EQ(again.program, once.program);
  EXPECT_EQ(again.listing, once.listing);
  EXPECT_EQ(again.console, once.console);
  // The second program, after the first, is translated as if alone.
  EXPECT_EQ(other.program, alone.program);
  EXPECT_EQ(other.listing, alone.listing);
  EXPECT_EQ(other.console, alone.console);
  // ALPHA must occur in the first listing for its absence from the second to prove anything.
  EXPECT_NE(once.listing.find("ALPHA"), std::string::npos);
  EXPECT_EQ(other.listing.find("ALPHA"), std::string::npos);
  EXPECT_EQ(other.listing.find("FIRST"), std::string::npos);
  EXPECT_NE(other.listing.find("SECOND"), std::string::npos);
  // The prefixes start again: OTHER gets AAA, not the BAA of a second procedure in one program.
  EXPECT_NE(other.program.find("AAA-START"), std::string::npos);
}

}  // namespace
}  // namespace kelpran
