#ifndef KELPRAN_REPORT_JSON_TEXT_H_
#define KELPRAN_REPORT_JSON_TEXT_H_

#include <charconv>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace kelpran {

/// The most bytes a JSON string of `n` bytes takes, quotation marks
/// included: a control character becomes six.
constexpr std::size_t JsonStringRoom(std::size_t n) { return 6 * n + 2; }

/// Writes `bytes` at `out` as a JSON string, quotation marks included, and
/// returns the end of what it wrote; `out` has JsonStringRoom(size) bytes.
/// Quotation marks and backslashes are escaped, control characters written
/// as \n, \t ... or \u00XX. Bytes that form UTF-8 pass as they are; any
/// other byte is taken as a Latin-1 character (the code page COBOL sources
/// mostly come in) and written as that character in UTF-8, so the document
/// is always valid UTF-8.
char* WriteJsonString(char* out, std::string_view bytes);

/// Appends `bytes` to `out` as a JSON string (WriteJsonString).
void AppendJsonString(std::string& out, std::string_view bytes);

/// Builds a JSON document a piece at a time: the writer of the document
/// puts the punctuation, this puts the values. The text is written in place
/// into one block that grows by doubling; a document of millions of values
/// costs no allocation per value.
class JsonText {
 public:
  /// `"key":` (after a comma unless it is the first member); `key` holds
  /// nothing that needs escaping.
  JsonText& Key(std::string_view key) {
    char* p = Room(key.size() + 4);
    if (!first_) *p++ = ',';
    first_ = false;
    *p++ = '"';
    std::memcpy(p, key.data(), key.size());
    p += key.size();
    *p++ = '"';
    *p++ = ':';
    Advance(p);
    return *this;
  }
  JsonText& String(std::string_view value) {
    Advance(WriteJsonString(Room(JsonStringRoom(value.size())), value));
    return *this;
  }
  JsonText& Number(std::uint64_t value) {
    char* p = Room(20);
    Advance(std::to_chars(p, p + 20, value).ptr);
    return *this;
  }
  JsonText& Bool(bool value) { return Raw(value ? "true" : "false"); }
  JsonText& Null() { return Raw("null"); }
  /// Text that is JSON as it stands (a value or punctuation).
  JsonText& Raw(std::string_view json) {
    char* p = Room(json.size());
    std::memcpy(p, json.data(), json.size());
    Advance(p + json.size());
    return *this;
  }
  /// Opens an object or an array; the next member or element is the first.
  JsonText& Open(char bracket) {
    *Room(1) = bracket;
    ++used_;
    first_ = true;
    return *this;
  }
  JsonText& Close(char bracket) {
    *Room(1) = bracket;
    ++used_;
    first_ = false;
    return *this;
  }
  /// Whether the next element or member is the first of its array or
  /// object: for a text that goes on from another one.
  void SetFirst(bool first) { first_ = first; }
  /// A comma before the next element of an array (not before the first).
  JsonText& Element() {
    if (!first_) *Room(1) = ',', ++used_;
    first_ = false;
    return *this;
  }
  /// Ends the current line of the document.
  JsonText& NewLine() {
    *Room(1) = '\n';
    ++used_;
    return *this;
  }

  /// Room for `n` bytes of JSON written straight at the end of the text,
  /// for the values a document has millions of; `Commit` takes what was
  /// written there, up to `end`.
  char* Claim(std::size_t n) { return Room(n); }
  void Commit(const char* end) { Advance(end); }

  /// Makes room for `n` more bytes at once, so that a text known to come
  /// near that size is not copied as its block grows.
  void Reserve(std::size_t n) { Room(n); }

  /// What is written so far.
  std::string_view text() const { return {block_.data(), used_}; }
  std::size_t size() const { return used_; }
  /// Forgets what is written (once it has gone to the file).
  void Clear() { used_ = 0; }

 private:
  // Room for `n` more bytes at the end of the text.
  char* Room(std::size_t n) {
    if (used_ + n > block_.size()) Grow(n);
    return block_.data() + used_;
  }
  void Advance(const char* end) {
    used_ = static_cast<std::size_t>(end - block_.data());
  }
  void Grow(std::size_t n);

  std::string block_;
  std::size_t used_ = 0;
  bool first_ = true;
};

}  // namespace kelpran

#endif  // KELPRAN_REPORT_JSON_TEXT_H_
