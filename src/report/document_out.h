#ifndef KELPRAN_REPORT_DOCUMENT_OUT_H_
#define KELPRAN_REPORT_DOCUMENT_OUT_H_

#include <algorithm>
#include <cstddef>
#include <string_view>
#include <vector>

#include "base/chunks_in_order.h"
#include "platform/text_file.h"
#include "report/json_text.h"

namespace kelpran {

/// Writes a JSON document's complete lines to its file as they come, a
/// block at a time.
class DocumentOut {
 public:
  explicit DocumentOut(TextOutput& out) : out_(out) {
    // A block and the line that takes it past the size.
    json_.Reserve(2 * kWriteBlock);
  }
  JsonText& json() { return json_; }
  /// Ends the line made in `json()`.
  void EndLine() {
    json_.NewLine();
    if (json_.size() >= kWriteBlock) Write();
  }
  /// Complete lines made elsewhere, after what is here.
  void Put(std::string_view lines) {
    Write();
    if (status_.ok()) status_ = out_.WriteLines(lines);
  }
  /// The status of the first write that failed, else that of the last.
  FileStatus Finish() {
    Write();
    return status_;
  }

 private:
  // The text is handed to the file once this much is waiting.
  static constexpr std::size_t kWriteBlock = 1 << 20;

  void Write() {
    if (status_.ok()) status_ = out_.WriteLines(json_.text());
    json_.Clear();
  }

  TextOutput& out_;
  JsonText json_;
  FileStatus status_;
};

/// The long arrays of a document are made a chunk at a time, on several
/// threads at once where the machine has the cores, and written in their
/// order. A chunk's text (some 250 KB) is made in room made for it at once:
/// a text that grows by doubling has its memory made anew, page by page,
/// at every step.
inline constexpr std::size_t kChunkTextRoom = 1 << 19;

/// Writes the elements of an array, a line each, in chunks: chunk k holds
/// the elements bounds[k] up to bounds[k + 1] and is made by
/// `write(from, to, text)` on the chunk makers, each element after a comma
/// but the array's first.
template <typename Write>
void WriteInChunks(DocumentOut& doc, const std::vector<std::size_t>& bounds,
                   Write write) {
  MakeChunksInOrder<JsonText>(
      bounds.size() - 1, ChunkMakers(),
      [&bounds, &write](std::size_t chunk, JsonText& text) {
        text.Reserve(kChunkTextRoom);
        // A chunk after the first goes on from the elements before it.
        text.SetFirst(chunk == 0);
        write(bounds[chunk], bounds[chunk + 1], text);
      },
      [&doc](const JsonText& text) { doc.Put(text.text()); });
}

/// Chunk bounds of `per_chunk` elements each, for `count` elements.
inline std::vector<std::size_t> EvenBounds(std::size_t count,
                                           std::size_t per_chunk) {
  std::vector<std::size_t> bounds{0};
  while (bounds.back() < count)
    bounds.push_back(std::min(count, bounds.back() + per_chunk));
  return bounds;
}

}  // namespace kelpran

#endif  // KELPRAN_REPORT_DOCUMENT_OUT_H_
