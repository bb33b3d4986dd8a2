#ifndef KELPRAN_TESTS_SOURCE_MEMORY_SOURCE_H_
#define KELPRAN_TESTS_SOURCE_MEMORY_SOURCE_H_

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/diagnostics.h"
#include "driver/run.h"
#include "platform/text_file.h"

namespace kelpran {

/// Opens a source file held in memory, the way the run driver opens the real
/// one on the reader's first record request.
class MemorySource : public SourceOpener {
 public:
  explicit MemorySource(std::string content) {
    files_.Add("PROG.CBL", std::move(content));
  }
  TextInput& OpenSource() override {
    ++open_count_;
    if (file_ == nullptr) files_.OpenInput("PROG.CBL", &file_);
    return *file_;
  }
  int open_count() const { return open_count_; }

 private:
  MemoryFileSystem files_;
  std::unique_ptr<TextInput> file_;
  int open_count_ = 0;
};

}  // namespace kelpran

#endif  // KELPRAN_TESTS_SOURCE_MEMORY_SOURCE_H_
