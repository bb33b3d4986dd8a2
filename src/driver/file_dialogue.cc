#include "driver/file_dialogue.h"

#include <string>

#include "base/fixed_text.h"
#include "base/run_stop.h"
#include "driver/file_names.h"

namespace kelpran {

// The console input can end at a prompt (a script, a pipe): asking again
// would never get an answer, so the run ends there. An answer holding a NUL
// character names no file, since a file name ends at the first one: it is
// refused, and the run ends as well, for input that gives one is no person
// at a keyboard and asking again could go on without end.
static void AnswerOrStop(Console& console, std::string* answer) {
  if (!console.ReadLine(answer)) {
    console.WriteLine("No input file name: console input ended");
    throw RunStop{1};
  }
  if (answer->find('\0') != std::string::npos) {
    console.WriteError(
        "kelpran: error: console answer refused: a file name holds no NUL "
        "character");
    throw RunStop{1};
  }
}

static void PromptForSource(Console& console, Settings& settings) {
  console.WriteLine("Enter input source file name  ");
  std::string answer;
  AnswerOrStop(console, &answer);
  settings.source_name.Assign(answer);
}

static void PromptForTable(Console& console, Settings& settings,
                           const NameParts& table_parts) {
  std::string prompt = "Enter table file name [";
  prompt.append(table_parts.base);
  prompt.push_back('.');
  prompt.append(table_parts.extension);
  prompt.push_back(']');
  console.WriteLine(PadTo(prompt, 60));
  std::string answer;
  AnswerOrStop(console, &answer);
  settings.table_name.Assign(answer);
}

void SettleFileNames(Console& console, Settings& settings) {
  while (settings.source_name.IsBlank()) PromptForSource(console, settings);
  NameParts source_parts;
  SplitName(settings.source_name, &source_parts);
  if (source_parts.extension.empty()) source_parts.extension = "CBL";

  NameParts table_parts;
  SplitName(settings.table_name, &table_parts);
  if (table_parts.extension.empty()) table_parts.extension = "TBL";
  if (table_parts.base.empty()) table_parts.base = "STRTABLE";
  if (settings.table_name.IsBlank())
    PromptForTable(console, settings, table_parts);

  settings.source_name = RebuildName(source_parts);
  console.WriteLine("Input file is  " +
                    std::string(settings.source_name.View()));

  // An empty answer to the table prompt keeps the parts already settled.
  if (!settings.table_name.IsBlank())
    SplitName(settings.table_name, &table_parts);
  if (table_parts.base.empty()) table_parts.base = "STRTABLE";
  if (table_parts.extension.empty()) table_parts.extension = "TBL";
  settings.table_name = RebuildName(table_parts);
  console.WriteLine("Table file is " + std::string(settings.table_name.View()));

  if (!settings.listing_name.IsBlank()) {
    NameParts listing_parts;
    SplitName(settings.listing_name, &listing_parts);
    if (listing_parts.extension.empty()) listing_parts.extension = "PRN";
    settings.listing_name = RebuildName(listing_parts);
    console.WriteLine("Xref print file is " +
                      std::string(settings.listing_name.View()));
  }
}

}  // namespace kelpran
