/*
 * Fills the format table from a file or from text held in the program. Both sources are read
 * through one TextInput, so the same loop adds their records, and sorting follows the last of
 * them. Failures to open or read are shown on the console and on standard error, then leave by
 * throwing RunStop.
 */
#include "driver/format_table_loader.h"

#include <memory>
#include <string>

#include "base/fixed_text.h"
#include "base/run_stop.h"
#include "driver/builtin_table.h"
#include "platform/memory_input.h"

namespace kelpran {

namespace {

constexpr std::size_t kTableRecordWidth = 80;
constexpr std::string_view kDefaultTableName = "STRTABLE.TXT";

}  // namespace

void FailOpening(Console& console, FileStatus status, std::string_view phrase,
                 const FileName& name) {
  console.WriteLine(FailureMessage(status, phrase, name.View()));
  if (status.not_found()) console.WriteLine("File does not exist");
  console.WriteError(FileFailureLine("open", name.Trimmed(), status));
  throw RunStop{1};
}

bool LoadFormatTable(FileSystem& files, Console& console,
                     const Settings& settings, FormatTable& format_table) {
  bool builtin_table_used = false;
  format_table.Clear();
  std::unique_ptr<TextInput> table;
  // The settings hold the name padded with spaces to a fixed width; the padding is cut before the
  // name is opened or compared.
  std::string name(TrimRight(settings.table_name.View()));
  FileStatus status = files.OpenInput(name, &table);
  // Without a table file of its own, a run with the default name uses the
  // table built into the program.
  if (status.not_found() && name == kDefaultTableName) {
    console.WriteLine("Built-in format table used");
    builtin_table_used = true;
    table = TextInputOf(std::string(BuiltInFormatTable()));
  } else if (!status.ok()) {
    // FailOpening throws, so the read loop is reached only with an opened file or the built-in
    // text.
    FailOpening(console, status, " in opening table file ",
                settings.table_name);
  }
  std::string record;
  for (;;) {
    status = table->ReadLine(&record, kTableRecordWidth);
    if (status.end_of_file()) break;
    if (!status.ok()) {
      console.WriteLine("Error " + status.Text() + " in reading table file " +
                        std::string(settings.table_name.View()));
      console.WriteError(
          FileFailureLine("read", settings.table_name.Trimmed(), status));
      throw RunStop{1};
    }
    // Records go in as read; the table is sorted once, after the loop.
    format_table.AddRecord(record);
  }
  table->Close();
  format_table.SortTable();
  return builtin_table_used;
}

}  // namespace kelpran
