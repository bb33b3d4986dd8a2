#ifndef KELPRAN_BASE_SENTENCE_H_
#define KELPRAN_BASE_SENTENCE_H_

#include <cstdint>

namespace kelpran {

/// The counts of the sentence being output. The item stream counts the
/// items, the division stage the words; the cross-reference hook sets both
/// to 0 when a full stop passes. One object owned by the run, shared by
/// reference.
struct SentenceCounters {
  std::uint16_t item_count = 0;
  std::uint16_t word_count = 0;
};

}  // namespace kelpran

#endif  // KELPRAN_BASE_SENTENCE_H_
