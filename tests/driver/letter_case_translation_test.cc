// A program in lower or mixed case means what the same program in upper case
// means: each case holds a program written in upper case, which is
// translated as it stands and again in lower and in mixed case. The
// translations must be the same but for the case of the words the program
// wrote (literals and comment lines keep theirs), and the listings the same
// byte for byte.

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "platform/console.h"
#include "platform/memory_file_system.h"
#include "support/memory_translation.h"
#include "support/source_text.h"

namespace kelpran {
namespace {

using testing_support::kNumberedAreaA;
using testing_support::Spelling;
using testing_support::Spelt;

struct Translated {
  std::string program;
  std::string listing;
  std::vector<std::string> console;
};

Translated Translate(const std::vector<std::string>& lines,
                     const std::vector<std::string>& macro, Spelling spelling) {
  MemoryFileSystem files;
  files.Add("PROG.CBL", Spelt(kNumberedAreaA.Text(lines), spelling));
  if (!macro.empty())
    files.Add("SHOW.DEF", Spelt(kNumberedAreaA.Text(macro), spelling));
  MemoryConsole console;
  testing_support::MemoryTranslation translation(files, console);
  translation.Translate();
  return {files.Content(std::string(testing_support::kMemoryProgramName)),
          files.Content("COBPRINT.PRT"), console.lines()};
}

struct FamilyCase {
  const char* name;
  std::vector<std::string> body;  // the PROCEDURE DIVISION after its header
  std::string generated;          // a word the translation must hold
  std::vector<std::string> macro = {};
};

const FamilyCase kFamilies[] = {
    {"loops",
     {"    PROC LOOPS", "    PROCBEGIN", "    :COUNTING", "    WHILE N < 3",
      "    BEGIN", "        ADD 1 TO N", "    FI", "    UNTIL N = 0",
      "        SUBTRACT 1 FROM N", "    FI", "    EPROC"},
     "AAA-COUNTING-WHILE"},
    {"selections",
     {"    PROC CHOOSE", "    PROCBEGIN", "    SELECT", "    CASE N = 1",
      "    BEGIN", "        DISPLAY 'One'", "    UNLESS N = 2",
      "        DISPLAY 'Not two'", "    OTHERWISE", "        CONTINUE",
      "    FI", "    SELECTCASE N", "    CASE 1", "        DISPLAY 'First'",
      "    FI", "    SEQUENCE", "        MOVE 1 TO N", "    FI", "    EPROC"},
     "AAA-TEST-0001"},
    {"backtracking",
     {"    PROC TRY", "    PROCBEGIN", "    :ATTEMPT", "    POSIT",
      "        IF N = 1 QUIT :ATTEMPT END-IF", "    ADMIT",
      "        DISPLAY 'Admitted'", "    FI", "    ASSUME", "        QUIT",
      "    ADMIT", "        CONTINUE", "    FI", "    EPROC"},
     "AAA-ATTEMPT-ADMIT"},
    {"inverted and recursive procedures",
     {"    IPROC READER", "    PSVNAME RD-STATE", "    PROCBEGIN",
      "        SREAD", "        SWRITE", "    RESET", "    RPROC WALK",
      "    PSVTHREAD W-SP", "    PROCBEGIN", "        RCALL", "        RETURN",
      "    EPROC"},
     "AAA-JUMP-TABLE"},
    {"directives, %-symbols and statements",
     {"MAIN-PARA.", "    &DEFINE LIMIT 9", "    &IFDEF LIMIT",
      "    DISPLAY %PROG ' in ' %PARA LIMIT", "    &ELSE",
      "    DISPLAY 'Not defined'", "    &ENDIF",
      "    IF N > 1 DISPLAY 'Big' ELSE GO TO MAIN-PARA END-IF",
      "    EXEC SQL SELECT A INTO :N FROM T END-EXEC", "    STOP RUN."},
     "DISPLAY CASES ' in ' MAIN-PARA 9"},
    {"macros",
     {"MAIN-PARA.", "    !SHOW N 'Value'", "    STOP RUN."},
     "'Value'",
     {"    MACRO COUNT WHAT = 'None'", "    MACBEGIN",
      "        DISPLAY &WHAT ' ' &COUNT", "    MACEND"}},
};

class LetterCase : public ::testing::TestWithParam<FamilyCase> {};

TEST_P(LetterCase, LowerAndMixedCaseTranslateAsUpperCase) {
  const FamilyCase& family = GetParam();
  std::vector<std::string> lines = {
      "IDENTIFICATION DIVISION.", "PROGRAM-ID. CASES.",
      "DATA DIVISION.",           "WORKING-STORAGE SECTION.",
      "01  N PIC 9 VALUE 0.",     "01  RD-STATE PIC 9(4) VALUE 0.",
      "01  W-SP PIC 9 VALUE 0.",  "PROCEDURE DIVISION."};
  lines.insert(lines.end(), family.body.begin(), family.body.end());
  const Translated upper = Translate(lines, family.macro, Spelling::kUpper);
  ASSERT_NE(upper.program.find(family.generated), std::string::npos)
      << upper.program;
  for (Spelling spelling : {Spelling::kLower, Spelling::kMixed}) {
    SCOPED_TRACE(spelling == Spelling::kLower ? "lower case" : "mixed case");
    const Translated other = Translate(lines, family.macro, spelling);
    // The words the program wrote keep their case, the translation's own
    // words are in upper case, and put into upper case the translation is
    // the upper-case program's.
    const std::string written = Spelt(
        kNumberedAreaA.Text({"PROGRAM-ID. CASES.", "PROCEDURE DIVISION."}),
        spelling);
    EXPECT_NE(other.program.find(written.substr(6, written.find('\n') - 6)),
              std::string::npos)
        << other.program;
    EXPECT_EQ(Spelt(other.program, Spelling::kUpper), upper.program);
    EXPECT_EQ(other.listing, upper.listing);
    EXPECT_EQ(other.console, upper.console);
  }
}

INSTANTIATE_TEST_SUITE_P(Families, LetterCase, ::testing::ValuesIn(kFamilies),
                         [](const auto& info) {
                           std::string name;
                           for (char c : std::string(info.param.name))
                             if (std::isalnum(static_cast<unsigned char>(c)))
                               name.push_back(c);
                           return name;
                         });

}  // namespace
}  // namespace kelpran
