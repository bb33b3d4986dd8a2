// The schema of the cross-reference document, docs/xref-schema.json, says
// what the program writes: its version, the class words and the usages it
// knows. The documents themselves are checked against it after the tests.

#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "report/data_layout.h"
#include "report/name_class.h"
#include "report/xref_json.h"
#include "support/disk_files.h"

namespace kelpran {
namespace {

using nlohmann::json;

const json& Schema() {
  static const json schema = json::parse(disk_files::ReadFile(
      std::filesystem::path(KELPRAN_SOURCE_DIR) / "docs/xref-schema.json"));
  return schema;
}

std::set<std::string> Words(const json& values) {
  std::set<std::string> words;
  for (const json& value : values)
    if (value.is_string()) words.insert(value.get<std::string>());
  return words;
}

TEST(XrefSchema, CarriesTheVersionTheDocumentDoes) {
  EXPECT_EQ(Schema()["properties"]["schema"]["const"], kXrefJsonSchema);
}

TEST(XrefSchema, KnowsEveryClassWord) {
  std::set<std::string> words;
  for (int c = static_cast<int>(NameClass::kData);
       c <= static_cast<int>(NameClass::kWord); ++c)
    words.insert(std::string(NameClassWord(static_cast<NameClass>(c))));
  EXPECT_EQ(Words(Schema()["$defs"]["name_class"]["enum"]), words);
}

// Every spelling of USAGE comes out in its short form, which the schema
// knows.
TEST(XrefSchema, KnowsEveryUsage) {
  const std::set<std::string> usages =
      Words(Schema()["$defs"]["data"]["properties"]["usage"]["enum"]);
  for (const char* written :
       {"DISPLAY", "COMP", "COMPUTATIONAL", "COMP-1", "COMPUTATIONAL-1",
        "COMP-2", "COMPUTATIONAL-2", "COMP-3", "COMPUTATIONAL-3", "COMP-4",
        "COMPUTATIONAL-4", "COMP-5", "COMPUTATIONAL-5", "BINARY",
        "PACKED-DECIMAL", "INDEX", "POINTER", "NATIONAL", "DISPLAY-1"}) {
    SCOPED_TRACE(written);
    EXPECT_TRUE(usages.contains(std::string(UsageWord(written))));
  }
}

// The top level is closed and every member is required: a reader may
// count on each.
TEST(XrefSchema, RequiresEveryMemberOfTheTopLevel) {
  std::set<std::string> members;
  for (const auto& [key, value] : Schema()["properties"].items())
    members.insert(key);
  EXPECT_EQ(Words(Schema()["required"]), members);
  EXPECT_EQ(Schema()["additionalProperties"], false);
}

}  // namespace
}  // namespace kelpran
