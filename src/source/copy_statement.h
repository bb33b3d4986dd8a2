#ifndef KELPRAN_SOURCE_COPY_STATEMENT_H_
#define KELPRAN_SOURCE_COPY_STATEMENT_H_

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kelpran {

/// One operand pair of REPLACING: the text to find, as its words (a
/// pseudo-text between == and ==, a word or a literal), and the text that
/// takes its place, its words one space apart (empty for ==== ).
struct CopyReplacement {
  /// Where the text to find stands in a word: the whole word (or words),
  /// or, with LEADING or TRAILING, the start or the end of one.
  enum class Part { kWhole, kLeading, kTrailing };

  std::vector<std::string> from;
  std::string to;
  Part part = Part::kWhole;
};

/// What a COPY statement names: `COPY name`, `COPY "file"`, with
/// `OF library` or `IN library`, and REPLACING.
struct CopyStatement {
  /// The copybook's name, or the file a literal gives, without its quotes.
  std::string name;
  /// The library: a folder below each folder searched; empty for none.
  std::string library;
  std::vector<CopyReplacement> replacements;
};

/// True when `a` and `b` are the same COBOL word: letters compare without
/// regard to case.
bool SameWord(std::string_view a, std::string_view b);

/// The text of a COPY statement after its COPY word, read item by item as
/// the scanner makes them, up to the full stop that ends it. A full stop
/// inside pseudo-text does not end it.
class CopyStatementText {
 public:
  /// Adds the text of one item; `type` is the item's type character.
  /// Returns true once the full stop that ends the statement was added.
  bool Add(char type, std::string_view text);
  const std::string& text() const { return text_; }

 private:
  std::string text_;
};

/// The statement the text after COPY gives, up to its full stop; nullopt
/// when the text is no COPY statement this system understands (no name,
/// an operand of REPLACING without BY, an open pseudo-text).
std::optional<CopyStatement> ParseCopyStatement(std::string_view text);

/// `line`, the text of a copybook's line after its indicator, with every
/// replacement made: a replaced text is found whole (a name is not found
/// inside a longer name; LEADING text only at the start of a name, and
/// TRAILING text only at its end) and the words of pseudo-text are found
/// with any spacing between them. Each part of the line is replaced once, by
/// the first operand that matches there.
std::string ApplyReplacements(std::string_view line,
                              const std::vector<CopyReplacement>& replacements);

}  // namespace kelpran

#endif  // KELPRAN_SOURCE_COPY_STATEMENT_H_
