#ifndef KELPRAN_OUTPUT_OUTPUT_TAP_H_
#define KELPRAN_OUTPUT_OUTPUT_TAP_H_

#include <vector>

#include "base/run_state.h"
#include "output/item_sink.h"
#include "source/item.h"

namespace kelpran {

/// The end of the output stream, and its one entrance after the division
/// stage: the items the division stage passes on, the trace statements and
/// the scopes' line breaks all join here. Every item reaches each listener
/// (the COBOL writer, a front end's recorder) in the order they were added,
/// then the recorder of names (the cross-reference), then each follower (a
/// follower reads what the recorder made of the item: whether it recorded
/// it); an end-of-input item reaches the end-of-input listeners last, after
/// the recorder's report. Followers are not told the layout items (spaces,
/// line ends, line breaks, tabs, whole lines), which the recorder never
/// records: they are half of all items. The tap publishes the last word it
/// was handed, which the stages before it read.
class OutputTap : public ItemSink {
 public:
  OutputTap(ItemSink& recorder, LastOutputWord& last_output)
      : recorder_(recorder), last_output_(last_output) {}
  void AddListener(ItemSink* listener) { listeners_.push_back(listener); }
  void AddFollower(ItemSink* follower) { followers_.push_back(follower); }
  void AddEndOfInputListener(ItemSink* listener) {
    end_of_input_listeners_.push_back(listener);
  }
  void Receive(Item& item) override {
    // The listeners, mostly none or the COBOL writer alone, are told in
    // line; the other loops are kept out of the way of the note every item
    // takes.
    for (ItemSink* listener : listeners_) listener->Receive(item);
    recorder_.Receive(item);
    if (IsLayout(item)) return;
    const bool end_of_input = item.IsType(item_type::kEndOfInput);
    if (!end_of_input)
      last_output_.Note(item.subtype, item.IsSubtype(item_subtype::kVerb),
                        item.text.View());
    if (!followers_.empty()) TellListeners(followers_, item);
    if (end_of_input) TellListeners(end_of_input_listeners_, item);
  }

 private:
  static void TellListeners(const std::vector<ItemSink*>& listeners,
                            Item& item);

  ItemSink& recorder_;
  LastOutputWord& last_output_;
  std::vector<ItemSink*> listeners_;
  std::vector<ItemSink*> followers_;
  std::vector<ItemSink*> end_of_input_listeners_;
};

}  // namespace kelpran

#endif  // KELPRAN_OUTPUT_OUTPUT_TAP_H_
