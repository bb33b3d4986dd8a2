#include "report/xref_json.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <span>
#include <string_view>
#include <vector>

#include "base/chunks_in_order.h"
#include "base/hash_index.h"
#include "base/prefetch.h"
#include "report/data_layout.h"
#include "report/json_text.h"
#include "report/listed_names.h"
#include "report/name_class.h"
#include "report/paragraph_resolution.h"
#include "report/reached_paragraphs.h"
#include "xref/listing.h"

namespace kelpran {

namespace {

// The text is handed to the file once this much is waiting.
constexpr std::size_t kWriteChunk = 1 << 20;

// An occurrence's kind as it stands in the document, after its comma.
std::string_view KindJson(OccurrenceKind kind) {
  switch (kind) {
    case OccurrenceKind::kDefinition:
      return ",\"definition\"";
    case OccurrenceKind::kModification:
      return ",\"modification\"";
    default:
      return ",\"use\"";
  }
}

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
  if (index < 0)
    j.Null();
  else
    j.Number(static_cast<std::uint64_t>(index));
}

// Writes the document's complete lines as they come.
class DocumentOut {
 public:
  explicit DocumentOut(TextOutput& out) : out_(out) {
    // A chunk and the line that takes it past the size.
    json_.Reserve(2 * kWriteChunk);
  }
  JsonText& json() { return json_; }
  void EndLine() {
    json_.NewLine();
    if (json_.size() >= kWriteChunk) Write();
  }
  /// Complete lines made elsewhere, after what is here.
  void Put(std::string_view lines) {
    Write();
    if (status_.ok()) status_ = out_.WriteLines(lines);
  }
  FileStatus Finish() {
    Write();
    return status_;
  }

 private:
  void Write() {
    if (status_.ok()) status_ = out_.WriteLines(json_.text());
    json_.Clear();
  }

  TextOutput& out_;
  JsonText json_;
  FileStatus status_;
};

void WriteProgram(const ReportedRun& run, DocumentOut& doc) {
  JsonText& j = doc.json();
  j.Key("program").Open('{');
  j.Key("source").String(run.source);
  j.Key("translated");
  if (run.translated.empty())
    j.Null();
  else
    j.String(run.translated);
  j.Key("listing").String(run.listing);
  j.Key("table").String(run.table);
  j.Key("parameters").Open('{');
  for (const auto& [keyword, value] : run.parameters)
    j.Key(keyword).String(value);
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
  j.Element().String(run.source);
  for (const std::string& file : model.files_read()) j.Element().String(file);
  j.Close(']');
  doc.EndLine();
}

// The most an occurrence takes before its qualifiers: "[", a line, a comma,
// a translated line or null, the longest kind after its comma, and, each
// after a comma, its file, its line there and its columns (or nulls).
constexpr std::size_t kOccurrenceRoom = 1 + 10 + 1 + 10 + 15 + 1 + 5 + 1 +
                                        10 + 2 * (1 + 5);

// How many occurrences ahead of the one written the next is fetched.
constexpr std::size_t kReadAhead = 64;

// The long arrays of the document, the names, the paragraphs and the
// structures, are made a chunk at a time, on several threads at once where
// the machine has the cores, and written in their order: a chunk of names
// holds about this many occurrences, one of paragraphs or structures this
// many of them. A chunk's text
// (some 250 KB) is made in room made for it at once: a text that grows by
// doubling has its memory made anew, page by page, at every step.
constexpr std::size_t kChunkOccurrences = 1 << 13;
constexpr std::size_t kChunkParagraphs = 1 << 11;
constexpr std::size_t kChunkStructures = 1 << 11;
constexpr std::size_t kChunkTextRoom = 1 << 19;

// Writes the elements of an array, a line each, in chunks: chunk k holds
// the elements bounds[k] up to bounds[k + 1] and is made by
// `write(from, to, text)` on the chunk makers, each element after a comma
// but the array's first.
template <typename Write>
void WriteInChunks(DocumentOut& doc, const std::vector<std::size_t>& bounds,
                   Write write) {
  MakeChunksInOrder<JsonText>(
      bounds.size() - 1, ChunkMakers(),
      [&bounds, &write](std::size_t chunk, JsonText& text) {
        text.Reserve(kChunkTextRoom);
        // A chunk after the first goes on from the elements before it.
        text.SetFirst(chunk == 0);
        write(bounds[chunk], bounds[chunk + 1], text);
      },
      [&doc](const JsonText& text) { doc.Put(text.text()); });
}

// Chunk bounds of `per_chunk` elements each, for `count` elements.
std::vector<std::size_t> EvenBounds(std::size_t count, std::size_t per_chunk) {
  std::vector<std::size_t> bounds{0};
  while (bounds.back() < count)
    bounds.push_back(std::min(count, bounds.back() + per_chunk));
  return bounds;
}

class NamesWriter {
 public:
  // The names of `names`, or with `literals` the literals of `literals`.
  NamesWriter(const CrossReference& xref, const XrefModel& model,
              const NameClasses& classes, bool literals, DocumentOut& doc)
      : model_(model),
        xref_(xref),
        classes_(classes),
        literals_(literals),
        doc_(doc),
        reached_(model) {
    for (std::uint32_t e : xref.listed_entries())
      if (literals ? classes.Of(e) == NameClass::kLiteral
                   : classes.IsListedName(e))
        entries_.push_back(e);
  }

  void Write() {
    JsonText& j = doc_.json();
    j.Key(literals_ ? "literals" : "names").Open('[');
    doc_.EndLine();
    WriteInChunks(doc_, ChunkBounds(),
                  [this](std::size_t from, std::size_t to, JsonText& text) {
                    WriteNames(from, to, text);
                  });
    j.Close(']');
    doc_.EndLine();
  }

 private:
  // Where the chunks start in the listed names, and the end of the last.
  std::vector<std::size_t> ChunkBounds() const {
    const std::vector<std::uint32_t>& entries = entries_;
    std::vector<std::size_t> bounds{0};
    std::size_t occurrences = 0;
    for (std::size_t i = 0; i < entries.size(); ++i) {
      occurrences += xref_.ReferencesOf(entries[i]).size();
      if (occurrences >= kChunkOccurrences) {
        bounds.push_back(i + 1);
        occurrences = 0;
      }
    }
    if (bounds.back() != entries.size()) bounds.push_back(entries.size());
    return bounds;
  }

  // The listed names `from` up to `to`, a line each, as elements of the
  // array (a comma before each but the first).
  void WriteNames(std::size_t from, std::size_t to, JsonText& j) const {
    std::vector<NameReference> references;
    for (std::size_t i = from; i < to; ++i) {
      const std::uint32_t e = entries_[i];
      classes_.ListedReferences(e, references);
      j.Element();
      WriteName(e, references, j);
      j.NewLine();
    }
  }

  // The name `reference` belongs to.
  std::uint32_t Owner(std::uint32_t reference) const {
    return reference <= static_cast<std::uint32_t>(xref_.stored_references())
               ? xref_.reference(reference).entry
               : 0;
  }

  void WriteName(std::uint32_t e, std::span<const NameReference> references,
                 JsonText& j) const {
    j.Open('{');
    if (literals_) {
      j.Key("text").String(classes_.ListedName(e));
    } else {
      j.Key("name").String(classes_.ListedName(e));
      j.Key("class").String(NameClassWord(classes_.Of(e)));
    }
    bool defined = false;
    bool referred = false;
    j.Key("occurrences").Open('[');
    for (std::size_t i = 0; i < references.size(); ++i) {
      const NameReference& reference = references[i];
      // The occurrences are read in the order of the names, from all over
      // the model: each is asked for a few ahead of its turn.
      if (i + kReadAhead < references.size())
        if (const Occurrence* ahead =
                model_.FindOccurrence(references[i + kReadAhead].number))
          PrefetchForReading(ahead);
      const Occurrence* o = model_.FindOccurrence(reference.number);
      Occurrence none;
      const Occurrence& occurrence = o != nullptr ? *o : none;
      if (occurrence.kind == OccurrenceKind::kDefinition)
        defined = true;
      else
        referred = true;
      // [line, translated line or null, kind, file, line there, first
      // column, last column (the three null for a word the translation
      // made), qualifiers...]: an array,
      // as the occurrences are most of the document, and written straight
      // into the text.
      j.Element();
      char* p = j.Claim(kOccurrenceRoom);
      *p++ = '[';
      p = std::to_chars(p, p + 10, reference.line).ptr;
      *p++ = ',';
      if (occurrence.output_line != 0) {
        p = std::to_chars(p, p + 10, occurrence.output_line).ptr;
      } else {
        std::memcpy(p, "null", 4);
        p += 4;
      }
      const std::string_view kind = KindJson(occurrence.kind);
      std::memcpy(p, kind.data(), kind.size());
      p += kind.size();
      *p++ = ',';
      p = std::to_chars(p, p + 5, occurrence.file).ptr;
      if (occurrence.column != 0) {
        *p++ = ',';
        const std::uint32_t line_there =
            occurrence.file == 0 ? reference.line - occurrence.line_there
                                 : occurrence.line_there;
        p = std::to_chars(p, p + 10, line_there).ptr;
        *p++ = ',';
        p = std::to_chars(p, p + 3, occurrence.column).ptr;
        *p++ = ',';
        p = std::to_chars(p, p + 3, occurrence.end_column).ptr;
      } else {
        std::memcpy(p, ",null,null,null", 15);
        p += 15;
      }
      j.Commit(p);
      for (std::uint32_t q = occurrence.qualifier; q != 0;) {
        if (std::uint32_t owner = Owner(q); owner != 0)
          j.Raw(",").String(xref_.entry(owner).name.Trimmed());
        const Occurrence* next = model_.FindOccurrence(q);
        q = next != nullptr ? next->qualifier : 0;
      }
      j.Raw("]");
    }
    j.Close(']');
    if (!literals_) {
      j.Key("defined").Bool(defined);
      // A paragraph control falls into or runs through is used unnamed.
      j.Key("unused").Bool(defined && !referred &&
                           !reached_.Reached(classes_.ListedName(e)));
    }
    j.Close('}');
  }

  const XrefModel& model_;
  const CrossReference& xref_;
  const NameClasses& classes_;
  const bool literals_;
  DocumentOut& doc_;
  const ReachedParagraphs reached_;
  // The entries written, in the listing's order.
  std::vector<std::uint32_t> entries_;
};

void WriteData(const CrossReference& xref, const XrefModel& model,
               DocumentOut& doc) {
  JsonText& j = doc.json();
  const DataDefinitions& entries = model.data();
  const std::vector<DataLayout> layout = LayOutData(entries);
  // Each entry's index in the document's `data`; -1 for one left out.
  std::vector<int> written(entries.size(), -1);
  j.Key("data").Open('[');
  doc.EndLine();
  int next = 0;
  for (std::uint32_t i = 0; i < entries.size(); ++i) {
    const DataDefinition& data = entries[i];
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
    for (; next_edge < edges.size() &&
           edges[next_edge].from == static_cast<int>(i);
         ++next_edge) {
      const Edge* edge = &edges[next_edge];
      const EdgeSections* sections = model.FindEdgeSections(next_edge);
      const EdgeTarget target = resolver.Resolve(*edge, sections);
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
      if (!edge->depending_on.IsBlank())
        j.Key("depending_on").String(edge->depending_on.Trimmed());
      j.Key("line").Number(edge->line);
      j.Close('}');
    }
    j.Close(']').Close('}');
    j.NewLine();
  }
}

void WriteParagraphs(const XrefModel& model, DocumentOut& doc) {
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
  const NameClasses classes(xref, model);
  NamesWriter(xref, model, classes, false, doc).Write();
  NamesWriter(xref, model, classes, true, doc).Write();
  WriteData(xref, model, doc);
  WriteCalls(model, doc);
  WriteParagraphs(model, doc);
  WriteProcedures(model, doc);
  WriteMacroCalls(model, doc);
  WriteDiagnostics(model, doc);
  j.Close('}');
  doc.EndLine();
  return doc.Finish();
}

}  // namespace kelpran
