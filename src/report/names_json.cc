#include "report/names_json.h"

#include <cstdint>
#include <limits>
#include <span>
#include <string_view>
#include <vector>

#include "base/prefetch.h"
#include "report/macro_names.h"
#include "report/occurrence_json.h"
#include "report/reached_paragraphs.h"

namespace kelpran {

namespace {

// How many occurrences ahead of the one written the next is fetched.
constexpr std::size_t kReadAhead = 64;

// A chunk of names holds about this many occurrences.
constexpr std::size_t kChunkOccurrences = 1 << 13;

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
    std::vector<std::uint32_t> entries;
    for (std::uint32_t e : xref.listed_entries())
      if (literals ? classes.Of(e) == NameClass::kLiteral
                   : classes.IsListedName(e))
        entries.push_back(e);
    if (!literals) macros_ = NamedMacros(model);
    // The macros go in among the listed names in the listing's order.
    rows_ = WithMacroNames(xref, entries, macros_);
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
  // Where the chunks start in the rows, and the end of the last.
  std::vector<std::size_t> ChunkBounds() const {
    std::vector<std::size_t> bounds{0};
    std::size_t occurrences = 0;
    for (std::size_t i = 0; i < rows_.size(); ++i) {
      if (rows_[i].entry != 0)
        occurrences += xref_.ReferencesOf(rows_[i].entry).size();
      if (rows_[i].macro != nullptr)
        occurrences += rows_[i].macro->calls.size() + 1;
      if (occurrences >= kChunkOccurrences) {
        bounds.push_back(i + 1);
        occurrences = 0;
      }
    }
    if (bounds.back() != rows_.size()) bounds.push_back(rows_.size());
    return bounds;
  }

  // The rows `from` up to `to`, a line each, as elements of the array (a
  // comma before each but the first).
  void WriteNames(std::size_t from, std::size_t to, JsonText& j) const {
    std::vector<NameReference> references;
    for (std::size_t i = from; i < to; ++i) {
      const NameRow& row = rows_[i];
      if (row.entry != 0)
        classes_.ListedReferences(row.entry, references);
      else
        references.clear();
      j.Element();
      WriteName(row, references, j);
      j.NewLine();
    }
  }

  // The name `reference` belongs to.
  std::uint32_t Owner(std::uint32_t reference) const {
    return reference <= static_cast<std::uint32_t>(xref_.stored_references())
               ? xref_.reference(reference).entry
               : 0;
  }

  void WriteName(const NameRow& row, std::span<const NameReference> references,
                 JsonText& j) const {
    j.Open('{');
    const std::string_view name =
        row.entry != 0 ? classes_.ListedName(row.entry) : row.macro->name;
    if (literals_) {
      j.Key("text").String(name);
    } else {
      j.Key("name").String(name);
      j.Key("class").String(NameClassWord(
          row.entry != 0 ? classes_.Of(row.entry) : NameClass::kMacro));
    }
    bool defined = false;
    bool referred = false;
    j.Key("occurrences").Open('[');
    // A macro's calls, and before them its file, which defines it, come in
    // among the occurrences by their lines.
    std::size_t call = 0;
    const std::size_t calls =
        row.macro != nullptr ? row.macro->calls.size() : 0;
    auto write_calls_before = [&](std::uint32_t line) {
      for (; call < calls && CallOf(*row.macro, call).line < line; ++call) {
        if (call == 0 && row.macro->file_read != 0)
          WriteMacroFile(*row.macro, j);
        WriteCall(CallOf(*row.macro, call), j);
      }
    };
    for (std::size_t i = 0; i < references.size(); ++i) {
      write_calls_before(references[i].line);
      // The occurrences are read in the order of the names, from all over
      // the model: each is asked for a few ahead of its turn.
      if (i + kReadAhead < references.size())
        if (const Occurrence* ahead =
                model_.FindOccurrence(references[i + kReadAhead].number))
          PrefetchForReading(ahead);
      const OccurrenceKind kind = WriteOccurrence(references[i], j);
      if (kind == OccurrenceKind::kDefinition)
        defined = true;
      else
        referred = true;
    }
    write_calls_before(std::numeric_limits<std::uint32_t>::max());
    if (calls > 0) referred = true;
    if (row.macro != nullptr && row.macro->file_read != 0) defined = true;
    j.Close(']');
    if (!literals_) {
      j.Key("defined").Bool(defined);
      // A paragraph control falls into or runs through is used unnamed.
      j.Key("unused").Bool(defined && !referred && !reached_.Reached(name));
    }
    j.Close('}');
  }

  // Writes the occurrence the cross-reference recorded as `reference`, with
  // the names that qualify it; returns its kind.
  OccurrenceKind WriteOccurrence(const NameReference& reference,
                                 JsonText& j) const {
    const Occurrence* o = model_.FindOccurrence(reference.number);
    Occurrence none;
    const Occurrence& occurrence = o != nullptr ? *o : none;
    OccurrencePlace place{reference.line, occurrence.output_line,
                          occurrence.kind, occurrence.file};
    if (occurrence.column != 0) {
      place.line_there = occurrence.file == 0
                             ? reference.line - occurrence.line_there
                             : occurrence.line_there;
      place.column = occurrence.column;
      place.end_column = occurrence.end_column;
    }
    OpenOccurrence(place, j);
    for (std::uint32_t q = occurrence.qualifier; q != 0;) {
      if (std::uint32_t owner = Owner(q); owner != 0)
        j.Raw(",").String(xref_.entry(owner).name.Trimmed());
      const Occurrence* next = model_.FindOccurrence(q);
      q = next != nullptr ? next->qualifier : 0;
    }
    j.Raw("]");
    return occurrence.kind;
  }

  const MacroCall& CallOf(const NamedMacro& macro, std::size_t k) const {
    return model_.macro_calls()[macro.calls[k]];
  }

  // The macro's file, where its name is defined, listed at its first call.
  void WriteMacroFile(const NamedMacro& macro, JsonText& j) const {
    OpenOccurrence({CallOf(macro, 0).line, 0, OccurrenceKind::kDefinition,
                    macro.file_read},
                   j);
    j.Raw("]");
  }

  // A call: its name after the `!` in the source. It leaves no text in the
  // translated file.
  static void WriteCall(const MacroCall& call, JsonText& j) {
    OpenOccurrence({call.line, 0, OccurrenceKind::kUse, 0, call.place.record,
                    call.place.column, call.place.end_column},
                   j);
    j.Raw("]");
  }

  const XrefModel& model_;
  const CrossReference& xref_;
  const NameClasses& classes_;
  const bool literals_;
  DocumentOut& doc_;
  const ReachedParagraphs reached_;
  std::vector<NamedMacro> macros_;
  // The rows written, in the listing's order.
  std::vector<NameRow> rows_;
};

}  // namespace

void WriteNamesJson(const CrossReference& xref, const XrefModel& model,
                    const NameClasses& classes, bool literals,
                    DocumentOut& doc) {
  NamesWriter(xref, model, classes, literals, doc).Write();
}

}  // namespace kelpran
