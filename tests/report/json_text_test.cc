#include "report/json_text.h"

#include <gtest/gtest.h>

#include <string>

namespace kelpran {
namespace {

struct EscapeCase {
  std::string bytes;
  std::string json;
};

class JsonStringTest : public ::testing::TestWithParam<EscapeCase> {};

TEST_P(JsonStringTest, WritesValidUtf8WithEscapes) {
  std::string out;
  AppendJsonString(out, GetParam().bytes);
  EXPECT_EQ(out, GetParam().json);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, JsonStringTest,
    ::testing::Values(
        EscapeCase{"W-TOTAL", "\"W-TOTAL\""},
        EscapeCase{"'IT''S'", "\"'IT''S'\""},
        EscapeCase{"\"Q\"", "\"\\\"Q\\\"\""},
        EscapeCase{"C:\\MACLIB", "\"C:\\\\MACLIB\""},
        EscapeCase{"A\tB\nC\rD\bE\fF", "\"A\\tB\\nC\\rD\\bE\\fF\""},
        EscapeCase{std::string("\x01\x1f", 2), "\"\\u0001\\u001f\""},
        EscapeCase{std::string("A\0B", 3), "\"A\\u0000B\""},
        // UTF-8 passes as it is.
        EscapeCase{"CAF\xC3\x89", "\"CAF\xC3\x89\""},
        EscapeCase{"\xE2\x82\xAC", "\"\xE2\x82\xAC\""},
        EscapeCase{"\xF0\x9F\x98\x80", "\"\xF0\x9F\x98\x80\""},
        // Any other byte is a Latin-1 character: E9 is e acute.
        EscapeCase{"CAF\xE9", "\"CAF\xC3\xA9\""},
        EscapeCase{"\xFF", "\"\xC3\xBF\""},
        // A cut sequence, a stray continuation byte, an overlong form and a
        // surrogate are no UTF-8 either.
        EscapeCase{"\xC3", "\"\xC3\x83\""},
        EscapeCase{"\x80Z", "\"\xC2\x80Z\""},
        EscapeCase{"\xC0\xAF", "\"\xC3\x80\xC2\xAF\""},
        EscapeCase{"\xED\xA0\x80", "\"\xC3\xAD\xC2\xA0\xC2\x80\""}));

TEST(JsonTextTest, PutsCommasBetweenMembersAndElements) {
  JsonText j;
  j.Open('{').Key("a").Number(0).Key("b").Open('[');
  j.Element().Number(18446744073709551615u).Element().Bool(false);
  j.Element().Open('{').Key("c").Null().Close('}');
  j.Close(']').Key("d").String("x").Close('}');
  EXPECT_EQ(j.text(),
            "{\"a\":0,\"b\":[18446744073709551615,false,{\"c\":null}],"
            "\"d\":\"x\"}");
}

}  // namespace
}  // namespace kelpran
