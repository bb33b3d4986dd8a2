#ifndef KELPRAN_DRIVER_FORMAT_TABLE_LOADER_H_
#define KELPRAN_DRIVER_FORMAT_TABLE_LOADER_H_

#include <string_view>

#include "base/settings.h"
#include "platform/console.h"
#include "platform/text_file.h"
#include "source/format_table.h"

namespace kelpran {

/// Shows that the file `name` could not be opened, the "Error" line with
/// `phrase` on the console and the system's words on standard error, and
/// ends the run.
[[noreturn]] void FailOpening(Console& console, FileStatus status,
                              std::string_view phrase, const FileName& name);

/// Fills `format_table` from the table file the settings name, records of
/// 80 characters, and sorts it; returns true when the built-in table served
/// instead. A failure to open or read the file ends the run.
bool LoadFormatTable(FileSystem& files, Console& console,
                     const Settings& settings, FormatTable& format_table);

}  // namespace kelpran

#endif  // KELPRAN_DRIVER_FORMAT_TABLE_LOADER_H_
