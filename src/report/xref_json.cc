/*
 * Writes the cross-reference of one run as a single JSON object. WriteXrefJson opens the object
 * and hands one shared DocumentOut to a writer for each part, and their call order is the order of
 * the keys. Records refer to one another by array index, so a writer that leaves records out has
 * to renumber the references to them, as WriteData does. Paragraphs and structures, written in
 * chunks, go through a callback that gets an index range and its own JsonText; the other parts
 * written here go straight to the document's.
 */
#include "report/xref_json.h"

#include <string_view>
#include <vector>

#include "report/data_layout.h"
#include "report/document_out.h"
#include "report/json_text.h"
#include "report/name_class.h"
#include "report/names_json.h"
#include "report/paragraph_resolution.h"

namespace kelpran {

namespace {

// The default stands for the fall into the next paragraph and for any kind without a case, so a
// kind added to EdgeKind needs its own case here or it is reported as "fall-through".
std::string_view EdgeName(EdgeKind kind) {
  switch (kind) {
    case EdgeKind::kPerform:
      return "perform";
    case EdgeKind::kGoTo:
      return "go-to";
    case EdgeKind::kGoToDepending:
      return "go-to-depending";
    default:
      return "fall-through";
  }
}

// An index into another array of the document, or null for none.
void IndexOrNull(JsonText& j, std::string_view key, int index) {
  j.Key(key);
  // Zero is a real index, the first element, so only negative values become null. The test also
  // has to precede the cast, which would turn -1 into a huge unsigned number.
  if (index < 0)
    j.Null();
  else
    j.Number(static_cast<std::uint64_t>(index));
}

// A chunk of paragraphs or structures holds this many of them.
constexpr std::size_t kChunkParagraphs = 1 << 11;
constexpr std::size_t kChunkStructures = 1 << 11;

void WriteProgram(const ReportedRun& run, DocumentOut& doc) {
  JsonText& j = doc.json();
  j.Key("program").Open('{');
  j.Key("source").String(run.source);
  j.Key("translated");
  // An empty name is written as null, so the key is present in either case.
  if (run.translated.empty())
    j.Null();
  else
    j.String(run.translated);
  j.Key("listing").String(run.listing);
  j.Key("table").String(run.table);
  j.Key("parameters").Open('{');
  for (const auto& [keyword, value] : run.parameters)
    j.Key(keyword).String(value);
  // Closes "parameters" first, then "program".
  j.Close('}').Close('}');
  doc.EndLine();
}

// The files the occurrences stand in: the source first, then each macro
// file and copybook in the order the run first read it, so that an occurrence
// names its file by its place here.
void WriteFiles(const ReportedRun& run, const XrefModel& model,
                DocumentOut& doc) {
  JsonText& j = doc.json();
  j.Key("files").Open('[');
  // The source takes index 0, so the file at place k of files_read() has index k + 1 here.
  j.Element().String(run.source);
  for (const std::string& file : model.files_read()) j.Element().String(file);
  j.Close(']');
  doc.EndLine();
}

void WriteData(const CrossReference& xref, const XrefModel& model,
               DocumentOut& doc) {
  JsonText& j = doc.json();
  const DataDefinitions& entries = model.data();
  // Runs parallel to `entries`: layout[i] belongs to entries[i], and its parent is an index into
  // `entries`, not into the array written.
  const std::vector<DataLayout> layout = LayOutData(entries);
  // Each entry's index in the document's `data`; -1 for one left out.
  std::vector<int> written(entries.size(), -1);
  j.Key("data").Open('[');
  doc.EndLine();
  int next = 0;
  for (std::uint32_t i = 0; i < entries.size(); ++i) {
    const DataDefinition& data = entries[i];
    // An entry whose occurrence number lies above the model's count is left out, and `next` does
    // not move. With three entries of which the second is dropped, `written` becomes 0, -1, 1, so
    // the indices in the document stay without gaps.
    if (data.occurrence > model.occurrence_count()) continue;
    written[i] = next++;
    const DataLayout& laid = layout[i];
    j.Element().Open('{');
    j.Key("line").Number(xref.reference(data.occurrence).line);
    j.Key("name").String(data.name.Trimmed());
    j.Key("level").String(data.level.Trimmed());
    j.Key("picture");
    if (data.picture.IsBlank())
      j.Null();
    else
      j.String(data.picture.Trimmed());
    j.Key("parent");
    // The parent's index is translated through `written`. An entry without a parent, or whose
    // parent was left out, gets null rather than an index that would point at another entry.
    if (laid.parent < 0 || written[static_cast<std::size_t>(laid.parent)] < 0)
      j.Null();
    else
      j.Number(static_cast<std::uint64_t>(
          written[static_cast<std::size_t>(laid.parent)]));
    j.Key("usage");
    if (laid.usage.empty())
      j.Null();
    else
      j.String(laid.usage);
    j.Key("occurs");
    // Zero means that the entry has no OCCURS count, so it is never written as a number.
    if (data.occurs == 0)
      j.Null();
    else
      j.Number(data.occurs);
    j.Key("redefines");
    if (data.redefines.IsBlank())
      j.Null();
    else
      j.String(data.redefines.Trimmed());
    j.Key("sign_separate").Bool(data.sign_separate);
    j.Key("size");
    // Tests whether the layout holds a size, not its value: a size of 0 would still be written as
    // a number.
    if (laid.size)
      j.Number(*laid.size);
    else
      j.Null();
    j.Close('}');
    doc.EndLine();
  }
  j.Close(']');
  doc.EndLine();
}

void WriteCalls(const XrefModel& model, DocumentOut& doc) {
  JsonText& j = doc.json();
  j.Key("calls").Open('[');
  doc.EndLine();
  for (const CallStatement& call : model.calls()) {
    j.Element().Open('{');
    j.Key("line").Number(call.line);
    j.Key("target").String(call.target);
    j.Key("literal").Bool(call.literal);
    j.Close('}');
    doc.EndLine();
  }
  j.Close(']');
  doc.EndLine();
}

// Paragraphs `from` up to `to`, a line each, with their edges, which
// lead only to paragraphs there are (each to its index) or are ambiguous.
void WriteParagraphLines(const XrefModel& model,
                         const ParagraphResolver& resolver,
                         std::size_t from, std::size_t to, JsonText& j) {
  const auto& paragraphs = model.paragraphs();
  // The edges come in the order of the paragraphs they leave: the first of
  // paragraph `from` or after it, by halving.
  const auto& edges = model.edges();
  // For example, with edges leaving paragraphs 0, 0, 2, 5 and `from` 2, the range 0..4 shrinks to
  // 0..2, then to 2..2, which is the first edge of paragraph 2. With no such edge the search ends
  // at edges.size() and the loops below write empty lists.
  std::size_t next_edge = 0;
  for (std::size_t end = edges.size(); next_edge < end;) {
    const std::size_t middle = next_edge + (end - next_edge) / 2;
    if (edges[middle].from < static_cast<int>(from))
      next_edge = middle + 1;
    else
      end = middle;
  }
  for (std::size_t i = from; i < to; ++i) {
    const Paragraph& p = paragraphs[i];
    j.Element().Open('{');
    j.Key("name").String(p.name.Trimmed());
    j.Key("section").Bool(p.section);
    j.Key("first_line").Number(p.first_line);
    j.Key("last_line").Number(p.last_line);
    IndexOrNull(j, "procedure", p.procedure);
    IndexOrNull(j, "in_section", p.in_section);
    j.Key("edges").Open('[');
    // `next_edge` runs on across paragraphs and is never reset. A paragraph without edges leaves
    // it on the edge of a later one, which works only while the edges stay sorted by `from`.
    for (; next_edge < edges.size() &&
           edges[next_edge].from == static_cast<int>(i);
         ++next_edge) {
      const Edge* edge = &edges[next_edge];
      // Sections are looked up by the edge's index in the model, so `next_edge` must still be that
      // index. The result may be null, hence the checks below.
      const EdgeSections* sections = model.FindEdgeSections(next_edge);
      const EdgeTarget target = resolver.Resolve(*edge, sections);
      // An edge that leads to no known paragraph is dropped, and the loop header still steps past
      // it. An ambiguous one is kept even without an index: "to" is then null and "ambiguous"
      // true.
      if (target.to < 0 && !target.ambiguous) continue;
      j.Element().Open('{');
      j.Key("kind").String(EdgeName(edge->kind));
      j.Key("target").String(edge->target.Trimmed());
      if (sections != nullptr && !sections->target.IsBlank())
        j.Key("of").String(sections->target.Trimmed());
      IndexOrNull(j, "to", target.to);
      if (target.ambiguous) j.Key("ambiguous").Bool(true);
      if (!edge->thru.IsBlank()) j.Key("thru").String(edge->thru.Trimmed());
      if (sections != nullptr && !sections->thru.IsBlank())
        j.Key("thru_of").String(sections->thru.Trimmed());
      if (!edge->thru.IsBlank()) {
        // The end of THRU leads to its paragraph as the target does.
        const EdgeTarget thru = resolver.ResolveThru(*edge, sections);
        // Unlike the target, an end of THRU that resolves to nothing does not drop the edge;
        // "thru_to" is null and the name stays in "thru".
        IndexOrNull(j, "thru_to", thru.to);
        if (thru.ambiguous) j.Key("thru_ambiguous").Bool(true);
      }
      if (!edge->depending_on.IsBlank())
        j.Key("depending_on").String(edge->depending_on.Trimmed());
      j.Key("line").Number(edge->line);
      j.Close('}');
    }
    j.Close(']').Close('}');
    // Ends the line on the text passed in, since a chunk has no access to the DocumentOut.
    j.NewLine();
  }
}

void WriteParagraphs(const XrefModel& model, DocumentOut& doc) {
  // Built once over all paragraphs and shared by the chunks, because an edge may lead to a
  // paragraph outside its own chunk.
  const ParagraphResolver resolver(model.paragraphs());
  JsonText& j = doc.json();
  j.Key("paragraphs").Open('[');
  doc.EndLine();
  WriteInChunks(
      doc, EvenBounds(model.paragraphs().size(), kChunkParagraphs),
      [&model, &resolver](std::size_t from, std::size_t to, JsonText& text) {
        WriteParagraphLines(model, resolver, from, to, text);
      });
  j.Close(']');
  doc.EndLine();
}

void WriteProcedures(const XrefModel& model, DocumentOut& doc) {
  JsonText& j = doc.json();
  j.Key("procedures").Open('[');
  doc.EndLine();
  for (const Procedure& p : model.procedures()) {
    j.Element().Open('{');
    j.Key("name").String(p.name.Trimmed());
    j.Key("kind").String(p.kind.Trimmed());
    // The letter is a single char with no terminator after it, so the view's length of 1 is given
    // explicitly.
    j.Key("letter").String(std::string_view(&p.letter, 1));
    j.Key("first_line").Number(p.first_line);
    j.Key("last_line").Number(p.last_line);
    j.Close('}');
    doc.EndLine();
  }
  j.Close(']');
  doc.EndLine();
  j.Key("structures").Open('[');
  doc.EndLine();
  const std::vector<Structure>& structures = model.structures();
  WriteInChunks(
      doc, EvenBounds(structures.size(), kChunkStructures),
      [&structures](std::size_t from, std::size_t to, JsonText& text) {
        for (std::size_t i = from; i < to; ++i) {
          const Structure& s = structures[i];
          text.Element().Open('{');
          text.Key("kind").String(s.kind.Trimmed());
          text.Key("label").String(s.label.Trimmed());
          text.Key("first_line").Number(s.first_line);
          text.Key("last_line").Number(s.last_line);
          // Index into "procedures" above, while "parent" on the next line is one into
          // "structures" itself. Both arrays are written whole and in model order, so the model's
          // indices hold unchanged.
          IndexOrNull(text, "procedure", s.procedure);
          IndexOrNull(text, "parent", s.parent);
          text.Key("abandoned").Bool(s.abandoned);
          text.Close('}').NewLine();
        }
      });
  j.Close(']');
  doc.EndLine();
}

void WriteMacroCalls(const XrefModel& model, DocumentOut& doc) {
  JsonText& j = doc.json();
  j.Key("macro_calls").Open('[');
  doc.EndLine();
  for (const MacroCall& call : model.macro_calls()) {
    j.Element().Open('{');
    j.Key("name").String(call.name);
    j.Key("file").String(call.file);
    j.Key("line").Number(call.line);
    j.Close('}');
    doc.EndLine();
  }
  j.Close(']');
  doc.EndLine();
}

void WriteDiagnostics(const XrefModel& model, DocumentOut& doc) {
  JsonText& j = doc.json();
  j.Key("diagnostics").Open('[');
  doc.EndLine();
  for (const DiagnosticRecord& d : model.diagnostics()) {
    j.Element().Open('{');
    j.Key("severity").String(d.severity);
    j.Key("code");
    // A diagnostic without a code keeps the key, with null.
    if (d.code.empty())
      j.Null();
    else
      j.String(d.code);
    j.Key("line").Number(d.line);
    j.Key("text").String(d.text);
    j.Close('}');
    doc.EndLine();
  }
  j.Close(']');
  doc.EndLine();
}

}  // namespace

FileStatus WriteXrefJson(const CrossReference& xref, const XrefModel& model,
                         const ReportedRun& run, TextOutput& out) {
  DocumentOut doc(out);
  JsonText& j = doc.json();
  j.Open('{');
  j.Key("schema").Number(kXrefJsonSchema);
  doc.EndLine();
  WriteProgram(run, doc);
  WriteFiles(run, model, doc);
  // Built once and used for both calls below, which differ only in the `literals` flag.
  const NameClasses classes(xref, model);
  WriteNamesJson(xref, model, classes, /*literals=*/false, doc);
  WriteNamesJson(xref, model, classes, /*literals=*/true, doc);
  WriteData(xref, model, doc);
  WriteCalls(model, doc);
  WriteParagraphs(model, doc);
  WriteProcedures(model, doc);
  WriteMacroCalls(model, doc);
  WriteDiagnostics(model, doc);
  j.Close('}');
  doc.EndLine();
  // The writers above return nothing, so this status is the only result the caller gets; it has to
  // come after the object is closed and its line ended.
  return doc.Finish();
}

}  // namespace kelpran
