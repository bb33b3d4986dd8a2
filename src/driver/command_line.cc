#include "driver/command_line.h"

#include "driver/run.h"
#include "driver/run_parameters.h"

namespace kelpran {

namespace {

constexpr std::string_view kVersionLine =
    "0410C KELPRAN version & date :  IBM PC  1.11 on 16 June 1993";

}  // namespace

std::string HelpText() {
  return R"(Usage: kelpran [-o FILE [--keep-output]] [--depfile=FILE] [VALUE ...]
               [KEYWORD=VALUE ...]
       kelpran --help | --version

Translates a structured COBOL program into plain COBOL and writes a sorted
cross-reference listing of its names. Values without a keyword go to the
parameters in the order below; a keyword=value pair sets that parameter and
the next plain value goes to the one after it. Keywords may be in lower case.

  -o FILE, --output=FILE
          also write the translated program to FILE, as fixed-format COBOL
  --keep-output
          write FILE also when the run ends with exit status 1
  --depfile=FILE
          write a make rule to FILE: the -o file and the listing depend on
          the source, the format table file read and every macro file
          opened (also one that was missing)

  IN      source file name (asked for when blank; extension .CBL)
  XREF    cross-reference level and form              (default 1)
  TAB     format table file name           (default STRTABLE.TXT)
  MDIR    directory of the macro files (NAME.DEF)   (default blank)
  LEV     indentation step                            (default 4)
  PATH    Y inserts path/trace statements             (default N)
  FST     Y breaks lines after full stops and commas  (default Y)
  INC     inclusion letters of the indicator column   (default P)
  SECT    Y adds a DISPLAY of each procedure's name   (default N)
  CIN     input column layout: SWWW, ANS, DEC, UTAH   (default 6061)
  COUT    output column layout                        (default 6061)
  STR     Y reads the source as plain COBOL           (default N)
  DIAG    diagnostic trace level 1-9 (1: none)        (default 1)
  USAGE   D appends unknown names to the format table (default N)
  PRINT   listing file name      (default KELPRAN.LST; blank: COBPRINT.PRT)

PATH=Y: the translated program copies VALMPATH (the trace area) into its
WORKING-STORAGE and performs the paragraph VALMOND-TRACE at every trace
point. Both come with kelpran, in share/kelpran of the installation (share/
of the source tree): write COPY VALMTRACE. as a sentence of its own in the
PROCEDURE DIVISION, outside every procedure, and compile with the folder
named by -I:  cobc -x -I PREFIX/share/kelpran OUT.COB

Exit status: 0 when the translation and the listing are complete and no
error was raised (warnings do not change that); 1 when the run raised an
error (E), the cross-reference overflowed, a file could not be opened, read
or written, or the console input ended at a prompt. With 1 the listing is
still written when the run got that far, but FILE is not: no translated
program is left behind (an older one of that name is removed), unless
--keep-output is given.)";
}

int Main(const std::vector<std::string>& arguments, Console& console,
         FileSystem& files, Clock& clock) {
  if (arguments.size() == 1 && arguments[0] == "--help") {
    console.WriteLine(HelpText());
    console.Flush();
    return 0;
  }
  if (arguments.size() == 1 && arguments[0] == "--version") {
    console.WriteLine(kVersionLine);
    console.Flush();
    return 0;
  }
  // The options are taken out before the parameters are read, so that
  // the parameters and their confirmation are the same with and without them.
  std::string output_file;
  bool keep_output = false;
  std::string dependency_file;
  std::string joined;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    if (argument == "-o") {
      if (i + 1 == arguments.size()) {
        console.WriteError("kelpran: -o needs a file name");
        return 1;
      }
      output_file = arguments[++i];
      continue;
    }
    if (argument.rfind("--output=", 0) == 0) {
      output_file = argument.substr(9);
      continue;
    }
    if (argument.rfind("--depfile=", 0) == 0) {
      dependency_file = argument.substr(10);
      continue;
    }
    if (argument == "--keep-output") {
      keep_output = true;
      continue;
    }
    if (!joined.empty()) joined.push_back(' ');
    joined.append(argument);
  }
  Run run(console, files, clock);
  if (!output_file.empty()) run.SetOutputFile(output_file);
  if (!dependency_file.empty()) run.SetDependencyFile(dependency_file);
  if (keep_output) run.KeepOutputOnFailure();
  return run.RunMain(CommandLineText(joined));
}

}  // namespace kelpran
