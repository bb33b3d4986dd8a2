/*
 * Builds an HTML cross-reference report and writes it as a folder of files.
 * HtmlReportWriter::WriteFiles drives it: ReportPage builds the page text up to the call graph,
 * and the graph is drawn, while WritePages writes the panes' lines. Then come the table's row
 * pages, the graph's own page when it is large, the styles and scripts, and last the index page
 * that refers to them all. Each of these files goes through WriteOwnFile, whose list lets Write
 * discard everything after a failure. The page counts gathered on the way tell RemoveStalePages
 * which files of an earlier report are left over, so it has to run after a successful Write.
 */
#include "report/html_report.h"

#include <algorithm>
#include <array>
#include <memory>
#include <string_view>

#include "base/chunks_in_order.h"
#include "base/made_aside.h"
#include "report/graph_assets.h"
#include "report/html_assets.h"
#include "report/html_text.h"
#include "report/linked_names.h"
#include "report/listed_names.h"
#include "report/macro_names.h"
#include "report/name_class.h"
#include "report/reached_paragraphs.h"
#include "xref/listing.h"

namespace kelpran {

namespace {

// Indexed by the numeric value of an occurrence's kind, as `by_kind` in Names() is: 0 is a use, 1
// a modification, 2 a definition. A change to the order of the kinds has to be made here and in
// the literal indexes there.
constexpr std::array<std::string_view, 3> kKindNames = {"use", "modification",
                                                        "definition"};

std::string Number(std::uint64_t n) { return std::to_string(n); }

// Changes ASCII letters only, whatever the locale; other bytes, those of UTF-8 sequences included,
// pass through as they are.
char Upper(char c) { return c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c; }

// The names the page lists: no literals, and a host variable as an
// occurrence of its name.
std::vector<std::uint32_t> ListedEntries(const CrossReference& xref,
                                         const NameClasses& classes) {
  std::vector<std::uint32_t> entries;
  std::vector<NameReference> references;
  for (std::uint32_t e : xref.listed_entries()) {
    // An entry has to pass both tests: it is a listed name, and it has at least one reference to
    // list. The result feeds the table, the links in the panes and the count of names in the
    // page's head, so the three agree on what a listed name is.
    if (!classes.IsListedName(e)) continue;
    classes.ListedReferences(e, references);
    if (!references.empty()) entries.push_back(e);
  }
  return entries;
}

// Builds the page by appending to `out_`, section after section. It keeps references to the
// subject, the classes and the entries, so these have to outlive it.
class ReportPage {
 public:
  // `reached_` is built from `model_`, which works because `model_` is declared before it: members
  // are initialized in the order of their declarations, not of this list.
  ReportPage(const ReportSubject& subject, const NameClasses& classes,
             const std::vector<std::uint32_t>& entries)
      : xref_(subject.xref),
        model_(subject.model),
        run_(subject.run),
        texts_(subject.texts),
        classes_(classes),
        reached_(model_),
        entries_(entries) {}

  /// The page up to its call graph, and the rows of the table where they
  /// are too many for the page, a line each.
  struct Text {
    std::string page;
    // Empty when the table's rows are in `page` itself; WriteRowPages then writes no file.
    std::string rows;
  };
  Text BeforeGraph() {
    // Each call appends to the same string, so the order of the calls is the order of the
    // sections, and Head() opens the elements that GraphSection closes.
    Head();
    Program();
    Diagnostics();
    Names();
    // Moves the strings out of the object, so BeforeGraph serves for one call per ReportPage.
    return {std::move(out_), std::move(rows_)};
  }

 private:
  bool IsSourceLine(std::uint32_t line) const {
    // Lines count from 1, and 0 stands for no line. With 3 source lines, 1 to 3 pass, while 0 and
    // 4 fail and get no link.
    return line >= 1 && line <= texts_.source_lines.size();
  }

  // A link to source line `line`, or its number alone where the source
  // has no such line.
  void LineLink(std::string& out, std::uint32_t line,
                std::string_view title) const {
    if (!IsSourceLine(line)) {
      out += Number(line);
      return;
    }
    out += "<a href=\"#s" + Number(line) + "\"";
    if (!title.empty()) out += " title=\"" + HtmlText(title) + "\"";
    out += ">" + Number(line) + "</a>";
  }

  // Where an occurrence stands in the copybook that its line copies.
  void CopybookPlace(std::string& out, const LineOccurrence& o) const {
    if (o.copybook_file == 0) return;
    const std::vector<std::string>& files = model_.files_read();
    if (o.copybook_file > files.size()) return;
    out += " <span class=\"there\">(" + HtmlText(files[o.copybook_file - 1u]);
    if (o.line_there != 0) out += ":" + Number(o.line_there);
    out += ")</span>";
  }

  void Head() {
    // Escaped once here and then used in both the title and the heading; escaping it again would
    // show the references as text.
    const std::string title = "KELPRAN report: " + HtmlText(run_.source);
    // The styles and scripts are named without a folder, so they have to lie beside the page,
    // where HtmlReportFiles puts them.
    out_ +=
        "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta "
        "charset=\"utf-8\">\n<meta name=\"viewport\" "
        "content=\"width=device-width, initial-scale=1\">\n<title>" +
        title +
        "</title>\n<link rel=\"icon\" href=\"data:,\">\n<link "
        "rel=\"stylesheet\" href=\"" +
        std::string(kReportStyle) + "\">\n<link rel=\"stylesheet\" href=\"" +
        std::string(kGraphStyle) + "\">\n<script src=\"" +
        std::string(kReportScript) + "\" defer></script>\n<script src=\"" +
        std::string(kGraphScript) +
        "\" defer></script>\n</head>\n<body>\n<header>\n<h1>" + title +
        "</h1>\n<p class=\"run\">";
    out_ += run_.translated.empty()
                ? std::string(
                      "No translated file (run with -o FILE to see it "
                      "here)")
                : "Translated to " + HtmlText(run_.translated);
    out_ += " &middot; listing " + HtmlText(run_.listing) + " &middot; " +
            Number(entries_.size()) + " names, " +
            Number(model_.paragraphs().size()) + " paragraphs, " +
            Number(model_.procedures().size()) + " procedures</p>\n";
    out_ += "<p class=\"parameters\">";
    for (const auto& [keyword, value] : run_.parameters)
      out_ += "<span>" + HtmlText(keyword) + "=" + HtmlText(value) + "</span> ";
    // The links need sections with these ids: Program(), Diagnostics() and Names() write the first
    // three, and GraphSection writes "graph" after this class is done.
    out_ +=
        "</p>\n<nav><a href=\"#program\">Program</a> <a "
        "href=\"#diagnostics\">Diagnostics (" +
        Number(model_.diagnostics().size()) +
        ")</a> <a href=\"#xref\">Cross-reference</a> <a href=\"#graph\">Call "
        "graph</a></nav>\n</header>\n<main>\n";
  }

  void Program() {
    out_ +=
        "<section id=\"program\">\n<h2>Program</h2>\n<div class=\"panes\">\n";
    Pane("source", "Source " + HtmlText(run_.source),
         texts_.source_lines.size());
    // Without translated lines the page has no second pane, and the source pane stands alone.
    if (!texts_.translated_lines.empty())
      Pane("translated", "Translated " + HtmlText(run_.translated),
           texts_.translated_lines.size());
    out_ +=
        "</div>\n<noscript><p>The page&#39;s script shows the lines of the "
        "program; this browser runs no script.</p></noscript>\n</section>\n";
  }

  // A pane whose lines the script shows from the pages as they come into
  // view.
  void Pane(std::string_view id, const std::string& heading,
            std::size_t lines) {
    // `heading` goes in as it stands, so the caller escapes it. The pane holds no lines, only
    // their number and the number per page, from which a line's page can be worked out.
    out_ += "<div class=\"pane\" id=\"" + std::string(id) + "\" data-lines=\"" +
            Number(lines) + "\" data-page-lines=\"" + Number(kLinesPerPage) +
            "\">\n<h3>" + heading +
            "</h3>\n<div class=\"code\" tabindex=\"0\"><div "
            "class=\"sizer\"><div class=\"view\"></div></div></div>\n</div>\n";
  }

  void Diagnostics() {
    out_ += "<section id=\"diagnostics\">\n<h2>Diagnostics</h2>\n";
    if (model_.diagnostics().empty()) {
      out_ += "<p>The run raised no diagnostics.</p>\n</section>\n";
      return;
    }
    out_ += "<ol class=\"diagnostics\">\n";
    for (std::size_t d = 0; d < model_.diagnostics().size(); ++d) {
      const DiagnosticRecord& record = model_.diagnostics()[d];
      // The anchor is the index in the model's list, counted from 0, so the first diagnostic is
      // "d0".
      out_ += "<li id=\"d" + Number(d) + "\" class=\"" +
              std::string(record.severity) + "\"><span class=\"where\">";
      if (record.line == 0)
        out_ += "run";
      else if (IsSourceLine(record.line))
        out_ += "<a href=\"#s" + Number(record.line) + "\">line " +
                Number(record.line) + "</a>";
      else
        out_ += "line " + Number(record.line);
      out_ += "</span> <span class=\"severity\">" +
              std::string(record.severity) + "</span> ";
      if (!record.code.empty())
        out_ += "<span class=\"code\">" + HtmlText(record.code) + "</span> ";
      out_ += HtmlText(record.text) + "</li>\n";
    }
    out_ += "</ol>\n</section>\n";
  }

  void Names() {
    // The classes there are, for the filter, in the order first met.
    std::vector<std::string> classes;
    out_ +=
        "<section id=\"xref\">\n<h2>Cross-reference</h2>\n"
        "<p>One row for each name and kind of occurrence. Sort by a column's "
        "heading; filter by name, class and kind.</p>\n";
    // Holds the rows until the loop is over, because the filters that stand above them need the
    // classes and the row count found on the way.
    std::string body;
    std::size_t row_count = 0;
    std::vector<NameReference> references;
    // The names called as macros are names too, in the listing's order.
    const std::vector<NamedMacro> macros = NamedMacros(model_);
    for (const NameRow& row : WithMacroNames(xref_, entries_, macros)) {
      // Entry 0 marks a name known only as a macro, and its name is then read from `row.macro`. A
      // row can also have both an entry and a macro, and its occurrences are merged below.
      const std::uint32_t e = row.entry;
      const std::string label(
          NameClassWord(e != 0 ? classes_.Of(e) : NameClass::kMacro));
      const std::string& class_key = label;
      if (std::find(classes.begin(), classes.end(), class_key) == classes.end())
        classes.push_back(class_key);
      // The occurrences by kind, in the listing's order.
      std::array<std::vector<LineOccurrence>, 3> by_kind;
      // For a row with entry 0 nothing refills the vector, so without this it would show the
      // references of the row before.
      references.clear();
      if (e != 0) classes_.ListedReferences(e, references);
      for (const NameReference& r : references) {
        const LineOccurrence o = OccurrenceOf(xref_, model_, r.number);
        by_kind[static_cast<std::size_t>(o.kind)].push_back(o);
      }
      if (row.macro != nullptr) {
        for (const LineOccurrence& o : MacroOccurrences(model_, *row.macro))
          by_kind[static_cast<std::size_t>(o.kind)].push_back(o);
        // Two runs of occurrences now follow each other and have to be merged by line: 10 and 40
        // from the entry and 25 from the macro become 10, 25, 40. The stable sort keeps the
        // entry's occurrences ahead of the macro's on the same line.
        for (std::vector<LineOccurrence>& kind : by_kind)
          std::stable_sort(
              kind.begin(), kind.end(),
              [](const LineOccurrence& a, const LineOccurrence& b) {
                return a.line < b.line;
              });
      }
      const bool defined = !by_kind[2].empty();
      const std::string_view name =
          e != 0 ? classes_.ListedName(e) : row.macro->name;
      // A paragraph control falls into or runs through is used unnamed.
      const bool unused = defined && by_kind[0].empty() && by_kind[1].empty() &&
                          !reached_.Reached(name);
      // The upper-case copy goes into the row's data attribute only; the visible cell keeps the
      // name as listed.
      std::string key(name);
      for (char& c : key) c = Upper(c);
      bool first_row = true;
      // Definitions come first, then modifications, then uses; a kind without occurrences gets no
      // row.
      for (std::size_t k : {2, 1, 0}) {
        if (by_kind[k].empty()) continue;
        body += "<tr";
        // An id may occur once in a document, so only the first row written for a name carries it.
        // Entry 12 with no definition, one modification and three uses gets two rows, and "x12" is
        // on the modification row. A name known only as a macro has no entry number and so no
        // anchor.
        if (first_row && e != 0) body += " id=\"x" + Number(e) + "\"";
        first_row = false;
        body += " data-name=\"" + HtmlText(key) + "\" data-class=\"" +
                HtmlText(class_key) + "\" data-kind=\"" +
                std::string(kKindNames[k]) + "\" data-line=\"" +
                Number(by_kind[k].front().line) + "\" data-count=\"" +
                Number(by_kind[k].size()) + "\"><td class=\"name\">" +
                HtmlText(name);
        // An unused name has neither uses nor modifications, so its definition row is its only row
        // and the mark appears once.
        if (unused) body += " <span class=\"unused\">never used</span>";
        body += "</td><td>" + HtmlText(label) + "</td><td>" +
                std::string(kKindNames[k]) + "</td><td class=\"count\">" +
                Number(by_kind[k].size()) + "</td><td class=\"lines\">";
        for (const LineOccurrence& o : by_kind[k]) {
          LineLink(body, o.line,
                   o.output_line != 0
                       ? "translated line " + Number(o.output_line)
                       : std::string());
          CopybookPlace(body, o);
          body += " ";
        }
        // This must be the only line end in a row, because WriteRowPages cuts the rows at line
        // ends. HtmlText keeps to that by turning a line end inside a name into U+FFFD.
        body += "</td></tr>\n";
        ++row_count;
      }
    }
    std::string head =
        "<div class=\"filters\"><label>Name <input id=\"filter-name\" "
        "type=\"search\" placeholder=\"part of a name\" "
        "autocomplete=\"off\"></label> <label><input id=\"filter-whole\" "
        "type=\"checkbox\"> whole name</label> <label>Class <select "
        "id=\"filter-class\"><option value=\"\">all</option>";
    for (const std::string& c : classes)
      head +=
          "<option value=\"" + HtmlText(c) + "\">" + HtmlText(c) + "</option>";
    head +=
        "</select></label> <label>Kind <select id=\"filter-kind\"><option "
        "value=\"\">all</option><option>definition</option><option>"
        "modification</option><option>use</option></select></label> <span "
        "id=\"filter-count\">" +
        Number(row_count) + " rows</span></div>\n";
    // The rows are collected before the filters are written, so that these
    // offer the classes there are.
    out_ += head;
    out_ +=
        "<table id=\"xref-table\">\n<thead><tr>"
        "<th><button data-key=\"name\">Name</button></th>"
        "<th><button data-key=\"class\">Class</button></th>"
        "<th><button data-key=\"kind\">Kind</button></th>"
        "<th><button data-key=\"count\" data-numeric=\"1\">Count</button></th>"
        "<th><button data-key=\"line\" data-numeric=\"1\">Lines</button></th>"
        "</tr></thead>\n<tbody";
    // The limit is in bytes, not rows, and a table of exactly that size stays in the page. The
    // number of pages announced here has to match the files WriteRowPages makes, so both count
    // kLinesPerPage rows to a page.
    if (body.size() > kMostTableInPage) {
      out_ += " data-pages=\"" + Number(PageCount(row_count)) + "\">\n";
      rows_ = std::move(body);
    } else {
      out_ += ">\n";
      out_ += body;
    }
    out_ += "</tbody>\n</table>\n</section>\n";
  }

  const CrossReference& xref_;
  // Has to stay declared above `reached_`, which is constructed from it.
  const XrefModel& model_;
  const ReportedRun& run_;
  const ReportTexts& texts_;
  const NameClasses& classes_;
  const ReachedParagraphs reached_;
  // The names listed, in the listing's order.
  const std::vector<std::uint32_t>& entries_;
  std::string out_;
  std::string rows_;
};

// A page's text, made on one thread and written on another.
struct PageText {
  // AppendPage adds to what is here, so a PageText that serves a second page has to be cleared
  // first.
  std::string text;
  void Clear() { text.clear(); }
};

std::string InFolder(const std::string& folder, std::string_view name) {
  // The test for an empty folder comes first because back() needs a character. "out" and "out/"
  // both give "out/index.html", and an empty folder gives the bare name.
  return folder.empty() || folder.back() == '/'
             ? folder + std::string(name)
             : folder + "/" + std::string(name);
}

// The page's call graph section, and the page's end. A large graph is in
// a page of its own, which the page's script puts into the frame here.
std::string GraphSection(const GraphPicture& graph) {
  std::string out = "<section id=\"graph\">\n<h2>Call graph</h2>\n";
  // The same test as in WriteGraphPage. The two have to agree, or the frame would name a file that
  // was not written, or a written file would have no frame.
  if (graph.html.size() > kMostGraphInPage) {
    out += "<div class=\"graph-frame\" data-page=\"" +
           std::string(kReportPagesFolder) + "/" +
           std::string(kReportGraphPage) +
           "\">\n<p class=\"how\">The graph is large: it is shown when it "
           "comes into view.</p>\n</div>\n";
  } else {
    out += graph.html;
  }
  out += "</section>\n</main>\n</body>\n</html>\n";
  return out;
}

// The script of a page of its own for a graph's HTML.
FileStatus WriteGraphScript(std::string_view html, TextOutput& file) {
  constexpr std::size_t kPiece = 1 << 16;
  std::string text = "kelpranGraph([\n";
  FileStatus status = FileStatus::Ok();
  // The bound is `<=` so that the text after the last line end is written even when it is empty.
  // "a\nb" gives 'a' and 'b', and "a\n" gives 'a' and ''; joined with line ends, the strings give
  // the HTML back.
  for (std::size_t start = 0; start <= html.size() && status.ok();) {
    std::size_t end = html.find('\n', start);
    if (end == std::string_view::npos) end = html.size();
    text += '\'';
    AppendScriptString(text, html.substr(start, end - start));
    // A comma follows only where a line end was found, since another string then comes after it.
    text += end < html.size() ? "',\n" : "'\n";
    start = end + 1;
    // Tested after a whole script line, so a piece ends at a line end and may exceed 64 KiB by
    // part of a line.
    if (text.size() >= kPiece) {
      status = file.WriteLines(text);
      text.clear();
    }
  }
  text += "]);\n";
  return status.ok() ? file.WriteLines(text) : status;
}

// Writes the file `name` through `write` and closes it.
FileStatus WriteFile(FileSystem& files, const std::string& name,
                     const std::function<FileStatus(TextOutput&)>& write) {
  std::unique_ptr<TextOutput> file;
  FileStatus status = files.OpenOutput(name, &file);
  if (!status.ok()) return status;
  status = write(*file);
  // Closed even when the write failed. The write's failure is the one returned, and a failure to
  // close counts only after a good write.
  FileStatus closed = file->Close();
  return status.ok() ? closed : status;
}

}  // namespace

std::vector<std::string> HtmlReportFiles(const std::string& folder) {
  std::vector<std::string> names;
  // WriteFiles matches the first four names by position with its array of texts and takes the
  // fifth as the page, so the two orders change together.
  for (std::string_view name :
       {kReportStyle, kReportScript, kGraphStyle, kGraphScript, kReportPage})
    names.push_back(InFolder(folder, name));
  return names;
}

std::string HtmlReportPagesFolder(const std::string& folder) {
  return InFolder(folder, kReportPagesFolder);
}

FileStatus HtmlReportWriter::Write(
    const ReportSubject& subject,
    const std::function<GraphPicture()>& draw_graph, std::string* failed) {
  const FileStatus status = WriteFiles(subject, draw_graph, failed);
  if (!status.ok()) {
    // The list can hold a file that could not be opened, because WriteOwnFile notes a name before
    // it tries.
    for (const std::string& name : files_written_) files_.Discard(name);
  }
  return status;
}

FileStatus HtmlReportWriter::WriteOwnFile(
    const std::string& name,
    const std::function<FileStatus(TextOutput&)>& write) {
  files_written_.push_back(name);
  return WriteFile(files_, name, write);
}

FileStatus HtmlReportWriter::WriteFiles(
    const ReportSubject& subject,
    const std::function<GraphPicture()>& draw_graph, std::string* failed) {
  FileStatus status = files_.MakeFolder(HtmlReportPagesFolder(folder_));
  if (!status.ok()) {
    *failed = folder_;
    return status;
  }
  // Declared before the work made aside, which refers to both, so that they are destroyed after
  // it.
  const NameClasses classes(subject.xref, subject.model);
  const std::vector<std::uint32_t> entries =
      ListedEntries(subject.xref, classes);
  // The graph and the page up to it are made while the pages of lines are.
  MadeAside<GraphPicture> graph(draw_graph);
  // Runs alongside WritePages, which reads the same subject, classes and entries, so neither side
  // may change them.
  MadeAside<ReportPage::Text> page(
      [&] { return ReportPage(subject, classes, entries).BeforeGraph(); });
  // A failure is kept rather than returned at once: the page and the graph are both taken first,
  // and the steps in between are skipped.
  status = WritePages(subject, classes, entries, failed);
  // The rows are written while the graph is still being drawn.
  const ReportPage::Text before_graph = page.Take();
  if (status.ok()) status = WriteRowPages(before_graph.rows, failed);
  const GraphPicture picture = graph.Take();
  if (status.ok()) status = WriteGraphPage(picture, failed);
  if (!status.ok()) return status;
  const std::vector<std::string> names = HtmlReportFiles(folder_);
  // The styles and scripts, in the order of the names; the page last.
  const std::string_view assets[] = {kReportStyleText, kReportScriptText,
                                     kGraphStyleText, kGraphScriptText};
  // The page comes last, when the files it refers to have been written. Its two parts are written
  // one after the other, which spares joining them in a string.
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (i < std::size(assets))
      status = WriteOwnFile(names[i], [&](TextOutput& file) {
        return file.WriteLines(assets[i]);
      });
    else
      status = WriteOwnFile(names[i], [&](TextOutput& file) {
        const FileStatus written = file.WriteLines(before_graph.page);
        return written.ok() ? file.WriteLines(GraphSection(picture)) : written;
      });
    if (!status.ok()) {
      *failed = names[i];
      return status;
    }
  }
  // Set only once every file is written, so after a failed report RemoveStalePages leaves the
  // folder as it is.
  written_ = true;
  return status;
}

// The pages of both panes, made a few at a time on the threads there are
// and written in order, each claimed first.
FileStatus HtmlReportWriter::WritePages(
    const ReportSubject& subject, const NameClasses& classes,
    const std::vector<std::uint32_t>& entries, std::string* failed) {
  const ReportTexts& texts = subject.texts;
  const LinkedNames names(subject.xref, subject.model, classes, entries,
                          texts.source_lines.size(),
                          texts.translated_lines.size());
  const PaneLines lines(texts, names, subject.settings);
  source_pages_ = PageCount(lines.source_lines());
  translated_pages_ = PageCount(lines.translated_lines());
  const std::string pages_folder = HtmlReportPagesFolder(folder_);
  // Numbers the pages of both panes in one sequence, the source's first. With 3 source and 2
  // translated pages, chunks 0 to 2 are s1 to s3, and chunks 3 and 4 are t1 and t2.
  auto page_of = [&](std::size_t chunk) {
    return chunk < source_pages_
               ? std::make_pair('s', chunk + 1)
               : std::make_pair('t', chunk - source_pages_ + 1);
  };
  FileStatus status = FileStatus::Ok();
  // The writing callback is given no chunk number, so it counts, which is right only because the
  // chunks arrive in order.
  std::size_t taken = 0;
  MakeChunksInOrder<PageText>(
      source_pages_ + translated_pages_, ChunkMakers(),
      [&](std::size_t chunk, PageText& text) {
        const auto [pane, page] = page_of(chunk);
        // May run on several threads at once, so it only reads the shared `lines` and appends to a
        // text of its own.
        lines.AppendPage(text.text, pane, page);
      },
      [&](const PageText& text) {
        // Counts before the status is looked at, so the number stays in step with the chunks.
        // After a failure the remaining texts are passed over, and `*failed` keeps the name of the
        // first.
        const auto [pane, page] = page_of(taken++);
        if (!status.ok()) return;
        status = WritePageFile(
            InFolder(pages_folder, PageFileName(pane, page)),
            [&](TextOutput& file) { return file.WriteLines(text.text); },
            failed);
      });
  return status;
}

// A large graph goes into a page of its own, a script that hands the
// report's script its HTML, a string to a line of the script, so that it is
// written a piece at a time.
FileStatus HtmlReportWriter::WriteGraphPage(const GraphPicture& graph,
                                            std::string* failed) {
  // Also read by RemoveStalePages, which keeps or removes the graph's page by it.
  graph_page_ = graph.html.size() > kMostGraphInPage;
  if (!graph_page_) return FileStatus::Ok();
  return WritePageFile(
      InFolder(HtmlReportPagesFolder(folder_), kReportGraphPage),
      [&](TextOutput& file) { return WriteGraphScript(graph.html, file); },
      failed);
}

// The rows of a large table go into pages of their own, scripts that hand
// the report's script their HTML, a row to a line.
FileStatus HtmlReportWriter::WriteRowPages(std::string_view rows,
                                           std::string* failed) {
  const std::string pages_folder = HtmlReportPagesFolder(folder_);
  FileStatus status = FileStatus::Ok();
  std::size_t start = 0;
  while (start < rows.size() && status.ok()) {
    // Counted before use, so pages are numbered from 1, and the final value is the number of the
    // last one. It is not reset, so a writer object serves for one report.
    ++row_pages_;
    std::string text = "kelpranRows(" + Number(row_pages_) + ", [\n";
    for (std::size_t row = 0; row < kLinesPerPage && start < rows.size();
         ++row) {
      // The rows end with a line end, so after the last one `start` equals the size and both loops
      // stop without an empty string.
      std::size_t end = rows.find('\n', start);
      if (end == std::string_view::npos) end = rows.size();
      // Put before each row but the first, so no comma trails, whether the page is full or ends
      // early.
      if (row > 0) text += ",\n";
      text += '\'';
      AppendScriptString(text, rows.substr(start, end - start));
      text += '\'';
      start = end + 1;
    }
    text += "\n]);\n";
    status = WritePageFile(
        InFolder(pages_folder, PageFileName('x', row_pages_)),
        [&](TextOutput& file) { return file.WriteLines(text); }, failed);
  }
  return status;
}

FileStatus HtmlReportWriter::WritePageFile(
    const std::string& name,
    const std::function<FileStatus(TextOutput&)>& write, std::string* failed) {
  // The answer when the claim is refused. The file is then neither opened nor noted in
  // `files_written_`, so Write does not discard a file that is not this report's.
  FileStatus status = FileStatus::NoPermission();
  if (claim_(name))
    status = WriteOwnFile(name, write);
  else
    refused_ = true;
  if (!status.ok()) *failed = name;
  return status;
}

FileStatus HtmlReportWriter::RemoveStalePages(std::string* failed) {
  if (!written_) return FileStatus::Ok();
  const std::string pages_folder = HtmlReportPagesFolder(folder_);
  std::vector<std::string> files;
  FileStatus status = files_.ListFiles(pages_folder, &files);
  if (!status.ok()) {
    *failed = pages_folder;
    return status;
  }
  for (const std::string& file : files) {
    char pane = 0;
    std::size_t page = 0;
    // Skips names that are not page names, and pages this report has. If it has 4 source pages and
    // an earlier one had 7, pages 5 to 7 go on to be removed. For the graph the flag converts to 1
    // or 0, so its page 1 is kept only when this report wrote it.
    if (!ReadPageFileName(file, &pane, &page) ||
        page <= (pane == 's'   ? source_pages_
                 : pane == 't' ? translated_pages_
                 : pane == 'x' ? row_pages_
                               : std::size_t{graph_page_})) {
      continue;
    }
    const std::string name = InFolder(pages_folder, file);
    if (!removable_(name)) continue;
    FileStatus removed = files_.Remove(name);
    // Only the first failure is kept, and the loop goes on, so one file that cannot be removed
    // does not hold back the others.
    if (!removed.ok() && status.ok()) {
      status = removed;
      *failed = name;
    }
  }
  return status;
}

}  // namespace kelpran
