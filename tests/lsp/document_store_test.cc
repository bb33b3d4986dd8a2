/*
 * Checks how the open documents are kept: applying an editor's changes to a text, turning file
 * URIs into paths and back, and finding a document by either. Edit positions count lines and
 * characters from 0, in units of the negotiated encoding. The edit cases run from a table, the
 * rest as plain tests.
 */
#include "lsp/document_store.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kelpran::lsp {
namespace {

// Builds an edit of a range. The leading false says so; a case below passes true instead to
// replace the whole text, whatever the positions.
TextEdit Edit(std::uint32_t start_line, std::uint32_t start_character,
              std::uint32_t end_line, std::uint32_t end_character,
              std::string text) {
  return TextEdit{false,    start_line,    start_character,
                  end_line, end_character, std::move(text)};
}

struct EditCase {
  const char* name;
  std::string before;
  std::vector<TextEdit> edits;
  PositionEncoding encoding;
  std::string after;
};

class EditTest : public ::testing::TestWithParam<EditCase> {};

// Each edit counts its positions in the text the one before it left. SeveralInTurn goes from
// "A\nB" to "A1\nB", "A1\nC", "whole" and at last "Whole".
TEST_P(EditTest, AppliesInOrder) {
  std::string text = GetParam().before;
  for (const TextEdit& edit : GetParam().edits)
    ApplyEdit(edit, GetParam().encoding, &text);
  EXPECT_EQ(text, GetParam().after);
}

const PositionEncoding kUtf16 = PositionEncoding::kUtf16;

INSTANTIATE_TEST_SUITE_P(
    Edits, EditTest,
    ::testing::Values(
        EditCase{
            "Insert", "AB\nCD\n", {Edit(1, 1, 1, 1, "x")}, kUtf16, "AB\nCxD\n"},
        EditCase{"ReplaceAcrossLines",
                 "AB\nCD\nEF",
                 {Edit(0, 1, 2, 1, "-")},
                 kUtf16,
                 "A-F"},
        EditCase{"DeleteLine",
                 "AB\r\nCD\r\n",
                 {Edit(0, 0, 1, 0, "")},
                 kUtf16,
                 "CD\r\n"},
        EditCase{
            "AppendAtEnd", "AB", {Edit(5, 0, 5, 0, "\nZ")}, kUtf16, "AB\nZ"},
        EditCase{"PastLineEnd",
                 "AB\nCD",
                 {Edit(0, 9, 0, 9, "!")},
                 kUtf16,
                 "AB!\nCD"},
        EditCase{
            "EndBeforeStart", "ABC", {Edit(0, 2, 0, 1, "x")}, kUtf16, "ABxC"},
        // After a surrogate pair the second unit is two units on.
        EditCase{"AfterSurrogatePair",
                 "\xf0\x9f\x98\x80"
                 "AB",
                 {Edit(0, 3, 0, 4, "")},
                 kUtf16,
                 "\xf0\x9f\x98\x80"
                 "A"},
        EditCase{"Utf8Bytes",
                 "\xc3\xa9"
                 "AB",
                 {Edit(0, 2, 0, 3, "")},
                 PositionEncoding::kUtf8,
                 "\xc3\xa9"
                 "B"},
        EditCase{"SeveralInTurn",
                 "A\nB",
                 {Edit(0, 1, 0, 1, "1"), Edit(1, 0, 1, 1, "C"),
                  TextEdit{true, 0, 0, 0, 0, "whole"}, Edit(0, 0, 0, 1, "W")},
                 kUtf16,
                 "Whole"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Uris, FilePathsBothWays) {
  EXPECT_EQ(PathOfUri("file:///a/b%20c/P.CBL"), "/a/b c/P.CBL");
  EXPECT_EQ(PathOfUri("FILE://localhost/x"), "/x");
  EXPECT_EQ(PathOfUri("file:///x?query"), "/x");
  // Anything that is not a file on this machine has no path, which is shown as an empty string.
  EXPECT_EQ(PathOfUri("untitled:Untitled-1"), "");
  EXPECT_EQ(PathOfUri("file://otherhost/x"), "");
  // An encoded zero byte makes the whole URI unusable, while a malformed escape is kept as
  // written.
  EXPECT_EQ(PathOfUri("file:///a%00b"), "");
  EXPECT_EQ(PathOfUri("file:///bad%zz"), "/bad%zz");
  // A bare # would begin the fragment of a URI, so it has to be escaped in a path.
  EXPECT_EQ(UriOfPath("/a/b c/P#1.CBL"), "file:///a/b%20c/P%231.CBL");
  EXPECT_EQ(PathOfUri(UriOfPath("/x/\xc3\xa9 %/y")), "/x/\xc3\xa9 %/y");
}

TEST(DocumentStore, FindsByUriAndPath) {
  DocumentStore store;
  store.Open({"file:///w/A.CBL", "/w/A.CBL", 1, "text"});
  store.Open({"untitled:1", "", 1, "other"});
  ASSERT_NE(store.Find("file:///w/A.CBL"), nullptr);
  EXPECT_EQ(store.FindByPath("/w/A.CBL")->text, "text");
  // The untitled document has an empty path, yet looking up an empty path must not find it.
  EXPECT_EQ(store.FindByPath(""), nullptr);
  store.Close("file:///w/A.CBL");
  EXPECT_EQ(store.Find("file:///w/A.CBL"), nullptr);
  EXPECT_EQ(store.documents().size(), 1u);
}

}  // namespace
}  // namespace kelpran::lsp
