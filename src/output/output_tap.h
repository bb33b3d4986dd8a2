#ifndef KELPRAN_OUTPUT_OUTPUT_TAP_H_
#define KELPRAN_OUTPUT_OUTPUT_TAP_H_

#include <vector>

#include "output/item_sink.h"
#include "xref/cross_reference.h"

namespace kelpran {

/// The end of the output stream: every item reaches the cross-reference
/// hook, and then, in the same order, each listener (the program writer, a
/// test's recorder).
class OutputTap : public ItemSink {
 public:
  explicit OutputTap(CrossReference& xref) : xref_(xref) {}
  void AddListener(ItemSink* listener) { listeners_.push_back(listener); }
  void Receive(Item& item) override {
    for (ItemSink* listener : listeners_) listener->Receive(item);
    xref_.XrefNoteItem(item);
  }

 private:
  CrossReference& xref_;
  std::vector<ItemSink*> listeners_;
};

}  // namespace kelpran

#endif  // KELPRAN_OUTPUT_OUTPUT_TAP_H_
