/*
 * Checks how copybook options are taken from an argument list and how their folders join those of
 * COBCPY. TakeCopybookOption looks at the argument at a given position, adds to the options when
 * it knows it, and leaves the position on the last argument it used. CopybookFolders then makes
 * the one search list, with the option folders first.
 */
#include "driver/copybook_options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kelpran {
namespace {

using Texts = std::vector<std::string>;

// One call of TakeCopybookOption and everything it must leave behind; the name becomes part of the
// test's name, so it must be unique and made of letters and digits.
struct OptionCase {
  const char* name;
  Texts arguments;
  CopybookOptionUse use;
  // Where the reading stands after the option.
  std::size_t last_taken;
  Texts folders;
  bool expand_copy;
  // The empty string where no error is told, since the test compares it in every case.
  const char* error;
};

class CopybookOptionTest : public ::testing::TestWithParam<OptionCase> {};

TEST_P(CopybookOptionTest, TakesTheFirstArgument) {
  const OptionCase& c = GetParam();
  CopybookOptions options;
  std::string error;
  // Reading starts at the first argument. A caller that steps on by one after the call lands on X
  // in both folder cases: from 1 after {"-I", "cpy", "X"} and from 0 after {"-I/lib", "X"}.
  std::size_t at = 0;
  EXPECT_EQ(TakeCopybookOption(c.arguments, &at, &options, &error), c.use);
  EXPECT_EQ(at, c.last_taken);
  EXPECT_EQ(options.folders, c.folders);
  EXPECT_EQ(options.expand_copy, c.expand_copy);
  EXPECT_EQ(error, c.error);
}

// A failed option leaves the position at 0, even in EmptyFolder where a next argument exists.
// OtherOption has "-Ix" in second place to show that arguments after an unknown one are not
// searched.
INSTANTIATE_TEST_SUITE_P(
    Arguments, CopybookOptionTest,
    ::testing::Values(OptionCase{"FolderNext",
                                 {"-I", "cpy", "X"},
                                 CopybookOptionUse::kTaken,
                                 1,
                                 {"cpy"},
                                 false,
                                 ""},
                      OptionCase{"FolderJoined",
                                 {"-I/lib", "X"},
                                 CopybookOptionUse::kTaken,
                                 0,
                                 {"/lib"},
                                 false,
                                 ""},
                      OptionCase{"ExpandCopy",
                                 {"--expand-copy"},
                                 CopybookOptionUse::kTaken,
                                 0,
                                 {},
                                 true,
                                 ""},
                      OptionCase{"NoFolder",
                                 {"-I"},
                                 CopybookOptionUse::kFailed,
                                 0,
                                 {},
                                 false,
                                 "option '-I' needs a folder name"},
                      OptionCase{"EmptyFolder",
                                 {"-I", ""},
                                 CopybookOptionUse::kFailed,
                                 0,
                                 {},
                                 false,
                                 "option '-I' needs a folder name"},
                      OptionCase{"Parameter",
                                 {"IN=P.CBL"},
                                 CopybookOptionUse::kNotOne,
                                 0,
                                 {},
                                 false,
                                 ""},
                      OptionCase{"OtherOption",
                                 {"-o", "-Ix"},
                                 CopybookOptionUse::kNotOne,
                                 0,
                                 {},
                                 false,
                                 ""}),
    [](const auto& info) { return std::string(info.param.name); });

// The colons cut ":c::/d:" into "", "c", "", "/d" and ""; the empty parts are dropped, so they do
// not stand for the current folder.
TEST(CopybookFolders, TheGivenThenThoseOfCobcpy) {
  EXPECT_EQ(CopybookFolders({"a", "/b"}, ":c::/d:"),
            (Texts{"a", "/b", "c", "/d"}));
  EXPECT_EQ(CopybookFolders({"a"}, ""), Texts{"a"});
  EXPECT_EQ(CopybookFolders({}, "c"), Texts{"c"});
}

}  // namespace
}  // namespace kelpran
