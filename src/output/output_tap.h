#ifndef KELPRAN_OUTPUT_OUTPUT_TAP_H_
#define KELPRAN_OUTPUT_OUTPUT_TAP_H_

#include <vector>

#include "output/item_sink.h"
#include "xref/cross_reference.h"

namespace kelpran {

/// The end of the output stream: every item reaches each listener (the
/// program writer, a test's recorder), in the order they were added, then
/// the cross-reference hook, then each follower (a follower reads what the
/// cross-reference made of the item: whether it recorded it); an
/// end-of-input item reaches the end-of-input listeners last, after the
/// cross-reference's report. Followers are not told the layout items
/// (spaces, line ends, line breaks, tabs, whole lines), which the
/// cross-reference never records: they are half of all items.
class OutputTap : public ItemSink {
 public:
  explicit OutputTap(CrossReference& xref) : xref_(xref) {}
  void AddListener(ItemSink* listener) { listeners_.push_back(listener); }
  void AddFollower(ItemSink* follower) { followers_.push_back(follower); }
  void AddEndOfInputListener(ItemSink* listener) {
    end_of_input_listeners_.push_back(listener);
  }
  void Receive(Item& item) override {
    // Mostly there are none: the loops are kept out of the way of the note
    // every item takes.
    if (!listeners_.empty()) TellListeners(listeners_, item);
    xref_.XrefNoteItem(item);
    // A follower is handed no layout items (half of all items).
    if (!followers_.empty() && !IsLayout(item))
      TellListeners(followers_, item);
    if (item.IsType(item_type::kEndOfInput))
      TellListeners(end_of_input_listeners_, item);
  }

 private:
  static void TellListeners(const std::vector<ItemSink*>& listeners,
                            Item& item);

  CrossReference& xref_;
  std::vector<ItemSink*> listeners_;
  std::vector<ItemSink*> followers_;
  std::vector<ItemSink*> end_of_input_listeners_;
};

}  // namespace kelpran

#endif  // KELPRAN_OUTPUT_OUTPUT_TAP_H_
