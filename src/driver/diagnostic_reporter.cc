#include "driver/diagnostic_reporter.h"

#include <string>

namespace kelpran {

DiagnosticReporter::DiagnosticReporter(const Diagnostics& diagnostics,
                                       const Settings& settings,
                                       Console& console)
    : diagnostics_(diagnostics), settings_(settings), console_(console) {}

void DiagnosticReporter::Raised(std::string_view code, std::uint32_t line) {
  if (line != line_) {
    Flush();
    line_ = line;
  }
  // A code the catalogue lacks is shown as the catalogue's undefined error.
  int entry = diagnostics_.FindEntry(code);
  if (entry == 0) entry = kUndefinedErrorEntry;
  for (int i = 0; i < pending_count_; ++i) {
    if (pending_[i].entry == entry) {
      ++pending_[i].times;
      return;
    }
  }
  pending_[pending_count_++] = {entry, 1};
}

void DiagnosticReporter::Flush() {
  for (int i = 0; i < pending_count_; ++i) Show(pending_[i]);
  pending_count_ = 0;
}

void DiagnosticReporter::Show(const Pending& pending) const {
  const CatalogueText& text = diagnostics_.CatalogueEntry(pending.entry);
  const char* severity;
  switch (text[4]) {
    case 'E':
      severity = "error";
      break;
    case 'W':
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
  // The entry as it stands: code, severity letter and text (the macro
  // processor rewrites the text of 0100 into its call trace).
  line.append(TrimRight(text.View()));
  if (pending.times > 1)
    line.append(" (" + std::to_string(pending.times) + " times)");
  console_.WriteError(line);
}

}  // namespace kelpran
