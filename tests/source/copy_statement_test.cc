#include "source/copy_statement.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace kelpran {
namespace {

struct ParseCase {
  std::string text;  // after the word COPY
  bool understood;
  std::string name;
  std::string library;
  // Each replacement as its words joined by "|", "=>" and its text.
  std::vector<std::string> replacements;
};

std::string Shown(const CopyReplacement& replacement) {
  std::string text;
  if (replacement.part == CopyReplacement::Part::kLeading) text = "leading ";
  if (replacement.part == CopyReplacement::Part::kTrailing) text = "trailing ";
  for (const std::string& word : replacement.from) {
    if (!text.empty() && text.back() != ' ') text += "|";
    text += word;
  }
  return text + "=>" + replacement.to;
}

TEST(ParseCopyStatementTest, NamesLibrariesAndReplacing) {
  const std::vector<ParseCase> cases = {
      {" CUSTREC. ", true, "CUSTREC", "", {}},
      {" \"cpy/rec.cpy\". ", true, "cpy/rec.cpy", "", {}},
      {" 'REC' . ", true, "REC", "", {}},
      {" ACCOUNT OF BANK. ", true, "ACCOUNT", "BANK", {}},
      {" ACCOUNT in bank. ", true, "ACCOUNT", "bank", {}},
      {" ACCOUNT IN \"my lib\". ", true, "ACCOUNT", "my lib", {}},
      {" REC SUPPRESS PRINTING. ", true, "REC", "", {}},
      {" REC REPLACING ==:PFX:== BY ==CUST==. ",
       true,
       "REC",
       "",
       {":PFX:=>CUST"}},
      {" REC replacing A by B, C BY 'X Y'. ",
       true,
       "REC",
       "",
       {"A=>B", "C=>'X Y'"}},
      {" REC REPLACING ==MOVE  A== BY ==MOVE B  TO C== ==X== BY ====. ",
       true,
       "REC",
       "",
       {"MOVE|A=>MOVE B TO C", "X=>"}},
      {" REC REPLACING ==A.== BY ==B.==. ", true, "REC", "", {"A.=>B."}},
      {" REC OF LIB REPLACING X BY Y. ", true, "REC", "LIB", {"X=>Y"}},
      {" REC REPLACING LEADING ==WS-== BY ==CUST-== trailing ==-X== BY "
       "==-Y==. ",
       true,
       "REC",
       "",
       {"leading WS-=>CUST-", "trailing -X=>-Y"}},
      // Not understood: the statement is passed on without its copybook.
      {" . ", false, "", "", {}},
      {" REC ", false, "", "", {}},
      {" REC OF . ", false, "", "", {}},
      {" REC REPLACING A. ", false, "", "", {}},
      {" REC REPLACING A BY . ", false, "", "", {}},
      {" REC REPLACING ==A BY B. ", false, "", "", {}},
      {" REC EXTRA. ", false, "", "", {}},
      {" REC REPLACING LEADING ==A B== BY ==C==. ", false, "", "", {}},
      {" \"\". ", false, "", "", {}},
  };
  for (const ParseCase& c : cases) {
    const std::optional<CopyStatement> statement = ParseCopyStatement(c.text);
    ASSERT_EQ(statement.has_value(), c.understood) << c.text;
    if (!c.understood) continue;
    EXPECT_EQ(statement->name, c.name) << c.text;
    EXPECT_EQ(statement->library, c.library) << c.text;
    std::vector<std::string> shown;
    for (const CopyReplacement& r : statement->replacements)
      shown.push_back(Shown(r));
    EXPECT_EQ(shown, c.replacements) << c.text;
  }
}

// The statement ends at its full stop, as the scanner's items give it; a
// full stop inside pseudo-text is part of the text.
TEST(CopyStatementTextTest, EndsAtTheFullStopOutsidePseudoText) {
  struct Piece {
    char type;
    std::string text;
    bool ends;
  };
  const std::vector<Piece> pieces = {
      {' ', "", false},
      {'W', "REC", false},
      {' ', "", false},
      {'W', "REPLACING", false},
      {' ', "", false},
      {'=', "=", false},
      {'=', "=", false},
      {'W', "A", false},
      {'.', ".", false},
      {'=', "=", false},
      {'=', "=", false},
      {'Z', "", false},
      {'*', "* a comment", false},
      {'W', "BY", false},
      {' ', "", false},
      {'W', "==B==", false},
      {'.', ".", true},
  };
  CopyStatementText text;
  for (const Piece& piece : pieces)
    EXPECT_EQ(text.Add(piece.type, piece.text), piece.ends) << piece.text;
  const std::optional<CopyStatement> statement =
      ParseCopyStatement(text.text());
  ASSERT_TRUE(statement.has_value()) << text.text();
  ASSERT_EQ(statement->replacements.size(), 1u);
  EXPECT_EQ(Shown(statement->replacements[0]), "A.=>B");
}

TEST(ApplyReplacementsTest, ReplacesWholeTextsOutsideLiterals) {
  struct Case {
    std::string line;
    std::vector<CopyReplacement> replacements;
    std::string expected;
  };
  const std::vector<Case> cases = {
      // A name is not found inside a longer name.
      {"05 ID PIC 9. 05 CUST-ID PIC 9. 05 IDS.",
       {{{"ID"}, "KEY"}},
       "05 KEY PIC 9. 05 CUST-ID PIC 9. 05 IDS."},
      // Text that begins with a colon is found at the start of a name.
      {"01 :PFX:-REC. 05 :PFX:-ID PIC 9.",
       {{{":PFX:"}, "CUST"}},
       "01 CUST-REC. 05 CUST-ID PIC 9."},
      // Letters are found without regard to case; literals as written.
      {"MOVE 'abc' TO Abc",
       {{{"abc"}, "X"}, {{"'abc'"}, "'Z'"}},
       "MOVE 'Z' TO X"},
      // Nothing is found inside a literal.
      {"VALUE 'KEEP :PFX: HERE'.",
       {{{":PFX:"}, "CUST"}},
       "VALUE 'KEEP :PFX: HERE'."},
      // The words of pseudo-text are found with any spacing.
      {"MOVE   A TO B", {{{"MOVE", "A"}, "ADD 1"}}, "ADD 1 TO B"},
      {"MOVEA TO B", {{{"MOVE", "A"}, "ADD 1"}}, "MOVEA TO B"},
      // The first operand that matches wins, and the text it puts is not
      // searched again.
      {"A B", {{{"A"}, "B"}, {{"B"}, "C"}}, "B C"},
      // Empty replacing text removes the text.
      {"X PIC 9 COMP.", {{{"COMP"}, ""}}, "X PIC 9 ."},
      {"", {{{"A"}, "B"}}, ""},
      // LEADING and TRAILING find the start or the end of a longer name.
      {"05 WS-ID. 05 WS-. 05 X-WS-ID.",
       {{{"WS-"}, "CUST-", CopyReplacement::Part::kLeading}},
       "05 CUST-ID. 05 WS-. 05 X-WS-ID."},
      {"05 A-IN. 05 A-IN-B. 05 IN.",
       {{{"-IN"}, "-OUT", CopyReplacement::Part::kTrailing}},
       "05 A-OUT. 05 A-IN-B. 05 IN."},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ApplyReplacements(c.line, c.replacements), c.expected) << c.line;
}

TEST(SameWordTest, LettersWithoutRegardToCase) {
  EXPECT_TRUE(SameWord("copy", "COPY"));
  EXPECT_TRUE(SameWord("Cust-Id", "CUST-ID"));
  EXPECT_FALSE(SameWord("COPY", "COPYX"));
  EXPECT_FALSE(SameWord("C-PY", "C_PY"));
}

}  // namespace
}  // namespace kelpran
