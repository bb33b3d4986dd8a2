// Hostile inputs through the real executable: each case ends promptly with
// the documented status and exactly the console lines it names.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "support/disk_files.h"
#include "support/kelpran_runner.h"

namespace fs = std::filesystem;

namespace {

using Lines = std::vector<std::string>;

// Both arguments have defaults, so a case may give files alone, or an empty list of files followed
// by its folders. A folder may bear the name of a file that kelpran will try to open.
struct Files {
  Files(std::vector<std::pair<std::string, std::string>> contents = {},
        std::vector<std::string> directories = {})
      : files(std::move(contents)), folders(std::move(directories)) {}
  std::vector<std::pair<std::string, std::string>> files;
  std::vector<std::string> folders;
};

struct Outcome {
  int status = -1;
  Lines tail;    // console lines after the file names, timings masked
  Lines errors;  // standard error
  double seconds = 0;
};

using kelpran::disk_files::WriteFile;
using kelpran::testing_support::MaskTimings;

// The line feed is dropped and a final one adds no empty line, while a last line without one is
// still kept. Carriage returns stay in the text.
Lines SplitLines(const std::string& text) {
  Lines lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Runs kelpran with `args` in a fresh folder holding `files`; a run has 20
// seconds before it counts as hung.
Outcome RunKelpran(const std::string& name, const Files& input, const std::string& args,
                   const std::string& console_input = "") {
  fs::path work = kelpran::disk_files::WorkFolder("hostile-" + name);
  for (const auto& [file, content] : input.files) WriteFile(work / file, content);
  // Made after the files, so a folder must not share a name with one of them: create_directories
  // would throw.
  for (const std::string& folder : input.folders) fs::create_directories(work / folder);
  kelpran::testing_support::KelpranCall call;
  call.args = args;
  call.console_input = console_input;
  call.timeout_seconds = 20;
  kelpran::testing_support::KelpranOutcome run = kelpran::testing_support::RunKelpran(work, call);
  Outcome outcome;
  outcome.seconds = run.seconds;
  outcome.status = run.status;
  Lines out = SplitLines(run.out);
  // Ends up one past the last line with this prefix. When no line has it, the tail is the whole
  // output, so cases that stop early still have something to compare.
  std::size_t from = 0;
  for (std::size_t i = 0; i < out.size(); ++i)
    if (out[i].rfind("Xref print file is ", 0) == 0) from = i + 1;
  // Times differ from run to run. Masking them here lets the tests compare whole lines with the
  // fixed text from Ending.
  for (std::size_t i = from; i < out.size(); ++i) outcome.tail.push_back(MaskTimings(out[i]));
  outcome.errors = SplitLines(run.err);
  fs::remove_all(work);
  return outcome;
}

// Puts a line feed after every text, the last one included. Nothing is padded or cut to a width.
std::string Lines80(const std::vector<std::string>& texts) {
  std::string text;
  for (const std::string& line : texts) text += line + "\n";
  return text;
}

const Lines kBanner = {"**************************************",
                       "*   NO COBOL TEXT IN SOURCE FILE     *",
                       "*   NOTHING TO CROSS REFERENCE       *",
                       "**************************************"};

// The lines a run shows when its tables did not overflow. The limits are the defaults, so this
// does not fit a run with raised ones. Three items read "+00000003 Items found."
Lines Counts(int items, int references) {
  char line[2][80];
  std::snprintf(line[0], sizeof line[0], "+%08d Items found. Program limit is +00003000", items);
  std::snprintf(line[1], sizeof line[1], "+%08d References found. Program limit is +00012000",
                references);
  return {" ", line[0], line[1]};
}

// The closing lines of a run that reached the end of its source. The time and rate are in masked
// form, but the number of source lines is compared exactly.
Lines Ending(int source_lines, bool no_data = false) {
  char line[80];
  std::snprintf(line, sizeof line, "Source lines in  = +%08d", source_lines);
  Lines lines = {"END OF INPUT REACHED", "Elapsed time: ####.## seconds", line,
                 "####.00  lines per second"};
  if (no_data) lines.push_back("No data on input file.");
  lines.push_back("  ");
  lines.push_back("KELPRAN finished ");
  return lines;
}

// Strings the parts together in order. A single message goes in as a list of one line, such as
// {kBuiltIn}.
Lines Join(std::initializer_list<Lines> parts) {
  Lines all;
  for (const Lines& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

constexpr const char* kBuiltIn = "Built-in format table used";

TEST(HostileInputTest, EmptyAndBlankSources) {
  Outcome empty = RunKelpran("empty", {{{"E.CBL", ""}}}, "E");
  EXPECT_EQ(empty.status, 0);
  EXPECT_EQ(empty.tail, Join({{kBuiltIn}, kBanner, Ending(0, true)}));
  // Three bare line feeds count as three source lines, so the banner still appears but "No data on
  // input file." does not.
  Outcome blank = RunKelpran("blank", {{{"B.CBL", "\n\n\n"}}}, "B");
  EXPECT_EQ(blank.status, 0);
  EXPECT_EQ(blank.tail, Join({{kBuiltIn}, kBanner, Ending(3)}));
}

TEST(HostileInputTest, BinaryGarbageAndNulBytes) {
  std::string garbage;
  // A fixed seed gives the same bytes on every run, so a failure can be repeated. Unsigned
  // arithmetic wraps without undefined behaviour, and the shift passes over the low bits, which
  // repeat soonest in this kind of generator.
  unsigned state = 12345;
  for (int i = 0; i < 20000; ++i) {
    state = state * 1103515245 + 12345;
    garbage.push_back(static_cast<char>(state >> 16));
  }
  // The length is spelled out because the literal holds a NUL, where a string built from the
  // pointer alone would end. The 22 characters include the NUL and the line feed.
  garbage += std::string("       MOVE A\0B TO C.\n", 22);
  Outcome outcome = RunKelpran("garbage", {{{"G.CBL", garbage}}}, "G");
  EXPECT_EQ(outcome.status, 0);
  ASSERT_FALSE(outcome.tail.empty());
  EXPECT_EQ(outcome.tail.back(), "KELPRAN finished ");
  EXPECT_LT(outcome.seconds, 10);
}

TEST(HostileInputTest, LongLinesAndLineEnds) {
  struct Case {
    const char* name;
    std::string source;
    int items;
    int lines;
  } cases[] = {
      {"longline", "       " + std::string(100000, 'A') + "\n       MOVE B TO C.\n", 3, 2},
      {"nofinalnewline", "       MOVE B TO C.", 2, 1},
      {"crlf", "       MOVE B TO C.\r\n       MOVE D TO E.\r\n", 4, 2},
      // A lone carriage return ends a line as a newline does, at the end
      // of the file too.
      {"lonecr", "       MOVE B TO C.\r       MOVE D TO E.\n", 4, 2},
      {"lonecrs", "       MOVE B TO C.\r       MOVE D TO E.\r", 4, 2},
      {"mixedends", "       MOVE B TO C.\r\n       MOVE D\r       TO E.\n",
       4, 3},
      // A tab stands for the spaces up to the next tab stop, in the
      // sequence area too.
      {"tabs", "       MOVE B\tTO C.\n\t       MOVE D TO E.\n", 4, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Outcome outcome = RunKelpran(c.name, {{{"P.CBL", c.source}}}, "P STR=Y");
    EXPECT_EQ(outcome.status, 0);
    EXPECT_EQ(outcome.tail, Join({{kBuiltIn}, Counts(c.items, c.items), Ending(c.lines)}));
    EXPECT_TRUE(outcome.errors.empty());
  }
}

TEST(HostileInputTest, DeepNestingStopsAtThirtySixLevels) {
  Lines structures = {"       PROCEDURE DIVISION.", "       PROC DEEP", "       PROCBEGIN"};
  Lines statements = {"       PROCEDURE DIVISION.", "       P."};
  // A hundred levels go far past the limit of 36, and the loop further down closes every one, so
  // the sources are balanced and depth is what is wrong with them.
  for (int i = 0; i < 100; ++i) {
    structures.push_back("           WHILE A < 5 BEGIN");
    statements.push_back("           IF A = 1");
  }
  structures.push_back("               ADD 1 TO A");
  statements.push_back("               ADD 1 TO A");
  for (int i = 0; i < 100; ++i) {
    structures.push_back("           FI");
    statements.push_back("           END-IF");
  }
  structures.push_back("       EPROC");
  statements.push_back("           .");
  Outcome deep = RunKelpran("structures", {{{"S.CBL", Lines80(structures)}}}, "S");
  EXPECT_EQ(deep.status, 1);
  EXPECT_EQ(deep.tail.back(), "KELPRAN finished ");
  ASSERT_FALSE(deep.errors.empty());
  EXPECT_EQ(deep.errors[0], "S.CBL:40: error: 0121E Nesting too deep. Stack limit 36 levels 'WHILE'");
  Outcome ifs = RunKelpran("statements", {{{"I.CBL", Lines80(statements)}}}, "I");
  EXPECT_EQ(ifs.status, 1);
  EXPECT_EQ(ifs.tail.back(), "KELPRAN finished ");
  ASSERT_FALSE(ifs.errors.empty());
  EXPECT_EQ(ifs.errors[0], "I.CBL:39: error: 0121E Nesting too deep. Stack limit 36 levels 'IF'");
}

TEST(HostileInputTest, FortyProcedures) {
  Lines source = {"       PROCEDURE DIVISION."};
  for (int i = 0; i < 40; ++i) {
    char name[40];
    std::snprintf(name, sizeof name, "       PROC P%02d", i);
    source.insert(source.end(), {name, "       PROCBEGIN", "           MOVE 1 TO A", "       EPROC"});
  }
  Outcome outcome = RunKelpran("procedures", {{{"P.CBL", Lines80(source)}}}, "P");
  EXPECT_EQ(outcome.status, 0);
  EXPECT_EQ(outcome.errors, (Lines{"P.CBL:146: warning: 0120W Too many procedures. Limit is 36"}));
}

TEST(HostileInputTest, FiveThousandNamesAndTwentyThousandReferences) {
  Lines source = {"       DATA DIVISION.", "       WORKING-STORAGE SECTION."};
  for (int i = 0; i < 5000; ++i) {
    char line[40];
    std::snprintf(line, sizeof line, "       01  N%05d PIC 9.", i);
    source.push_back(line);
  }
  source.insert(source.end(), {"       PROCEDURE DIVISION.", "       P."});
  // The references name only early entries, N00001 to N00004, which are declared well before the
  // item table is full.
  for (int i = 0; i < 5000; ++i) source.push_back("           ADD N00001 TO N00002 N00003 N00004.");
  Outcome outcome = RunKelpran("names", {{{"N.CBL", Lines80(source)}}}, "N STR=Y");
  EXPECT_EQ(outcome.status, 1);
  // Only the item table overflows, as 8993 references stay below 12000. The item figure goes on
  // rising after the overflow, far beyond the 5000 names declared, so it is no measure of what the
  // table holds. The source has 2 + 5000 + 2 + 5000 = 10004 lines.
  Lines expected = {kBuiltIn,
                    "PROCESSING LINE +00003000  DATA 9                             ",
                    "ITEM TABLE OVERFLOW - SOURCE TOO LARGE OR COMPLEX",
                    "CROSS REFERENCE INCOMPLETE ",
                    " ",
                    "+00029008 Items found. Program limit is +00003000",
                    "*****************************************",
                    "* PROGRAM TOO COMPLEX - TOO MANY ITEMS  *",
                    "* CROSS REFERENCE INCOMPLETE            *",
                    "*****************************************",
                    "+00008993 References found. Program limit is +00012000"};
  EXPECT_EQ(outcome.tail, Join({expected, Ending(10004)}));
  EXPECT_LT(outcome.seconds, 10);
}

TEST(HostileInputTest, MacrosThatRunOutOfSlotsOrReferToThemselves) {
  Lines body = {"       MACBEGIN"};
  // Twelve different literals in one macro body, two more than there are slots: L00 to L09 fit,
  // while L10 and L11 are reported.
  for (int i = 0; i < 12; ++i) {
    char line[80];
    std::snprintf(line, sizeof line, "           DISPLAY 'L%02d%s'", i, std::string(40, 'X').c_str());
    body.push_back(line);
  }
  body.push_back("       MACEND");
  // The parameter of SELF has its own reference as its default, so replacing &A yields &A again.
  // The run must report that once and not go on expanding.
  Files files = {{{"LITS.DEF", Lines80(body)},
                  {"SELF.DEF", "       MACRO A = &A MACBEGIN\n           MOVE &A TO B\n       MACEND\n"},
                  {"M.CBL", "       PROCEDURE DIVISION.\n       P.\n           !LITS\n           !SELF\n"}}};
  Outcome outcome = RunKelpran("macros", files, "M");
  EXPECT_EQ(outcome.status, 1);
  // Builds the three console lines for one literal that found no slot. The item is shown
  // blank-padded to 1000 characters, and the trailing blanks are part of the comparison.
  auto slot_lines = [](int i) {
    char text[80];
    std::snprintf(text, sizeof text, "'L%02d%s'", i, std::string(40, 'X').c_str());
    std::string buffer = text;
    buffer.resize(1000, ' ');
    return Lines{"ERROR - OUT OF LITERAL SLOTS", "Input record +00000004", "Item is " + buffer};
  };
  Lines expected = Join({{kBuiltIn}, slot_lines(10), slot_lines(11),
                         {"INVALID ITEM &A                             IGNORED"}});
  // Without this assertion a short tail would put the end of the range below past the end of the
  // vector.
  ASSERT_GE(outcome.tail.size(), expected.size());
  EXPECT_EQ(Lines(outcome.tail.begin(), outcome.tail.begin() + expected.size()), expected);
  EXPECT_EQ(outcome.errors,
            (Lines{"M.CBL:4: error: 0503E Macro definition wrong - parameter missing '&A'",
                   "SELF.DEF:2: note: in macro SELF called here",
                   "M.CBL:4: warning: unknown directive '&A'"}));
}

TEST(HostileInputTest, MacroFilesThatCannotBeRead) {
  Files files = {{{"M.CBL", "       PROCEDURE DIVISION.\n       P.\n           !DIRDEF\n"}},
                 {"DIRDEF.DEF"}};
  Outcome directory = RunKelpran("macrodir", files, "M");
  EXPECT_EQ(directory.status, 1);
  ASSERT_GE(directory.tail.size(), 2u);
  // The name is padded to 80 characters: 10 for DIRDEF.DEF and 70 blanks. A folder in the file's
  // place gives 55, where a missing file gives 53.
  EXPECT_EQ(directory.tail[1], "Error 3 55 in opening input file DIRDEF.DEF" + std::string(70, ' '));
  EXPECT_EQ(directory.errors,
            (Lines{"M.CBL:3: error: macro DIRDEF: cannot open DIRDEF.DEF: Is a directory"}));
  // Takes over the source text of M.CBL but not the folder, and points MDIR at a path that does
  // not exist. The longer name leaves 53 blanks of the 80.
  Outcome nowhere = RunKelpran("mdir", {{{"M.CBL", files.files[0].second}}}, "M MDIR=/nonexistent/dir");
  EXPECT_EQ(nowhere.status, 1);
  EXPECT_EQ(nowhere.errors,
            (Lines{"M.CBL:3: error: macro DIRDEF: cannot open /nonexistent/dir/DIRDEF.DEF: No "
                   "such file or directory"}));
  ASSERT_GE(nowhere.tail.size(), 3u);
  EXPECT_EQ(nowhere.tail[1],
            "Error 3 53 in opening input file /nonexistent/dir/DIRDEF.DEF" + std::string(53, ' '));
  EXPECT_EQ(nowhere.tail[2], "File does not exist");
  // A macro file that cannot be opened sets the status to 1, but the run still carries on to its
  // closing lines.
  EXPECT_EQ(nowhere.tail.back(), "KELPRAN finished ");
}

// A macro file is read no further than 1048576 characters: one just
// longer, and one without end (a link to /dev/zero), are each an error at
// the call, and the run ends with status 1.
TEST(HostileInputTest, MacroFilesTooLargeOrWithoutEnd) {
  std::string larger = "       MACBEGIN\n           MOVE 1 TO X\n";
  while (larger.size() < (1 << 20)) larger += "      * A COMMENT LINE\n";
  larger.resize(1 << 20);
  larger += "\n       MACEND\n";
  fs::path work = kelpran::disk_files::WorkFolder("hostile-macro-size");
  WriteFile(work / "LARGER.DEF", larger);
  fs::create_symlink("/dev/zero", work / "ZERO.DEF");
  WriteFile(work / "M.CBL",
            "       PROCEDURE DIVISION.\n       P.\n           !LARGER\n"
            "           !ZERO\n           MOVE 2 TO X.\n");
  kelpran::testing_support::KelpranCall call;
  call.args = "M -o M.COB";
  call.timeout_seconds = 20;
  const kelpran::testing_support::KelpranOutcome run =
      kelpran::testing_support::RunKelpran(work, call);
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err,
            "M.CBL:3: error: macro LARGER: cannot read LARGER.DEF: more than 1048576 characters, "
            "the most a macro file may hold\n"
            "M.CBL:4: error: macro ZERO: cannot read ZERO.DEF: more than 1048576 characters, the "
            "most a macro file may hold\n");
  const Lines out = SplitLines(run.out);
  for (const std::string name : {"LARGER.DEF", "ZERO.DEF"}) {
    const std::string line =
        "Error 3 52 in reading file " + name + std::string(80 - name.size(), ' ');
    EXPECT_NE(std::find(out.begin(), out.end(), line), out.end()) << name;
  }
  ASSERT_FALSE(out.empty());
  EXPECT_EQ(out.back(), "KELPRAN finished ");
  EXPECT_FALSE(fs::exists(work / "M.COB"));
  fs::remove_all(work);
}

// A dot on PATH that never answers, ignores SIGTERM and leaves a process
// holding its pipes is stopped after its seconds with everything it started;
// the run goes on and the page says why it shows the list.
TEST(HostileInputTest, ADotThatDoesNotAnswerIsStopped) {
  fs::path work = kelpran::disk_files::WorkFolder("hostile-dot");
  const fs::path bin = work.string() + "-bin";
  fs::create_directories(bin);
  WriteFile(bin / "dot",
            "#!/bin/sh\ntrap '' TERM\nexec <&-\nsleep 1000 &\n"
            "echo $$ $! >\"$(dirname \"$0\")/pids\"\nwait\n");
  fs::permissions(bin / "dot", fs::perms::owner_all);
  WriteFile(work / "P.CBL",
            "       PROCEDURE DIVISION.\n       A.\n           PERFORM B.\n"
            "       B.\n           MOVE 1 TO X.\n");
  kelpran::testing_support::KelpranCall call;
  call.args = "-q P --html=REPORT";
  call.environment = "PATH='" + bin.string() + "':\"$PATH\"";
  call.timeout_seconds = 60;
  const kelpran::testing_support::KelpranOutcome run =
      kelpran::testing_support::RunKelpran(work, call);
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, "");
  const std::string page = kelpran::disk_files::ReadFile(work / "REPORT/index.html");
  EXPECT_NE(page.find("<p class=\"how\">Graphviz&#39;s dot did not answer in 10 seconds and "
                      "was stopped, so the graph is shown as a nested list: each paragraph "
                      "with the paragraphs it leads to.</p>"),
            std::string::npos);
  EXPECT_NE(page.find("<div class=\"graph list\">"), std::string::npos);
  // Neither dot nor what it started is left running.
  std::istringstream pids(kelpran::disk_files::ReadFile(bin / "pids"));
  std::vector<pid_t> started;
  for (pid_t pid; pids >> pid;) started.push_back(pid);
  ASSERT_EQ(started.size(), 2u);
  for (pid_t pid : started) EXPECT_TRUE(kelpran::disk_files::EndsSoon(pid)) << pid;
  fs::remove_all(work);
  fs::remove_all(bin);
}

TEST(HostileInputTest, FilesThatCannotBeOpened) {
  Outcome source = RunKelpran("srcdir", {{}, {"SRC.CBL"}}, "SRC");
  EXPECT_EQ(source.status, 1);
  // Here the run stops at once: the error is the last line, with no statistics and no "KELPRAN
  // finished". The name is padded to 40 characters, not to 80 as for macro files.
  EXPECT_EQ(source.tail, (Lines{kBuiltIn, "Error 3 55 in opening input file SRC.CBL" +
                                              std::string(33, ' ')}));
  // A listing folder that is a file cannot hold the listing.
  Outcome listing = RunKelpran("listing", {{{"P.CBL", "       MOVE A TO B.\n"}, {"F", "x"}}},
                        "P PRINT=F/X.LST");
  EXPECT_EQ(listing.status, 1);
  EXPECT_EQ(listing.tail,
            (Lines{kBuiltIn, "Error 3 53 in opening output file F/X.LST" + std::string(33, ' ')}));
}

TEST(HostileInputTest, FormatTablesTooLongOrGarbage) {
  std::string long_table;
  // 700 entries against a limit of 600. The surplus is gathered into one error that gives its
  // number, "(100 times)", instead of a hundred separate ones.
  for (int i = 0; i < 700; ++i) {
    char record[40];
    std::snprintf(record, sizeof record, " W%05d                        R", i);
    long_table += std::string(record) + "\n";
  }
  std::string garbage;
  unsigned state = 7;
  for (int i = 0; i < 20000; ++i) {
    state = state * 1103515245 + 12345;
    garbage.push_back(static_cast<char>(state >> 16));
  }
  Files files = {{{"P.CBL", "       MOVE A TO B.\n"}, {"LONG.TXT", long_table}, {"G.TXT", garbage}}};
  Outcome long_run = RunKelpran("tablelong", files, "P TAB=LONG.TXT");
  EXPECT_EQ(long_run.status, 1);
  EXPECT_EQ(long_run.errors,
            (Lines{"P.CBL: error: 0101E Too many entries in format table. Limit   0600 (100 times)"}));
  EXPECT_EQ(long_run.tail.back(), "KELPRAN finished ");
  Outcome garbage_run = RunKelpran("tablegarbage", files, "P TAB=G.TXT");
  // Random bytes as a format table are no error in themselves: the run ends normally with status
  // 0.
  EXPECT_EQ(garbage_run.status, 0);
  EXPECT_EQ(garbage_run.tail.back(), "KELPRAN finished ");
}

// A SOURCE_DATE_EPOCH that gives no date is warned of, and the run goes on
// with the calendar's date.
TEST(HostileInputTest, SourceDateEpochThatGivesNoDate) {
  fs::path work = kelpran::disk_files::WorkFolder("hostile-epoch");
  WriteFile(work / "P.CBL", "       MOVE A TO B.\n");
  kelpran::testing_support::KelpranCall call;
  call.args = "-q P -o P.COB";
  call.environment = "SOURCE_DATE_EPOCH=99999999999999999999";
  call.timeout_seconds = 20;
  const kelpran::testing_support::KelpranOutcome run =
      kelpran::testing_support::RunKelpran(work, call);
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err,
            "kelpran: warning: SOURCE_DATE_EPOCH '99999999999999999999' is no date (seconds "
            "since 1970-01-01 UTC, 0 to 253402300799): today's date is used\n");
  EXPECT_TRUE(fs::exists(work / "P.COB"));
  fs::remove_all(work);
}

TEST(HostileInputTest, LongCommandLineAndClosedConsole) {
  std::string args = "P.CBL";
  // Repeats the same two options until the line is 5 + 30 * 13 = 395 characters long. Repetition
  // is accepted.
  for (int i = 0; i < 30; ++i) args += " XREF=1 LEV=4";
  Outcome long_line = RunKelpran("cmdline", {{{"P.CBL", "       MOVE A TO B.\n"}}}, args);
  EXPECT_EQ(long_line.status, 0);
  EXPECT_EQ(long_line.tail.back(), "KELPRAN finished ");
  // An empty TAB= makes kelpran ask for the table's name. The console holds a single line and the
  // folder no files, so the run must give up when input ends and not prompt for ever.
  Outcome closed = RunKelpran("prompts", {}, "TAB=", "NOFILE\n");
  EXPECT_EQ(closed.status, 1);
  ASSERT_GE(closed.tail.size(), 3u);
  // Only the last three lines are compared, so whatever is shown before the final prompts is left
  // open.
  EXPECT_EQ(Lines(closed.tail.end() - 3, closed.tail.end()),
            (Lines{"Enter input source file name  ",
                   "Enter table file name [STRTABLE.TBL]" + std::string(24, ' '),
                   "No input file name: console input ended"}));
  EXPECT_LT(closed.seconds, 5);
}

}  // namespace
