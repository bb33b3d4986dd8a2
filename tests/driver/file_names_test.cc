/*
 * Checks how a file name is split into parts, completed with a default extension and rebuilt, and
 * how FileName shows names below, at and above 40 characters. SplitName leaves a part alone when
 * the new name lacks it, so one NameParts can carry values from name to name, and a test that
 * wants no carry-over starts with a fresh one.
 */
#include "driver/file_names.h"

#include <gtest/gtest.h>

#include <string>

namespace kelpran {
namespace {

struct NameCase {
  std::string name;
  const char* default_extension;
  std::string expected;
};

class FileNameTest : public ::testing::TestWithParam<NameCase> {};

TEST_P(FileNameTest, Normalises) {
  NameParts parts;
  SplitName(FileName(GetParam().name), &parts);
  // A trailing period counts as no extension: PROG. leaves this part empty and becomes PROG.CBL.
  if (parts.extension.empty()) parts.extension = GetParam().default_extension;
  EXPECT_EQ(RebuildName(parts).Trimmed(), GetParam().expected);
}

// Sixty characters; the first 56 end at PROGRAM, which gives a long name without its extension.
const std::string k60 =
    "long/folder/names/that/run/past/forty/characters/PROGRAM.CBL";

INSTANTIATE_TEST_SUITE_P(
    Names, FileNameTest,
    ::testing::Values(
        NameCase{"PROG", "CBL", "PROG.CBL"},
        // Only the last period starts the extension, and the extension is
        // kept whole.
        NameCase{"A.B.C", "CBL", "A.B.C"},
        NameCase{"GRADES.CBL.BAK", "CBL", "GRADES.CBL.BAK"},
        NameCase{"X.TEXT", "CBL", "X.TEXT"},
        NameCase{".CBL", "CBL", ".CBL"},
        NameCase{"PROG.", "CBL", "PROG.CBL"},
        NameCase{"P.cob", "CBL", "P.cob"},
        // A period in a folder's name is no extension of the file's.
        NameCase{"./GRADES", "CBL", "./GRADES.CBL"},
        NameCase{"../GRADES", "CBL", "../GRADES.CBL"},
        NameCase{"v1.2/GRADES", "CBL", "v1.2/GRADES.CBL"},
        NameCase{"v1.2/GRADES.CBL", "CBL", "v1.2/GRADES.CBL"},
        NameCase{"/tmp/a.b/c.d/GRADES", "LST", "/tmp/a.b/c.d/GRADES.LST"},
        NameCase{k60, "CBL", k60},
        NameCase{k60.substr(0, 56), "CBL", k60.substr(0, 56) + ".CBL"}));

// OTHER brings no extension and keeps TXT, .DAT brings no name and keeps OTHER, and dir.d/NEW
// replaces folder and name but keeps DAT.
TEST(FileNameTest, EmptyPartsKeepTheirValue) {
  NameParts parts;
  SplitName(FileName("MYTAB.TXT"), &parts);
  SplitName(FileName("OTHER"), &parts);
  EXPECT_EQ(RebuildName(parts).Trimmed(), "OTHER.TXT");
  SplitName(FileName(".DAT"), &parts);
  EXPECT_EQ(RebuildName(parts).Trimmed(), "OTHER.DAT");
  SplitName(FileName("dir.d/NEW"), &parts);
  EXPECT_EQ(RebuildName(parts).Trimmed(), "dir.d/NEW.DAT");
}

// A name that fits is shown in the 40-character field; a longer one whole.
TEST(FileNameTest, ShownPaddedToFortyOrWhole) {
  EXPECT_EQ(FileName("PROG.CBL").View(), PadTo("PROG.CBL", 40));
  EXPECT_EQ(FileName(std::string(40, 'A')).View(), std::string(40, 'A'));
  EXPECT_EQ(FileName(k60).View(), k60);
  EXPECT_TRUE(FileName("").IsBlank());
  EXPECT_EQ(FileName("").View(), std::string(40, ' '));
}

}  // namespace
}  // namespace kelpran
