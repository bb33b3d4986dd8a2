#include "output/output_tap.h"

namespace kelpran {

void OutputTap::TellListeners(const std::vector<ItemSink*>& listeners,
                              Item& item) {
  for (ItemSink* listener : listeners) listener->Receive(item);
}

void OutputTap::TellFollowers(Item& item) {
  switch (item.type) {
    case item_type::kSpace:
    case item_type::kEndOfLine:
    case item_type::kLineBreak:
    case item_type::kTab:
    case item_type::kWholeLine:
      return;
    default:
      TellListeners(followers_, item);
  }
}

}  // namespace kelpran
