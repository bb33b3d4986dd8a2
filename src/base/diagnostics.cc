#include "base/diagnostics.h"

namespace kelpran {

namespace {

// The catalogue in code order, each entry as held in its 60 characters.
// The three limits stand in characters 49-52; 9999 closes the catalogue.
constexpr std::array<std::string_view, kCatalogueSize> kCatalogue = {
    "0100C Undefined error",
    "0101E Too many entries in format table. Limit   0600",
    "0110E Non numeric literal too long.     Limit   1000 chars",
    "0111E Too many continuation lines. Limit is     0010",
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
    "9999E",
};

}  // namespace

Diagnostics::Diagnostics() {
  for (std::size_t i = 0; i < kCatalogue.size(); ++i)
    entries_[i].Assign(kCatalogue[i]);
}

void Diagnostics::RaiseDiagnostic(std::string_view code) {
  current_code_.Assign(code);
  int entry = FindEntry(current_code_.View());
  if (entry != 0 && CatalogueEntry(entry)[4] == 'E') error_raised_ = true;
  if (sink_ != nullptr) sink_->Raised(current_code_.View(), CurrentLine());
}

void Diagnostics::Report(Severity severity, std::uint32_t line,
                         std::string_view text) {
  if (severity == Severity::kError) error_raised_ = true;
  if (sink_ != nullptr) sink_->Reported(severity, line, text);
}

int Diagnostics::FindEntry(std::string_view code) const {
  for (int i = 0; i < kCatalogueSize; ++i)
    if (entries_[static_cast<std::size_t>(i)].First(4) == code) return i + 1;
  return 0;
}

}  // namespace kelpran
