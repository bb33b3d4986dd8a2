#ifndef KELPRAN_BASE_RUN_STATE_H_
#define KELPRAN_BASE_RUN_STATE_H_

#include <cstddef>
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

/// Width of a macro's name: the call word after its "!", cut to 8.
inline constexpr std::size_t kMacroNameWidth = 8;
using MacroName = FixedText<kMacroNameWidth>;

/// The macro called last: the macro processor names it at each call; the
/// %MACRO symbol shows it.
class CalledMacro {
 public:
  const MacroName& name() const { return name_; }
  void Call(std::string_view name) { name_.Assign(name); }

 private:
  MacroName name_;
};

/// The last word the end of the output stream was handed: every item but
/// the layout items (spaces, line ends, line breaks, tabs, whole lines) and
/// the end of input. The end of the stream notes each; the item stream
/// reads the subtype (a word after a level number names data), the division
/// stage the verb (the TO of GO TO).
class LastOutputWord {
 public:
  const char& subtype() const { return subtype_; }
  /// The last verb, cut at 30 characters.
  const FixedText<30>& verb() const { return verb_; }
  void Note(char subtype, bool verb, std::string_view text) {
    subtype_ = subtype;
    if (verb) verb_.Assign(text.substr(0, 30));
  }

 private:
  char subtype_ = ' ';
  FixedText<30> verb_;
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
  LastOutputWord last_output;
  CalledMacro called_macro;
};

}  // namespace kelpran

#endif  // KELPRAN_BASE_RUN_STATE_H_
