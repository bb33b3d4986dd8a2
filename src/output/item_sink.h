#ifndef KELPRAN_OUTPUT_ITEM_SINK_H_
#define KELPRAN_OUTPUT_ITEM_SINK_H_

#include "source/item.h"

namespace kelpran {

/// The next stage of the output stream: receives one output item at a time.
/// The item is the shared current item; a stage may change it on the way.
class ItemSink {
 public:
  virtual ~ItemSink() = default;
  virtual void Receive(Item& item) = 0;
};

}  // namespace kelpran

#endif  // KELPRAN_OUTPUT_ITEM_SINK_H_
