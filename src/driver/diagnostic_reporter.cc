#include "driver/diagnostic_reporter.h"

#include <utility>

namespace kelpran {

namespace {

// Room for every catalogue entry on one line and a few messages.
constexpr std::size_t kPendingRoom = kCatalogueSize + 8;

}  // namespace

// The severity a catalogue entry's letter stands for.
Severity EntrySeverity(const CatalogueText& entry) {
  switch (entry[4]) {
    case 'E':
      return Severity::kError;
    case 'W':
      return Severity::kWarning;
    default:
      return Severity::kNote;
  }
}

// An entry as shown: code and severity letter, a space and the text from
// character 7 (where the macro processor writes its call trace into 0100),
// with the catalogue's misspelt "stucture" put right.
std::string ShownEntry(const CatalogueText& entry) {
  std::string text(entry.First(5));
  const std::string_view rest = TrimRight(entry.View().substr(6));
  if (!rest.empty()) text.append(" ").append(rest);
  constexpr std::string_view kMisspelt = "stucture";
  const std::size_t at = text.find(kMisspelt);
  if (at != std::string::npos) text.replace(at, kMisspelt.size(), "structure");
  return text;
}

DiagnosticReporter::DiagnosticReporter(const DiagnosticCatalogue& catalogue,
                                       const Settings& settings,
                                       Console& console)
    : catalogue_(catalogue), settings_(settings), console_(console) {
  pending_.reserve(kPendingRoom);
}

void DiagnosticReporter::Raised(std::string_view code,
                                const DiagnosticDetail& detail) {
  // A code the catalogue lacks is shown as the catalogue's undefined error.
  int entry = catalogue_.FindEntry(code);
  if (entry == 0) entry = kUndefinedErrorEntry;
  const CatalogueText& shown = catalogue_.Entry(entry);
  Collect(EntrySeverity(shown), ShownEntry(shown), detail);
}

void DiagnosticReporter::Reported(Severity severity, std::string_view text,
                                  const DiagnosticDetail& detail) {
  Collect(severity, std::string(text), detail);
}

void DiagnosticReporter::Collect(Severity severity, std::string text,
                                 const DiagnosticDetail& detail) {
  if (detail.follows_cause) {
    // The cause is the diagnostic collected last; with none left to join,
    // the notes are shown on their own.
    if (pending_.empty()) {
      for (const DiagnosticNote& note : detail.notes) ShowNote(note);
      return;
    }
    std::vector<DiagnosticNote>& notes = pending_.back().notes;
    notes.insert(notes.end(), detail.notes.begin(), detail.notes.end());
    return;
  }
  MoveTo(detail.line);
  if (!detail.word.empty()) text.append(" '" + detail.word + "'");
  if (detail.notes.empty()) {
    for (Pending& pending : pending_) {
      if (pending.notes.empty() && pending.severity == severity &&
          pending.text == text && pending.file.empty()) {
        ++pending.times;
        return;
      }
    }
  }
  pending_.push_back({severity, std::move(text), detail.notes, 1, detail.file,
                      detail.file_line});
}

void DiagnosticReporter::MoveTo(std::uint32_t line) {
  if (line == line_) return;
  Flush();
  line_ = line;
}

void DiagnosticReporter::Flush() {
  for (const Pending& pending : pending_) Show(pending);
  pending_.clear();
}

void DiagnosticReporter::Show(const Pending& pending) const {
  const char* severity;
  switch (pending.severity) {
    case Severity::kError:
      severity = "error";
      break;
    case Severity::kWarning:
      severity = "warning";
      break;
    default:
      if (!settings_.ShowsNotes()) return;
      severity = "note";
  }
  // A cause in a copybook is shown at its line there.
  const bool elsewhere = !pending.file.empty();
  std::string line(elsewhere ? std::string_view(pending.file)
                             : TrimRight(settings_.source_name.View()));
  line.push_back(':');
  const std::uint32_t shown_line = elsewhere ? pending.file_line : line_;
  if (shown_line > 0) line.append(std::to_string(shown_line) + ":");
  line.append(" ");
  line.append(severity);
  line.append(": ");
  line.append(pending.text);
  if (pending.times > 1)
    line.append(" (" + std::to_string(pending.times) + " times)");
  console_.WriteError(line);
  for (const DiagnosticNote& note : pending.notes) ShowNote(note);
}

void DiagnosticReporter::ShowNote(const DiagnosticNote& note) const {
  std::string line(note.file.empty() ? TrimRight(settings_.source_name.View())
                                     : std::string_view(note.file));
  line.push_back(':');
  if (note.line > 0) line.append(std::to_string(note.line) + ":");
  line.append(" note: ");
  line.append(note.text);
  console_.WriteError(line);
}

}  // namespace kelpran
