#ifndef KELPRAN_SOURCE_COMMENT_ENTRY_H_
#define KELPRAN_SOURCE_COMMENT_ENTRY_H_

#include "base/run_state.h"
#include "source/item.h"

namespace kelpran {

/// Follows the comment entries of the IDENTIFICATION DIVISION: the free text
/// after the paragraph names AUTHOR, INSTALLATION, DATE-WRITTEN,
/// DATE-COMPILED, SECURITY and REMARKS, up to the next area-A word (the next
/// paragraph or division header). An entry is a comment: no word of it is a
/// keyword, a label or a macro call. A directive word that begins a line of
/// the entry stays a directive, so that conditional text and the other
/// directives work there as on any line; an "&" word after other text of
/// the line is text.
class CommentEntry {
 public:
  /// Takes `item` as the next item of the stream, before it is classified:
  /// an area-A word ends the entry. Outside an entry nothing is followed:
  /// an entry opens after its paragraph name, a word, and the first item
  /// of it is where that word left the line.
  void Follow(const Item& item) {
    if (!open_) {
      holds_ = false;
      line_begins_ = false;
      return;
    }
    FollowEntry(item);
  }
  /// After `item` has been classified in `division`: a comment-entry
  /// paragraph name opens its entry, which begins with the next item.
  void Open(const Item& item, char division) {
    if (division == division_letter::kIdentification) OpenEntry(item);
  }

  /// True when the item followed last is text of an entry.
  bool holds() const { return holds_; }
  /// True while an entry is open: the next item is its text, unless it is
  /// an area-A word.
  bool open() const { return open_; }
  /// True when the item followed last is the first on its line.
  bool at_line_start() const { return at_line_start_; }

 private:
  void FollowEntry(const Item& item);
  void OpenEntry(const Item& item);

  bool open_ = false;
  bool holds_ = false;
  bool at_line_start_ = false;
  // The next item begins a line.
  bool line_begins_ = true;
};

}  // namespace kelpran

#endif  // KELPRAN_SOURCE_COMMENT_ENTRY_H_
