#include "report/occurrence_json.h"

#include <charconv>
#include <cstring>
#include <string_view>

namespace kelpran {

namespace {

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

// The most an occurrence takes before its qualifiers: "[", a line, a comma,
// a translated line or null, the longest kind after its comma, and, each
// after a comma, its file, its line there and its columns (or nulls).
constexpr std::size_t kOccurrenceRoom =
    1 + 10 + 1 + 10 + 15 + 1 + 5 + 1 + 10 + 2 * (1 + 5);

}  // namespace

void OpenOccurrence(const OccurrencePlace& place, JsonText& j) {
  j.Element();
  char* p = j.Claim(kOccurrenceRoom);
  *p++ = '[';
  p = std::to_chars(p, p + 10, place.line).ptr;
  *p++ = ',';
  if (place.output_line != 0) {
    p = std::to_chars(p, p + 10, place.output_line).ptr;
  } else {
    std::memcpy(p, "null", 4);
    p += 4;
  }
  const std::string_view kind = KindJson(place.kind);
  std::memcpy(p, kind.data(), kind.size());
  p += kind.size();
  *p++ = ',';
  p = std::to_chars(p, p + 5, place.file).ptr;
  if (place.column != 0) {
    *p++ = ',';
    p = std::to_chars(p, p + 10, place.line_there).ptr;
    *p++ = ',';
    p = std::to_chars(p, p + 5, place.column).ptr;
    *p++ = ',';
    p = std::to_chars(p, p + 5, place.end_column).ptr;
  } else {
    std::memcpy(p, ",null,null,null", 15);
    p += 15;
  }
  j.Commit(p);
}

}  // namespace kelpran
