/*
 * Checks that near-misses of structure keywords are found, first by ResembledKeyword on a bare
 * word and then by MisspeltKeywords on a run of items. The items are built by hand with MakeItem,
 * passed one at a time to Note with a division letter, and the outcome is read through SuspectOf
 * as text such as "WHLE@4 WHILE". Order matters: whether a word is suspected depends on the items
 * noted before it, and in some cases on the one noted after it.
 */
#include "translator/misspelt_keywords.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace kelpran {
namespace {

// A swap of two neighbours counts as one edit, so WHIEL resembles WHILE although two of its
// letters are out of place.
TEST(ResembledKeywordTest, OneEditAwayFromAKeyword) {
  const struct {
    std::string_view word;
    // Empty when no keyword should be reported, which holds for an exact keyword as well as for a
    // word too far from one.
    std::string_view keyword;
  } kCases[] = {
      {"WHLE", "WHILE"},              // left out
      {"WHIILE", "WHILE"},            // put in
      {"WHILR", "WHILE"},             // changed
      {"WHIEL", "WHILE"},             // neighbours swapped
      {"OTHERWSE", "OTHERWISE"},      //
      {"SELECTCAS", "SELECTCASE"},    // not SELECT, four edits away
      {"PRC", "PROC"},                //
      {"FII", "FI"},                  //
      {"WHE", ""},                    // two edits
      {"WEHLI", ""},                  // two swaps
      {"WHILE", ""},                  // the keyword itself
      {"FI", ""},                     //
      {"MOVE", ""},                   //
      {"WHI-LE", "WHILE"},            // one character that is no letter
      {"SELECT-CASE", "SELECTCASE"},  // eleven characters
      {"WS-00001", ""},               // many that are no letters
      {"SELECTCASEXY", ""},           // longer than any keyword but one
  };
  for (const auto& c : kCases)
    EXPECT_EQ(ResembledKeyword(c.word), c.keyword) << c.word;
}

// An item of `type` and `subtype` holding `text`, scanned from `line`.
Item MakeItem(std::string_view text, std::uint32_t line,
              char type = item_type::kWord,
              char subtype = item_subtype::kNone) {
  Item item;
  item.text.Assign(text);
  // Narrowed to sixteen bits, which the short texts here fit. An empty text, as the layout items
  // have, gives size 0.
  item.size = static_cast<std::uint16_t>(text.size());
  item.type = type;
  item.subtype = subtype;
  item.line = line;
  return item;
}

// Puts the suspect's word, line and resembled keyword into one string, so that a single comparison
// checks all three. Suspect returns null when there is none, which becomes "none".
std::string SuspectOf(const MisspeltKeywords& watch) {
  const MisspeltKeywords::Word* word = watch.Suspect();
  if (word == nullptr) return "none";
  return std::string(word->text.Trimmed()) + "@" + std::to_string(word->line) +
         " " + std::string(word->keyword);
}

TEST(MisspeltKeywordsTest, ASuspectStartsItsStatement) {
  // One watch serves the whole test, so each expectation rests on all the items noted before it.
  MisspeltKeywords watch;
  watch.Note(MakeItem("MOVE", 3, item_type::kWord, item_subtype::kVerb), 'P');
  watch.Note(MakeItem("1", 3, item_type::kWord, item_subtype::kNumeric), 'P');
  watch.Note(MakeItem("TO", 3, item_type::kWord, 'R'), 'P');
  // FIX is FI with one letter put in, but it follows TO on the same line and so is an operand.
  watch.Note(MakeItem("FIX", 3), 'P');
  EXPECT_EQ(SuspectOf(watch), "none");
  // First on its line, after layout items.
  watch.Note(MakeItem("", 4, item_type::kSpace), 'P');
  watch.Note(MakeItem("WHLE", 4), 'P');
  EXPECT_EQ(SuspectOf(watch), "WHLE@4 WHILE");
  // After a full stop, on the same line; the last one counts.
  watch.Note(MakeItem(".", 4, item_type::kFullStop), 'P');
  // CAS is one letter short of CASE and takes the place of WHLE as the suspect.
  watch.Note(MakeItem("CAS", 4), 'P');
  EXPECT_EQ(SuspectOf(watch), "CAS@4 CASE");
  // A word the format table classes is meant as it stands.
  watch.Note(MakeItem("IF", 5, item_type::kWord, item_subtype::kVerb), 'P');
  // IF is FI with its letters swapped, so spelling alone would make it a suspect. Its verb subtype
  // prevents that, and CAS stays.
  EXPECT_EQ(SuspectOf(watch), "CAS@4 CASE");
}

TEST(MisspeltKeywordsTest, ARealKeywordEndsTheSuspectsTimeAfterItself) {
  MisspeltKeywords watch;
  watch.Note(MakeItem("WHLE", 4), 'P');
  watch.Note(
      MakeItem("BEGIN", 5, item_type::kWord, item_subtype::kStructureKeyword),
      'P');
  // Still there for the keyword that is current.
  EXPECT_EQ(SuspectOf(watch), "WHLE@4 WHILE");
  // The item after the keyword drops the suspect, even if it is mere layout such as this line end.
  watch.Note(MakeItem("", 5, item_type::kEndOfLine), 'P');
  EXPECT_EQ(SuspectOf(watch), "none");
}

TEST(MisspeltKeywordsTest, NamesTheDataDivisionDefinesAreMeant) {
  MisspeltKeywords watch;
  watch.Note(MakeItem("01", 2, item_type::kWord, item_subtype::kLevelNumber),
             'D');
  // The definition has to be noted before the use, and by the same watch, for the name to be known
  // later.
  watch.Note(MakeItem("FIX", 2, item_type::kWord, item_subtype::kDataName),
             'D');
  EXPECT_EQ(SuspectOf(watch), "none");
  watch.Note(MakeItem("FIX", 9), 'P');
  EXPECT_EQ(SuspectOf(watch), "none");
  // FIY stands where FIX stood and is as close to FI, but nothing defined it. This shows that only
  // the definition kept FIX from being suspected.
  watch.Note(MakeItem("FIY", 10), 'P');
  EXPECT_EQ(SuspectOf(watch), "FIY@10 FI");
}

// Where a statement can start, and where a word is an operand of the line
// before: the suspect after each run of items, in the PROCEDURE DIVISION.
TEST(MisspeltKeywordsTest, OnlyAWordWhereAStatementStartsIsSuspected) {
  constexpr char kV = item_subtype::kVerb;
  constexpr char kR = item_subtype::kReservedWord;
  constexpr char kW = item_type::kWord;
  constexpr char kS = item_subtype::kNone;
  const struct {
    const char* what;
    // The line numbers are part of the case: a word can be first on its line only if the item
    // before it has another line.
    std::vector<Item> items;
    // The state after the last item, so a word that a later item shows to be a name gives "none".
    std::string suspect;
  } kCases[] = {
      {"an operand on a line of its own",
       {MakeItem("OPEN", 3, kW, kV), MakeItem("INPUT", 3, kW, kR),
        MakeItem("F", 4)},
       "none"},
      {"the first word of a line after a complete statement",
       {MakeItem("MOVE", 3, kW, kV), MakeItem("1", 3),
        MakeItem("TO", 3, kW, kR), MakeItem("X", 3), MakeItem("WHLE", 4)},
       "WHLE@4 WHILE"},
      {"after a literal or a closing parenthesis",
       {MakeItem("DISPLAY", 3, kW, kV), MakeItem("'A'", 3, item_type::kLiteral),
        MakeItem("SELCT", 4), MakeItem("COMPUTE", 5, kW, kV),
        MakeItem(")", 5, item_type::kCloseParen), MakeItem("CAS", 6)},
       "CAS@6 CASE"},
      {"after a verb that stands alone",
       {MakeItem("CONTINUE", 3, kW, kV), MakeItem("WHLE", 4)},
       "WHLE@4 WHILE"},
      {"after a scope's END- word, on the same line",
       {MakeItem("END-IF", 3, kW, kR), MakeItem("WHLE", 3)},
       "WHLE@3 WHILE"},
      {"after ELSE, on the same line",
       {MakeItem("ELSE", 3, kW, kR), MakeItem("WHLE", 3)},
       "WHLE@3 WHILE"},
      {"not in the middle of a line",
       {MakeItem("MOVE", 3, kW, kV), MakeItem("A", 3), MakeItem("FIX", 3)},
       "none"},
      {"after a keyword that statements follow",
       {MakeItem("BEGIN", 3, kW, item_subtype::kStructureKeyword),
        MakeItem("", 3, item_type::kEndOfLine), MakeItem("FIX", 4)},
       "FIX@4 FI"},
      {"not after a keyword that a condition follows",
       {MakeItem("WHILE", 3, kW, item_subtype::kStructureKeyword),
        MakeItem("FIX", 3)},
       "none"},
      {"a word followed by SECTION names a section",
       {MakeItem(".", 2, item_type::kFullStop),
        MakeItem("INPROC", 3, item_type::kAreaAName, kS),
        MakeItem("SECTION", 3, kW, kR)},
       "none"},
      {"an area-A word before a full stop names a paragraph",
       {MakeItem(".", 2, item_type::kFullStop),
        MakeItem("FIX", 3, item_type::kAreaAName, item_subtype::kParagraphName),
        MakeItem(".", 3, item_type::kFullStop)},
       "none"},
      {"a procedure name stays meant where it starts a statement",
       {MakeItem(".", 2, item_type::kFullStop),
        MakeItem("FIX", 3, item_type::kAreaAName, item_subtype::kParagraphName),
        MakeItem(".", 3, item_type::kFullStop), MakeItem("FIX", 4)},
       "none"},
      {"an area-A word before another word is no paragraph name",
       {MakeItem(".", 2, item_type::kFullStop),
        MakeItem("PRC", 3, item_type::kAreaAName, item_subtype::kParagraphName),
        MakeItem("P1", 3)},
       "PRC@3 PROC"},
  };
  for (const auto& c : kCases) {
    // A fresh watch for each row, since names stay known: FIX is a paragraph name in some rows and
    // must be a suspect in another.
    MisspeltKeywords watch;
    // For an area-A word the item after it decides: FIX before a full stop names a paragraph,
    // while PRC before P1 is taken for PROC.
    for (const Item& item : c.items) watch.Note(item, 'P');
    EXPECT_EQ(SuspectOf(watch), c.suspect) << c.what;
  }
}

TEST(MisspeltKeywordsTest, TheFirstDivisionsHoldNoStatements) {
  for (char division : {'I', 'E'}) {
    MisspeltKeywords watch;
    watch.Note(MakeItem(".", 2, item_type::kFullStop), division);
    // PROG follows a full stop and is one changed letter from PROC, so the division alone keeps it
    // from being suspected.
    watch.Note(MakeItem("PROG", 2), division);
    EXPECT_EQ(SuspectOf(watch), "none") << division;
  }
}

}  // namespace
}  // namespace kelpran
