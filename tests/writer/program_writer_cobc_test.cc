// Compiles what the program writer writes with GnuCOBOL and runs it. Skipped
// where `cobc` is not on PATH.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "base/settings.h"
#include "platform/console.h"
#include "platform/disk_file_system.h"
#include "source/item.h"
#include "support/disk_files.h"
#include "writer/program_writer.h"
#include "writer_fixture.h"

namespace kelpran {
namespace writer_test {
namespace {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

using disk_files::CobcOnPath;
using disk_files::ReadFile;

// Runs written programs through the real compiler: a test body writes PROG.COB into a work folder
// through `disk_`, then CompileAndRun settles, compiles and runs it there. The checks are on what
// the finished program displays, so the exact layout of the written lines is not compared here.
class CobcTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!CobcOnPath())
      GTEST_SKIP() << "cobc (GnuCOBOL) is not on PATH: the written program is "
                      "not compiled";
    dir_ = disk_files::WorkFolder("writer");
  }
  // gtest calls TearDown after a skip in SetUp too; `dir_` is still empty then and nothing is
  // removed. After a failure the folder stays, with PROG.COB, cobc.txt and, if the program ran,
  // run.txt to look at.
  void TearDown() override {
    if (!dir_.empty() && !HasFailure()) fs::remove_all(dir_);
  }

  std::string ProgramPath() const { return (dir_ / "PROG.COB").string(); }

  /// Compiles the written program with `cobc -x` and runs it. Returns what
  /// the program displays; the compiler's messages go to `compiler`.
  // The written program takes its name once the outputs are settled, as at
  // the end of a run.
  Lines CompileAndRun(std::string* compiler) {
    // Outputs have to be settled first: until then PROG.COB does not carry its name and cobc would
    // not find it.
    std::string failed;
    EXPECT_TRUE(disk_.SettleOutputs(&failed).ok()) << failed;
    std::string command =
        "cd '" + dir_.string() + "' && cobc -x -o prog PROG.COB >cobc.txt 2>&1";
    int compiled = std::system(command.c_str());
    *compiler = ReadFile(dir_ / "cobc.txt");
    // A failed compile is reported with the whole program text, and the empty result makes the
    // caller's comparison of displayed lines fail as well.
    if (compiled != 0) {
      ADD_FAILURE() << "cobc failed on\n"
                    << ReadFile(ProgramPath()) << "\n"
                    << *compiler;
      return {};
    }
    // Standard error goes into run.txt too, so a runtime message shows up as an extra line in the
    // result.
    command = "cd '" + dir_.string() + "' && ./prog >run.txt 2>&1";
    EXPECT_EQ(std::system(command.c_str()), 0);
    return SplitLines(ReadFile(dir_ / "run.txt"));
  }

  fs::path dir_;
  // `settings_` and `console_` refer into this member, so it has to stay declared before them.
  testing_support::TestPipeline pipeline_;
  Settings& settings_ = pipeline_.settings;
  MemoryConsole& console_ = pipeline_.console;
  DiskFileSystem disk_;
  CopybookFiles copybooks_;
};

/// Feeds hand-built items the way the generating stages make them: area-A
/// words with new position 8, generated words with input column 0 and an
/// indent, line breaks between statements.
class GeneratedProgram {
 public:
  GeneratedProgram(ProgramWriter& writer, testing_support::HandSetLine& lines)
      : writer_(writer), lines_(lines) {}

  // Sets the number in the line object that the test also hands to the writer. Call it before the
  // Break and the items that belong to that source line; it holds until the next call.
  void Line(std::uint32_t number) { lines_.line = number; }
  // Applies to later words and literals until changed; headers, tabs and comment lines ignore it.
  void Indent(std::uint16_t indent) { indent_ = indent; }
  void Send(Item item) { writer_.Receive(item); }
  void Break() { Send(MakeItem(item_type::kLineBreak, "")); }
  void Space() { Send(MakeItem(item_type::kSpace, "")); }
  void Stop() { Send(MakeItem(item_type::kFullStop, ".")); }
  void Comma() { Send(MakeItem(item_type::kComma, ",")); }
  void Tab(std::uint16_t position) {
    Send(MakeItem(item_type::kTab, "", {position, 0, 0}));
  }
  void Comment(std::string_view text) {
    Send(MakeItem(item_type::kWholeLine, text, {7, 0, 0}));
  }
  void Literal(std::string_view text) {
    Send(MakeItem(item_type::kLiteral, text, {0, 0, indent_}));
  }
  /// An area-A name and a full stop.
  void Header(std::string_view name) {
    // The break comes first, so the name opens a line of its own. The space after the full stop
    // lets words follow on the same line, as in "PROGRAM-ID. WRITERA."
    Break();
    Send(MakeItem(item_type::kAreaAName, name, {8, 0, 0}));
    Stop();
    Space();
  }
  /// Words separated by spaces.
  void Words(std::initializer_list<std::string_view> words) {
    // Spaces go between the words, with none before the first or after the last. A caller that
    // goes on with a literal or more words on the same line sends Space() itself.
    bool first = true;
    for (std::string_view word : words) {
      if (!first) Space();
      first = false;
      Send(MakeItem(item_type::kWord, word, {0, 0, indent_}));
    }
  }
  // Comes after the last item, before the test asks whether the writer failed and compiles the
  // result.
  void End() { Send(MakeItem(item_type::kEndOfInput, "")); }

 private:
  ProgramWriter& writer_;
  testing_support::HandSetLine& lines_;
  std::uint16_t indent_ = 0;
};

TEST_F(CobcTest, GeneratedItemsCompileAndRun) {
  testing_support::HandSetLine lines;
  // The source is empty because the items are built by hand; the pipeline is still needed for the
  // literals, settings and console the writer takes.
  pipeline_.Start("");
  ProgramWriter writer(settings_, disk_, console_, lines, pipeline_.literals(),
                       copybooks_, ProgramPath());
  GeneratedProgram p(writer, lines);
  // 35 characters and then a doubled quotation mark, so that the literal's
  // first split falls on it.
  const std::string head = "THE WRITER SPLITS THIS LITERAL HERE";
  // The 39 characters here, the 35 of `head` and one quotation mark make 75, the size of X(75), so
  // the value is displayed without cut or padding.
  const std::string tail = "AND GOES ON ON A CONTINUATION LINE.....";
  ASSERT_EQ(head.size(), 35u);

  p.Line(1);
  p.Break();
  p.Send(MakeItem(item_type::kAreaAName, "IDENTIFICATION", {8, 0, 0}));
  p.Space();
  p.Words({"DIVISION"});
  p.Stop();
  p.Header("PROGRAM-ID");
  p.Words({"WRITERA"});
  p.Stop();
  p.Line(3);
  p.Break();
  p.Send(MakeItem(item_type::kAreaAName, "DATA", {8, 0, 0}));
  p.Space();
  p.Words({"DIVISION"});
  p.Stop();
  p.Break();
  p.Send(MakeItem(item_type::kAreaAName, "WORKING-STORAGE", {8, 0, 0}));
  p.Space();
  p.Words({"SECTION"});
  p.Stop();
  Item declaration =
      MakeItem(item_type::kWholeLine, "01  VALMOND-YES  PIC 9.", {8, 0, 0});
  // The size is larger than the 23 characters of text; the declaration must still compile without
  // a message.
  declaration.size = 60;
  p.Send(declaration);
  p.Line(5);
  p.Break();
  p.Send(MakeItem(item_type::kAreaAName, "01", {8, 0, 0}));
  p.Space();
  p.Words({"GREETING", "PIC", "X(75)", "VALUE"});
  p.Space();
  // With "01" in column 8 and single spaces, the opening quotation mark falls in column 36, `head`
  // in 37 to 71 and the first mark of the doubled pair in 72, the last column. A split between the
  // two marks would break the literal.
  p.Literal("\"" + head + "\"\"" + tail + "\"");
  p.Stop();
  p.Break();
  p.Send(MakeItem(item_type::kAreaAName, "01", {8, 0, 0}));
  p.Space();
  p.Words({"COUNTER", "PIC", "9(4)", "VALUE", "0"});
  p.Stop();
  p.Line(8);
  p.Break();
  p.Send(MakeItem(item_type::kAreaAName, "PROCEDURE", {8, 0, 0}));
  p.Space();
  p.Words({"DIVISION"});
  p.Stop();
  p.Header("MAIN-PARA");
  p.Comment("* generated comment line");
  p.Comment("*BLANK");
  p.Indent(4);
  p.Break();
  p.Words({"PERFORM", "STEP-PARA", "3", "TIMES"});
  p.Break();
  p.Words({"DISPLAY", "GREETING"});
  p.Break();
  p.Words({"DISPLAY"});
  p.Space();
  p.Literal("\"COUNT=\"");
  // The statement goes on after the line break: the comma closes this line and the operand follows
  // on the next, moved by the tab. COBOL takes the comma as a mere separator, so the display is
  // still "COUNT=0003".
  p.Comma();
  p.Break();
  p.Tab(20);
  p.Space();
  p.Words({"COUNTER"});
  p.Break();
  // Literals enough to pass the last column more than once.
  p.Words({"DISPLAY"});
  for (std::string_view part :
       {"\"ONE \"", "\"TWO \"", "\"THREE \"", "\"FOUR \"", "\"FIVE \"",
        "\"SIX \"", "\"SEVEN \"", "\"EIGHT \"", "\"NINE \"", "\"TEN \"",
        "\"ELEVEN \"", "\"TWELVE\""}) {
    p.Space();
    p.Literal(part);
  }
  // STOP RUN stands before STEP-PARA, so the paragraph runs just the three times PERFORM asks for
  // and COUNTER, PIC 9(4), ends as 0003.
  p.Break();
  p.Words({"STOP", "RUN"});
  p.Stop();
  p.Indent(0);
  p.Header("STEP-PARA");
  p.Indent(4);
  p.Words({"ADD", "1", "TO", "COUNTER"});
  p.Stop();
  p.End();
  ASSERT_FALSE(writer.failed()) << console_.lines().front();

  std::string compiler;
  Lines shown = CompileAndRun(&compiler);
  // cobc has to be silent: a mere warning, which leaves its exit status at zero, fails the test
  // here.
  EXPECT_EQ(compiler, "");
  EXPECT_EQ(shown,
            (Lines{head + "\"" + tail, "COUNT=0003",
                   "ONE TWO THREE FOUR FIVE SIX SEVEN EIGHT NINE TEN ELEVEN "
                   "TWELVE"}));
}

// The same check with items that come from the scanner, so source columns, a comment line, an
// empty line and a continued literal go through the writer, and line numbers come from the
// pipeline's position.
TEST_F(CobcTest, PlainSourceThroughTheScannerCompilesAndRuns) {
  const std::string long_text =
      "IT''S A LITERAL OF ONE HUNDRED AND FIFTY CHARACTERS, WITH A DOUBLED "
      "APOSTROPHE AT ITS START, CONTINUED OVER THREE SOURCE RECORDS AND "
      "WRITTEN WHOLE ........";
  ASSERT_EQ(long_text.size(), 155u);
  // Columns 21 to 72 of the first record, 13 to 72 of the second.
  const std::string record_1 = "     DISPLAY '" + long_text.substr(0, 52);
  // The three pieces hold 52, 60 and 43 characters, 155 in all. The first two fill their records
  // up to column 72, since blanks left there would count as part of the continued literal.
  const std::string record_2 = "-    '" + long_text.substr(52, 60);
  const std::string record_3 = "-    '" + long_text.substr(112) + "'.";
  pipeline_.Start(
      Records({" IDENTIFICATION DIVISION.", " PROGRAM-ID. WRITERB.",
               "* A COMMENT LINE OF THE SOURCE", "", " DATA DIVISION.",
               " WORKING-STORAGE SECTION.", " 01  TOTALS.",
               "     05  T-COUNT     PIC 9(3) VALUE 7.",
               "     05  T-NAME      PIC X(5) VALUE 'ABCDE'.",
               " PROCEDURE DIVISION.", " MAIN-PARA.", "     IF T-COUNT > 5",
               "         DISPLAY T-NAME ' ' T-COUNT", "     END-IF", record_1,
               record_2, record_3, "     STOP RUN."}));
  ProgramWriter writer(settings_, disk_, console_, pipeline_.position,
                       pipeline_.literals(), copybooks_, ProgramPath());
  WriteScanned(pipeline_, writer);
  ASSERT_FALSE(writer.failed()) << console_.lines().front();

  std::string compiler;
  Lines shown = CompileAndRun(&compiler);
  EXPECT_EQ(compiler, "");
  std::string value = long_text;
  // Index 3 is the second apostrophe of "IT''S", which leaves "IT'S" and 154 characters to be
  // displayed.
  value.erase(3, 1);  // the doubled apostrophe stands for one
  EXPECT_EQ(shown, (Lines{"ABCDE 007", value}));
}

}  // namespace
}  // namespace writer_test
}  // namespace kelpran
