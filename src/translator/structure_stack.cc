#include "translator/structure_stack.h"

namespace kelpran {

namespace {

// Positions (0-based) of a generated label: the name, its "-" included,
// stands in front of position 19, the label part in front of position 30.
constexpr std::size_t kNameLimit = 19;
constexpr std::size_t kPartLimit = kGeneratedLabelWidth;

}  // namespace

GeneratedLabel StructureLabel(const StructureRecord& record,
                              std::string_view part) {
  GeneratedLabel label;
  std::size_t pos = 0;
  for (std::size_t i = 0; i < record.letters.kWidth; ++i)
    label[pos++] = record.letters[i];
  for (char c : record.name.UpToSpace()) {
    if (pos >= kNameLimit) break;
    label[pos++] = c;
  }
  label[pos++] = '-';
  for (char c : UpToSpace(part)) {
    if (pos >= kPartLimit) break;
    label[pos++] = c;
  }
  return label;
}

}  // namespace kelpran
