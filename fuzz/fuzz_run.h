// In-process runs for the fuzz targets: the whole program on memory files
// and an in-memory console, one input after another in the same process.
#ifndef KELPRAN_FUZZ_FUZZ_RUN_H_
#define KELPRAN_FUZZ_FUZZ_RUN_H_

#include <string>
#include <vector>

#include "driver/command_line.h"
#include "platform/clock.h"
#include "platform/console.h"
#include "platform/memory_file_system.h"

namespace kelpran::fuzz {

// A small table: the structure keywords in the PROCEDURE DIVISION and a
// few verbs and reserved words.
inline std::string SmallTable() {
  // The text is built afresh on each call and handed to the caller by value, so no run can change
  // the table another run gets.
  std::string table;
  // Each record is padded so that the character after the name stands in the same column
  // throughout; a record added here has to keep that column, whatever the length of its name.
  // Append finds a record's end by its closing zero character, so a record cannot hold one itself.
  for (const char* record : {"PWHILE                         J",
                             "PUNTIL                         J",
                             "PBEGIN                         J",
                             "PQUIT                          J",
                             "PSELECT                        J",
                             "PSELECTCASE                    J",
                             "PUNLESS                        J",
                             "PCASE                          J",
                             "POTHERWISE                     J",
                             "PPOSIT                         J",
                             "PASSUME                        J",
                             "PADMIT                         J",
                             "PFI                            J",
                             "PSEQUENCE                      J",
                             " PROC                          J",
                             " IPROC                         J",
                             " RPROC                         J",
                             "PEPROC                         J",
                             "PRESET                         J",
                             "PPROCBEGIN                     J",
                             "PPSVNAME                       J",
                             "PPSVTHREAD                     J",
                             "PSREAD                         J",
                             "PSWRITE                        J",
                             "PRCALL                         J",
                             "PRETURN                        J",
                             " MOVE                          V",
                             " ADD                           V",
                             " IF                            V",
                             " PERFORM                       V",
                             " READ                          V",
                             " DISPLAY                       V",
                             " EVALUATE                      V",
                             " SEARCH                        V",
                             " WRITE                         V",
                             " GO                            V",
                             " STOP                          V",
                             " EXIT                          V",
                             " TO                            R",
                             " PIC                           R",
                             " ELSE                          R",
                             " END-IF                        R",
                             " WHEN                          R",
                             " AT                            R",
                             " NOT                           R",
                             " THEN                          R",
                             " MAXLEN                        &0280"})
    table.append(record).append("\n");
  // The last record ends with a newline like the others, so the text has no unfinished line.
  return table;
}

// The fixed source for runs in which the table is the fuzzed part. Its procedure holds a WHILE
// loop between PROCBEGIN and EPROC, words that SmallTable lists but an arbitrary table may lack or
// give differently.
inline std::string SmallSource() {
  // Seven leading spaces put a line's text in column 8, where COBOL's fixed format starts
  // divisions and paragraphs; the WHILE line has eleven and starts in column 12, where statements
  // belong.
  return "       IDENTIFICATION DIVISION.\n"
         "       PROGRAM-ID. FUZZ.\n"
         "       DATA DIVISION.\n"
         "       WORKING-STORAGE SECTION.\n"
         "       01  A PIC 9.\n"
         "       PROCEDURE DIVISION.\n"
         "       PROC P1\n"
         "       PROCBEGIN\n"
         "           WHILE A < 9 BEGIN ADD 1 TO A !M1 'X' Y. FI\n"
         "       EPROC\n";
}

// One whole run; what it shows and writes is thrown away.
inline int RunOnce(MemoryFileSystem& files,
                   const std::vector<std::string>& args,
                   std::vector<std::string> console_input = {}) {
  // The console lives only for this call, so nothing typed or shown carries over to the next
  // input. Without a third argument the run has no console input.
  MemoryConsole console(std::move(console_input));
  // The same two readings serve every run, so a result never depends on the time of day and a
  // failing input can be repeated.
  FixedClock clock({10, 0, 0, 0}, {10, 0, 1, 0});
  // The arguments start with the first real one, without a program name. The status goes back to
  // the caller, and the fuzz targets ignore it: a rejected input is an ordinary outcome.
  return Main(args, console, files, clock);
}

}  // namespace kelpran::fuzz

#endif  // KELPRAN_FUZZ_FUZZ_RUN_H_
