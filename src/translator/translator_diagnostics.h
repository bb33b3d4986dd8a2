#ifndef KELPRAN_TRANSLATOR_TRANSLATOR_DIAGNOSTICS_H_
#define KELPRAN_TRANSLATOR_TRANSLATOR_DIAGNOSTICS_H_

#include <cstdint>
#include <string_view>

#include "base/diagnostics.h"
#include "source/item.h"
#include "source/item_stream.h"
#include "translator/misspelt_keywords.h"

namespace kelpran {

/// The diagnostics the translator raises about the items it reads: each at
/// the line of its item, with the place in the macro file when the item
/// comes from a macro body. It keeps what decides how a diagnostic is
/// shown: the words read so far that look like misspelt keywords, and the
/// item that last ended something left open.
class TranslatorDiagnostics {
 public:
  TranslatorDiagnostics(ItemStream& stream, Diagnostics& diagnostics);

  /// Watches `item`, just read in division `division`, for a misspelt
  /// keyword.
  void NoteRead(const Item& item, char division) {
    misspelt_.Note(item, division);
  }
  /// Warns, at the EXEC line, of a block that a full stop ended.
  void ReportExecEndedByFullStop();

  /// Raises `code` about the current item.
  void Raise(DiagnosticCode code) { Raise(code, stream_.current()); }
  /// The same about `about`, an item kept while the current one moved on.
  void Raise(DiagnosticCode code, const Item& about);
  /// The same, naming the current item's word.
  void RaiseNaming(DiagnosticCode code) {
    RaiseNaming(code, stream_.current());
  }
  /// The same about `about`, an item kept while the current one was
  /// rewritten.
  void RaiseNaming(DiagnosticCode code, const Item& about);
  /// Raises `code` as a consequence of the diagnostic raised just before
  /// (what it left open is abandoned): it counts, and is not shown again.
  void RaiseFollowing(DiagnosticCode code);
  /// Raises `code` for a structure, statement or procedure that the current
  /// item ends while it is open; `what` began at source line `opened_line`.
  /// One item can end several of them, innermost first: the first raise is
  /// shown, with a note where `what` began, and each that follows for the
  /// same item adds its note to it.
  void RaiseLeftOpen(DiagnosticCode code, std::string_view what,
                     std::uint32_t opened_line);
  /// Raises `code` for the current item, a structure keyword that does not
  /// belong where it stands, at structure level `level` (0 in the procedure
  /// body and outside procedures). When a word before it looks like a
  /// misspelt keyword, that word is the cause: the diagnostic is shown at
  /// its line, naming it, with a note for the keyword it resembles. What a
  /// misspelt structure or procedure start leaves misplaced after that
  /// follows from it; its terminator gets a note while that diagnostic is
  /// still the last one shown.
  void RaiseMisplaced(DiagnosticCode code, int level);

 private:
  DiagnosticDetail About(const Item& about) const;

  ItemStream& stream_;
  Diagnostics& diagnostics_;
  /// The item count of the item that last ended something left open.
  std::uint64_t left_open_item_ = ~std::uint64_t{0};
  MisspeltKeywords misspelt_{};
};

}  // namespace kelpran

#endif  // KELPRAN_TRANSLATOR_TRANSLATOR_DIAGNOSTICS_H_
