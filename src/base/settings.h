#ifndef KELPRAN_BASE_SETTINGS_H_
#define KELPRAN_BASE_SETTINGS_H_

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/fixed_text.h"
#include "base/growing_text.h"
#include "base/path_trace_switch.h"

namespace kelpran {

/// Width of a file name, a parameter value and the inclusion set.
inline constexpr std::size_t kNameWidth = 40;
using Name = FixedText<kNameWidth>;
/// A file name: shown in the 40-character name field when it fits, whole
/// when it is longer.
using FileName = GrowingText<kNameWidth>;

/// The cross-reference's limits unless the run raises them: the names the
/// item table holds and the occurrences the reference table holds.
inline constexpr std::int32_t kXrefItemLimit = 3000;
inline constexpr std::int32_t kXrefReferenceLimit = 12000;

/// A column layout code "SWWW": S, the width of the sequence area in front
/// of the indicator column, and W, the width of the text.
struct Layout {
  FixedText<4> code{"6061"};
  int sequence_width = 6;
  int text_width = 61;

  int indicator_column() const { return sequence_width + 1; }
  /// The last text column of a line in the internal layout.
  int last_text_column() const { return 11 + text_width; }
  int area_b_column() const { return sequence_width + 6; }
};

/// The run's settings, derived once from the run parameters. Everything here
/// is read-only after the parameters are resolved, except the path/trace
/// switch and the inclusion set, which directives and the DECLARATIVES rule
/// change through their setters.
struct Settings {
  // File names, owned by the run driver, which settles them at start.
  FileName source_name;
  FileName table_name;
  FileName listing_name{"COBPRINT.PRT"};
  FileName macro_dir;

  bool new_line_after_full_stop = true;
  bool new_line_after_comma = true;
  bool section = false;
  /// The translated program tells the compiler the source file and line
  /// of its lines.
  bool line_directives = false;
  /// The folders copybooks are looked for in after the source's own, in
  /// the order they are searched: those of -I, then those of COBCPY.
  std::vector<std::string> copybook_folders;
  /// The COPY statements of the PROCEDURE DIVISION are replaced by their
  /// copybooks' text, which is translated with the program.
  bool expand_copy = false;
  /// Structure keywords are classed as verbs and structures are not
  /// translated.
  bool plain_source = false;
  /// 0 to 3; mode 2 appends unknown data and paragraph names to the format
  /// table.
  int usage_mode = 0;
  /// The first character of DIAG: what the run traces (the predicates
  /// below).
  char diag_level = '1';
  /// The first character of LEV, and its number (the low four bits).
  char indent_step_char = '4';
  int indent_step = 4;
  int half_step = 2;
  FixedText<2> xref_options{"1"};
  Layout input_layout;
  Layout output_layout;
  /// The run parameters as their confirmation shows them, in its order:
  /// each keyword with its value as given or defaulted, trailing spaces
  /// cut.
  std::vector<std::pair<std::string, std::string>> confirmed_parameters;
  /// The limits in force for the cross-reference's tables.
  std::int32_t xref_item_limit = kXrefItemLimit;
  std::int32_t xref_reference_limit = kXrefReferenceLimit;

  // What each diagnostic level shows. A level is a character, so a letter
  // counts as above every digit.
  /// Above 1: the notes among the diagnostics, the macro call note too.
  bool ShowsNotes() const { return diag_level > '1'; }
  /// 2: the comment lines of structures and statements among the output.
  bool ShowsCommentLines() const { return diag_level == '2'; }
  /// 3: every output item.
  bool TracesOutputItems() const { return diag_level == '3'; }
  /// Exactly 4: what each directive did.
  bool TracesDirectives() const { return diag_level == '4'; }
  /// Above 4: every macro call.
  bool TracesMacroCalls() const { return diag_level > '4'; }
  /// Above 6: every literal parked.
  bool TracesParkedLiterals() const { return diag_level > '6'; }
  /// 7 and 9: source records, line images, logical lines and every item
  /// consumed.
  bool TracesItems() const { return diag_level == '7' || diag_level == '9'; }
  /// Above 7: every item fetched.
  bool TracesFetchedItems() const { return diag_level > '7'; }
  /// 8 and 9: every item the directive check examines.
  bool TracesCheckedItems() const {
    return diag_level == '8' || diag_level == '9';
  }

  /// The path/trace switch (see `PathTraceSwitch`): the run parameters and
  /// the text directives set it, the division stage passes it the
  /// DECLARATIVES words.
  bool path_trace() const { return path_trace_.on(); }
  void SetPathTrace(bool on) { path_trace_.Set(on); }
  void PassDeclaratives() { path_trace_.PassDeclaratives(); }
  /// The inclusion set; its letters are the characters up to the first
  /// space.
  const Name& inclusion() const { return inclusion_; }
  void SetInclusion(std::string_view letters) { inclusion_.Assign(letters); }

 private:
  PathTraceSwitch path_trace_;
  Name inclusion_{"P"};
};

}  // namespace kelpran

#endif  // KELPRAN_BASE_SETTINGS_H_
