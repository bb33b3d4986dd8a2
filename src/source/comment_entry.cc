/*
 * Settles for each item whether it is entry text and whether it starts its line.
 */
#include "source/comment_entry.h"

namespace kelpran {

void CommentEntry::FollowEntry(const Item& item) {
  if (item.IsType(item_type::kAreaAName)) open_ = false;
  holds_ = open_;
  // Taken before the switch updates line_begins_ for the next item; a space leaves that flag
  // alone, so an indented word still counts as first.
  at_line_start_ = line_begins_;
  switch (item.type) {
    case item_type::kEndOfLine:
    case item_type::kLineBreak:
    case item_type::kWholeLine:
      line_begins_ = true;
      return;
    case item_type::kSpace:
      return;
    default:
      line_begins_ = false;
      return;
  }
}

void CommentEntry::OpenEntry(const Item& item) {
  if (!item.IsType(item_type::kAreaAName)) return;
  open_ = item.IsOneOf({"AUTHOR", "INSTALLATION", "DATE-WRITTEN",
                        "DATE-COMPILED", "SECURITY", "REMARKS"});
}

}  // namespace kelpran
