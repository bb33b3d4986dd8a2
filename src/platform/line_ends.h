#ifndef KELPRAN_PLATFORM_LINE_ENDS_H_
#define KELPRAN_PLATFORM_LINE_ENDS_H_

#include <cstddef>
#include <cstring>
#include <string_view>

namespace kelpran {

// A line ends at a newline, at a carriage return and newline together, or
// at a carriage return that no newline follows; a carriage return at the
// very end of the text ends the last line. Nearly every text ends its lines
// with newlines alone: the readers look for the newline, and for carriage
// returns of their own only in a stretch of text that holds one.

/// A carriage return right before the newline belongs to the terminator:
/// the length of `line`'s text without it.
inline std::size_t TextLength(std::string_view line, bool newline) {
  return newline && !line.empty() && line.back() == '\r' ? line.size() - 1
                                                         : line.size();
}

/// The offset in the `n` characters at `text` of the first carriage return
/// at or after `from` that no newline follows, or `n` when there is none. A
/// carriage return that is the last of the `n` counts as one: what follows
/// it is not there.
inline std::size_t LoneReturn(const char* text, std::size_t n,
                              std::size_t from) {
  while (from < n) {
    const void* cr = std::memchr(text + from, '\r', n - from);
    if (cr == nullptr) return n;
    const std::size_t at =
        static_cast<std::size_t>(static_cast<const char*>(cr) - text);
    if (at + 1 == n || text[at + 1] != '\n') return at;
    from = at + 2;
  }
  return n;
}

/// The offset in the `n` characters at `text` of the first tab at or after
/// `from`, or `n` when there is none. A reader asks once for a whole block
/// and again only once it has passed the tab found: most texts hold none.
inline std::size_t NextTab(const char* text, std::size_t n, std::size_t from) {
  if (from >= n) return n;
  const void* tab = std::memchr(text + from, '\t', n - from);
  return tab == nullptr
             ? n
             : static_cast<std::size_t>(static_cast<const char*>(tab) - text);
}

/// The offset of the first newline or carriage return in the `n`
/// characters at `text`, or `n` when there is neither.
inline std::size_t LineEnd(const char* text, std::size_t n) {
  const void* nl = std::memchr(text, '\n', n);
  const std::size_t end =
      nl == nullptr
          ? n
          : static_cast<std::size_t>(static_cast<const char*>(nl) - text);
  const void* cr = std::memchr(text, '\r', end);
  return cr == nullptr
             ? end
             : static_cast<std::size_t>(static_cast<const char*>(cr) - text);
}

}  // namespace kelpran

#endif  // KELPRAN_PLATFORM_LINE_ENDS_H_
