#include "driver/diagnostic_reporter.h"

namespace kelpran {

namespace {

// Room for every catalogue entry on one line and a few messages.
constexpr std::size_t kPendingRoom = kCatalogueSize + 8;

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

}  // namespace

DiagnosticReporter::DiagnosticReporter(const Diagnostics& diagnostics,
                                       const Settings& settings,
                                       Console& console)
    : diagnostics_(diagnostics), settings_(settings), console_(console) {
  pending_.reserve(kPendingRoom);
}

void DiagnosticReporter::Raised(std::string_view code, std::uint32_t line) {
  MoveTo(line);
  // A code the catalogue lacks is shown as the catalogue's undefined error.
  int entry = diagnostics_.FindEntry(code);
  if (entry == 0) entry = kUndefinedErrorEntry;
  for (Pending& pending : pending_) {
    if (pending.entry == entry) {
      ++pending.times;
      return;
    }
  }
  pending_.push_back(
      {entry, EntrySeverity(diagnostics_.CatalogueEntry(entry)), {}, 1});
}

void DiagnosticReporter::Reported(Severity severity, std::uint32_t line,
                                  std::string_view text) {
  MoveTo(line);
  for (Pending& pending : pending_) {
    if (pending.entry == 0 && pending.severity == severity &&
        pending.text == text) {
      ++pending.times;
      return;
    }
  }
  pending_.push_back({0, severity, std::string(text), 1});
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
  std::string line(TrimRight(settings_.source_name.View()));
  line.push_back(':');
  if (line_ > 0) line.append(std::to_string(line_) + ":");
  line.append(" ");
  line.append(severity);
  line.append(": ");
  // An entry as it stands: code, severity letter and text (the macro
  // processor rewrites the text of 0100 into its call trace).
  if (pending.entry != 0) {
    line.append(TrimRight(diagnostics_.CatalogueEntry(pending.entry).View()));
  } else {
    line.append(pending.text);
  }
  if (pending.times > 1)
    line.append(" (" + std::to_string(pending.times) + " times)");
  console_.WriteError(line);
}

}  // namespace kelpran
