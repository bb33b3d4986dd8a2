/*
 * Keeps the text of open documents in step with the client and converts between file URIs and
 * paths. DocumentStore holds the documents by URI, and ApplyEdit changes a text in place after
 * turning protocol positions into byte offsets. PathOfUri and UriOfPath work on bytes and reverse
 * each other's %XX escapes.
 */
#include "lsp/document_store.h"

#include <cctype>

namespace kelpran::lsp {

namespace {

// The byte of `text` at a protocol position.
std::size_t ByteOfPosition(std::string_view text, std::uint32_t line,
                           std::uint32_t character, PositionEncoding encoding) {
  const std::size_t start = LineStart(text, line);
  const std::string_view shown =
      text.substr(start, LineEnd(text, start) - start);
  return start + ByteOfCharacter(shown, character, encoding);
}

// The -1 lets PathOfUri tell a broken escape from a digit of value 0.
int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

void ApplyEdit(const TextEdit& edit, PositionEncoding encoding,
               std::string* text) {
  if (edit.whole) {
    *text = edit.text;
    return;
  }
  // Both ends are found in the text as it was before the edit, so the replacement must come after
  // them.
  const std::size_t start =
      ByteOfPosition(*text, edit.start_line, edit.start_character, encoding);
  std::size_t end =
      ByteOfPosition(*text, edit.end_line, edit.end_character, encoding);
  // The offsets are unsigned: start 9 and end 4 would wrap to a huge length and replace the rest
  // of the text. With end moved to 9, the edit is a plain insertion.
  if (end < start) end = start;
  text->replace(start, end - start, edit.text);
}

void DocumentStore::Open(OpenDocument document) {
  // The key is copied first because the document, with its URI, is moved from. Opening a URI again
  // replaces its former document.
  std::string uri = document.uri;
  documents_[uri] = std::move(document);
}

OpenDocument* DocumentStore::Find(std::string_view uri) {
  auto it = documents_.find(uri);
  return it == documents_.end() ? nullptr : &it->second;
}

const OpenDocument* DocumentStore::Find(std::string_view uri) const {
  auto it = documents_.find(uri);
  return it == documents_.end() ? nullptr : &it->second;
}

const OpenDocument* DocumentStore::FindByPath(std::string_view path) const {
  for (const auto& [uri, document] : documents_) {
    if (!document.path.empty() && document.path == path) return &document;
  }
  return nullptr;
}

void DocumentStore::Close(std::string_view uri) {
  auto it = documents_.find(uri);
  if (it != documents_.end()) documents_.erase(it);
}

std::string PathOfUri(std::string_view uri) {
  constexpr std::string_view kScheme = "file://";
  if (uri.size() < kScheme.size()) return "";
  for (std::size_t i = 0; i < kScheme.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(uri[i])) != kScheme[i])
      return "";
  }
  uri.remove_prefix(kScheme.size());
  // "file://host/path": only the local host's files are ours.
  const std::size_t slash = uri.find('/');
  if (slash == std::string_view::npos) return "";
  const std::string_view host = uri.substr(0, slash);
  if (!host.empty() && host != "localhost") return "";
  uri.remove_prefix(slash);
  // Cut before decoding, so that an escaped "%3F" remains a question mark of the path.
  const std::size_t query = uri.find_first_of("?#");
  if (query != std::string_view::npos) uri = uri.substr(0, query);
  std::string path;
  for (std::size_t i = 0; i < uri.size(); ++i) {
    // "%20" becomes 2 * 16 + 0 = 32, a space; an incomplete or non-hex escape is kept as it is
    // written.
    if (uri[i] == '%' && i + 2 < uri.size()) {
      const int high = HexValue(uri[i + 1]);
      const int low = HexValue(uri[i + 2]);
      if (high >= 0 && low >= 0) {
        path.push_back(static_cast<char>(high * 16 + low));
        i += 2;
        continue;
      }
    }
    path.push_back(uri[i]);
  }
  // A path with a NUL byte names no file.
  if (path.find('\0') != std::string::npos) return "";
  return path;
}

std::string UriOfPath(std::string_view path) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string uri = "file://";
  for (char c : path) {
    const auto byte = static_cast<unsigned char>(c);
    if (std::isalnum(byte) || c == '/' || c == '-' || c == '.' || c == '_' ||
        c == '~') {
      uri.push_back(c);
    } else {
      uri.push_back('%');
      uri.push_back(kHex[byte >> 4]);
      uri.push_back(kHex[byte & 15]);
    }
  }
  return uri;
}

}  // namespace kelpran::lsp
