#ifndef KELPRAN_LSP_MESSAGE_STREAM_H_
#define KELPRAN_LSP_MESSAGE_STREAM_H_

#include <cstddef>
#include <string>
#include <string_view>

namespace kelpran::lsp {

/// What the reader took from its bytes.
enum class FrameKind {
  /// Not a whole message yet: more bytes are needed.
  kNeedMore,
  /// A message body, in `body`.
  kMessage,
  /// A header block that frames no message (no or a bad Content-Length, a
  /// header line without a colon, a block too long); it is skipped and the
  /// reading goes on after it. `body` says what was wrong.
  kBadHeader,
};

struct Frame {
  FrameKind kind = FrameKind::kNeedMore;
  std::string body;
};

/// Cuts the byte stream of the base protocol into message bodies: header
/// lines ended by "\r\n" (a bare "\n" is taken too), an empty line, and as
/// many bytes of body as Content-Length says. Bytes come in pieces of any
/// size; a piece may hold part of a message or several.
class MessageReader {
 public:
  /// The longest header block taken; a longer one is skipped.
  static constexpr std::size_t kMostHeaderBytes = 8192;
  /// The largest body taken; a header announcing more is refused.
  static constexpr std::size_t kMostBodyBytes = 64u << 20;

  /// Adds bytes that arrived.
  void Append(std::string_view bytes) { buffer_.append(bytes); }
  /// The next message, bad header or kNeedMore.
  Frame Next();
  /// True while bytes of an unfinished message are held.
  bool holds_partial() const { return start_ < buffer_.size(); }

 private:
  // Reads the header block that ends at `end` (the empty line's first byte);
  // returns the bad-header reason, or empty with `*length` set.
  std::string ReadHeaders(std::size_t end, std::size_t* length) const;
  void Compact();

  std::string buffer_;
  // Where the unread bytes begin.
  std::size_t start_ = 0;
  // The body length of the header block read, while its body is awaited.
  std::size_t awaited_ = 0;
  bool awaiting_body_ = false;
};

/// A message body framed for the wire.
std::string FrameMessage(std::string_view body);

}  // namespace kelpran::lsp

#endif  // KELPRAN_LSP_MESSAGE_STREAM_H_
