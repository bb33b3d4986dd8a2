#include "driver/file_names.h"

#include <gtest/gtest.h>

namespace kelpran {
namespace {

struct NameCase {
  const char* name;
  const char* default_extension;
  const char* expected;
};

class FileNameTest : public ::testing::TestWithParam<NameCase> {};

TEST_P(FileNameTest, Normalises) {
  NameParts parts;
  SplitName(Name(GetParam().name), &parts);
  if (parts.extension.IsBlank())
    parts.extension.Assign(GetParam().default_extension);
  EXPECT_EQ(RebuildName(parts).Trimmed(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Names, FileNameTest,
                         ::testing::Values(NameCase{"PROG", "CBL", "PROG.CBL"},
                                           NameCase{"A.B.C", "CBL", "A.B"},
                                           NameCase{"X.TEXT", "CBL", "X.TEX"},
                                           NameCase{".CBL", "CBL", ".CBL"},
                                           NameCase{"PROG.", "CBL", "PROG.CBL"},
                                           NameCase{"P.cob", "CBL", "P.cob"}));

TEST(FileNameTest, EmptyPartsKeepTheirValue) {
  NameParts parts;
  SplitName(Name("MYTAB.TXT"), &parts);
  SplitName(Name("OTHER"), &parts);
  EXPECT_EQ(RebuildName(parts).Trimmed(), "OTHER.TXT");
  SplitName(Name(".DAT"), &parts);
  EXPECT_EQ(RebuildName(parts).Trimmed(), "OTHER.DAT");
}

}  // namespace
}  // namespace kelpran
