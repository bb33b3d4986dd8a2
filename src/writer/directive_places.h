#ifndef KELPRAN_WRITER_DIRECTIVE_PLACES_H_
#define KELPRAN_WRITER_DIRECTIVE_PLACES_H_

#include <array>
#include <cstddef>
#include <string_view>

#include "source/item.h"

namespace kelpran {

/// Where a line directive may stand in the program text as the compiler
/// reads it: between sentences, statements and the words of a statement,
/// but never
/// * inside a phrase the compiler reads as one word: LESS THAN, GREATER
///   THAN, OR EQUAL TO, ON SIZE ERROR, SIZE ERROR, ON OVERFLOW, ON
///   EXCEPTION, AT END, AT END-OF-PAGE, AT EOP, INVALID KEY, each of them
///   after NOT, LENGTH OF, NO ADVANCING, UPON ENVIRONMENT-NAME (-VALUE,
///   ARGUMENT-NUMBER), END PROGRAM, END DECLARATIVES, and FUNCTION, PIC,
///   PICTURE (IS) with the word after them;
/// * inside a comment entry of the IDENTIFICATION DIVISION (AUTHOR,
///   INSTALLATION, DATE-WRITTEN, DATE-COMPILED, SECURITY, REMARKS), which
///   the compiler reads as text up to the next area-A word;
/// * inside a COPY statement, up to its full stop.
/// After a COPY statement the text goes on as before it: the copied text is
/// taken to be whole sentences, statements or entries.
class DirectivePlaces {
 public:
  /// True when a line that `item` opens may take a directive.
  bool FitsBefore(const Item& item) const;
  /// The same for a whole line whose text, from its indicator on, is
  /// `text`.
  bool FitsBeforeWholeLine(std::string_view text) const;
  /// Follows the program text: `item` has been written. Returns true when
  /// it is the full stop that ends a COPY statement.
  bool Note(const Item& item);
  /// Follows a whole line, `text` from its indicator on.
  void NoteWholeLine(std::string_view text);

 private:
  /// True when `next`, written after the last words, is read with them as
  /// one.
  bool ReadTogether(std::string_view next) const;
  /// Notes an area-A word (or the word in area A of a whole line).
  void NoteAreaAWord(std::string_view word);
  /// Notes the next word (or literal, or parenthesis) of the text.
  void NoteWord(std::string_view word);

  /// The longest word a phrase rule looks at.
  static constexpr std::size_t kWordWidth = 20;
  /// The last two words of the text, in capitals, cut at `kWordWidth`;
  /// empty after a full stop.
  std::array<char, kWordWidth> last_{};
  std::array<char, kWordWidth> before_last_{};
  std::size_t last_size_ = 0;
  std::size_t before_last_size_ = 0;

  bool in_identification_division_ = false;
  /// A comment entry's paragraph name came, its full stop not yet.
  bool entry_named_ = false;
  bool in_comment_entry_ = false;
  /// A COPY statement has begun, its full stop not yet come.
  bool in_copy_ = false;
};

}  // namespace kelpran

#endif  // KELPRAN_WRITER_DIRECTIVE_PLACES_H_
