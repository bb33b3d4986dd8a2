#ifndef KELPRAN_BASE_RUN_STATE_H_
#define KELPRAN_BASE_RUN_STATE_H_

#include <cstdint>
#include <string_view>

#include "base/fixed_text.h"
#include "base/sentence.h"

namespace kelpran {

/// The few facts of the translation that several stages read and that more
/// than one stage writes. One object, owned by the run and handed to the
/// stages by reference, so that no stage keeps a copy of its own.
struct RunState {
  /// The division being processed: ' ' before the first division header,
  /// then 'I', 'E', 'D' or 'P'. Set by the division stage, and to 'P' by a
  /// procedure that starts outside the PROCEDURE DIVISION.
  char current_division = ' ';
  /// Raised and lowered by the COBOL statement scopes, set to 0 at full
  /// stops; every scanned item takes it as its indent.
  int current_indentation = 0;
  /// The level of the COBOL statement stack, shown by the output trace.
  int cobol_level = 0;
  /// Items and words of the current sentence, both reset at full stops.
  SentenceCounters sentence;
  /// The tag at the head of the item trace, set by the directive check and
  /// by the cross-reference hook. Always one of their constant texts, so a
  /// view of it is kept; the trace shows it padded to 30 characters.
  std::string_view trace_tag;
};

}  // namespace kelpran

#endif  // KELPRAN_BASE_RUN_STATE_H_
