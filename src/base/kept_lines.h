#ifndef KELPRAN_BASE_KEPT_LINES_H_
#define KELPRAN_BASE_KEPT_LINES_H_

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace kelpran {

/// Lines kept for a report that shows them once the run has ended: one
/// after the other in one text, so that keeping a line allocates nothing
/// of its own.
class KeptLines {
 public:
  void Add(std::string_view line) {
    text_.append(line);
    ends_.push_back(text_.size());
  }

  std::size_t size() const { return ends_.size(); }
  bool empty() const { return ends_.empty(); }

  /// Line `i`, from 0.
  std::string_view operator[](std::size_t i) const {
    const std::size_t start = i == 0 ? 0 : ends_[i - 1];
    return std::string_view(text_).substr(start, ends_[i] - start);
  }

 private:
  std::string text_;
  // Where each line ends in the text.
  std::vector<std::size_t> ends_;
};

}  // namespace kelpran

#endif  // KELPRAN_BASE_KEPT_LINES_H_
