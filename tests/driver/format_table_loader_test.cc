/*
 * Checks how a format table is loaded through LoadFormatTable, using in-memory or failing files, a
 * recording console, and the settings and table the fixture inherits. Load puts the table name
 * into the settings before the call, so a test only has to prepare its files first. The outcomes
 * are a table read from the named file, the built-in table, or a RunStop with status 1 after error
 * lines on the console.
 */
#include "driver/format_table_loader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/fixed_text.h"
#include "base/run_stop.h"
#include "driver/builtin_table.h"
#include "platform/console.h"
#include "platform/text_file.h"
#include "support/memory_platform.h"
#include "support/stage_ground.h"

namespace kelpran {
namespace {

using testing_support::FailingFileSystem;
using testing_support::TableRecord;
using Lines = std::vector<std::string>;

class FormatTableLoaderTest : public ::testing::Test,
                              protected testing_support::StageGround {
 protected:
  // True means that the built-in table was taken, false that the named file was read.
  bool Load(FileSystem& files, std::string_view table_name) {
    settings_.table_name.Assign(table_name);
    return LoadFormatTable(files, console_, settings_, table_);
  }
  // The words of the table, in its order.
  Lines Words() const {
    Lines words;
    // Entries are numbered from 1, so the last index is entry_count itself.
    for (int i = 1; i <= table_.entry_count(); ++i)
      words.emplace_back(TrimRight(table_.Entry(i).word()));
    return words;
  }

  MemoryConsole console_;
};

TEST_F(FormatTableLoaderTest, TheNamedFileFillsTheTableInOrder) {
  MemoryFileSystem files;
  // WHILE comes first in the file, yet ADD is expected first in the table.
  files.Add("MY.TBL",
            TableRecord("WHILE", 'J') + "\n" + TableRecord("ADD", 'V') + "\n");
  EXPECT_FALSE(Load(files, "MY.TBL"));
  EXPECT_EQ(Words(), (Lines{"ADD", "WHILE"}));
  EXPECT_EQ(console_.lines(), Lines{});
}

// Only the default name falls back on the table built into the program.
TEST_F(FormatTableLoaderTest, AMissingDefaultTableIsTheBuiltInOne) {
  MemoryFileSystem files;
  EXPECT_TRUE(Load(files, "STRTABLE.TXT"));
  EXPECT_EQ(console_.lines(), Lines{"Built-in format table used"});
  // The built-in text ends each record with a newline, so the number of newlines is the number of
  // entries.
  const std::string_view builtin = BuiltInFormatTable();
  EXPECT_EQ(static_cast<std::size_t>(table_.entry_count()),
            static_cast<std::size_t>(
                std::count(builtin.begin(), builtin.end(), '\n')));
}

// The console shows the status as the file system of the system's origin
// did, its second character as a byte value.
TEST_F(FormatTableLoaderTest, AMissingTableOfAnotherNameEndsTheRun) {
  MemoryFileSystem files;
  try {
    Load(files, "OTHER.TBL");
    FAIL() << "the run went on";
  } catch (const RunStop& stop) {
    EXPECT_EQ(stop.status, 1);
  }
  // 53 is the ASCII code of the character 5, so this line shows status 35.
  EXPECT_EQ(console_.lines(),
            (Lines{"Error 3 53 in opening table file " + PadTo("OTHER.TBL", 40),
                   "File does not exist"}));
  ASSERT_EQ(console_.errors().size(), 1u);
}

TEST_F(FormatTableLoaderTest, AFailedReadEndsTheRun) {
  FailingFileSystem files;
  files.lines = {TableRecord("ADD", 'V')};
  files.read_failure = FileStatus::Failed();
  try {
    Load(files, "MY.TBL");
    FAIL() << "the run went on";
  } catch (const RunStop& stop) {
    EXPECT_EQ(stop.status, 1);
  }
  EXPECT_EQ(console_.lines(),
            Lines{"Error 30 in reading table file " + PadTo("MY.TBL", 40)});
}

}  // namespace
}  // namespace kelpran
