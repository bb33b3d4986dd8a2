/*
 * Cuts a growing byte buffer into length-prefixed messages and frames outgoing ones. Next works in
 * two states kept across calls: it looks for a complete header block and reads the body length
 * from it, then waits until that many bytes are there. start_ marks the first unread byte, and
 * Compact drops what lies before it. Since one piece of input may complete several messages, a
 * caller repeats Next after Append until it answers kNeedMore.
 */
#include "lsp/message_stream.h"

#include <cctype>

namespace kelpran::lsp {

namespace {

constexpr std::string_view kContentLength = "content-length";

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
    text.remove_prefix(1);
  while (!text.empty() &&
         (text.back() == ' ' || text.back() == '\t' || text.back() == '\r'))
    text.remove_suffix(1);
  return text;
}

// Only `a` is folded, so `b` must already be in lower case, as kContentLength is.
bool SameWordIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(a[i])) != b[i]) return false;
  }
  return true;
}

// The end of the header block that starts at `from`: the position of the
// empty line, and in `*after` the first byte after it; npos while the
// block is not complete.
std::size_t HeaderEnd(const std::string& buffer, std::size_t from,
                      std::size_t* after) {
  // In "A: 1\r\n\r\n" the line feed at 5 is followed by the empty line at 6, so 6 is returned and
  // `*after` becomes 8, where the body starts.
  for (std::size_t at = from; at < buffer.size(); ++at) {
    if (buffer[at] != '\n') continue;
    // A line ends here; the block ends when the next line is empty.
    std::size_t next = at + 1;
    if (next < buffer.size() && buffer[next] == '\n') {
      *after = next + 1;
      return next;
    }
    if (next + 1 < buffer.size() && buffer[next] == '\r' &&
        buffer[next + 1] == '\n') {
      *after = next + 2;
      return next;
    }
  }
  return std::string::npos;
}

}  // namespace

Frame MessageReader::Next() {
  Frame frame;
  if (!awaiting_body_) {
    std::size_t after = 0;
    const std::size_t end = HeaderEnd(buffer_, start_, &after);
    if (end == std::string::npos) {
      // Without the end of the block there is no telling where a next message starts, so
      // everything buffered is dropped and the search begins anew with later bytes.
      if (buffer_.size() - start_ > kMostHeaderBytes) {
        start_ = buffer_.size();
        Compact();
        frame.kind = FrameKind::kBadHeader;
        frame.body = "header block too long";
      }
      return frame;
    }
    std::size_t length = 0;
    std::string bad = ReadHeaders(end, &length);
    // Moved past the block before the error is looked at, so that the next call does not read the
    // same bad header again.
    start_ = after;
    if (!bad.empty()) {
      Compact();
      frame.kind = FrameKind::kBadHeader;
      frame.body = std::move(bad);
      return frame;
    }
    awaited_ = length;
    awaiting_body_ = true;
  }
  // With the body still short, awaiting_body_ stays set, and the next call skips the header part
  // and only repeats this test.
  if (buffer_.size() - start_ < awaited_) return frame;
  frame.kind = FrameKind::kMessage;
  frame.body = buffer_.substr(start_, awaited_);
  start_ += awaited_;
  awaiting_body_ = false;
  Compact();
  return frame;
}

std::string MessageReader::ReadHeaders(std::size_t end,
                                       std::size_t* length) const {
  if (end - start_ > kMostHeaderBytes) return "header block too long";
  bool found = false;
  std::size_t line_start = start_;
  while (line_start < end) {
    std::size_t line_end = buffer_.find('\n', line_start);
    if (line_end == std::string::npos || line_end > end) line_end = end;
    const std::string_view line(buffer_.data() + line_start,
                                line_end - line_start);
    line_start = line_end + 1;
    if (Trimmed(line).empty()) continue;
    const std::size_t colon = line.find(':');
    if (colon == std::string_view::npos) return "header line without a colon";
    if (!SameWordIgnoringCase(Trimmed(line.substr(0, colon)), kContentLength))
      continue;
    const std::string_view value = Trimmed(line.substr(colon + 1));
    // At most twelve digits keep the number below 10^12, which a 64-bit size_t holds, so it cannot
    // wrap before it is compared with the limit.
    if (value.empty() || value.size() > 12) return "bad Content-Length";
    std::size_t n = 0;
    for (char c : value) {
      if (c < '0' || c > '9') return "bad Content-Length";
      n = n * 10 + static_cast<std::size_t>(c - '0');
    }
    if (n > kMostBodyBytes) return "Content-Length too large";
    *length = n;
    found = true;
  }
  if (!found) return "no Content-Length header";
  return "";
}

// The bytes read are dropped once they make up most of the buffer, so that
// a long session keeps no more than its unread bytes.
void MessageReader::Compact() {
  if (start_ == buffer_.size()) {
    buffer_.clear();
    start_ = 0;
  } else if (start_ > 65536 && start_ * 2 > buffer_.size()) {
    buffer_.erase(0, start_);
    start_ = 0;
  }
}

std::string FrameMessage(std::string_view body) {
  std::string framed = "Content-Length: " + std::to_string(body.size());
  framed.append("\r\n\r\n");
  framed.append(body);
  return framed;
}

}  // namespace kelpran::lsp
