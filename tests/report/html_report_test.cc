// The --html report from runs of the real kelpran on a small program: the
// files of the folder, the pages of the panes' lines, the escaping of
// source text, tabs, the links of names and lines, the table rows and the
// graph. The page's behaviour in a browser is checked by tests/browser.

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

  // The page of a run with `arguments`, which must succeed, followed by
  // the pages of its panes' lines in the order of their names.
  std::string Page(const std::string& arguments) {
    const KelpranOutcome run = RunKelpran(work_, arguments);
    EXPECT_EQ(run.status, 0) << run.err;
    std::string page = ReadFile(work_ / "REPORT" / "index.html");
    for (const std::string& name : PageFiles(work_ / "REPORT"))
      page += ReadFile(work_ / "REPORT" / "pages" / name);
    return page;
  }
  // Line `line` of the pane `pane` ('s' or 't') as its page holds it.
  std::string PaneLine(char pane, std::size_t line) const {
    const std::string page =
        ReadFile(work_ / "REPORT" / "pages" /
                 (pane + Digits((line - 1) / 2048 + 1) + ".js"));
    std::size_t at = 0;
    for (std::size_t n = 0; n <= (line - 1) % 2048 && at != std::string::npos;
         ++n)
      at = page.find("\n'", at + 1);
    if (at == std::string::npos)
      return "(no line " + std::to_string(line) + ")";
    const std::size_t end = page.find('\n', at + 1);
    std::string text = page.substr(at + 2, end - at - 2);
    if (!text.empty() && text.back() == ',') text.pop_back();
    return text.substr(0, text.size() - 1);
  }
  // What the lines of the pane `pane` lead to in the other pane, page
  // after page.
  std::vector<std::uint32_t> PaneLinks(char pane) const {
    std::vector<std::uint32_t> links;
    for (const std::string& name : PageFiles(work_ / "REPORT")) {
      if (name[0] != pane) continue;
      const std::string page = ReadFile(work_ / "REPORT" / "pages" / name);
      std::size_t at = page.rfind("], [") + 4;
      while (page[at] != ']') {
        std::size_t end = 0;
        links.push_back(
            static_cast<std::uint32_t>(std::stoul(page.substr(at), &end)));
        at += end;
        if (page[at] == ',') ++at;
      }
    }
    return links;
  }
  static std::string Digits(std::size_t n) {
    std::string digits = std::to_string(n);
    return std::string(5 - digits.size(), '0') + digits;
  }
  // The names of the files in the report's pages folder, in order.
  static std::vector<std::string> PageFiles(const fs::path& report) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(report / "pages"))
      names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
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
  for (const auto& entry : fs::recursive_directory_iterator(folder))
    files.push_back(fs::relative(entry.path(), folder).string());
  std::sort(files.begin(), files.end());
  EXPECT_EQ(files, (std::vector<std::string>{
                       "graph.css", "graph.js", "index.html", "pages",
                       "pages/s00001.js", "pages/t00001.js", "report.css",
                       "report.js"}));
  for (const std::string& file : files) {
    if (fs::is_directory(folder / file)) continue;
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
  EXPECT_EQ(PaneLine('s', 10),
            "           DISPLAY &#39;&lt;A &amp; &quot;B&quot;&gt; "
            "W-TOTAL&#39;.");
  EXPECT_EQ(PaneLine('s', 3), "      * A comment names W-TOTAL &lt;b&gt;.");
  // Where it is used: to the definition, and to the entry beside it.
  EXPECT_EQ(PaneLine('s', 12),
            "           DISPLAY <i d=\"s6\" x=\"" + entry + "\">W-TOTAL</i>.");
  // Where it is defined: to the entry alone.
  EXPECT_EQ(PaneLine('s', 6),
            "       01  <i x=\"" + entry + "\">W-TOTAL</i>          PIC 9(6).");
  // In the translated program, to the translated definition.
  EXPECT_EQ(PaneLine('t', 12),
            "000012     DISPLAY <i d=\"t6\" x=\"" + entry + "\">W-TOTAL</i>.");
}

TEST_F(HtmlReportTest, TranslatedLinesLinkToTheirSourceLines) {
  const std::string page = Page("-o PROG.COB --html=REPORT PROG");
  const std::string translated = ReadFile(work_ / "PROG.COB");
  // Line by line, the translated pane holds the file, and leads to the
  // source line each came from, as its sequence number tells.
  const std::vector<std::uint32_t> sources = PaneLinks('t');
  std::size_t line = 0;
  for (std::size_t start = 0; start < translated.size();) {
    const std::size_t end = translated.find('\n', start);
    const std::string text = translated.substr(start, end - start);
    start = end + 1;
    ++line;
    ASSERT_LE(line, sources.size());
    EXPECT_EQ(PaneLine('t', line).substr(0, 6), text.substr(0, 6));
    const std::uint32_t source =
        text.empty() ? 0
                     : static_cast<std::uint32_t>(std::stoi(text.substr(0, 6)));
    EXPECT_EQ(sources[line - 1], source) << line;
  }
  EXPECT_EQ(line, sources.size());
  EXPECT_GT(line, 14u);
  // A source line leads to the first and last translated lines made from
  // it: line 11 to line 11.
  const std::vector<std::uint32_t> translations = PaneLinks('s');
  ASSERT_EQ(translations.size(), 2 * 15u);
  EXPECT_EQ(translations[2 * 10], 11u);
  EXPECT_EQ(translations[2 * 10 + 1], 11u);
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
  // Its pictures make it large: a page of its own, which holds every line
  // of its HTML as it stands (none has a quote or a backslash to escape).
  EXPECT_NE(ReadFile(work_ / "REPORT" / "index.html")
                .find("<div class=\"graph-frame\" "
                      "data-page=\"pages/g00001.js\">"),
            std::string::npos);
  const std::string page = ReadFile(work_ / "REPORT" / "pages" / "g00001.js");
  EXPECT_EQ(page.find('\\'), std::string::npos);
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
  EXPECT_EQ(PageFiles(work_ / "REPORT"),
            (std::vector<std::string>{"s00001.js"}));
  EXPECT_NE(page.find("No translated file (run with -o FILE to see it here)"),
            std::string::npos);
  // Source lines then lead to no translated line.
  EXPECT_EQ(PaneLinks('s'), std::vector<std::uint32_t>(2 * 15, 0));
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
    EXPECT_EQ(
        LineWith(page, std::string("data-name=\"") + name + "\"").find(kMark),
        std::string::npos)
        << name;
  EXPECT_NE(LineWith(page, "data-name=\"R-DEAD\"").find(kMark),
            std::string::npos);
}

// A tab stands for the spaces up to the next tab stop of the record as
// read, as the source reader counts them: the words stand at the columns
// the translator gives them, and a name in the text area is linked there.
TEST_F(HtmlReportTest, TabsAreExpandedToTheTranslatorsColumns) {
  WriteFile(work_ / "TABS.CBL",
            "       IDENTIFICATION DIVISION.\n"
            "       PROGRAM-ID. TABS.\n"
            "       DATA DIVISION.\n"
            "       WORKING-STORAGE SECTION.\n"
            "\t01  W-TOTAL\tPIC 9.\n"
            "       PROCEDURE DIVISION.\n"
            "\t    MOVE 1\tTO W-TOTAL.\n"
            "      *\tA\tCOMMENT\n"
            "\t    STOP RUN.\n");
  const std::string page = Page("-o TABS.COB --html=REPORT TABS");
  const std::string entry = EntryOf(page, "W-TOTAL");
  EXPECT_EQ(PaneLine('s', 5),
            "        01  <i x=\"" + entry + "\">W-TOTAL</i>     PIC 9.");
  EXPECT_EQ(PaneLine('s', 7), "            MOVE 1      TO <i d=\"s5\" x=\"" +
                                  entry + "\">W-TOTAL</i>.");
  EXPECT_EQ(PaneLine('s', 8), "      * A       COMMENT");
  EXPECT_EQ(page.find('\t'), std::string::npos);
}

// A program of many lines: each page holds 2048 lines, the last the rest;
// each gives, line by line, what the line leads to in the other pane.
TEST_F(HtmlReportTest, ThePanesLinesArePagesOf2048Lines) {
  std::string program =
      "       IDENTIFICATION DIVISION.\n"
      "       PROGRAM-ID. LONG.\n"
      "       PROCEDURE DIVISION.\n";
  for (int i = 4; i <= 4100; ++i) program += "           DISPLAY 'X'.\n";
  WriteFile(work_ / "LONG.CBL", program);
  const KelpranOutcome run =
      RunKelpran(work_, "-o LONG.COB --html=REPORT LONG");
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(PageFiles(work_ / "REPORT"),
            (std::vector<std::string>{"s00001.js", "s00002.js", "s00003.js",
                                      "t00001.js", "t00002.js", "t00003.js"}));
  const std::string second = ReadFile(work_ / "REPORT/pages/s00002.js");
  EXPECT_EQ(second.substr(0, second.find('\n', 30)),
            "kelpranPage('s', 2, [\n'           DISPLAY &#39;X&#39;.',");
  const std::string last = ReadFile(work_ / "REPORT/pages/t00003.js");
  EXPECT_EQ(std::count(last.begin(), last.end(), '\n'), 4 + 2);
  EXPECT_EQ(PaneLine('t', 4100), "004100     DISPLAY &#39;X&#39;.");
  EXPECT_EQ(last.substr(last.rfind("], [")), "], [4097,4098,4099,4100]);\n");
  const std::string first = ReadFile(work_ / "REPORT/pages/s00001.js");
  EXPECT_EQ(first.substr(first.rfind("], ["), 16), "], [1,1,2,2,3,3,");
  const std::string index = ReadFile(work_ / "REPORT/index.html");
  EXPECT_NE(index.find("<div class=\"pane\" id=\"source\" data-lines=\"4100\" "
                       "data-page-lines=\"2048\">"),
            std::string::npos);
  EXPECT_EQ(index.find("id=\"s1\""), std::string::npos);
}

// A report written over a larger one removes the larger one's last pages,
// and nothing else: not a file of another name, nor a link named as a
// page, nor what the link leads to.
TEST_F(HtmlReportTest, AReportRemovesTheStalePagesOfAnEarlierOne) {
  std::string program =
      "       IDENTIFICATION DIVISION.\n"
      "       PROGRAM-ID. LONG.\n"
      "       PROCEDURE DIVISION.\n";
  for (int i = 4; i <= 2100; ++i) program += "           DISPLAY 'X'.\n";
  WriteFile(work_ / "LONG.CBL", program);
  ASSERT_EQ(RunKelpran(work_, "-o LONG.COB --html=REPORT LONG").status, 0);
  const fs::path pages = work_ / "REPORT" / "pages";
  WriteFile(pages / "notes.txt", "mine");
  WriteFile(pages / "s2.js", "mine too");
  WriteFile(work_ / "KEEP.JS", "kept");
  fs::create_symlink(work_ / "KEEP.JS", pages / "t00009.js");
  ASSERT_EQ(RunKelpran(work_, "--html=REPORT PROG").status, 0);
  EXPECT_EQ(PageFiles(work_ / "REPORT"),
            (std::vector<std::string>{"notes.txt", "s00001.js", "s2.js",
                                      "t00009.js"}));
  EXPECT_TRUE(fs::is_symlink(pages / "t00009.js"));
  EXPECT_EQ(ReadFile(work_ / "KEEP.JS"), "kept");
  EXPECT_EQ(ReadFile(pages / "s00001.js").find("&#39;X&#39;"),
            std::string::npos);
}

// A call graph too large for the page is a page of its own, and so are the
// rows of a table too large for it; a later, small report removes them.
TEST_F(HtmlReportTest, ALargeGraphAndALargeTableArePagesOfTheirOwn) {
  std::string program =
      "       IDENTIFICATION DIVISION.\n"
      "       PROGRAM-ID. MANY.\n"
      "       PROCEDURE DIVISION.\n";
  for (int i = 1; i <= 3000; ++i)
    program += "       P" + std::to_string(i) + ".\n           PERFORM P" +
               std::to_string(i + 1) + ".\n";
  program += "       P3001.\n           STOP RUN.\n";
  WriteFile(work_ / "MANY.CBL", program);
  const KelpranOutcome run =
      RunKelpran(work_, "--xref-limits=99999,99999 --html=REPORT MANY");
  ASSERT_EQ(run.status, 0) << run.err;
  const std::string index = ReadFile(work_ / "REPORT" / "index.html");
  EXPECT_NE(index.find("<section id=\"graph\">\n<h2>Call graph</h2>\n<div "
                       "class=\"graph-frame\" data-page=\"pages/g00001.js\">"
                       "\n<p class=\"how\">The graph is large: it is shown "
                       "when it comes into view.</p>\n</div>\n</section>"),
            std::string::npos);
  EXPECT_EQ(index.find("id=\"g0\""), std::string::npos);
  const std::string graph = ReadFile(work_ / "REPORT" / "pages" / "g00001.js");
  // A string to a line of the graph's HTML, which ends with a line end.
  const std::string head = "kelpranGraph([\n'<p class=\"how\">Each section ";
  EXPECT_EQ(graph.substr(0, head.size()), head);
  const std::string tail = "</ul>',\n'',\n'</div>',\n''\n]);\n";
  EXPECT_EQ(graph.substr(graph.size() - tail.size()), tail);
  EXPECT_NE(graph.find("<a class=\"node\" href=\"#s6\">P2</a>"),
            std::string::npos);
  // Some 3000 names, each defined and used: their rows in pages of 2048.
  EXPECT_NE(index.find("<tbody data-pages=\"3\">\n</tbody>"),
            std::string::npos);
  const std::string count_mark = "<span id=\"filter-count\">";
  const std::size_t count_at = index.find(count_mark) + count_mark.size();
  const std::size_t row_count = std::stoul(index.substr(count_at));
  EXPECT_GT(row_count, 2 * 2048u);
  EXPECT_EQ(index.find("<tr id=\"x"), std::string::npos);
  const std::string rows = ReadFile(work_ / "REPORT" / "pages" / "x00001.js");
  EXPECT_EQ(rows.substr(0, 25), "kelpranRows(1, [\n'<tr id=");
  EXPECT_EQ(std::count(rows.begin(), rows.end(), '\n'), 2048 + 2);
  const std::string last = ReadFile(work_ / "REPORT" / "pages" / "x00003.js");
  EXPECT_EQ(
      static_cast<std::size_t>(std::count(last.begin(), last.end(), '\n')),
      row_count - 2 * 2048 + 2);
  EXPECT_EQ(last.substr(last.size() - 6), "'\n]);\n");
  ASSERT_EQ(RunKelpran(work_, "--html=REPORT PROG").status, 0);
  EXPECT_EQ(PageFiles(work_ / "REPORT"),
            (std::vector<std::string>{"s00001.js"}));
}

// A page file is claimed as it is written: one that is another output or
// an input fails the report, which says so, and leaves that file alone.
TEST_F(HtmlReportTest, APageThatIsAnotherFileOfTheRunFailsTheReport) {
  const struct {
    const char* arguments;
    const char* refusal;
  } kCases[] = {
      {"-o REPORT/pages/t00001.js --html=REPORT PROG",
       "kelpran: -o REPORT/pages/t00001.js and --html=REPORT "
       "(REPORT/pages/t00001.js) are one file: not written"},
      {"--html=REPORT REPORT/pages/s00001.js",
       "kelpran: --html=REPORT (REPORT/pages/s00001.js) is the source file "
       "REPORT/pages/s00001.js: not written"},
  };
  for (const auto& c : kCases) {
    fs::remove_all(work_ / "REPORT");
    fs::create_directories(work_ / "REPORT" / "pages");
    WriteFile(work_ / "REPORT" / "pages" / "s00001.js", kProgram);
    const KelpranOutcome run = RunKelpran(work_, c.arguments);
    EXPECT_EQ(run.status, 1) << c.arguments;
    EXPECT_NE(run.err.find(c.refusal), std::string::npos) << run.err;
    EXPECT_EQ(ReadFile(work_ / "REPORT" / "pages" / "s00001.js"), kProgram)
        << c.arguments;
    EXPECT_FALSE(fs::exists(work_ / "REPORT" / "index.html")) << c.arguments;
  }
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
