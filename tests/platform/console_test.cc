#include "platform/console.h"

#include <gtest/gtest.h>

#include <string>

namespace kelpran {
namespace {

// What the real console shows of a line: control characters as "\x" and two
// lower-case hex digits, everything else as it is.
TEST(AppendShownTest, ShowsControlCharactersEscaped) {
  struct Case {
    const char* name;
    std::string text;
    std::string shown;
  } cases[] = {
      {"plain", "Input file is  PROG.CBL", "Input file is  PROG.CBL"},
      {"empty", "", ""},
      {"escape", "BAD\x1b[2JNAME.CBL", "BAD\\x1b[2JNAME.CBL"},
      {"window_title", "\x1b]0;x\x07", "\\x1b]0;x\\x07"},
      {"nul_first_and_last", std::string("\0A\0", 3), "\\x00A\\x00"},
      {"line_ends", "A\r\nB", "A\\x0d\\x0aB"},
      {"unit_separator_and_del", "\x1f\x7f", "\\x1f\\x7f"},
      // A tab only moves to the next stop.
      {"tab", "MOVE\tA", "MOVE\tA"},
      // A backslash stays, so a name with one reads as typed.
      {"backslash", "C:\\x1b", "C:\\x1b"},
      {"space_and_tilde", " ~", " ~"},
      // UTF-8 text and any other byte at or above 0x80 pass unchanged.
      {"utf8", "Gr\xc3\xb6\xc3\x9f" "e \xe2\x82\xac \xf0\x9f\x98\x80",
       "Gr\xc3\xb6\xc3\x9f" "e \xe2\x82\xac \xf0\x9f\x98\x80"},
      {"high_bytes", "\x80\x9b\xff", "\x80\x9b\xff"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string shown = "kept ";
    AppendShown(c.text, &shown);
    EXPECT_EQ(shown, "kept " + c.shown);
  }
}

}  // namespace
}  // namespace kelpran
