/*
 * Turns the program's arguments into one run and its exit status. Main hands them to RunArguments,
 * where ParseOptions sorts them into an Options record: options fill its fields, plain arguments
 * are kept in their order as parameters, and the first thing not understood ends the call with the
 * usage status. Help and version are answered next, before a Run exists. Otherwise a Run is built,
 * given the settings asked for, and the result of RunMain becomes the status. Main then flushes
 * the console and turns a success into 1 when standard output failed.
 */
#include "driver/command_line.h"

#include <cstdint>
#include <cstdlib>

#include "driver/copybook_options.h"
#include "driver/run.h"
#include "driver/run_parameters.h"
#include "kelpran_version.h"

namespace kelpran {

namespace {

// Written below the line with KELPRAN_VERSION in answer to --version; its text is fixed, so a new
// KELPRAN_VERSION leaves it as it is.
constexpr std::string_view kVersionLine =
    "0410C KELPRAN version & date :  IBM PC  1.11 on 16 June 1993";

}  // namespace

std::string HelpText() {
  // A raw string: each line break and leading space below is part of the text shown. It ends right
  // after the last full stop, because WriteEachLine would turn a final line feed into an extra
  // empty line.
  return R"(Usage: kelpran [OPTION ...] [VALUE ...] [KEYWORD=VALUE ...]
       kelpran -h | --help | --version

Translates a structured COBOL program into plain COBOL and writes a sorted
cross-reference listing of its names. Values without a keyword go to the
parameters in the order below; a keyword=value pair sets that parameter and
the next plain value goes to the one after it. Keywords may be in lower case.
Each argument is one value, or several separated by commas: a space inside
an argument is part of the value, so a file name with spaces is quoted as
one argument ("my prog.CBL", IN="my dir/P.CBL", -o "out dir/P.cob").

  -o FILE, --output=FILE
          also write the translated program to FILE, as fixed-format COBOL
  --keep-output
          write FILE also when the run ends with exit status 1
  --line-directives
          (with -o) write FILE so that the compiler's messages, and its
          run-time messages under cobc -debug, name the source file and
          its lines (#line directives between switches to free format)
  --depfile=FILE
          write a make rule to FILE: the -o file and the listing depend on
          the source, the format table file read and every macro file and
          copybook opened (also one that was missing)
  -I DIR, -IDIR
          look for the copybooks of COPY statements in the folder DIR too,
          after the source's own folder and any -I before; the folders of
          the environment variable COBCPY (separated by colons) come after
          every -I
  --expand-copy
          replace each COPY statement of the PROCEDURE DIVISION by its
          copybook's text, so that the structures in it are translated
  -q, --quiet
          show no console dialogue (no banner, confirmation, file names,
          counts or statistics); diagnostics still go to standard error and
          the listing and the -o file are written as usual
  --xref-limits=ITEMS,REFERENCES
          the most names and references the cross-reference records
          (default 3000,12000; at most 99999999 each)
  --xref-json=FILE
          also write the cross-reference to FILE as a JSON document: every
          name with its class and occurrences (line, line in the -o file,
          definition, modification or use), the data names' levels and
          pictures, the paragraphs with their PERFORM, GO TO and
          fall-through edges, the procedures and structures, the macro
          calls and the diagnostics
  --html=DIR
          also write a report into the folder DIR (made when missing) to
          open in a browser from the file system: the source with line
          numbers and linked names beside the -o program, the diagnostics,
          the cross-reference as a table to sort and filter, and the call
          graph, laid out by Graphviz's dot when it is on PATH, else shown
          as a nested list
  --lsp
          serve as a language server on standard input and output (the
          Language Server Protocol), for editors: diagnostics as you type;
          alone, as the whole run
  -h, --help
          show this text
  --version
          show the program's version and the classic version line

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
or written, standard output could not be written (--help and --version too),
or the console input ended at a prompt or gave an answer holding a NUL
character. With 1 the listing is still written when the run got that far,
but FILE is not: no translated program is left behind (an older regular file
of that name is removed), unless --keep-output is given. 1 also, before
anything is written, when an output is a folder, a file the run reads or
the file of another output. 2 when an option was not understood: nothing
is then read or written.

Every output is written whole under a temporary name beside it and takes
its name at the end of the run; a link named as an output writes the file
it leads to, and a device is written as it is. A run stopped by a signal
removes its temporary files.

The structured language, each construct with an example and the COBOL it
becomes: share/doc/kelpran/language.md of the installation (docs/ of the
source tree). Every option and parameter in full: man kelpran.)";
}

namespace {

// Returned before a Run is built, so a usage error leaves every file alone. Main passes it on even
// when standard output failed too.
constexpr int kUsageStatus = 2;

// What the arguments ask for besides the parameters.
struct Options {
  bool help = false;
  bool version = false;
  bool quiet = false;
  // Empty stands for "not given", here and in the other file and folder names below. That works
  // because ParseOptions refuses an empty value for each of them.
  std::string output_file;
  bool keep_output = false;
  bool line_directives = false;
  CopybookOptions copybooks;
  std::string dependency_file;
  std::string xref_json_file;
  std::string html_folder;
  // Tells limits that were asked for from the defaults: SetXrefLimits is called only when this is
  // set, and by then both numbers below come from the option.
  bool xref_limits_given = false;
  std::int32_t item_limit = kXrefItemLimit;
  std::int32_t reference_limit = kXrefReferenceLimit;
  // The other arguments, each as it was given.
  std::vector<std::string> parameters;
};

// A limit is a number of one to eight digits, at least 1: the console
// shows it in eight digits.
bool ParseLimit(std::string_view text, std::int32_t* limit) {
  // The length is checked before any conversion, so leading zeros count: "00000012" is taken as
  // 12, but "000000012" is refused.
  if (text.empty() || text.size() > 8) return false;
  std::int32_t value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
    // Eight digits reach 99999999 at most, which fits in 32 bits, so the sum cannot overflow. For
    // "305" the value goes 3, 30, 305.
    value = value * 10 + (c - '0');
  }
  // Zero shows only after the conversion, since "0" and "0000" both end up here. On any refusal
  // the caller's limit keeps its old value.
  if (value == 0) return false;
  *limit = value;
  return true;
}

// Splits at the first comma: "500,2000" gives 500 names and 2000 references. A second comma lands
// in the reference part and fails there as a non-digit, and "500," fails on its empty second half.
// When only the second half is bad, item_limit has already changed; the caller then reports a
// usage error and the options are dropped.
bool ParseXrefLimits(std::string_view text, Options* options) {
  std::size_t comma = text.find(',');
  if (comma == std::string_view::npos) return false;
  return ParseLimit(text.substr(0, comma), &options->item_limit) &&
         ParseLimit(text.substr(comma + 1), &options->reference_limit);
}

// Takes the options out of the arguments; returns the usage error, or an
// empty text when every option was understood. An argument that starts
// with "-" is an option: one this program does not know is an error, so
// that a misspelt option never becomes a parameter value.
std::string ParseOptions(const std::vector<std::string>& arguments,
                         Options* options) {
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    // Matches at position 0 only and leaves the value untouched when the prefix is absent. The
    // "--html" case below relies on that.
    auto value_of = [&argument](std::string_view prefix, std::string* value) {
      if (argument.rfind(prefix, 0) != 0) return false;
      *value = argument.substr(prefix.size());
      return true;
    };
    // Declared inside the loop so that each argument starts with an empty value, with nothing left
    // over from an earlier option.
    std::string value;
    std::string copybook_error;
    // Has to come before the chain below, whose last option case would call -I unknown. For a lone
    // -I it also moves i onto the folder, and the loop's own increment then steps past it.
    const CopybookOptionUse copybook_use =
        TakeCopybookOption(arguments, &i, &options->copybooks, &copybook_error);
    if (copybook_use == CopybookOptionUse::kFailed) return copybook_error;
    if (copybook_use == CopybookOptionUse::kTaken) continue;
    if (argument == "-h" || argument == "--help") {
      options->help = true;
    } else if (argument == "--version") {
      options->version = true;
    } else if (argument == "-q" || argument == "--quiet") {
      options->quiet = true;
    } else if (argument == "-o") {
      // The bounds test comes first, so the next argument is read only when there is one. That
      // argument is the file name whatever it starts with: in "-o -q" the file is called "-q" and
      // the run is not quiet.
      if (i + 1 == arguments.size() || arguments[i + 1].empty())
        return "option '-o' needs a file name";
      // A repeated -o or --output= replaces the earlier name, so the last one counts; folders
      // given with -I add up instead.
      options->output_file = arguments[++i];
    } else if (value_of("--output=", &value)) {
      if (value.empty()) return "option '--output=' needs a file name";
      options->output_file = value;
    } else if (argument == "--keep-output") {
      options->keep_output = true;
    } else if (argument == "--line-directives") {
      // Whether -o was given too is checked after the loop, so the two may come in either order.
      options->line_directives = true;
    } else if (value_of("--depfile=", &value)) {
      if (value.empty()) return "option '--depfile=' needs a file name";
      options->dependency_file = value;
    } else if (value_of("--xref-json=", &value)) {
      if (value.empty()) return "option '--xref-json=' needs a file name";
      options->xref_json_file = value;
    } else if (argument == "--html" || value_of("--html=", &value)) {
      // A bare "--html" gets here with the value still empty, and so shares the message for
      // "--html=" without a folder.
      if (value.empty()) return "option '--html=' needs a folder name";
      options->html_folder = value;
    } else if (value_of("--xref-limits=", &value)) {
      if (!ParseXrefLimits(value, options))
        return "option '--xref-limits=' takes ITEMS,REFERENCES (numbers "
               "from 1 to 99999999), not '" +
               value + "'";
      options->xref_limits_given = true;
    } else if (argument == "--lsp") {
      // The lone form is what AsksForLanguageServer recognises; an --lsp that gets as far as this
      // function is refused.
      return "option '--lsp' is the whole run: give it alone";
    } else if (!argument.empty() && argument[0] == '-') {
      // A single "-" ends up here as well, as it has no meaning of its own.
      return "unknown option '" + argument + "'";
    } else {
      // An empty argument is kept too: it holds a place among the values that are matched by
      // position.
      options->parameters.push_back(argument);
    }
  }
  // Directives only make sense in the translated program.
  if (options->line_directives && options->output_file.empty())
    return "option '--line-directives' needs -o FILE";
  return "";
}

// Each line of `text` as a line of the dialogue.
void WriteEachLine(Console& console, std::string_view text) {
  // The bound is inclusive so that empty text still gives one empty line. For "a\nb" the starts
  // are 0 and 2, and the next, 4, is past the size 3 and ends the loop.
  for (std::size_t start = 0; start <= text.size();) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    console.WriteLine(text.substr(start, end - start));
    start = end + 1;
  }
}

// The program on its arguments, as Main without the check of the console.
int RunArguments(const std::vector<std::string>& arguments, Console& console,
                 FileSystem& files, Clock& clock) {
  Options options;
  const std::string usage_error = ParseOptions(arguments, &options);
  if (!usage_error.empty()) {
    console.WriteError("kelpran: " + usage_error);
    console.WriteError("Try 'kelpran --help' for more information.");
    console.Flush();
    return kUsageStatus;
  }
  // Looked at after all arguments were parsed, so a misspelt option beside --help is still an
  // error. With both --help and --version, help wins.
  if (options.help) {
    WriteEachLine(console, HelpText());
    console.Flush();
    return 0;
  }
  if (options.version) {
    console.WriteLine("kelpran " KELPRAN_VERSION);
    console.WriteLine(kVersionLine);
    console.Flush();
    return 0;
  }
  // The options are taken out before the parameters are read, so that
  // the parameters and their confirmation are the same with and without them.
  QuietConsole quiet(console);
  // The wrapper is built whether or not it is used, and before the Run, so that it outlives the
  // Run that may write through it.
  Run run(options.quiet ? quiet : console, files, clock);
  if (!options.output_file.empty()) run.SetOutputFile(options.output_file);
  if (!options.dependency_file.empty())
    run.SetDependencyFile(options.dependency_file);
  if (options.keep_output) run.KeepOutputOnFailure();
  if (options.line_directives) run.WriteLineDirectives();
  // getenv gives a null pointer when the variable is not set, and a string_view must not be made
  // from null; an empty list stands in for it.
  const char* cobcpy = std::getenv("COBCPY");
  run.SetCopybookFolders(CopybookFolders(options.copybooks.folders,
                                         cobcpy == nullptr ? "" : cobcpy));
  if (options.copybooks.expand_copy) run.ExpandCopy();
  if (options.xref_limits_given)
    run.SetXrefLimits(options.item_limit, options.reference_limit);
  if (!options.xref_json_file.empty())
    run.SetXrefJsonFile(options.xref_json_file);
  if (!options.html_folder.empty()) run.SetHtmlFolder(options.html_folder);
  return run.RunMain(options.parameters);
}

}  // namespace

bool AsksForLanguageServer(const std::vector<std::string>& arguments) {
  // The size is tested first because front() needs a non-empty vector.
  return arguments.size() == 1 && arguments.front() == "--lsp";
}

// Standard output is an output of the program like its files: a dialogue
// that could not be written fails the program, and standard error says so
// once, whatever the program was asked to do.
int Main(const std::vector<std::string>& arguments, Console& console,
         FileSystem& files, Clock& clock) {
  const int status = RunArguments(arguments, console, files, clock);
  // Flushed before failed() is asked, so that a write failing at this late point still counts.
  console.Flush();
  if (!console.failed()) return status;
  console.WriteError("kelpran: error: cannot write standard output: " +
                     std::string(console.failure()));
  // Only a success is changed: --help into a full device gives 1, while a usage error stays 2.
  return status == 0 ? 1 : status;
}

}  // namespace kelpran
