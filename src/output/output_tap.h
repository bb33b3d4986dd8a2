#ifndef KELPRAN_OUTPUT_OUTPUT_TAP_H_
#define KELPRAN_OUTPUT_OUTPUT_TAP_H_

#include <vector>

#include "output/item_sink.h"
#include "xref/cross_reference.h"

namespace kelpran {

/// The end of the output stream: every item reaches each listener (the
/// program writer, a test's recorder), in the order they were added, and
/// then the cross-reference hook.
class OutputTap : public ItemSink {
 public:
  explicit OutputTap(CrossReference& xref) : xref_(xref) {}
  void AddListener(ItemSink* listener) { listeners_.push_back(listener); }
  void Receive(Item& item) override {
    // Without -o there are none: the loop is kept out of the way of the
    // note every item takes.
    if (!listeners_.empty()) TellListeners(item);
    xref_.XrefNoteItem(item);
  }

 private:
  void TellListeners(Item& item);

  CrossReference& xref_;
  std::vector<ItemSink*> listeners_;
};

}  // namespace kelpran

#endif  // KELPRAN_OUTPUT_OUTPUT_TAP_H_
