/*
 * Hands one item to a list of sinks in turn.
 */
#include "output/output_tap.h"

namespace kelpran {

void OutputTap::TellListeners(const std::vector<ItemSink*>& listeners,
                              Item& item) {
  // Passed by reference, so a listener's changes reach the later ones.
  for (ItemSink* listener : listeners) listener->Receive(item);
}

}  // namespace kelpran
