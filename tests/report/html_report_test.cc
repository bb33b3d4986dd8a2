// The --html report from runs of the real kelpran on a small program: the
// files of the folder, the escaping of source text, the links of names and
// lines, the table rows and the graph. The page's behaviour in a browser is
// checked by tests/browser.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "platform/filter_program.h"
#include "program_generator.h"
#include "support/disk_files.h"
#include "support/kelpran_runner.h"

namespace kelpran {
namespace {

namespace fs = std::filesystem;
using disk_files::ReadFile;
using disk_files::WriteFile;
using testing_support::KelpranOutcome;
using testing_support::RunKelpran;

// W-TOTAL is defined at line 6, moved into at line 11 and displayed at 12;
// line 10 displays a literal that holds every character HTML marks up.
const char kProgram[] =
    "       IDENTIFICATION DIVISION.\n"            // 1
    "       PROGRAM-ID. SHOWHTML.\n"               // 2
    "      * A comment names W-TOTAL <b>.\n"       // 3
    "       DATA DIVISION.\n"                      // 4
    "       WORKING-STORAGE SECTION.\n"            // 5
    "       01  W-TOTAL          PIC 9(6).\n"      // 6
    "       PROCEDURE DIVISION.\n"                 // 7
    "       MAIN-PARA.\n"                          // 8
    "           PERFORM P-ONE.\n"                  // 9
    "           DISPLAY '<A & \"B\"> W-TOTAL'.\n"  // 10
    "           MOVE 7 TO W-TOTAL.\n"              // 11
    "           DISPLAY W-TOTAL.\n"                // 12
    "           STOP RUN.\n"                       // 13
    "       P-ONE.\n"                              // 14
    "           EXIT.\n";                          // 15

class HtmlReportTest : public ::testing::Test {
 protected:
  void SetUp() override {
    work_ = disk_files::WorkFolder("html-report");
    WriteFile(work_ / "PROG.CBL", kProgram);
  }
  void TearDown() override { fs::remove_all(work_); }

  // The page of a run with `arguments`, which must succeed.
  std::string Page(const std::string& arguments) {
    const KelpranOutcome run = RunKelpran(work_, arguments);
    EXPECT_EQ(run.status, 0) << run.err;
    return ReadFile(work_ / "REPORT" / "index.html");
  }
  // The line of the page that holds `anchor`.
  static std::string LineWith(const std::string& page,
                              const std::string& anchor) {
    const std::size_t at = page.find(anchor);
    if (at == std::string::npos) return "(no " + anchor + ")";
    const std::size_t start = page.rfind('\n', at) + 1;
    return page.substr(start, page.find('\n', at) - start);
  }
  // The entry number of the rows of `name`.
  static std::string EntryOf(const std::string& page, const std::string& name) {
    const std::string row = LineWith(page, "data-name=\"" + name + "\"");
    const std::size_t id = row.find("id=\"x");
    return row.substr(id + 5, row.find('"', id + 5) - id - 5);
  }

  fs::path work_;
};

TEST_F(HtmlReportTest,
       TheFolderHoldsThePageItsStyleAndScriptAndNothingOutside) {
  ASSERT_EQ(RunKelpran(work_, "-o PROG.COB --html=REPORT/sub PROG").status, 0);
  const fs::path folder = work_ / "REPORT" / "sub";
  std::vector<std::string> files;
  for (const auto& entry : fs::directory_iterator(folder))
    files.push_back(entry.path().filename().string());
  std::sort(files.begin(), files.end());
  EXPECT_EQ(files,
            (std::vector<std::string>{"graph.css", "graph.js", "index.html",
                                      "report.css", "report.js"}));
  for (const std::string& file : files) {
    const std::string text = ReadFile(folder / file);
    EXPECT_EQ(text.find("http"), std::string::npos) << file;
    EXPECT_EQ(text.find("//"), text.find("// ")) << file;
  }
  const std::string index = ReadFile(folder / "index.html");
  EXPECT_NE(index.find("<link rel=\"stylesheet\" href=\"report.css\">"),
            std::string::npos);
  EXPECT_NE(index.find("<script src=\"report.js\" defer></script>"),
            std::string::npos);
  EXPECT_NE(index.find("<link rel=\"stylesheet\" href=\"graph.css\">"),
            std::string::npos);
  EXPECT_NE(index.find("<script src=\"graph.js\" defer></script>"),
            std::string::npos);
}

TEST_F(HtmlReportTest, SourceTextIsEscapedAndItsNamesLinked) {
  const std::string page = Page("-o PROG.COB --html=REPORT PROG");
  const std::string entry = EntryOf(page, "W-TOTAL");
  // A literal is text, names in it too; so is a comment line.
  EXPECT_NE(LineWith(page, "id=\"s10\"")
                .find("DISPLAY &#39;&lt;A &amp; &quot;B&quot;&gt; "
                      "W-TOTAL&#39;."),
            std::string::npos)
      << LineWith(page, "id=\"s10\"");
  EXPECT_NE(
      LineWith(page, "id=\"s3\"")
          .find("</span>      * A comment names W-TOTAL &lt;b&gt;.</div>"),
      std::string::npos)
      << LineWith(page, "id=\"s3\"");
  // Where it is used: to the definition, and to the entry beside it.
  EXPECT_NE(LineWith(page, "id=\"s12\"")
                .find("DISPLAY <span class=\"nd\"><a class=\"nm\" "
                      "href=\"#s6\" title=\"to the definition\">W-TOTAL</a><a "
                      "class=\"xr\" href=\"#x" +
                      entry + "\" title=\"in the cross-reference\">x</a>"),
            std::string::npos)
      << LineWith(page, "id=\"s12\"");
  // Where it is defined: to the entry alone.
  EXPECT_NE(LineWith(page, "id=\"s6\"")
                .find("<a class=\"nm\" href=\"#x" + entry +
                      "\" title=\"in the cross-reference\">W-TOTAL</a>"),
            std::string::npos)
      << LineWith(page, "id=\"s6\"");
}

TEST_F(HtmlReportTest, TranslatedLinesLinkToTheirSourceLines) {
  const std::string page = Page("-o PROG.COB --html=REPORT PROG");
  const std::string translated = ReadFile(work_ / "PROG.COB");
  // Line by line, the translated pane holds the file, numbered by the
  // source line each came from.
  std::size_t line = 0;
  for (std::size_t start = 0; start < translated.size();) {
    const std::size_t end = translated.find('\n', start);
    const std::string text = translated.substr(start, end - start);
    start = end + 1;
    ++line;
    const std::string shown =
        LineWith(page, "id=\"t" + std::to_string(line) + "\"");
    if (text.empty()) continue;
    const std::string source = std::to_string(std::stoi(text.substr(0, 6)));
    EXPECT_NE(shown.find("<a class=\"ln\" href=\"#s" + source +
                         "\" title=\"from source line " + source + "\">" +
                         source + "</a>"),
              std::string::npos)
        << shown;
  }
  EXPECT_GT(line, 14u);
  // A source line's number leads to its first translated line.
  EXPECT_NE(LineWith(page, "id=\"s11\"").find("href=\"#t11\""),
            std::string::npos);
}

TEST_F(HtmlReportTest, TheTableHasARowPerNameAndKind) {
  const std::string page = Page("-o PROG.COB --html=REPORT PROG");
  std::vector<std::string> rows;
  for (std::size_t at = page.find("<tr id=\"x"); at != std::string::npos;
       at = page.find("<tr", at + 1)) {
    const std::string row = page.substr(at, page.find('\n', at) - at);
    if (row.find("data-name=\"W-TOTAL\"") == std::string::npos) continue;
    const std::size_t kind = row.find("data-kind=\"") + 11;
    const std::size_t lines = row.find("<td class=\"lines\">") + 18;
    rows.push_back(row.substr(kind, row.find('"', kind) - kind) + " " +
                   row.substr(lines, row.find("</td>", lines) - lines));
  }
  EXPECT_EQ(rows, (std::vector<std::string>{
                      "definition <a href=\"#s6\" title=\"translated line "
                      "6\">6</a> ",
                      "modification <a href=\"#s11\" title=\"translated line "
                      "11\">11</a> ",
                      "use <a href=\"#s12\" title=\"translated line "
                      "12\">12</a> "}));
}

// The table lists names only (no picture 9(6), no number 7) with their
// classes in words, and the class filter offers those words in the order
// the table meets them.
TEST_F(HtmlReportTest, TheTableListsNamesWithClassesInWords) {
  const std::string page = Page("-o PROG.COB --html=REPORT PROG");
  std::set<std::string> rows;
  for (std::size_t at = page.find("<tr id=\"x"); at != std::string::npos;
       at = page.find("<tr", at + 1)) {
    const std::string row = page.substr(at, page.find('\n', at) - at);
    const std::size_t name = row.find("data-name=\"") + 11;
    const std::size_t name_class = row.find("data-class=\"") + 12;
    rows.insert(row.substr(name, row.find('"', name) - name) + " " +
                row.substr(name_class, row.find('"', name_class) - name_class));
  }
  EXPECT_EQ(rows,
            (std::set<std::string>{"MAIN-PARA paragraph", "P-ONE paragraph",
                                   "SHOWHTML program", "W-TOTAL data"}));
  EXPECT_NE(page.find("<select id=\"filter-class\"><option value=\"\">all"
                      "</option><option value=\"paragraph\">paragraph</option>"
                      "<option value=\"program\">program</option><option "
                      "value=\"data\">data</option></select>"),
            std::string::npos)
      << LineWith(page, "filter-class");
}

TEST_F(HtmlReportTest, TheGraphSaysHowItIsShown) {
  const std::string page = Page("-o PROG.COB --html=REPORT PROG");
  const char* path = std::getenv("PATH");
  const bool dot = !FindOnPath("dot", path == nullptr ? "" : path).empty();
  const std::string how = LineWith(page, "<p class=\"how\">");
  if (dot) {
    EXPECT_NE(how.find("Laid out by Graphviz&#39;s dot"), std::string::npos)
        << how;
    EXPECT_NE(page.find("<div class=\"graph picture\">\n<div "
                        "class=\"graph-viewer\" id=\"graph-viewer\">"),
              std::string::npos);
    EXPECT_NE(page.find("<div class=\"graph-view\" id=\"graph-view\" "
                        "tabindex=\"0\" aria-label=\"the call graph: +, - "
                        "and 0 zoom, arrows move\"><svg"),
              std::string::npos);
  } else {
    EXPECT_NE(how.find("not found on PATH"), std::string::npos) << how;
    EXPECT_NE(page.find("performs <a href=\"#g1\">P-ONE</a>"),
              std::string::npos);
  }
}

// The 3,000-line generated program: 1,162 boxes in 80 procedures and one
// section, more than one picture shows well. Each group's picture comes
// from the real dot, every box once, each leading to its source line.
TEST_F(HtmlReportTest, ALargeGraphHasAPictureForEachGroup) {
  const char* path = std::getenv("PATH");
  if (FindOnPath("dot", path == nullptr ? "" : path).empty())
    GTEST_SKIP() << "dot is not installed";
  WriteFile(work_ / "G.CBL", bench::StructuredProgram(3000));
  WriteFile(work_ / "BUMP.DEF", bench::BumpMacro());
  const KelpranOutcome run = RunKelpran(work_, "-q --html=REPORT G");
  ASSERT_EQ(run.status, 0) << run.err;
  const std::string page = ReadFile(work_ / "REPORT" / "index.html");
  auto count = [&](const std::string& text) {
    std::size_t n = 0;
    for (std::size_t at = page.find(text); at != std::string::npos;
         at = page.find(text, at + 1))
      ++n;
    return n;
  };
  EXPECT_NE(page.find("<p class=\"how\">The graph has 1162 boxes and 1561 "
                      "arrows, more than one picture shows well"),
            std::string::npos);
  EXPECT_EQ(count("<template id=\"gt"), 81u);
  EXPECT_EQ(count("</svg></template>"), 81u);
  EXPECT_EQ(count("class=\"show-picture\""), 81u);
  EXPECT_EQ(count("<g id=\"gn"), 1162u);
  EXPECT_NE(page.find("<template id=\"gt0\" data-title=\"MAIN-LINE SECTION, "
                      "lines 136-141\"><svg"),
            std::string::npos);
  // MAIN-START, at line 137, in its picture and in the list.
  EXPECT_NE(page.find("<g id=\"gn1\" class=\"node\">"), std::string::npos);
  // (dot writes a hyphen as &#45;.)
  EXPECT_NE(page.find("<g id=\"a_gn1\"><a xlink:href=\"#s137\" "
                      "xlink:title=\"MAIN&#45;START, lines 137&#45;141\">"),
            std::string::npos);
  EXPECT_NE(page.find("<li id=\"g1\"><a class=\"node\" "
                      "href=\"#s137\">MAIN-START</a>"),
            std::string::npos);
}

TEST_F(HtmlReportTest, WithoutATranslatedFileTheSourceStandsAlone) {
  const std::string page = Page("--html=REPORT PROG");
  EXPECT_EQ(page.find("id=\"translated\""), std::string::npos);
  EXPECT_EQ(page.find("id=\"t1\""), std::string::npos);
  EXPECT_NE(page.find("No translated file (run with -o FILE to see it here)"),
            std::string::npos);
  // Source line numbers then lead to themselves.
  EXPECT_NE(LineWith(page, "id=\"s11\"").find("href=\"#s11\">11</a>"),
            std::string::npos);
}

// A clean program's page lists no diagnostic: the version banner is the
// run's, not the program's.
TEST_F(HtmlReportTest, ACleanProgramShowsNoDiagnostic) {
  const std::string page = Page("-o PROG.COB --html=REPORT PROG");
  EXPECT_NE(page.find("href=\"#diagnostics\">Diagnostics (0)</a>"),
            std::string::npos);
  EXPECT_NE(page.find("<p>The run raised no diagnostics.</p>"),
            std::string::npos);
  EXPECT_EQ(page.find("0410"), std::string::npos);
}

// P-TWO lies inside a THRU range and Q-TWO is fallen into: neither is
// marked; R-DEAD, after a STOP RUN and named by nothing, is.
TEST_F(HtmlReportTest, OnlyParagraphsControlNeverReachesAreNeverUsed) {
  WriteFile(work_ / "REACH.CBL",
            "       IDENTIFICATION DIVISION.\n"
            "       PROGRAM-ID. REACH.\n"
            "       PROCEDURE DIVISION.\n"
            "       MAIN-PARA.\n"
            "           PERFORM P-ONE THRU P-THREE.\n"
            "           PERFORM Q-ONE.\n"
            "           STOP RUN.\n"
            "       P-ONE.\n"
            "           DISPLAY 'ONE'.\n"
            "       P-TWO.\n"
            "           DISPLAY 'TWO'.\n"
            "       P-THREE.\n"
            "           EXIT.\n"
            "       Q-ONE.\n"
            "           DISPLAY 'Q'.\n"
            "       Q-TWO.\n"
            "           STOP RUN.\n"
            "       R-DEAD.\n"
            "           DISPLAY 'NEVER'.\n");
  const std::string page = Page("--html=REPORT REACH");
  const std::string kMark = "<span class=\"unused\">never used</span>";
  for (const char* name : {"P-ONE", "P-TWO", "P-THREE", "Q-ONE", "Q-TWO"})
    EXPECT_EQ(LineWith(page, std::string("data-name=\"") + name + "\"")
                  .find(kMark),
              std::string::npos)
        << name;
  EXPECT_NE(LineWith(page, "data-name=\"R-DEAD\"").find(kMark),
            std::string::npos);
}

TEST_F(HtmlReportTest, AFolderThatCannotBeMadeFailsTheRun) {
  WriteFile(work_ / "REPORT", "a file, no folder");
  const KelpranOutcome run = RunKelpran(work_, "--html=REPORT PROG");
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.out.find("in writing report folder REPORT"), std::string::npos)
      << run.out;
  EXPECT_NE(run.err.find("kelpran: cannot write 'REPORT'"), std::string::npos)
      << run.err;
}

}  // namespace
}  // namespace kelpran
