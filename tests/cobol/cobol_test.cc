// Compile-and-run cases: each folder under tests/cobol/cases holds a complete
// structured program that DISPLAYs what its control flow did. The real
// kelpran translates it with -o, GnuCOBOL compiles what was written
// (`cobc -x`, default dialect) and the compiled program's output must be
// exactly the expected one.
//
//   PROG.CBL      the structured program
//   *.DEF         macro files (optional)
//   other files   copybooks and the like, found by cobc with -I . and by
//                 kelpran in the source's folder; the copybooks that ship
//                 in share/ (the path/trace area and paragraph) are found
//                 there, by both with -I share
//   args          further kelpran parameters (may be empty); its -I folders
//                 are given to cobc too
//   expected      what the compiled program displays
//   diagnostics   what kelpran shows on standard error (optional: none)
//   warnings      what cobc says when it compiles (optional: nothing)
//   original      present: PROG.CBL is plain COBOL; it is compiled as it
//                 stands too and must display the same
//   expanded/     the case's files with their tabs expanded by hand
//                 (optional): translated in place of them, they must give
//                 the same program file and the same listing
//   lower_case    present: a copy of the case with PROG.CBL and the macro
//                 files in lower case (but for literals and comments) is
//                 translated too; it must give the same listing and, put
//                 into upper case, the same program file, and compiled it
//                 must display the same
//
// Every written line must end by the last text column, hold a sequence
// number and a valid indicator. Skipped when `cobc` is not on PATH.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "program_generator.h"
#include "support/disk_files.h"
#include "support/kelpran_runner.h"
#include "support/source_text.h"

namespace kelpran {
namespace cobol_test {
namespace {

namespace fs = std::filesystem;
using disk_files::CobcOnPath;
using disk_files::ReadFile;
using disk_files::RunIn;
using testing_support::KelpranOutcome;
using testing_support::RunKelpran;
using testing_support::Spelling;
using testing_support::Spelt;

std::string Trimmed(std::string text) {
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
    text.pop_back();
  return text;
}

/// The sequence width and the last text column of the output layout that a
/// `COUT=SWWW` among the arguments gives; the standard 72-column form
/// otherwise.
struct OutputColumns {
  int sequence_width = 6;
  int last_column = 72;
};

/// The folders of the -I options among the arguments, which the compiler
/// is given too.
std::vector<std::string> CopybookFolders(const std::string& args) {
  std::vector<std::string> folders;
  std::istringstream words(args);
  for (std::string word; words >> word;) {
    if (word == "-I") {
      if (words >> word) folders.push_back(word);
    } else if (word.rfind("-I", 0) == 0) {
      folders.push_back(word.substr(2));
    }
  }
  return folders;
}

/// The copybooks of a case, named from its folder: the files of a
/// directive's name besides the source.
std::vector<std::string> CopybookFiles(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    const std::string extension = entry.path().extension().string();
    if (entry.is_regular_file() && (extension == ".cpy" || extension == ".CPY"))
      names.push_back(fs::relative(entry.path(), folder).string());
  }
  return names;
}

OutputColumns ColumnsOf(const std::string& args) {
  OutputColumns columns;
  std::size_t at = args.find("COUT=");
  if (at == std::string::npos) return columns;
  std::string value = args.substr(at + 5, 4);
  if (value.size() == 4 &&
      std::all_of(value.begin(), value.end(),
                  [](unsigned char c) { return std::isdigit(c); })) {
    columns.sequence_width = value[0] - '0';
    columns.last_column =
        columns.sequence_width + 5 + std::stoi(value.substr(1));
  }
  return columns;
}

/// The faults of the written program's lines: a line past the last text
/// column, a sequence area that is not the line number's digits, an
/// indicator the compiler does not know.
std::vector<std::string> LineFaults(const std::string& program,
                                    const OutputColumns& columns) {
  std::vector<std::string> faults;
  std::istringstream lines(program);
  int number = 0;
  for (std::string line; std::getline(lines, line);) {
    ++number;
    const std::string where = "line " + std::to_string(number) + ": ";
    if (line.empty()) continue;
    if (static_cast<int>(line.size()) > columns.last_column)
      faults.push_back(where + "passes column " +
                       std::to_string(columns.last_column));
    std::string sequence = line.substr(0, columns.sequence_width);
    if (static_cast<int>(sequence.size()) < columns.sequence_width ||
        !std::all_of(sequence.begin(), sequence.end(),
                     [](unsigned char c) { return std::isdigit(c); }))
      faults.push_back(where + "sequence area \"" + sequence + "\"");
    if (static_cast<int>(line.size()) > columns.sequence_width) {
      char indicator = line[static_cast<std::size_t>(columns.sequence_width)];
      if (std::string(" *-/D").find(indicator) == std::string::npos)
        faults.push_back(where + "indicator '" + indicator + "'");
    }
  }
  return faults;
}

/// The program without its line directives, each of which must be the three
/// lines that switch to free format, name a line of one of `sources` and
/// switch back; a line that does not fit is a fault.
std::string WithoutDirectives(const std::string& program,
                              const std::vector<std::string>& sources,
                              std::vector<std::string>* faults) {
  const std::string kFree = "       >>SOURCE FORMAT IS FREE";
  const std::string kFixed = "       >>SOURCE FORMAT IS FIXED";
  std::vector<std::string> lines;
  std::istringstream in(program);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  std::string kept;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (lines[i] != kFree) {
      if (lines[i].rfind("#line", 0) == 0 || lines[i] == kFixed)
        faults->push_back("stray \"" + lines[i] + "\"");
      kept += lines[i] + "\n";
      continue;
    }
    const bool whole = i + 2 < lines.size() && lines[i + 2] == kFixed;
    const std::string named = whole ? lines[i + 1] : "";
    const std::size_t space = named.find(' ', 6);
    auto names_a_source = [&](std::size_t at) {
      for (const std::string& source : sources)
        if (named.substr(at) == " \"" + source + "\"") return true;
      return false;
    };
    if (!whole || named.rfind("#line ", 0) != 0 || space == std::string::npos ||
        !names_a_source(space) ||
        !std::all_of(named.begin() + 6, named.begin() + space,
                     [](unsigned char c) { return std::isdigit(c); }))
      faults->push_back("directive at line " + std::to_string(i + 1));
    i += 2;
  }
  return kept;
}

class CompileAndRun : public ::testing::TestWithParam<std::string> {
 protected:
  void SetUp() override {
    if (!CobcOnPath())
      GTEST_SKIP() << "cobc (GnuCOBOL) is not on PATH: the translated "
                      "programs are not compiled and run";
    source_ = fs::path(KELPRAN_SOURCE_DIR) / "tests/cobol/cases" / GetParam();
    work_ = disk_files::WorkFolder("cobol");
    fs::copy(source_, work_, fs::copy_options::recursive);
  }
  void TearDown() override {
    if (!work_.empty() && !HasFailure()) fs::remove_all(work_);
  }

  /// The content of the case's file `name`, "" when there is none.
  std::string CaseFile(const std::string& name) const {
    return fs::exists(source_ / name) ? ReadFile(source_ / name) : "";
  }

  /// Compiles `program` into `executable` and runs it; returns what it
  /// displayed. The compiler's messages must be `warnings`.
  std::string Build(const std::string& program, const std::string& executable,
                    const std::string& warnings) {
    const std::string shipped = std::string(KELPRAN_SOURCE_DIR) + "/share";
    std::string folders;
    for (const std::string& folder : CopybookFolders(CaseFile("args")))
      folders += " -I '" + folder + "'";
    int compiled = RunIn(work_,
                         "cobc -x -I ." + folders + " -I '" + shipped +
                             "' -o " + executable + " " + program,
                         executable + ".cobc", executable + ".cobc");
    std::string messages = ReadFile(work_ / (executable + ".cobc"));
    EXPECT_EQ(compiled, 0) << program << "\n"
                           << ReadFile(work_ / program) << messages;
    EXPECT_EQ(messages, warnings) << program;
    if (compiled != 0) return "";
    int ran = RunIn(work_, "./" + executable, executable + ".out",
                    executable + ".err");
    EXPECT_EQ(ran, 0) << ReadFile(work_ / (executable + ".err"));
    return ReadFile(work_ / (executable + ".out"));
  }

  /// Translates the case in lower case in the folder `lower` and compares
  /// it with the upper-case translation `program` and its outcome.
  void TranslateInLowerCase(const std::string& args, const std::string& program,
                            const KelpranOutcome& upper) {
    const fs::path lower = work_ / "lower";
    fs::create_directory(lower);
    for (const auto& entry : fs::directory_iterator(source_)) {
      if (!entry.is_regular_file()) continue;
      const fs::path name = entry.path().filename();
      const std::string text = ReadFile(entry.path());
      const bool source =
          name == "PROG.CBL" || entry.path().extension() == ".DEF";
      disk_files::WriteFile(lower / name,
                            source ? Spelt(text, Spelling::kLower) : text);
    }
    const KelpranOutcome translated =
        RunKelpran(lower, "-o OUT.COB PROG " + args);
    ASSERT_EQ(translated.status, 0) << translated.out;
    EXPECT_EQ(UpperCase(translated.err), UpperCase(upper.err));
    const std::string lower_program = ReadFile(lower / "OUT.COB");
    EXPECT_EQ(Spelt(lower_program, Spelling::kUpper), program);
    EXPECT_EQ(ReadFile(lower / "KELPRAN.LST"), ReadFile(work_ / "KELPRAN.LST"));
    fs::copy_file(lower / "OUT.COB", work_ / "LOWER.COB");
    EXPECT_EQ(Build("LOWER.COB", "lowered", CaseFile("warnings")),
              CaseFile("expected"))
        << lower_program;
  }

  static std::string UpperCase(std::string text) {
    for (char& c : text) c = static_cast<char>(std::toupper(c));
    return text;
  }

  fs::path source_;
  fs::path work_;
};

TEST_P(CompileAndRun, Case) {
  const std::string args = Trimmed(CaseFile("args"));
  // The shipped copybooks are found where cobc finds them.
  const std::string run_args =
      "-I '" + std::string(KELPRAN_SOURCE_DIR) + "/share' PROG " + args;
  const KelpranOutcome translated = RunKelpran(work_, "-o OUT.COB " + run_args);
  ASSERT_EQ(translated.status, 0) << translated.out;
  EXPECT_EQ(translated.err, CaseFile("diagnostics"));
  ASSERT_TRUE(fs::exists(work_ / "OUT.COB"));

  const std::string program = ReadFile(work_ / "OUT.COB");
  EXPECT_EQ(LineFaults(program, ColumnsOf(args)), std::vector<std::string>{})
      << program;

  const std::string expected = CaseFile("expected");
  EXPECT_EQ(Build("OUT.COB", "translated", CaseFile("warnings")), expected)
      << program;
  if (fs::exists(source_ / "original")) {
    EXPECT_EQ(Build("PROG.CBL", "original", ""), expected);
  }
  if (fs::exists(source_ / "lower_case"))
    TranslateInLowerCase(args, program, translated);

  // With line directives the program does the same.
  ASSERT_EQ(
      RunKelpran(work_, "--line-directives -o LINES.COB " + run_args).status,
      0);
  const std::string lined = ReadFile(work_ / "LINES.COB");
  std::vector<std::string> faults;
  std::vector<std::string> sources = CopybookFiles(source_);
  sources.push_back("PROG.CBL");
  const std::string plain = WithoutDirectives(lined, sources, &faults);
  EXPECT_EQ(faults, std::vector<std::string>{}) << lined;
  EXPECT_EQ(LineFaults(plain, ColumnsOf(args)), std::vector<std::string>{})
      << lined;
  EXPECT_EQ(Build("LINES.COB", "lined", CaseFile("warnings")), expected)
      << lined;
  if (fs::exists(source_ / "expanded")) {
    const fs::path expanded = work_ / "expanded";
    for (const auto& entry : fs::directory_iterator(source_))
      if (entry.is_regular_file() &&
          !fs::exists(expanded / entry.path().filename()))
        fs::copy_file(entry.path(), expanded / entry.path().filename());
    ASSERT_EQ(RunKelpran(expanded, "-o OUT.COB " + run_args).status, 0);
    EXPECT_EQ(ReadFile(expanded / "OUT.COB"), program);
    const std::string listing = ReadFile(work_ / "KELPRAN.LST");
    EXPECT_NE(listing, "");
    EXPECT_EQ(ReadFile(expanded / "KELPRAN.LST"), listing);
  }
}

const std::vector<std::string> kCases =
    disk_files::CaseNames(fs::path(KELPRAN_SOURCE_DIR) / "tests/cobol/cases");

INSTANTIATE_TEST_SUITE_P(Cases, CompileAndRun, ::testing::ValuesIn(kCases),
                         [](const auto& info) {
                           return disk_files::TestName(info.param);
                         });
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(CompileAndRun);

// With line directives the compiler's messages and the run-time messages of
// a program compiled with -debug name the structured source and its lines;
// a generated label and GO TO are at the line of their structure keyword.
class CompilerMessages : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!CobcOnPath()) GTEST_SKIP() << "cobc (GnuCOBOL) is not on PATH";
    work_ = disk_files::WorkFolder("line-directives");
  }
  void TearDown() override {
    if (!work_.empty() && !HasFailure()) fs::remove_all(work_);
  }

  /// GRADES.CBL adds up marks while M < `limit`, into `total` (line 21).
  void Translate(const std::string& total, int limit) {
    const std::string source =
        "       IDENTIFICATION DIVISION.\n"
        "       PROGRAM-ID. GRADES.\n"
        "       DATA DIVISION.\n"
        "       WORKING-STORAGE SECTION.\n"
        "       01  MARKS                   VALUE '0102030405'.\n"
        "           05  MARK                PIC 99 OCCURS 5.\n"
        "       01  M                       PIC 9 VALUE 0.\n"
        "       01  TOTAL                   PIC 999 VALUE 0.\n"
        "       PROCEDURE DIVISION.\n"
        "       MAIN-LINE SECTION.\n"
        "       MAIN-START.\n"
        "           PERFORM ADD-MARKS\n"
        "           DISPLAY TOTAL\n"
        "           STOP RUN.\n"
        "\n"
        "       PROC ADD-MARKS\n"
        "       PROCBEGIN\n"
        "           MOVE 1 TO M\n"
        "           WHILE M < " +
        std::to_string(limit) +
        "\n"
        "           BEGIN\n"
        "               ADD MARK (M) TO " +
        total +
        "\n"
        "               ADD 1 TO M\n"
        "           FI\n"
        "       EPROC\n";
    disk_files::WriteFile(work_ / "GRADES.CBL", source);
    ASSERT_EQ(
        RunKelpran(work_, "-q --line-directives -o GRADES.COB GRADES").status,
        0);
  }
  /// Compiles GRADES.COB with `options`; returns cobc's exit status and its
  /// messages.
  std::pair<int, std::string> Compile(const std::string& options) {
    int status = RunIn(work_, "cobc -x " + options + " GRADES.COB", "cobc.out",
                       "cobc.out");
    return {status, ReadFile(work_ / "cobc.out")};
  }

  fs::path work_;
};

TEST_F(CompilerMessages, CompileErrorNamesTheSourceLine) {
  Translate("TOTL", 6);
  EXPECT_EQ(
      Compile(""),
      std::make_pair(1, std::string("GRADES.CBL: in section 'ADD-MARKS':\n"
                                    "GRADES.CBL: in paragraph 'AAA-WHILE':\n"
                                    "GRADES.CBL:21: error: 'TOTL' is not "
                                    "defined\n")));
}

TEST_F(CompilerMessages, RunTimeSubscriptErrorNamesTheSourceLine) {
  Translate("TOTAL", 7);
  ASSERT_EQ(Compile("-debug"), std::make_pair(0, std::string()));
  EXPECT_NE(RunIn(work_, "./GRADES", "run.out", "run.err"), 0);
  EXPECT_EQ(ReadFile(work_ / "run.err"),
            "libcob: GRADES.CBL:21: error: subscript of 'MARK' out of "
            "bounds: 6\n"
            "note: maximum subscript for 'MARK': 5\n"
            "\n"
            " Last statement of GRADES was at line 21 of GRADES.CBL\n");
}

TEST_F(CompilerMessages, GeneratedLinesAreAtTheirStructureKeyword) {
  Translate("TOTAL", 6);
  ASSERT_EQ(Compile("-ftraceall"), std::make_pair(0, std::string()));
  ASSERT_EQ(
      RunIn(work_, "env COB_SET_TRACE=Y COB_TRACE_FILE=trace.txt ./GRADES",
            "run.out", "run.err"),
      0);
  EXPECT_EQ(ReadFile(work_ / "run.out"), "015\n");
  // The trace of the first pass through the loop, its spaces squeezed.
  std::vector<std::string> pass;
  std::istringstream trace(ReadFile(work_ / "trace.txt"));
  for (std::string line; std::getline(trace, line) && pass.size() < 9;) {
    std::string squeezed;
    for (char c : line)
      if (c != ' ' || (!squeezed.empty() && squeezed.back() != ' '))
        squeezed.push_back(c);
    if (squeezed.find("AAA-START") != std::string::npos || !pass.empty())
      pass.push_back(squeezed);
  }
  EXPECT_EQ(pass, (std::vector<std::string>{
                      "Program-Id: GRADES Paragraph: AAA-START Line: 17",
                      "Program-Id: GRADES MOVE Line: 18",
                      "Program-Id: GRADES Paragraph: AAA-WHILE Line: 19",
                      "Program-Id: GRADES IF Line: 19",
                      "Program-Id: GRADES NEXT SENTENCE Line: 20",
                      "Program-Id: GRADES Paragraph: L$0 Line: 20",
                      "Program-Id: GRADES ADD Line: 21",
                      "Program-Id: GRADES ADD Line: 22",
                      "Program-Id: GRADES GO TO Line: 23",
                  }));
}

// Where no directive fits (inside ON SIZE ERROR, NOT ON EXCEPTION, a
// comment entry, a COPY statement) the lines stay unmarked; the next line
// that takes one names its own source line again.
TEST_F(CompilerMessages, MessagesAfterUnmarkedPhrasesNameTheSourceLine) {
  const fs::path cases =
      fs::path(KELPRAN_SOURCE_DIR) / "tests/cobol/cases/phrases_across_lines";
  std::string source = ReadFile(cases / "PROG.CBL");
  // Line 43 adds to a name that is not defined.
  const std::string add = "           ADD 1 TO K\n";
  const std::size_t at = source.find(add);
  ASSERT_NE(at, std::string::npos);
  ASSERT_EQ(std::count(source.begin(), source.begin() + at, '\n'), 42);
  source.replace(at, add.size(), "           ADD 1 TO KK\n");
  disk_files::WriteFile(work_ / "PROG.CBL", source);
  fs::copy_file(cases / "COUNTS.cpy", work_ / "COUNTS.cpy");
  ASSERT_EQ(RunKelpran(work_, "-q --line-directives -o PROG.COB PROG").status,
            0);
  EXPECT_EQ(RunIn(work_, "cobc -x -I . PROG.COB", "cobc.out", "cobc.out"), 1);
  EXPECT_EQ(ReadFile(work_ / "cobc.out"),
            "PROG.CBL: in section 'MAIN-LINE':\n"
            "PROG.CBL: in paragraph 'MAIN-START':\n"
            "PROG.CBL:43: error: 'KK' is not defined\n");
}

// The benchmark programs must be what they stand for: a plain program the
// compiler accepts as it stands, and a structured one whose translation it
// accepts. The structured one has more than 36 procedures, so the letters
// of its labels come round again (each wrap is warned of); its procedures
// are sections, in which the repeated labels stay apart.
class BenchmarkPrograms : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!CobcOnPath()) GTEST_SKIP() << "cobc (GnuCOBOL) is not on PATH";
    work_ = disk_files::WorkFolder("bench-programs");
  }
  void TearDown() override {
    if (!work_.empty() && !HasFailure()) fs::remove_all(work_);
  }
  void Write(const std::string& name, const std::string& text) {
    std::ofstream(work_ / name, std::ios::binary) << text;
  }
  /// `cobc -fsyntax-only` on `program`: its exit status and its messages.
  std::pair<int, std::string> Check(const std::string& program) {
    int status =
        RunIn(work_, "cobc -fsyntax-only " + program, "cobc.out", "cobc.out");
    return {status, ReadFile(work_ / "cobc.out")};
  }

  fs::path work_;
};

TEST_F(BenchmarkPrograms, PlainProgramCompilesAsItStands) {
  const std::string program = bench::PlainProgram(2000);
  EXPECT_EQ(std::count(program.begin(), program.end(), '\n'), 2000);
  Write("BENCHP.CBL", program);
  EXPECT_EQ(Check("BENCHP.CBL"), std::make_pair(0, std::string()));
}

TEST_F(BenchmarkPrograms, StructuredProgramTranslatesIntoCobol) {
  const std::string program = bench::StructuredProgram(3000);
  EXPECT_EQ(std::count(program.begin(), program.end(), '\n'), 3000);
  Write("BENCHS.CBL", program);
  Write("BUMP.DEF", bench::BumpMacro());
  const KelpranOutcome translated = RunKelpran(work_, "-o BENCHS.COB BENCHS");
  ASSERT_EQ(translated.status, 0) << translated.out;
  // 80 procedures: the letters come round at the 37th and the 73rd.
  EXPECT_EQ(
      translated.err,
      "BENCHS.CBL:1329: warning: 0120W Too many procedures. Limit is 36\n"
      "BENCHS.CBL:2493: warning: 0120W Too many procedures. Limit is 36\n");
  EXPECT_EQ(LineFaults(ReadFile(work_ / "BENCHS.COB"), OutputColumns{}),
            std::vector<std::string>{});
  EXPECT_EQ(Check("BENCHS.COB"), std::make_pair(0, std::string()));
}

}  // namespace
}  // namespace cobol_test
}  // namespace kelpran
