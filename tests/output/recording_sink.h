#ifndef KELPRAN_TESTS_OUTPUT_RECORDING_SINK_H_
#define KELPRAN_TESTS_OUTPUT_RECORDING_SINK_H_

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "output/item_sink.h"
#include "source/item.h"

namespace kelpran {
namespace output_test {

/// What a test checks of an item: its type, subtype, text without the
/// trailing padding, size, new position and indent.
struct Seen {
  char type;
  char subtype;
  std::string text;
  std::uint16_t size;
  std::uint16_t new_position;
  std::uint16_t indent = 0;

  friend bool operator==(const Seen&, const Seen&) = default;
  friend void PrintTo(const Seen& seen, std::ostream* out) {
    *out << "{'" << seen.type << "' '" << seen.subtype << "' \"" << seen.text
         << "\" size " << seen.size << " pos " << seen.new_position
         << " indent " << seen.indent << "}";
  }
};

inline Seen SeenOf(const Item& item) {
  return {item.type, item.subtype,      std::string(item.text.Trimmed()),
          item.size, item.new_position, item.indent};
}

/// The next stage of a test: keeps a copy of every item it receives.
class RecordingSink : public ItemSink {
 public:
  void Receive(Item& item) override { items_.push_back(item); }

  const std::vector<Item>& items() const { return items_; }
  std::vector<Seen> seen() const {
    std::vector<Seen> out;
    for (const Item& item : items_) out.push_back(SeenOf(item));
    return out;
  }
  /// The trimmed texts of the items, in order.
  std::vector<std::string> texts() const {
    std::vector<std::string> out;
    for (const Item& item : items_) out.emplace_back(item.text.Trimmed());
    return out;
  }
  void Clear() { items_.clear(); }

 private:
  std::vector<Item> items_;
};

}  // namespace output_test
}  // namespace kelpran

#endif  // KELPRAN_TESTS_OUTPUT_RECORDING_SINK_H_
