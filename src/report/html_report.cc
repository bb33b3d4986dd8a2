#include "report/html_report.h"

#include <algorithm>
#include <array>
#include <memory>
#include <string_view>
#include <unordered_map>

#include "report/graph_assets.h"
#include "report/html_assets.h"
#include "report/html_text.h"
#include "report/listed_names.h"
#include "report/macro_names.h"
#include "report/name_class.h"
#include "report/reached_paragraphs.h"
#include "xref/listing.h"

namespace kelpran {

namespace {

constexpr std::array<std::string_view, 3> kKindNames = {"use", "modification",
                                                        "definition"};

std::string Number(std::uint64_t n) { return std::to_string(n); }

// What a word of the texts links to.
struct NameTarget {
  std::uint32_t entry = 0;
  // Where the name is first defined; 0 for nowhere.
  std::uint32_t definition_line = 0;
  std::uint32_t definition_output_line = 0;
};

bool IsWordCharacter(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
         (c >= '0' && c <= '9') || c == '-' || c == '_';
}

char Upper(char c) { return c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c; }

class ReportPage {
 public:
  ReportPage(const CrossReference& xref, const XrefModel& model,
             const ReportedRun& run, const ReportTexts& texts,
             const Settings& settings, const GraphPicture& graph)
      : xref_(xref),
        model_(model),
        run_(run),
        texts_(texts),
        settings_(settings),
        graph_(graph),
        classes_(xref, model),
        reached_(model) {
    // The names the page lists: no literals, and a host variable as an
    // occurrence of its name.
    std::vector<NameReference> references;
    for (std::uint32_t e : xref.listed_entries()) {
      if (!classes_.IsListedName(e)) continue;
      classes_.ListedReferences(e, references);
      if (!references.empty()) entries_.push_back(e);
    }
    IndexNames();
    // The first translated line of each source line, for the source's line
    // numbers.
    for (std::size_t t = 0; t < texts_.translated_sources.size(); ++t)
      first_translated_.emplace(texts_.translated_sources[t],
                                static_cast<std::uint32_t>(t + 1));
  }

  std::string Page() {
    Head();
    Program();
    Diagnostics();
    Names();
    Graph();
    out_ += "</main>\n</body>\n</html>\n";
    return std::move(out_);
  }

 private:
  void IndexNames() {
    std::vector<NameReference> references;
    for (std::uint32_t e : entries_) {
      NameTarget target;
      target.entry = e;
      classes_.ListedReferences(e, references);
      for (const NameReference& r : references) {
        const LineOccurrence o = OccurrenceOf(xref_, model_, r.number);
        if (o.kind == OccurrenceKind::kDefinition) {
          target.definition_line = o.line;
          target.definition_output_line = o.output_line;
          break;
        }
      }
      std::string key(classes_.ListedName(e));
      for (char& c : key) c = Upper(c);
      names_.emplace(std::move(key), target);
    }
  }

  bool IsSourceLine(std::uint32_t line) const {
    return line >= 1 && line <= texts_.source_lines.size();
  }
  bool IsTranslatedLine(std::uint32_t line) const {
    return line >= 1 && line <= texts_.translated_lines.size();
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
    const std::string title = "KELPRAN report: " + HtmlText(run_.source);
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
    out_ +=
        "</p>\n<nav><a href=\"#program\">Program</a> <a "
        "href=\"#diagnostics\">Diagnostics (" +
        Number(model_.diagnostics().size()) +
        ")</a> <a href=\"#xref\">Cross-reference</a> <a href=\"#graph\">Call "
        "graph</a></nav>\n</header>\n<main>\n";
  }

  // The text of one line of the source (`prefix` 's') or of the translated
  // file ('t'), its names linked.
  void LinkedText(std::string_view text, const Layout& layout, char prefix,
                  std::uint32_t line) {
    const std::size_t indicator =
        static_cast<std::size_t>(layout.sequence_width);
    const std::size_t text_end =
        static_cast<std::size_t>(layout.sequence_width + 5 + layout.text_width);
    const bool comment = text.size() > indicator &&
                         (text[indicator] == '*' || text[indicator] == '/');
    if (comment || text.size() <= indicator + 1) {
      AppendHtmlText(out_, text);
      return;
    }
    std::size_t i = 0;
    std::size_t plain = 0;  // the start of the text not yet written
    char quote = 0;
    const std::size_t end = std::min(text.size(), text_end);
    for (i = indicator + 1; i < end;) {
      const char c = text[i];
      if (quote != 0) {
        if (c == quote) quote = 0;
        ++i;
        continue;
      }
      if (c == '\'' || c == '"') {
        quote = c;
        ++i;
        continue;
      }
      if (!IsWordCharacter(c)) {
        ++i;
        continue;
      }
      std::size_t word_end = i;
      while (word_end < end && IsWordCharacter(text[word_end])) ++word_end;
      std::string key(
          text.substr(i, std::min<std::size_t>(word_end - i, kXrefNameWidth)));
      for (char& k : key) k = Upper(k);
      auto found = names_.find(key);
      if (found != names_.end()) {
        AppendHtmlText(out_, text.substr(plain, i - plain));
        NameLink(text.substr(i, word_end - i), found->second, prefix, line);
        plain = word_end;
      }
      i = word_end;
    }
    AppendHtmlText(out_, text.substr(plain));
  }

  void NameLink(std::string_view word, const NameTarget& target, char prefix,
                std::uint32_t line) {
    const std::string entry = "#x" + Number(target.entry);
    std::string definition;
    if (prefix == 't' && IsTranslatedLine(target.definition_output_line)) {
      if (target.definition_output_line != line)
        definition = "#t" + Number(target.definition_output_line);
    } else if (IsSourceLine(target.definition_line) &&
               !(prefix == 's' && target.definition_line == line)) {
      definition = "#s" + Number(target.definition_line);
    }
    const std::string text = HtmlText(word);
    if (definition.empty()) {
      out_ += "<a class=\"nm\" href=\"" + entry +
              "\" title=\"in the cross-reference\">" + text + "</a>";
      return;
    }
    out_ += "<span class=\"nd\"><a class=\"nm\" href=\"" + definition +
            "\" title=\"to the definition\">" + text +
            "</a><a class=\"xr\" href=\"" + entry +
            "\" title=\"in the cross-reference\">x</a></span>";
  }

  void Program() {
    out_ +=
        "<section id=\"program\">\n<h2>Program</h2>\n<div class=\"panes\">\n";
    SourcePane();
    TranslatedPane();
    out_ += "</div>\n</section>\n";
  }

  void SourcePane() {
    // The diagnostics of each line, for its marker.
    std::unordered_multimap<std::uint32_t, std::size_t> diagnostics;
    for (std::size_t d = 0; d < model_.diagnostics().size(); ++d)
      diagnostics.emplace(model_.diagnostics()[d].line, d);
    out_ += "<div class=\"pane\" id=\"source\">\n<h3>Source " +
            HtmlText(run_.source) + "</h3>\n<div class=\"code\">\n";
    for (std::size_t i = 0; i < texts_.source_lines.size(); ++i) {
      const std::uint32_t line = static_cast<std::uint32_t>(i + 1);
      auto translated = first_translated_.find(line);
      out_ += "<div class=\"l\" id=\"s" + Number(line) + "\">";
      out_ += "<a class=\"ln\" href=\"#";
      out_ += translated != first_translated_.end()
                  ? "t" + Number(translated->second) +
                        "\" title=\"to the translated program"
                  : "s" + Number(line);
      out_ += "\">" + Number(line) + "</a>";
      auto [first, last] = diagnostics.equal_range(line);
      out_ += "<span class=\"mk\">";
      for (auto d = first; d != last; ++d) {
        const DiagnosticRecord& record = model_.diagnostics()[d->second];
        out_ += "<a class=\"dg " + std::string(record.severity) +
                "\" href=\"#d" + Number(d->second) + "\" title=\"" +
                HtmlText(record.text) + "\">!</a>";
      }
      out_ += "</span>";
      LinkedText(texts_.source_lines[i], settings_.input_layout, 's', line);
      out_ += "</div>\n";
    }
    out_ += "</div>\n</div>\n";
  }

  void TranslatedPane() {
    if (texts_.translated_lines.empty()) return;
    out_ += "<div class=\"pane\" id=\"translated\">\n<h3>Translated " +
            HtmlText(run_.translated) + "</h3>\n<div class=\"code\">\n";
    for (std::size_t i = 0; i < texts_.translated_lines.size(); ++i) {
      const std::uint32_t line = static_cast<std::uint32_t>(i + 1);
      const std::uint32_t source = i < texts_.translated_sources.size()
                                       ? texts_.translated_sources[i]
                                       : 0;
      out_ += "<div class=\"l\" id=\"t" + Number(line) + "\">";
      if (IsSourceLine(source))
        out_ += "<a class=\"ln\" href=\"#s" + Number(source) +
                "\" title=\"from source line " + Number(source) + "\">" +
                Number(source) + "</a>";
      else
        out_ += "<span class=\"ln\"></span>";
      LinkedText(texts_.translated_lines[i], settings_.output_layout, 't',
                 line);
      out_ += "</div>\n";
    }
    out_ += "</div>\n</div>\n";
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
    std::string body;
    std::size_t row_count = 0;
    std::vector<NameReference> references;
    // The names called as macros are names too, in the listing's order.
    const std::vector<NamedMacro> macros = NamedMacros(model_);
    for (const NameRow& row : WithMacroNames(xref_, entries_, macros)) {
      const std::uint32_t e = row.entry;
      const std::string label(
          NameClassWord(e != 0 ? classes_.Of(e) : NameClass::kMacro));
      const std::string& class_key = label;
      if (std::find(classes.begin(), classes.end(), class_key) == classes.end())
        classes.push_back(class_key);
      // The occurrences by kind, in the listing's order.
      std::array<std::vector<LineOccurrence>, 3> by_kind;
      references.clear();
      if (e != 0) classes_.ListedReferences(e, references);
      for (const NameReference& r : references) {
        const LineOccurrence o = OccurrenceOf(xref_, model_, r.number);
        by_kind[static_cast<std::size_t>(o.kind)].push_back(o);
      }
      if (row.macro != nullptr) {
        for (const LineOccurrence& o : MacroOccurrences(model_, *row.macro))
          by_kind[static_cast<std::size_t>(o.kind)].push_back(o);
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
      std::string key(name);
      for (char& c : key) c = Upper(c);
      bool first_row = true;
      for (std::size_t k : {2, 1, 0}) {
        if (by_kind[k].empty()) continue;
        body += "<tr";
        if (first_row && e != 0) body += " id=\"x" + Number(e) + "\"";
        first_row = false;
        body += " data-name=\"" + HtmlText(key) + "\" data-class=\"" +
                HtmlText(class_key) + "\" data-kind=\"" +
                std::string(kKindNames[k]) + "\" data-line=\"" +
                Number(by_kind[k].front().line) + "\" data-count=\"" +
                Number(by_kind[k].size()) + "\"><td class=\"name\">" +
                HtmlText(name);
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
        "</tr></thead>\n<tbody>\n";
    out_ += body;
    out_ += "</tbody>\n</table>\n</section>\n";
  }

  void Graph() {
    out_ += "<section id=\"graph\">\n<h2>Call graph</h2>\n" + graph_.html +
            "</section>\n";
  }

  const CrossReference& xref_;
  const XrefModel& model_;
  const ReportedRun& run_;
  const ReportTexts& texts_;
  const Settings& settings_;
  const GraphPicture& graph_;
  const NameClasses classes_;
  const ReachedParagraphs reached_;
  // The names listed, in the listing's order.
  std::vector<std::uint32_t> entries_;
  std::unordered_map<std::string, NameTarget> names_;
  std::unordered_map<std::uint32_t, std::uint32_t> first_translated_;
  std::string out_;
};

// Writes `text` line by line.
FileStatus WriteText(FileSystem& files, const std::string& name,
                     std::string_view text) {
  std::unique_ptr<TextOutput> file;
  FileStatus status = files.OpenOutput(name, &file);
  if (!status.ok()) return status;
  std::size_t start = 0;
  while (start < text.size() && status.ok()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    status = file->WriteLine(text.substr(start, end - start));
    start = end + 1;
  }
  FileStatus closed = file->Close();
  return status.ok() ? closed : status;
}

}  // namespace

std::string HtmlReportPage(const CrossReference& xref, const XrefModel& model,
                           const ReportedRun& run, const ReportTexts& texts,
                           const Settings& settings,
                           const GraphPicture& graph) {
  return ReportPage(xref, model, run, texts, settings, graph).Page();
}

std::vector<std::string> HtmlReportFiles(const std::string& folder) {
  const std::string prefix =
      folder.empty() || folder.back() == '/' ? folder : folder + "/";
  std::vector<std::string> names;
  for (std::string_view name :
       {kReportStyle, kReportScript, kGraphStyle, kGraphScript, kReportPage})
    names.push_back(prefix + std::string(name));
  return names;
}

FileStatus WriteHtmlReport(const std::string& page, FileSystem& files,
                           const std::string& folder) {
  FileStatus status = files.MakeFolder(folder);
  if (!status.ok()) return status;
  const std::vector<std::string> names = HtmlReportFiles(folder);
  const std::string_view texts[] = {kReportStyleText, kReportScriptText,
                                    kGraphStyleText, kGraphScriptText, page};
  for (std::size_t i = 0; i < names.size() && status.ok(); ++i)
    status = WriteText(files, names[i], texts[i]);
  return status;
}

}  // namespace kelpran
