/*
 * Gathers what the run reports of a program into tables that refer to one another by index. The
 * open procedure, structure and section are kept as indices, -1 for none, and stamped on new
 * records, so the calls must come in source order. Procedures and structures take their lines from
 * the diagnostics' current line at the moment of the call, while macro calls, diagnostics and
 * paragraphs are given theirs.
 */
#include "report/xref_model.h"

#include <algorithm>

namespace kelpran {

namespace {

// Where the text of a catalogue entry starts, after its code, severity
// letter and space.
constexpr std::size_t kEntryTextStart = 6;

// Letters other than E and W give "comment". The views are of string literals, so a record can
// keep one without owning it.
std::string_view LetterSeverity(char letter) {
  switch (letter) {
    case 'E':
      return "error";
    case 'W':
      return "warning";
    default:
      return "comment";
  }
}

std::string_view MessageSeverity(Severity severity) {
  switch (severity) {
    case Severity::kError:
      return "error";
    case Severity::kWarning:
      return "warning";
    default:
      return "note";
  }
}

}  // namespace

XrefModel::XrefModel(const Diagnostics& diagnostics)
    : diagnostics_(diagnostics) {
  // Fills slot 0, so that reference n lies at index n and occurrence_count() can subtract one from
  // the size.
  occurrences_.Add({});
}

void XrefModel::ProcedureStarted(std::string_view kind, std::string_view name,
                                 char letter) {
  // A procedure still open ends at the line where the new one starts, and its open structure is
  // dropped with it.
  ProcedureEnded();
  Procedure& started = procedures_.emplace_back();
  started.kind.Assign(kind);
  started.name.Assign(name);
  started.letter = letter;
  started.first_line = started.last_line = diagnostics_.CurrentLine();
  open_procedure_ = static_cast<int>(procedures_.size()) - 1;
}

void XrefModel::ProcedureEnded() {
  if (open_procedure_ < 0) return;
  procedures_[static_cast<std::size_t>(open_procedure_)].last_line =
      diagnostics_.CurrentLine();
  open_procedure_ = -1;
  // Otherwise the first structure of the next procedure would be recorded as nested in one of this
  // procedure.
  open_structure_ = -1;
}

void XrefModel::StructureOpened(std::string_view kind, std::string_view label) {
  Structure& opened = structures_.emplace_back();
  opened.kind.Assign(kind);
  opened.label.Assign(label);
  opened.first_line = opened.last_line = diagnostics_.CurrentLine();
  // The parent links serve as the stack: with structure 0 open, the next gets index 1 and parent
  // 0, and closing it makes 0 the open one again.
  opened.parent = open_structure_;
  opened.procedure = open_procedure_;
  open_structure_ = static_cast<int>(structures_.size()) - 1;
}

void XrefModel::StructurePartStarted(std::string_view keyword) {
  if (open_structure_ < 0) return;
  StructurePart& part = structure_parts_.emplace_back();
  part.structure = open_structure_;
  part.keyword.Assign(keyword);
  part.line = diagnostics_.CurrentLine();
}

void XrefModel::StructureClosed(bool abandoned) {
  if (open_structure_ < 0) return;
  Structure& closed = structures_[static_cast<std::size_t>(open_structure_)];
  closed.last_line = diagnostics_.CurrentLine();
  closed.abandoned = abandoned;
  open_structure_ = closed.parent;
}

void XrefModel::MacroCalled(std::string_view name, std::string_view file,
                            std::uint32_t line, const MacroCallPlace& place) {
  const std::uint16_t number = FileNumber(file);
  macro_calls_.push_back(
      {std::string(name), std::string(file), line, number, place});
}

// Numbers start at 1 because 0 means the source. With two files known, a new one gets 3 and a
// repeat of the first gets 1.
std::uint16_t XrefModel::FileNumber(std::string_view file) {
  auto known = std::find(files_read_.begin(), files_read_.end(), file);
  if (known == files_read_.end())
    known = files_read_.insert(files_read_.end(), std::string(file));
  return static_cast<std::uint16_t>(known - files_read_.begin() + 1);
}

void XrefModel::CopybookRead(std::uint16_t number, std::string_view file,
                             std::uint32_t /*line*/) {
  // `number` must be at least 1. If copybook 3 is noted first, slots 1 and 2 are filled with 0,
  // which CopybookFile() returns as no file.
  if (copybook_files_.size() < number) copybook_files_.resize(number);
  copybook_files_[number - 1u] = FileNumber(file);
}

// The items of a body come after its call and carry its line: the latest
// call at that line is theirs.
std::uint16_t XrefModel::MacroFileAt(std::uint32_t line) const {
  for (auto call = macro_calls_.rbegin(); call != macro_calls_.rend();
       ++call) {
    if (call->line == line) return call->file_number;
    // Relies on calls being recorded in rising line order: with calls at 10 and 12, a search for
    // 11 stops at 10 and returns 0.
    if (call->line < line) break;
  }
  return 0;
}

// The entry's text is taken now: the macro call note rewrites its entry at
// every call. The version banner is the run's own and says nothing of the
// program: it is no diagnostic of it.
void XrefModel::Raised(std::string_view code, const DiagnosticDetail& detail) {
  if (code == diagnostic::kVersion.View()) return;
  const std::uint32_t line = detail.line;
  DiagnosticRecord& record = diagnostic_records_.emplace_back();
  record.code = std::string(code);
  record.line = line;
  const int position = diagnostics_.catalogue().FindEntry(code);
  if (position == 0) {
    record.severity = "comment";
    return;
  }
  std::string_view entry = diagnostics_.catalogue().Entry(position).View();
  // The letter follows the four digits, at index 4. An entry needs at least six characters, as
  // substr() throws on a shorter one.
  record.severity = LetterSeverity(entry[4]);
  record.text = std::string(TrimRight(entry.substr(kEntryTextStart)));
}

void XrefModel::Reported(Severity severity, std::string_view text,
                         const DiagnosticDetail& detail) {
  diagnostic_records_.push_back({MessageSeverity(severity), std::string(),
                                 detail.line, std::string(text)});
}

void XrefModel::StartParagraph(const XrefName& name, std::uint32_t line) {
  Paragraph& started = paragraphs_[paragraphs_.Add({})];
  started.name = name;
  started.first_line = started.last_line = line;
  started.procedure = open_procedure_;
  // For a section's header this is still the section before; MarkSection(), called next, puts its
  // own index here.
  started.in_section = open_section_;
}

void XrefModel::QualifyLastEdge(bool thru, const XrefName& name) {
  if (edges_.empty()) return;
  const std::size_t last = edges_.size() - 1;
  // Both names of an edge share one entry: P OF S THRU Q OF T takes two calls and fills one. As
  // only the last edge is qualified, the entries stay sorted by edge.
  if (edge_sections_.empty() || edge_sections_.back().edge != last)
    edge_sections_.push_back({last, {}, {}});
  (thru ? edge_sections_.back().thru : edge_sections_.back().target) = name;
}

const EdgeSections* XrefModel::FindEdgeSections(std::size_t edge) const {
  // The binary search needs that order. With entries for edges 2 and 7, a search for 5 lands on 7
  // and gives null. A later QualifyLastEdge() may move the entries, so the pointer is not for
  // keeping.
  const auto found = std::lower_bound(
      edge_sections_.begin(), edge_sections_.end(), edge,
      [](const EdgeSections& s, std::size_t e) { return s.edge < e; });
  return found != edge_sections_.end() && found->edge == edge ? &*found
                                                              : nullptr;
}

}  // namespace kelpran
