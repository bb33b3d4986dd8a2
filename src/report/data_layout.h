#ifndef KELPRAN_REPORT_DATA_LAYOUT_H_
#define KELPRAN_REPORT_DATA_LAYOUT_H_

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "report/xref_model.h"

namespace kelpran {

/// What the level numbers, pictures and clauses of the data entries fix of
/// each entry.
struct DataLayout {
  /// Index of the group that holds the entry (for a level 88, the entry it
  /// names a condition of); -1 for a level 01, 66 or 77.
  int parent = -1;
  /// The USAGE in effect, in its short form (COMP for COMPUTATIONAL, COMP-3
  /// for COMPUTATIONAL-3): the entry's own, else its group's, else
  /// DISPLAY; empty for a level 66 or 88.
  std::string_view usage;
  /// The bytes the entry takes, as GnuCOBOL's symbol listing gives them:
  /// an elementary item's of one occurrence, a group's times its OCCURS;
  /// none where the pictures and usages do not fix them.
  std::optional<std::uint32_t> size;
};

/// The short form of a USAGE word; empty for a word that is none.
std::string_view UsageWord(std::string_view written);

/// The bytes one elementary item of `picture` and `usage` (a short form)
/// takes:
/// * DISPLAY: a byte for each character position; the sign (S) takes one
///   of its own only when SIGN ... SEPARATE, and V and P take none;
/// * COMP-3 and PACKED-DECIMAL: digits / 2 + 1;
/// * COMP, COMP-4, COMP-5 and BINARY: 1, 2, 4 or 8 bytes for 1-2, 3-4, 5-9
///   or 10-18 digits;
/// * COMP-1: 4, COMP-2: 8.
/// None for any other usage, a national picture, or a binary item of more
/// than 18 digits.
std::optional<std::uint32_t> ElementarySize(std::string_view picture,
                                            std::string_view usage,
                                            bool sign_separate);

/// The layout of every entry, in the order of `data`. A group's size is
/// the sum of its members', each times its OCCURS (a member that REDEFINES
/// another adds nothing), times its own OCCURS; known only when every
/// member's is.
std::vector<DataLayout> LayOutData(const DataDefinitions& data);

}  // namespace kelpran

#endif  // KELPRAN_REPORT_DATA_LAYOUT_H_
