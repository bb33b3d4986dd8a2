#ifndef KELPRAN_REPORT_OCCURRENCE_JSON_H_
#define KELPRAN_REPORT_OCCURRENCE_JSON_H_

#include <cstdint>

#include "report/json_text.h"
#include "report/xref_model.h"

namespace kelpran {

/// Where an occurrence stands, as the document gives it.
struct OccurrencePlace {
  /// The source line the listing gives it.
  std::uint32_t line = 0;
  /// The line of the translated file; 0 for none.
  std::uint32_t output_line = 0;
  OccurrenceKind kind = OccurrenceKind::kUse;
  /// The index of its file among the document's files.
  std::uint16_t file = 0;
  /// Its line in that file and its columns there; the three are null in
  /// the document while `column` is 0.
  std::uint32_t line_there = 0;
  std::uint16_t column = 0;
  std::uint16_t end_column = 0;
};

/// Writes the occurrence as an element of its array, without its closing
/// bracket, so that its qualifiers can follow: `[line, translated line or
/// null, kind, file, line there, first column, last column`. An array, as
/// the occurrences are most of the document, written straight into the
/// text.
void OpenOccurrence(const OccurrencePlace& place, JsonText& j);

}  // namespace kelpran

#endif  // KELPRAN_REPORT_OCCURRENCE_JSON_H_
