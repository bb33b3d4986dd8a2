#include "driver/command_line.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/fixed_text.h"
#include "platform/clock.h"
#include "platform/console.h"
#include "platform/text_file.h"

namespace kelpran {
namespace {

const std::string kProgram =
    "000100 PROCEDURE DIVISION.\n"
    "000200     MOVE A TO B.\n";

// Each argument reaches the run whole, spaces and all.
TEST(ArgumentTest, SpacedNamesNameTheirFiles) {
  MemoryFileSystem files;
  files.Add("dir with space/my prog.CBL", kProgram);
  MemoryConsole console;
  FixedClock clock({}, {});
  EXPECT_EQ(Main({"IN=dir with space/my prog.CBL", "-o", "out dir/P.cob",
                  "PRINT=my list.LST"},
                 console, files, clock),
            0);
  EXPECT_TRUE(files.Has("out dir/P.cob"));
  EXPECT_TRUE(files.Has("my list.LST"));
  const std::vector<std::string>& lines = console.lines();
  EXPECT_NE(
      std::find(lines.begin(), lines.end(),
                "Input file is  " + PadTo("dir with space/my prog.CBL", 40)),
      lines.end());
  EXPECT_EQ(console.errors(), std::vector<std::string>{});
}

}  // namespace
}  // namespace kelpran
