/*
 * Checks how the server's settings are read and resolved, one stage at a time. The JSON that a
 * client sends becomes parameters, copybook folders, a cobc flag and a list of problems, and the
 * text of a kelpran.args file becomes a parameter list of the same form. Such a list, with the
 * copybook folders and the cobcpy text beside it, is then resolved into settings and warnings. Bad
 * input is expected to leave a problem or a warning while the usable rest is kept, so the tests
 * state both.
 */
#include "lsp/server_settings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kelpran::lsp {
namespace {

using Json = nlohmann::json;
using Texts = std::vector<std::string>;

struct ClientCase {
  const char* name;
  const char* settings;
  Texts parameters;
  bool cobc;
  // Only the number of problems is compared in this table; their wording is checked in
  // CopybookFoldersAreAListOfTheirOwn.
  std::size_t problems;
};

class ClientSettingsTest : public ::testing::TestWithParam<ClientCase> {};

TEST_P(ClientSettingsTest, Reads) {
  const ClientSettings read =
      ReadClientSettings(Json::parse(GetParam().settings));
  EXPECT_EQ(read.parameters, GetParam().parameters);
  EXPECT_EQ(read.cobc, GetParam().cobc);
  EXPECT_EQ(read.problems.size(), GetParam().problems);
}

// The settings are taken with or without the outer kelpran object. In NotText the entry 2 is
// dropped and A=1 stays, which makes one problem. Settings of other tools and a plain null make
// none.
INSTANTIATE_TEST_SUITE_P(
    Settings, ClientSettingsTest,
    ::testing::Values(
        ClientCase{
            "Nested",
            R"({"kelpran":{"parameters":["MDIR=m","TAB=T"],"cobc":true}})",
            {"MDIR=m", "TAB=T"},
            true,
            0},
        ClientCase{"Inner", R"({"parameters":["FST=N"]})", {"FST=N"}, false, 0},
        ClientCase{"OtherTools", R"({"other":{"x":1}})", {}, false, 0},
        ClientCase{"NoObject", "null", {}, false, 0},
        ClientCase{
            "NotAList", R"({"kelpran":{"parameters":"MDIR=m"}})", {}, false, 1},
        ClientCase{"NotText", R"({"parameters":["A=1",2]})", {"A=1"}, false, 1},
        ClientCase{
            "CobcNotBool", R"({"kelpran":{"cobc":"yes"}})", {}, false, 1},
        ClientCase{"KelpranNotObject", R"({"kelpran":3})", {}, false, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ClientSettings, CopybookFoldersAreAListOfTheirOwn) {
  // The two raw strings join into one JSON text. The 7 is left out of the folders and reported by
  // its JSON type, while "-I x" stays a parameter: reading does not yet turn it into a folder.
  const ClientSettings read = ReadClientSettings(
      Json::parse(R"({"kelpran":{"copybookFolders":["cpy","/abs/lib",7],)"
                  R"("parameters":["-I x"]}})"));
  EXPECT_EQ(read.copybook_folders, (Texts{"cpy", "/abs/lib"}));
  EXPECT_EQ(read.parameters, Texts{"-I x"});
  EXPECT_EQ(read.problems, Texts{"a copybook folder that is no text (number)"});
  EXPECT_EQ(
      ReadClientSettings(Json::parse(R"({"copybookFolders":"cpy"})")).problems,
      Texts{"the setting 'kelpran.copybookFolders' is no list of texts"});
}

// The copybook options as a programmer writes them for the command line,
// one an entry of the settings or a line of kelpran.args.
struct CopybookCase {
  const char* name;
  Texts parameters;
  Texts copybook_folders;
  const char* cobcpy;
  Texts folders;
  bool expand_copy;
  Texts warnings;
};

class CopybookOptionsTest : public ::testing::TestWithParam<CopybookCase> {};

TEST_P(CopybookOptionsTest, Resolves) {
  const CopybookCase& c = GetParam();
  const ResolvedSettings resolved =
      ResolveServerParameters(c.parameters, c.copybook_folders, c.cobcpy);
  EXPECT_EQ(resolved.settings.copybook_folders, c.folders);
  EXPECT_EQ(resolved.settings.expand_copy, c.expand_copy);
  EXPECT_EQ(resolved.warnings, c.warnings);
  // Each row carries MDIR=m, so this shows that an option beside it, even a refused one or a -I
  // without a folder, does not swallow the parameter.
  EXPECT_EQ(resolved.settings.macro_dir.Trimmed(), "m");
}

// OptionsThenListThenCobcpy fixes the order of the folders: a from -I, then b and /c from the
// list, then d and /e from "d::/e", where the empty piece between the colons adds no folder.
INSTANTIATE_TEST_SUITE_P(
    Entries, CopybookOptionsTest,
    ::testing::Values(
        CopybookCase{"SpaceInOneEntry",
                     {"-I cpy", "MDIR=m"},
                     {},
                     "",
                     {"cpy"},
                     false,
                     {}},
        CopybookCase{"FolderInTheNextEntry",
                     {"-I", "cpy", "MDIR=m"},
                     {},
                     "",
                     {"cpy"},
                     false,
                     {}},
        CopybookCase{"Joined",
                     {"MDIR=m", "-Icpy", "-I/abs/lib"},
                     {},
                     "",
                     {"cpy", "/abs/lib"},
                     false,
                     {}},
        CopybookCase{
            "ExpandCopy", {"--expand-copy", "MDIR=m"}, {}, "", {}, true, {}},
        CopybookCase{"OptionsThenListThenCobcpy",
                     {"-I a", "MDIR=m"},
                     {"b", "/c"},
                     "d::/e",
                     {"a", "b", "/c", "d", "/e"},
                     false,
                     {}},
        CopybookCase{"LoneDashIAtTheEnd",
                     {"MDIR=m", "-I"},
                     {},
                     "",
                     {},
                     false,
                     {"option '-I' needs a folder name"}},
        CopybookCase{"OtherOption",
                     {"-o", "MDIR=m"},
                     {},
                     "",
                     {},
                     false,
                     {"option '-o' is not used in the editor"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ArgsFile, CopybookOptionsOneALine) {
  const Texts parameters =
      ReadArgsFile("-I  cpy \n-Ilib\n--expand-copy\nMDIR=m\n");
  // The blank at the end of the first line is cut, but the two after -I stay; they go only when
  // the entry is resolved to the folder cpy.
  EXPECT_EQ(parameters, (Texts{"-I  cpy", "-Ilib", "--expand-copy", "MDIR=m"}));
  const ResolvedSettings resolved = ResolveServerParameters(parameters);
  EXPECT_EQ(resolved.settings.copybook_folders, (Texts{"cpy", "lib"}));
  EXPECT_TRUE(resolved.settings.expand_copy);
  EXPECT_EQ(resolved.warnings, Texts{});
}

TEST(ArgsFile, OneParameterALine) {
  // The CRLF, the empty line and the indented comment leave nothing behind, the blank inside "my
  // table.TXT" is kept, and the last line counts without a line end.
  EXPECT_EQ(ReadArgsFile(
                "MDIR=macros\r\n\n  # a comment\n  FST=N  \nTAB=my table.TXT"),
            (Texts{"MDIR=macros", "FST=N", "TAB=my table.TXT"}));
  EXPECT_EQ(ReadArgsFile(""), Texts{});
}

TEST(ServerParameters, ResolvedByTheCommandLinesRules) {
  const ResolvedSettings resolved =
      ResolveServerParameters({"MDIR=macros", "fst=n", "LEV=Q", "NOSUCH=1"});
  EXPECT_EQ(resolved.settings.macro_dir.Trimmed(), "macros");
  EXPECT_FALSE(resolved.settings.new_line_after_full_stop);
  // NOSUCH is warned of first although LEV=Q stands before it in the list, so the warnings do not
  // follow the order of the parameters.
  ASSERT_EQ(resolved.warnings.size(), 2u);
  EXPECT_NE(resolved.warnings[0].find("NOSUCH"), std::string::npos);
  EXPECT_EQ(resolved.warnings[1],
            "LEV=Q: not a digit; indentation step 1 used");
}

TEST(ServerParameters, DefaultsWithoutAny) {
  const ResolvedSettings resolved = ResolveServerParameters({});
  EXPECT_TRUE(resolved.warnings.empty());
  EXPECT_EQ(resolved.settings.table_name.Trimmed(), "STRTABLE.TXT");
  EXPECT_TRUE(resolved.settings.macro_dir.IsBlank());
}

}  // namespace
}  // namespace kelpran::lsp
