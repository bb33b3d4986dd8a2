#include "output/output_tap.h"

namespace kelpran {

void OutputTap::TellListeners(Item& item) {
  for (ItemSink* listener : listeners_) listener->Receive(item);
}

}  // namespace kelpran
