#ifndef KELPRAN_LSP_DOCUMENT_STORE_H_
#define KELPRAN_LSP_DOCUMENT_STORE_H_

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "lsp/positions.h"

namespace kelpran::lsp {

/// A document the client has open: its text as the client holds it now.
struct OpenDocument {
  std::string uri;
  /// The file the URI names; empty for a URI that names no file.
  std::string path;
  std::int64_t version = 0;
  std::string text;
};

/// An edit of a document: the text between two positions replaced, or the
/// whole text when there is no range.
struct TextEdit {
  bool whole = true;
  std::uint32_t start_line = 0;
  std::uint32_t start_character = 0;
  std::uint32_t end_line = 0;
  std::uint32_t end_character = 0;
  std::string text;
};

/// Applies `edit` to `text`, positions counted in `encoding`. A position
/// past a line's end stands at its end, one past the last line at the
/// text's end; an end before the start is taken as the start.
void ApplyEdit(const TextEdit& edit, PositionEncoding encoding,
               std::string* text);

/// The documents the client has open, by URI.
class DocumentStore {
 public:
  void Open(OpenDocument document);
  /// The document of `uri`, or null when it is not open.
  OpenDocument* Find(std::string_view uri);
  const OpenDocument* Find(std::string_view uri) const;
  /// The open document whose file is `path`, or null.
  const OpenDocument* FindByPath(std::string_view path) const;
  void Close(std::string_view uri);
  const std::map<std::string, OpenDocument, std::less<>>& documents() const {
    return documents_;
  }

 private:
  std::map<std::string, OpenDocument, std::less<>> documents_;
};

/// The file path of a file URI ("file:///a/b%20c" is "/a/b c"); empty for
/// another scheme.
std::string PathOfUri(std::string_view uri);

/// The file URI of an absolute path, with the bytes the URI may not hold
/// as they are written %XX.
std::string UriOfPath(std::string_view path);

}  // namespace kelpran::lsp

#endif  // KELPRAN_LSP_DOCUMENT_STORE_H_
