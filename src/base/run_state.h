#ifndef KELPRAN_BASE_RUN_STATE_H_
#define KELPRAN_BASE_RUN_STATE_H_

#include <cstdint>
#include <string_view>

#include "base/fixed_text.h"
#include "base/sentence.h"

namespace kelpran {

/// The current indentation, in columns. The COBOL statement scopes move it
/// with the levels they open and close and a full stop takes it back to 0;
/// every item made takes it as its indent.
class Indentation {
 public:
  const int& current() const { return columns_; }
  /// The scopes' move to the indentation of a level.
  void MoveTo(int columns) { columns_ = columns; }
  /// The full stop's return to the left.
  void Reset() { columns_ = 0; }

 private:
  int columns_ = 0;
};

/// The division letters: the division a header names, as the format table
/// writes them in its division column.
namespace division_letter {
inline constexpr char kNone = ' ';
inline constexpr char kIdentification = 'I';
inline constexpr char kEnvironment = 'E';
inline constexpr char kData = 'D';
inline constexpr char kProcedure = 'P';
}  // namespace division_letter

/// The division being processed: ' ' before the first division header,
/// then 'I', 'E', 'D' or 'P'. Only the division stage enters divisions: each
/// at its header, and the PROCEDURE DIVISION for a procedure that the main
/// pass meets outside it (0204W). Every other stage reads the letter.
class Division {
 public:
  const char& letter() const { return letter_; }
  /// At a division header.
  void Enter(char division) { letter_ = division; }
  /// A procedure starts: true when it starts outside the PROCEDURE
  /// DIVISION, which it then enters.
  bool EnterProcedureDivision() {
    if (letter_ == division_letter::kProcedure) return false;
    letter_ = division_letter::kProcedure;
    return true;
  }

 private:
  char letter_ = division_letter::kNone;
};

/// The tag at the head of the item trace: the stage that had the current
/// item last. The directive check marks each item it examines, the
/// cross-reference hook each item it receives; the item trace shows it.
class TraceTag {
 public:
  std::string_view text() const { return text_; }
  void MarkDirectiveCheck() { text_ = "HAA-START"; }
  void MarkWordOut() { text_ = "WORD-OUT"; }

 private:
  std::string_view text_;
};

/// The few facts of the translation that several stages read. One object,
/// owned by the run and handed to the stages by reference, so that no stage
/// keeps a copy of its own; each fact is changed only by the stages its
/// comment names, through its named operations.
struct RunState {
  Division division;
  Indentation indentation;
  /// The level of the COBOL statement stack, kept by the scopes and shown
  /// by the output trace.
  int cobol_level = 0;
  SentenceCounters sentence;
  TraceTag trace_tag;
};

}  // namespace kelpran

#endif  // KELPRAN_BASE_RUN_STATE_H_
