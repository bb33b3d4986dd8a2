#ifndef KELPRAN_REPORT_XREF_MODEL_H_
#define KELPRAN_REPORT_XREF_MODEL_H_

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/block_table.h"
#include "base/diagnostics.h"
#include "base/fixed_text.h"
#include "macro/macro_call_recorder.h"
#include "source/copybook_source.h"
#include "translator/structure_observer.h"
#include "xref/cross_reference.h"

namespace kelpran {

/// What an occurrence of a name does there.
enum class OccurrenceKind : std::uint8_t { kUse, kModification, kDefinition };

/// What an occurrence tells of the name beside its kind.
enum class NameRole : std::uint8_t {
  kNone,
  /// The PICTURE string of a data description entry.
  kPicture,
  /// The name after FD or SD.
  kFile,
  /// The name after PROGRAM-ID.
  kProgram,
};

/// What the end of the output stream sees of an occurrence of a name the
/// cross-reference recorded, numbered as the cross-reference numbers its
/// references (whose source line it does not repeat).
struct Occurrence {
  /// The line of the translated file where it stands; 0 without one.
  std::uint32_t output_line = 0;
  /// The occurrence of the name that qualifies this one (OF or IN); 0 for
  /// none.
  std::uint32_t qualifier = 0;
  /// The file it stands in: 0 for the source, n for the model's nth file
  /// read besides it (a macro file or a copybook).
  std::uint16_t file = 0;
  /// The line of its file it stands on. In the source, the record a word
  /// starts on, given as the number of lines before the listed one (the
  /// listing takes a continued line's last record); in a macro file, the
  /// record of the body.
  std::uint16_t line_there = 0;
  /// Its first and last columns in that line, as the reader of its file
  /// sees them (tabs expanded; a record holds at most 132); 0 for a word the
  /// translation made, and for one whose line is past what `line_there`
  /// holds.
  std::uint8_t column = 0;
  std::uint8_t end_column = 0;
  OccurrenceKind kind = OccurrenceKind::kUse;
  NameRole role = NameRole::kNone;
};

/// A data name at its level number.
struct DataDefinition {
  /// The occurrence that defines it.
  std::uint32_t occurrence = 0;
  XrefName name;
  FixedText<2> level;
  /// The PICTURE string; blank when the source gives none.
  XrefName picture;
  /// The word of the USAGE clause as written (COMP, COMPUTATIONAL-3,
  /// BINARY, ...); blank when the entry has none.
  FixedText<16> usage;
  /// The name after REDEFINES; blank for none.
  XrefName redefines;
  /// The number of times of OCCURS (of OCCURS m TO n, n); 0 without
  /// OCCURS.
  std::uint32_t occurs = 0;
  /// SIGN ... SEPARATE: the sign takes a byte of its own.
  bool sign_separate = false;
};

/// A CALL statement and the program it calls.
struct CallStatement {
  std::uint32_t line = 0;
  /// The literal's text without its quotes, or the data name.
  std::string target;
  /// Whether the target is a literal rather than a data name.
  bool literal = false;
};

/// A paragraph or section of the PROCEDURE DIVISION: written in the source,
/// a procedure's name or a label the translation made (the paragraphs of a
/// procedure after its name).
struct Paragraph {
  XrefName name;
  bool section = false;
  std::uint32_t first_line = 0;
  std::uint32_t last_line = 0;
  /// Index into the procedures; -1 outside every procedure.
  int procedure = -1;
  /// Index of the section it stands in (a section stands in its own); -1
  /// before the first section.
  int in_section = -1;
};

enum class EdgeKind : std::uint8_t {
  kPerform,
  kGoTo,
  kGoToDepending,
  kFallThrough
};

/// A way control leaves a paragraph. The target is a name as written (a
/// fall-through's is the next paragraph); a target that names no paragraph
/// (PERFORM N TIMES) is dropped when the report is written.
struct Edge {
  /// Index into the paragraphs.
  int from = 0;
  EdgeKind kind = EdgeKind::kPerform;
  XrefName target;
  /// The last paragraph of PERFORM ... THRU; blank without THRU.
  XrefName thru;
  /// The data name of GO TO ... DEPENDING ON.
  XrefName depending_on;
  std::uint32_t line = 0;
};

/// The sections that qualify the names of an edge (P OF S, P IN S), for the
/// few edges that have them: kept beside the edges, not in each.
struct EdgeSections {
  /// Index into the edges.
  std::size_t edge = 0;
  /// The section of the target; blank for none.
  XrefName target;
  /// The section of the end of THRU; blank for none.
  XrefName thru;
};

struct Procedure {
  FixedText<5> kind;
  XrefName name;
  char letter = ' ';
  std::uint32_t first_line = 0;
  std::uint32_t last_line = 0;
};

struct Structure {
  FixedText<12> kind;
  XrefName label;
  std::uint32_t first_line = 0;
  std::uint32_t last_line = 0;
  /// Index of the structure it is nested in; -1 at the procedure's level.
  int parent = -1;
  int procedure = -1;
  bool abandoned = false;
};

/// Where a part of a structure starts: a case of a selection, the
/// alternative of a backtracking.
struct StructurePart {
  /// Index into the structures.
  int structure = 0;
  /// CASE, UNLESS, OTHERWISE or ADMIT.
  FixedText<12> keyword;
  std::uint32_t line = 0;
};

struct MacroCall {
  std::string name;
  std::string file;
  std::uint32_t line = 0;
  /// The number of its file among the macro files (from 1).
  std::uint16_t file_number = 0;
  /// Where its word stands in the source, and whether its file was read.
  MacroCallPlace place;
};

struct DiagnosticRecord {
  /// "error", "warning" or "comment" for a catalogue entry, "note" too for a
  /// message without one.
  std::string_view severity;
  /// The four digits; empty for a message without a catalogue entry.
  std::string code;
  std::uint32_t line = 0;
  std::string text;
};

// The model's tables grow a block of records (some 50 KB) at a time.
using DataDefinitions = BlockTable<DataDefinition, 10>;
using Paragraphs = BlockTable<Paragraph, 10>;
using Edges = BlockTable<Edge, 9>;

/// Everything the run learns about the program for a report of it: the
/// occurrences of the names the cross-reference records (with their kind
/// and place in the translated file), the data definitions, CALL
/// statements, paragraphs and control-flow edges seen at the end of the
/// output stream, the procedures and structures the translator reports, the
/// macro calls and the diagnostics of the program (the version banner is
/// none of them). The names themselves, their classes and the order of
/// their occurrences are the cross-reference's own: writers read the model
/// beside the cross-reference, once the run has ended.
class XrefModel : public StructureObserver,
                  public MacroCallObserver,
                  public CopybookObserver,
                  public DiagnosticSink {
 public:
  /// The catalogue gives the diagnostics their texts; the procedures and
  /// structures are placed at the line the diagnostics take as the one the
  /// source is at.
  explicit XrefModel(const Diagnostics& diagnostics);

  // What the translator reports.
  void ProcedureStarted(std::string_view kind, std::string_view name,
                        char letter) override;
  void ProcedureEnded() override;
  void StructureOpened(std::string_view kind, std::string_view label) override;
  void StructurePartStarted(std::string_view keyword) override;
  void StructureClosed(bool abandoned) override;
  void MacroCalled(std::string_view name, std::string_view file,
                   std::uint32_t line, const MacroCallPlace& place) override;
  void CopybookRead(std::uint16_t number, std::string_view file,
                    std::uint32_t line) override;
  void Raised(std::string_view code, const DiagnosticDetail& detail) override;
  void Reported(Severity severity, std::string_view text,
                const DiagnosticDetail& detail) override;

  // What the end of the output stream sees.

  /// The occurrence the cross-reference recorded as its `reference`th.
  Occurrence& AddOccurrence(std::uint32_t reference) {
    return occurrences_.Reach(reference);
  }
  void AddDataDefinition(const DataDefinition& definition) {
    data_.Add(definition);
  }
  void AddCall(CallStatement call) { calls_.push_back(std::move(call)); }
  DataDefinition* last_data_definition() {
    return data_.empty() ? nullptr : &data_.back();
  }
  /// A paragraph (or section) header: ends the paragraph before it.
  void StartParagraph(const XrefName& name, std::uint32_t line);
  /// The header just started is a section's.
  void MarkSection() {
    Paragraph& header = paragraphs_.back();
    header.section = true;
    open_section_ = current_paragraph();
    header.in_section = open_section_;
  }
  /// The current paragraph reaches `line`.
  void ExtendParagraph(std::uint32_t line) {
    if (!paragraphs_.empty() && procedure_division_open_)
      paragraphs_.back().last_line = line;
  }
  /// The index of the current paragraph; -1 before the first.
  int current_paragraph() const {
    return static_cast<int>(paragraphs_.size()) - 1;
  }
  void AddEdge(const Edge& edge) { edges_.Add(edge); }
  /// The section `name` qualifies the last edge's target, or the end of its
  /// THRU.
  void QualifyLastEdge(bool thru, const XrefName& name);
  /// The sections of the edge numbered `edge`; null when it has none.
  const EdgeSections* FindEdgeSections(std::size_t edge) const;
  Edges& edges() { return edges_; }
  /// The file a word of a macro body stands in, the body called at
  /// `line`: the number of its macro file (from 1); 0 when no macro was
  /// called there.
  std::uint16_t MacroFileAt(std::uint32_t line) const;
  /// The file of the copybook numbered `number` among the run's
  /// copybooks, as the model numbers the files it reads (from 1).
  std::uint16_t CopybookFile(std::uint16_t number) const {
    if (number == 0 || number > copybook_files_.size()) return 0;
    return copybook_files_[number - 1u];
  }
  /// True when the file numbered `file` among the files read is a
  /// copybook.
  bool IsCopybookFile(std::uint16_t file) const {
    return file != 0 &&
           std::find(copybook_files_.begin(), copybook_files_.end(), file) !=
               copybook_files_.end();
  }
  /// No paragraph is open any more (the end of input).
  void EndParagraphs() { procedure_division_open_ = false; }

  // Read by the writers.
  std::uint32_t occurrence_count() const { return occurrences_.size() - 1; }
  /// The occurrence numbered `reference`, or null for a reference the
  /// model did not see.
  const Occurrence* FindOccurrence(std::uint32_t reference) const {
    return reference <= occurrence_count() ? &occurrences_[reference] : nullptr;
  }
  const DataDefinitions& data() const { return data_; }
  const std::vector<CallStatement>& calls() const { return calls_; }
  const Paragraphs& paragraphs() const { return paragraphs_; }
  const Edges& edges() const { return edges_; }
  const std::vector<Procedure>& procedures() const { return procedures_; }
  const std::vector<Structure>& structures() const { return structures_; }
  /// The parts of the structures, in the order they start.
  const std::vector<StructurePart>& structure_parts() const {
    return structure_parts_;
  }
  const std::vector<MacroCall>& macro_calls() const { return macro_calls_; }
  /// Each file read besides the source, once, in the order of its first
  /// reading: the macro files called and the copybooks copied.
  const std::vector<std::string>& files_read() const { return files_read_; }
  const std::vector<DiagnosticRecord>& diagnostics() const {
    return diagnostic_records_;
  }

 private:
  /// The number of `file` among the files read, added when it is new.
  std::uint16_t FileNumber(std::string_view file);

  const Diagnostics& diagnostics_;

  // Occurrence 0 stands for "none", as reference 0 does.
  BlockTable<Occurrence> occurrences_;
  DataDefinitions data_;
  std::vector<CallStatement> calls_;
  Paragraphs paragraphs_;
  Edges edges_;
  // In the order of their edges.
  std::vector<EdgeSections> edge_sections_;
  std::vector<Procedure> procedures_;
  std::vector<Structure> structures_;
  std::vector<StructurePart> structure_parts_;
  std::vector<MacroCall> macro_calls_;
  std::vector<std::string> files_read_;
  // The number among the files read of each copybook, by its number.
  std::vector<std::uint16_t> copybook_files_;
  std::vector<DiagnosticRecord> diagnostic_records_;
  int open_procedure_ = -1;
  int open_structure_ = -1;
  int open_section_ = -1;
  bool procedure_division_open_ = true;
};

}  // namespace kelpran

#endif  // KELPRAN_REPORT_XREF_MODEL_H_
