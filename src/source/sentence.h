#ifndef KELPRAN_SOURCE_SENTENCE_H_
#define KELPRAN_SOURCE_SENTENCE_H_

#include <cstdint>

namespace kelpran {

/// The counts of the sentence being processed: the items counted by the
/// item stream and the words passed by the division stage. Both are reset
/// at every full stop that is output.
struct SentenceCounters {
  std::uint16_t item_count = 0;
  std::uint16_t word_count = 0;
};

}  // namespace kelpran

#endif  // KELPRAN_SOURCE_SENTENCE_H_
