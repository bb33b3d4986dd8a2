#ifndef KELPRAN_BASE_DIAGNOSTICS_H_
#define KELPRAN_BASE_DIAGNOSTICS_H_

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/fixed_text.h"
#include "base/line_locator.h"

namespace kelpran {

/// Width of a catalogue entry: code, severity letter, space, text.
inline constexpr std::size_t kEntryWidth = 60;
/// Number of catalogue entries, the closing 9999 included.
inline constexpr int kCatalogueSize = 56;
/// Positions (1-based) of the two entries that change during a run.
inline constexpr int kUndefinedErrorEntry = 1;  // 0100
inline constexpr int kVersionEntry = 45;        // 0410

using CatalogueText = FixedText<kEntryWidth>;

// The catalogue in code order, each entry as held in its 60 characters.
// The three limits stand in characters 49-52; 9999 closes the catalogue.
inline constexpr std::array<std::string_view, kCatalogueSize> kCatalogue = {
    "0100C Undefined error",
    "0101E Too many entries in format table. Limit   0600",
    "0110E Non numeric literal too long.     Limit   1000 chars",
    "0111E Too many continuation lines. Limit is     0010",
    "0112E Free-format source. KELPRAN reads fixed format",
    "0120W Too many procedures. Limit is 36",
    "0121E Nesting too deep. Stack limit 36 levels",
    "0122E Too many structures at one level. Limit 36",
    "0201W No ID or IDENTIFICATION DIVISION",
    "0202W No ENVIRONMENT DIVISION",
    "0203W No DATA DIVISION",
    "0204W No PROCEDURE DIVISION",
    "0210W 'TO' inserted after 'GO'",
    "0211W Full stop inserted before paragraph or section",
    "0230E Dataname or paragraph name too long. Limit 30",
    "0301E Structure command found outside procedure",
    "0302E End of input file before end of procedure",
    "0303W No PSV in inverted routine. Default generated",
    "0304W No stack ptr in recursive routine. Default used",
    "0305E Unexpected end of procedure",
    "0306E Invalid item in procedure header",
    "0307E Unexpected end of input",
    "0310E End of input before end of structure",
    "0311E End of procedure before end of structure",
    "0312E End of condition expected here",
    "0313E End of file before end of COBOL condition",
    "0314W Misplaced stucture subcommand",
    "0315E Start of selection condition expected here",
    "0316E More than one unconditional case (ELSE rule)",
    "0317W No ADMIT found in this ASSUME/POSIT stucture",
    "0318W Quit found outside a POSIT/ASSUME. Quit ignored",
    "0320E Pseudo I-O found in Non-inverted procedure",
    "0321E Item above not recognised. Ignored",
    "0322E PSV NAME/THREAD missing or invalid",
    "0323E DUPLICATE PSV NAME/THREAD ignored",
    "0324E EXTRA 'AT' IN SEARCH OR READ",
    "0398E Processing of COBOL structure abandoned",
    "0399E Processing of current structure abandoned",
    "0401C Option 1  'Newline after full stop' selected",
    "0402C Option 2 not used at present",
    "0403C Option 3  'Newline after comma' selected",
    "0404C Option 4  'Insert path/trace code ' selected",
    "0405C Option 5A 'Remove comments' selected",
    "0406C Option 5B 'Extra diagnostics' selected",
    "0410C KELPRAN version & date :  IBM PC  1.11",
    "0501E Premature end of macro",
    "0502E Malformed macro default value",
    "0503E Macro definition wrong - parameter missing",
    "0504E Macro file not found",
    "0505E Error in Macro",
    "0506W Word MACRO missing. Parameterless macro assumed",
    "0507E Too many parameters or no MACBEGIN in macro",
    "0508C",
    "0520W Copybook not found",
    "0521W Structure command in copybook not translated",
    "9999E",
};

/// A code the catalogue holds. The code is checked against the catalogue
/// when the program is built: a code it lacks does not compile.
class DiagnosticCode {
 public:
  // Implicit, so that a code written as its four digits is checked too.
  consteval DiagnosticCode(const char (&code)[5])
      : code_{code[0], code[1], code[2], code[3]} {
    bool found = false;
    for (std::string_view entry : kCatalogue)
      if (entry.substr(0, 4) == View()) found = true;
    if (!found) throw "diagnostic code not in the catalogue";
  }

  constexpr std::string_view View() const { return {code_.data(), 4}; }

 private:
  std::array<char, 4> code_;
};

/// The codes the system raises, each named after its catalogue text.
namespace diagnostic {
inline constexpr DiagnosticCode kUndefinedError{"0100"};
inline constexpr DiagnosticCode kFormatTableFull{"0101"};
inline constexpr DiagnosticCode kTooManyContinuationLines{"0111"};
inline constexpr DiagnosticCode kFreeFormatSource{"0112"};
inline constexpr DiagnosticCode kTooManyProcedures{"0120"};
inline constexpr DiagnosticCode kNestingTooDeep{"0121"};
inline constexpr DiagnosticCode kTooManyStructuresAtOneLevel{"0122"};
inline constexpr DiagnosticCode kNoProcedureDivision{"0204"};
inline constexpr DiagnosticCode kStructureOutsideProcedure{"0301"};
inline constexpr DiagnosticCode kEndOfInputInProcedure{"0302"};
inline constexpr DiagnosticCode kNoStackPointer{"0304"};
inline constexpr DiagnosticCode kUnexpectedEndOfProcedure{"0305"};
inline constexpr DiagnosticCode kInvalidProcedureHeaderItem{"0306"};
inline constexpr DiagnosticCode kUnexpectedEndOfInput{"0307"};
inline constexpr DiagnosticCode kEndOfInputInStructure{"0310"};
inline constexpr DiagnosticCode kEndOfProcedureInStructure{"0311"};
inline constexpr DiagnosticCode kEndOfConditionExpected{"0312"};
inline constexpr DiagnosticCode kEndOfInputInCondition{"0313"};
inline constexpr DiagnosticCode kMisplacedSubcommand{"0314"};
inline constexpr DiagnosticCode kSecondUnconditionalCase{"0316"};
inline constexpr DiagnosticCode kNoAdmit{"0317"};
inline constexpr DiagnosticCode kQuitIgnored{"0318"};
inline constexpr DiagnosticCode kItemNotRecognised{"0321"};
inline constexpr DiagnosticCode kPsvMissing{"0322"};
inline constexpr DiagnosticCode kDuplicatePsv{"0323"};
inline constexpr DiagnosticCode kExtraAt{"0324"};
inline constexpr DiagnosticCode kCobolStructureAbandoned{"0398"};
inline constexpr DiagnosticCode kStructureAbandoned{"0399"};
inline constexpr DiagnosticCode kVersion{"0410"};
inline constexpr DiagnosticCode kPrematureEndOfMacro{"0501"};
inline constexpr DiagnosticCode kMalformedMacroDefault{"0502"};
inline constexpr DiagnosticCode kMacroParameterMissing{"0503"};
inline constexpr DiagnosticCode kMacroWordMissing{"0506"};
inline constexpr DiagnosticCode kTooManyMacroParameters{"0507"};
inline constexpr DiagnosticCode kCopybookNotFound{"0520"};
inline constexpr DiagnosticCode kStructureInCopybook{"0521"};
}  // namespace diagnostic

/// How grave a message without a catalogue number is.
enum class Severity { kNote, kWarning, kError };

/// A follow-up that points at another place belonging to a diagnostic's
/// cause: where an open structure began, where a macro body holds the item.
struct DiagnosticNote {
  /// The file of the place; empty for the source file.
  std::string file;
  std::uint32_t line = 0;
  std::string text;
};

/// Where a diagnostic is shown and what it names, given when it is raised.
struct DiagnosticDetail {
  /// The source line of its cause; 0 for the run as a whole.
  std::uint32_t line = 0;
  /// Where it is shown when its cause stands in another file (a copybook
  /// copied at `line`): that file and its line there; empty for the source.
  std::string file;
  std::uint32_t file_line = 0;
  /// The word it is about, or empty.
  std::string word;
  std::vector<DiagnosticNote> notes;
  /// Raised because of the diagnostic shown just before it (what that one
  /// left open is abandoned in turn): it counts as raised, and its notes
  /// join that one's instead of a line of its own.
  bool follows_cause = false;
};

/// The note that places a diagnostic in the body of `macro`: at `line` of
/// its file `file`, the diagnostic itself being at the line of the call.
DiagnosticNote MacroBodyNote(std::string_view file, std::uint32_t line,
                             std::string_view macro);

/// Receives every raise and every message, for presentation.
class DiagnosticSink {
 public:
  virtual ~DiagnosticSink() = default;
  virtual void Raised(std::string_view code,
                      const DiagnosticDetail& detail) = 0;
  /// A message without a catalogue entry; a sink that keeps only codes
  /// passes it by.
  virtual void Reported(Severity /*severity*/, std::string_view /*text*/,
                        const DiagnosticDetail& /*detail*/) {}
};

/// Hands every raise and message to each of its listeners, in the order
/// they were added: in a run the reporter always, and whatever else the
/// run's options ask for.
class DiagnosticListeners : public DiagnosticSink {
 public:
  void AddListener(DiagnosticSink& listener) {
    listeners_.push_back(&listener);
  }
  void Raised(std::string_view code, const DiagnosticDetail& detail) override {
    for (DiagnosticSink* listener : listeners_) listener->Raised(code, detail);
  }
  void Reported(Severity severity, std::string_view text,
                const DiagnosticDetail& detail) override {
    for (DiagnosticSink* listener : listeners_)
      listener->Reported(severity, text, detail);
  }

 private:
  std::vector<DiagnosticSink*> listeners_;
};

/// The catalogue of numbered diagnostics as the run holds it: two entries
/// are rewritten during a run (the version line and the macro error note).
class DiagnosticCatalogue {
 public:
  DiagnosticCatalogue();

  /// The entry at a position of the catalogue, 1 to 54.
  const CatalogueText& Entry(int number) const {
    return entries_[static_cast<std::size_t>(number - 1)];
  }
  CatalogueText& MutableEntry(int number) {
    return entries_[static_cast<std::size_t>(number - 1)];
  }
  /// The position of the entry for `code`, or 0 when the catalogue has none.
  int FindEntry(std::string_view code) const;

 private:
  std::array<CatalogueText, kCatalogueSize> entries_;
};

/// The run's current diagnostic code. Raising records the code and tells
/// the sink where it was raised; it never stops the run. Whether an error
/// was raised is kept for the run's exit status.
class Diagnostics {
 public:
  /// A raise that gives no line of its own is shown at the line `lines`
  /// is at.
  Diagnostics(DiagnosticCatalogue& catalogue, const LineLocator& lines,
              DiagnosticSink& sink)
      : catalogue_(catalogue), lines_(lines), sink_(sink) {}

  /// Records `code` as the current diagnostic code, shown at the line the
  /// run is at.
  void RaiseDiagnostic(DiagnosticCode code);
  /// The same, shown at the place and with what `detail` gives.
  void RaiseDiagnostic(DiagnosticCode code, const DiagnosticDetail& detail);

  /// A message that has no catalogue entry, about source line `line` (0 for
  /// the run as a whole). It leaves the current code as it is.
  void Report(Severity severity, std::uint32_t line, std::string_view text);
  void Report(Severity severity, std::string_view text,
              const DiagnosticDetail& detail);
  /// The source line the run is at: where a raise made now is shown.
  std::uint32_t CurrentLine() const { return lines_.CurrentLine(); }
  /// True once an error was raised: a code of severity E, or a message of
  /// severity error. The run has not done its job and ends with exit
  /// status 1.
  bool error_raised() const { return error_raised_; }
  /// How many raises and messages there were so far: a diagnostic is still
  /// the last one shown while the count stays as it was after it.
  std::uint32_t raise_count() const { return raise_count_; }

  const DiagnosticCatalogue& catalogue() const { return catalogue_; }
  DiagnosticCatalogue& catalogue() { return catalogue_; }

 private:
  DiagnosticCatalogue& catalogue_;
  const LineLocator& lines_;
  DiagnosticSink& sink_;
  FixedText<4> current_code_;
  bool error_raised_ = false;
  std::uint32_t raise_count_ = 0;
};

}  // namespace kelpran

#endif  // KELPRAN_BASE_DIAGNOSTICS_H_
