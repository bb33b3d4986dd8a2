# Writes a C++ source file that holds a format table file as one string,
# for the program's built-in copy of the default table.
#
#   cmake -DINPUT=<table file> -DOUTPUT=<source file> -P embed_format_table.cmake

if(NOT DEFINED INPUT OR NOT DEFINED OUTPUT)
  message(FATAL_ERROR "embed_format_table.cmake needs INPUT and OUTPUT")
endif()

file(READ "${INPUT}" table)

# The text goes into a raw string literal; it must not close it early.
set(delimiter "KELPRAN_TABLE")
string(FIND "${table}" ")${delimiter}\"" clash)
if(NOT clash EQUAL -1)
  message(FATAL_ERROR "${INPUT} contains the string delimiter )${delimiter}\"")
endif()

file(WRITE "${OUTPUT}"
"// Generated from share/STRTABLE.TXT at build time. Edit that file instead.
#include \"driver/builtin_table.h\"

namespace kelpran {

std::string_view BuiltInFormatTable() {
  static constexpr std::string_view kTable = R\"${delimiter}(${table})${delimiter}\";
  return kTable;
}

}  // namespace kelpran
")
