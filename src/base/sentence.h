#ifndef KELPRAN_BASE_SENTENCE_H_
#define KELPRAN_BASE_SENTENCE_H_

#include <cstdint>

namespace kelpran {

/// The counts of the sentence being output, both 0 after every full stop.
/// The item stream counts the items it classifies; the division stage, which
/// every output word and full stop passes, counts the words and ends the
/// sentence. Every other stage reads the counts.
class SentenceCounters {
 public:
  std::uint16_t item_count() const { return item_count_; }
  std::uint16_t word_count() const { return word_count_; }
  /// True while no item or word has been counted since the last full stop.
  bool IsEmpty() const { return item_count_ == 0 && word_count_ == 0; }

  void CountItem() { ++item_count_; }
  void CountWords(std::uint16_t words) {
    word_count_ = static_cast<std::uint16_t>(word_count_ + words);
  }
  void EndSentence() {
    item_count_ = 0;
    word_count_ = 0;
  }

 private:
  std::uint16_t item_count_ = 0;
  std::uint16_t word_count_ = 0;
};

}  // namespace kelpran

#endif  // KELPRAN_BASE_SENTENCE_H_
