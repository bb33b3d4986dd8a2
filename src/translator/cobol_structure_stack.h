#ifndef KELPRAN_TRANSLATOR_COBOL_STRUCTURE_STACK_H_
#define KELPRAN_TRANSLATOR_COBOL_STRUCTURE_STACK_H_

#include <array>
#include <cstddef>
#include <cstdint>

#include "base/fixed_text.h"

namespace kelpran {

/// Levels the COBOL statement stack holds.
inline constexpr int kCobolStackLimit = 36;
/// Width of a level's verb.
inline constexpr std::size_t kCobolVerbWidth = 30;
/// Width of the current verb: the verb of the level opened last.
inline constexpr std::size_t kCurrentVerbWidth = 20;

/// Phases of a level.
namespace cobol_phase {
inline constexpr char kClosed = '0';
inline constexpr char kOpen = '1';
/// In the ELSE part, or after a first AT or INVALID phrase.
inline constexpr char kSecondPart = '2';
/// After a first NOT phrase.
inline constexpr char kNotPhrase = '3';
}  // namespace cobol_phase

/// One open COBOL statement.
struct CobolLevel {
  /// The text of the item that opened the level.
  FixedText<kCobolVerbWidth> verb;
  /// The number of the current WHEN or SEARCH clause; shown as four digits,
  /// it counts from 0000 to 9999 and then starts again at 0000.
  int branch_counter = 0;
  char phase = cobol_phase::kClosed;
  /// The source line of the verb, for the note that points at an open
  /// statement.
  std::uint32_t opened_line = 0;
};

/// The stack of open COBOL statements, levels 1 to 36. The current level
/// itself is kept in the run state, where the output trace reads it.
class CobolStructureStack {
 public:
  CobolLevel& Level(int number) {
    return levels_[static_cast<std::size_t>(number - 1)];
  }
  const CobolLevel& Level(int number) const {
    return levels_[static_cast<std::size_t>(number - 1)];
  }

 private:
  std::array<CobolLevel, kCobolStackLimit> levels_;
};

}  // namespace kelpran

#endif  // KELPRAN_TRANSLATOR_COBOL_STRUCTURE_STACK_H_
