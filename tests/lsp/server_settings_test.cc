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

TEST(ArgsFile, OneParameterALine) {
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
