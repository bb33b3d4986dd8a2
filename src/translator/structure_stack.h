#ifndef KELPRAN_TRANSLATOR_STRUCTURE_STACK_H_
#define KELPRAN_TRANSLATOR_STRUCTURE_STACK_H_

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "base/fixed_text.h"
#include "source/item_stream.h"

namespace kelpran {

/// Levels of the structure stack.
inline constexpr int kStructureLevels = 36;
/// Width of a structure command and of a generated label.
inline constexpr std::size_t kCommandWidth = 20;
inline constexpr std::size_t kGeneratedLabelWidth = 30;
using GeneratedLabel = FixedText<kGeneratedLabelWidth>;

/// One open structure.
struct StructureRecord {
  /// "-" and the user's name for the structure, or spaces.
  Label name;
  /// The opening keyword; a SELECTCASE is kept as "SELECT".
  FixedText<kCommandWidth> command;
  /// Letters of the procedure number, of the level and of the structure's
  /// count at its level.
  FixedText<3> letters;
  /// Numbers the TEST and CASE labels of a selection.
  int test_counter = 0;
  /// The subcommand that opened the current case of a selection.
  FixedText<9> case_keyword;
  bool unconditional_case_seen = false;
  /// The keyword as the source gave it and the source line it stood on,
  /// for the note that points at an open structure.
  FixedText<kCommandWidth> opened_as;
  std::uint32_t opened_line = 0;

  /// POSIT and its synonym ASSUME, the structures an unnamed QUIT leaves.
  bool IsBacktracking() const {
    return command.Is("POSIT") || command.Is("ASSUME");
  }
};

/// The label of `record` for `part` ("WHILE", "END" ...): its three
/// letters, its name and the part.
GeneratedLabel StructureLabel(const StructureRecord& record,
                              std::string_view part);

/// The open structures of the current procedure, levels 1 to 36. The
/// structure engine opens and closes them; QUIT searches them for the
/// structure it leaves.
class StructureStack {
 public:
  /// The current level: 0 with no structure open, at most 36.
  int level() const { return level_; }
  bool full() const { return level_ >= kStructureLevels; }

  /// The record of `level`, 1 up to the current level.
  StructureRecord& Level(int level) { return records_[Index(level)]; }
  const StructureRecord& Level(int level) const {
    return records_[Index(level)];
  }
  /// The record of the current level; only while a structure is open.
  StructureRecord& Current() { return Level(level_); }
  const StructureRecord& Current() const { return Level(level_); }

  /// Opens the next level with an empty record; only while not full.
  StructureRecord& Push() {
    ++level_;
    return Current() = StructureRecord();
  }
  void Pop() { --level_; }
  void Clear() { level_ = 0; }

 private:
  static std::size_t Index(int level) {
    return static_cast<std::size_t>(level - 1);
  }

  int level_ = 0;
  std::array<StructureRecord, kStructureLevels> records_;
};

}  // namespace kelpran

#endif  // KELPRAN_TRANSLATOR_STRUCTURE_STACK_H_
