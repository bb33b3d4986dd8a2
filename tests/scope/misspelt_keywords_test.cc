#include "scope/misspelt_keywords.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace kelpran {
namespace {

TEST(ResembledKeywordTest, OneEditAwayFromAKeyword) {
  const struct {
    std::string_view word;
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
  item.size = static_cast<std::uint16_t>(text.size());
  item.type = type;
  item.subtype = subtype;
  item.line = line;
  return item;
}

std::string SuspectOf(const MisspeltKeywords& watch) {
  const MisspeltKeywords::Word* word = watch.Suspect();
  if (word == nullptr) return "none";
  return std::string(word->text.Trimmed()) + "@" + std::to_string(word->line) +
         " " + std::string(word->keyword);
}

TEST(MisspeltKeywordsTest, ASuspectStartsItsStatement) {
  MisspeltKeywords watch;
  watch.Note(MakeItem("MOVE", 3, item_type::kWord, item_subtype::kVerb), 'P');
  watch.Note(MakeItem("1", 3, item_type::kWord, item_subtype::kNumeric), 'P');
  watch.Note(MakeItem("TO", 3, item_type::kWord, 'R'), 'P');
  watch.Note(MakeItem("FIX", 3), 'P');
  EXPECT_EQ(SuspectOf(watch), "none");
  // First on its line, after layout items.
  watch.Note(MakeItem("", 4, item_type::kSpace), 'P');
  watch.Note(MakeItem("WHLE", 4), 'P');
  EXPECT_EQ(SuspectOf(watch), "WHLE@4 WHILE");
  // After a full stop, on the same line; the last one counts.
  watch.Note(MakeItem(".", 4, item_type::kFullStop), 'P');
  watch.Note(MakeItem("CAS", 4), 'P');
  EXPECT_EQ(SuspectOf(watch), "CAS@4 CASE");
  // A word the format table classes is meant as it stands.
  watch.Note(MakeItem("IF", 5, item_type::kWord, item_subtype::kVerb), 'P');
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
  watch.Note(MakeItem("", 5, item_type::kEndOfLine), 'P');
  EXPECT_EQ(SuspectOf(watch), "none");
}

TEST(MisspeltKeywordsTest, NamesTheDataDivisionDefinesAreMeant) {
  MisspeltKeywords watch;
  watch.Note(MakeItem("01", 2, item_type::kWord, item_subtype::kLevelNumber),
             'D');
  watch.Note(MakeItem("FIX", 2, item_type::kWord, item_subtype::kDataName),
             'D');
  EXPECT_EQ(SuspectOf(watch), "none");
  watch.Note(MakeItem("FIX", 9), 'P');
  EXPECT_EQ(SuspectOf(watch), "none");
  watch.Note(MakeItem("FIY", 10), 'P');
  EXPECT_EQ(SuspectOf(watch), "FIY@10 FI");
}

}  // namespace
}  // namespace kelpran
