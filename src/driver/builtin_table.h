#ifndef KELPRAN_DRIVER_BUILTIN_TABLE_H_
#define KELPRAN_DRIVER_BUILTIN_TABLE_H_

#include <string_view>

namespace kelpran {

/// The default format table shipped as share/STRTABLE.TXT, compiled into
/// the program: its records separated by line feeds, exactly as the file
/// holds them.
std::string_view BuiltInFormatTable();

}  // namespace kelpran

#endif  // KELPRAN_DRIVER_BUILTIN_TABLE_H_
