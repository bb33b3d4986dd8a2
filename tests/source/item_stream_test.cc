#include "source/item_stream.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/fixed_text.h"
#include "output/output_tap.h"
#include "support/recording_sinks.h"
#include "support/source_text.h"
#include "support/test_pipeline.h"

namespace kelpran {
namespace {

// One item as the tests compare it: type, subtype and text.
std::string Describe(const Item& item) {
  std::string text(item.text.Trimmed());
  return std::string(1, item.type) + std::string(1, item.subtype) + ":" + text;
}

// A line of the source in the standard layout: text from column 8.
std::string Line(const std::string& text) {
  return testing_support::kAreaA.Record(text) + "\n";
}

class ItemStreamTest : public ::testing::Test {
 protected:
  void Build(const std::string& source, char division = 'P',
             bool default_table = false) {
    state_.division.Enter(division);
    if (default_table) {
      pipeline_.AddBuiltInTable();
    } else {
      pipeline_.AddWords({"MOVE"}, 'V');
      pipeline_.AddWords({"PIC", "TO"}, 'R');
      pipeline_.AddWords({"WHILE"}, 'J');
    }
    stream_ = &pipeline_.Start(source);
  }

  // Reads items to the end of the input, handing each to the end of the
  // output stream as the translator would and ending the sentence at a full
  // stop as the output end does, and describes the words.
  std::vector<std::string> Words(int limit = 100) {
    std::vector<std::string> words;
    for (int i = 0; i < limit; ++i) {
      stream_->NextItem();
      if (stream_->end_of_items()) break;
      const Item& item = stream_->current();
      if (item.type != item_type::kSpace &&
          item.type != item_type::kEndOfLine &&
          item.type != item_type::kEndOfInput)
        words.push_back(Describe(item));
      stream_end_.Receive(stream_->current());
      if (item.IsType(item_type::kFullStop)) state_.sentence.EndSentence();
    }
    return words;
  }

  testing_support::TestPipeline pipeline_;
  Settings& settings_ = pipeline_.settings;
  MemoryConsole& console_ = pipeline_.console;
  RunState& state_ = pipeline_.state;
  ItemStream* stream_ = nullptr;
  testing_support::RecordingSink recorder_;
  // The end of the output stream, which publishes the last word handed.
  OutputTap stream_end_{recorder_, state_.last_output};
};

TEST_F(ItemStreamTest, LevelNumbersAndDataNamesInTheDataDivision) {
  Build(Line("01 CUSTOMER-REC.") + Line("    10 FILLER PIC X OCCURS 05.") +
            Line("123 X."),
        'D');
  EXPECT_EQ(Words(), (std::vector<std::string>{
                         "WL:01", "WD:CUSTOMER-REC", ". :.", "WL:10",
                         "WD:FILLER", "WR:PIC", "W :X", "W :OCCURS", "WN:05",
                         ". :.", "WN:123", "W :X", ". :."}));
}

TEST_F(ItemStreamTest, NumbersOutsideTheDataDivisionAreOrdinaryWords) {
  Build(Line("    MOVE 01 TO X."), 'P');
  EXPECT_EQ(Words(), (std::vector<std::string>{"WV:MOVE", "W :01", "WR:TO",
                                               "W :X", ". :."}));
}

TEST_F(ItemStreamTest, StructureKeywordsAndThePlainSourceOption) {
  Build(Line("    WHILE X"));
  EXPECT_EQ(Words(), (std::vector<std::string>{"WJ:WHILE", "W :X"}));
  settings_.plain_source = true;
  Build(Line("    WHILE X"));
  EXPECT_EQ(Words(), (std::vector<std::string>{"WV:WHILE", "W :X"}));
}

// With the default table SELECT is a structure keyword only in the
// PROCEDURE DIVISION: the FILE-CONTROL paragraph of a plain program keeps it.
TEST_F(ItemStreamTest, DefaultTableKeepsSelectOfFileControl) {
  Build(Line("    SELECT IN-FILE ASSIGN TO 'IN.DAT'."), 'E', true);
  EXPECT_EQ(Words(),
            (std::vector<std::string>{"WR:SELECT", "W :IN-FILE", "WR:ASSIGN",
                                      "WR:TO", "L :'IN.DAT'", ". :."}));
  Build(Line("    SELECT"), 'P', true);
  EXPECT_EQ(Words(), (std::vector<std::string>{"WJ:SELECT"}));
}

TEST_F(ItemStreamTest, LabelItemsAreHeldBackAsThePendingLabel) {
  Build(Line("    :LOOP1 WHILE"));
  EXPECT_EQ(Words(), (std::vector<std::string>{"WJ:WHILE"}));
  EXPECT_EQ(stream_->pending_label().Trimmed(), ":LOOP1");

  Build(Line("    :LOOP2 WHILE"));
  stream_->SetLabelWanted(true);
  EXPECT_EQ(Words(), (std::vector<std::string>{"W ::LOOP2", "WJ:WHILE"}));
  EXPECT_TRUE(stream_->pending_label().IsBlank());
}

TEST_F(ItemStreamTest, LabelItemsAreOrdinaryInPlainSource) {
  settings_.plain_source = true;
  Build(Line("    :A MOVE"));
  EXPECT_EQ(Words(), (std::vector<std::string>{"W ::A", "WV:MOVE"}));
}

// What the stream makes of colons, EXEC blocks and structure keywords in
// area A, with the built-in table. "~" marks an item of an EXEC block that
// goes to the output as it stands.
struct StreamCase {
  const char* name;
  std::vector<std::string> lines;  // text from column 8
  bool plain_source;
  std::vector<std::string> words;
  const char* pending_label;
  int counted;  // items counted in the last sentence
};

const StreamCase kStreamCases[] = {
    // A colon without a name after it, or inside parentheses, is text.
    {"reference_modification",
     {"    DISPLAY A (IX : 3) B (1 :IX)"},
     false,
     {"WV:DISPLAY", "W :A", "( :(", "W :IX", "W ::", "W :3", ") :)", "W :B",
      "( :(", "W :1", "W ::IX", ") :)"},
     "",
     12},
    {"colon_alone_outside_parentheses",
     {"    : X"},
     false,
     {"W ::", "W :X"},
     "",
     2},
    {"label_after_the_parentheses_close",
     {"    MOVE A (1 :L) TO B :NAME-1 WHILE"},
     false,
     {"WV:MOVE", "W :A", "( :(", "W :1", "W ::L", ") :)", "WR:TO", "W :B",
      "WJ:WHILE"},
     ":NAME-1",
     8},
    {"full_stop_closes_open_parentheses",
     {"    MOVE A (1 :B. :C WHILE"},
     false,
     {"WV:MOVE", "W :A", "( :(", "W :1", "W ::B", ". :.", "WJ:WHILE"},
     ":C",
     0},
    // From EXEC to END-EXEC no word is a keyword or a label; EXEC itself
    // begins a statement.
    {"exec_block",
     {"    EXEC SQL SELECT NAME INTO :WS-NAME", "FROM T END-EXEC :L WHILE"},
     false,
     {"WV:EXEC", "W :SQL~", "WV:SELECT~", "W :NAME~", "WR:INTO~",
      "W ::WS-NAME~", "WR:FROM~", "W :T~", "W :END-EXEC~", "WJ:WHILE"},
     ":L",
     8},
    {"exec_cics_return_and_parentheses",
     {"    EXEC CICS RETURN TRANSID (:TID) END-EXEC (1 :L)"},
     false,
     {"WV:EXEC", "W :CICS~", "WV:RETURN~", "W :TRANSID~", "( :(~", "W ::TID~",
      ") :)~", "W :END-EXEC~", "( :(", "W :1", "W ::L", ") :)"},
     "",
     11},
    {"full_stop_ends_an_exec_block_left_open",
     {"    EXEC SQL COMMIT. :L WHILE"},
     false,
     {"WV:EXEC", "W :SQL~", "W :COMMIT~", ". :.", "WJ:WHILE"},
     ":L",
     0},
    // Only a whole word EXEC opens a block.
    {"exec_within_a_word",
     {"    MOVE EXECS TO :A"},
     false,
     {"WV:MOVE", "W :EXECS", "WR:TO"},
     ":A",
     3},
    // A structure keyword is one in area A too, and is not counted; other
    // area-A words stay names, verbs become words. A structure keyword that
    // is a verb (plain source, EXEC blocks) is not counted either, and a
    // label let through is not classified.
    {"area_a_words",
     {"SEQUENCE", "PROC", "MOVE", "PARA-A", "EXEC SQL", "FETCH END-EXEC"},
     false,
     {"WJ:SEQUENCE", "WJ:PROC", "WV:MOVE", "PP:PARA-A", "WV:EXEC", "W :SQL~",
      "W :FETCH~", "W :END-EXEC~"},
     "",
     5},
    {"area_a_keyword_in_plain_source",
     {"SEQUENCE", "    PROC :A"},
     true,
     {"WV:SEQUENCE", "WV:PROC", "W ::A"},
     "",
     0},
};

class StreamCaseTest : public ItemStreamTest,
                       public ::testing::WithParamInterface<StreamCase> {};

TEST_P(StreamCaseTest, DeliversTheItems) {
  const StreamCase& c = GetParam();
  settings_.plain_source = c.plain_source;
  std::string source;
  for (const std::string& line : c.lines) source += Line(line);
  Build(source, 'P', /*default_table=*/true);
  std::vector<std::string> words;
  for (int i = 0; i < 100; ++i) {
    stream_->NextItem();
    if (stream_->end_of_items()) break;
    const Item& item = stream_->current();
    if (item.type != item_type::kSpace && item.type != item_type::kEndOfLine &&
        item.type != item_type::kEndOfInput)
      words.push_back(Describe(item) + (stream_->verbatim() ? "~" : ""));
    stream_end_.Receive(stream_->current());
    if (item.IsType(item_type::kFullStop)) state_.sentence.EndSentence();
  }
  EXPECT_EQ(words, c.words);
  EXPECT_EQ(stream_->pending_label().Trimmed(), c.pending_label);
  EXPECT_EQ(state_.sentence.item_count(), c.counted);
}

INSTANTIATE_TEST_SUITE_P(Cases, StreamCaseTest,
                         ::testing::ValuesIn(kStreamCases),
                         [](const ::testing::TestParamInfo<StreamCase>& info) {
                           return std::string(info.param.name);
                         });

// Comment entries of the IDENTIFICATION DIVISION, with the built-in table.
// "#" marks an item of a comment entry, which goes to the output as it
// stands; no item of an entry is counted.
struct EntryCase {
  const char* name;
  std::vector<std::string> lines;  // text from column 8
  std::vector<std::string> words;
  const char* pending_label;
  int counted;  // items counted in the last sentence
};

const EntryCase kEntryCases[] = {
    {"keywords_labels_and_macro_calls_are_text",
     {"AUTHOR. J SMITH PROC WHILE", "    FI QUIT !MAC :LBL EXEC SQL",
      "    POSIT ADMIT"},
     {"PR:AUTHOR", ". :.#", "W :J#", "W :SMITH#", "W :PROC#", "W :WHILE#",
      "W :FI#", "W :QUIT#", "W :!MAC#", "W ::LBL#", "W :EXEC#", "W :SQL#",
      "W :POSIT#", "W :ADMIT#"},
     "",
     0},
    // The next area-A word ends the entry; its own words are program text.
    {"entry_ends_at_the_next_area_a_word",
     {"SECURITY. NONE", "PARA-A. :L MOVE X"},
     {"PR:SECURITY", ". :.#", "W :NONE#", "PP:PARA-A", ". :.", "WV:MOVE",
      "W :X"},
     ":L",
     2},
    {"each_entry_paragraph_opens_one",
     {"INSTALLATION. HQ", "DATE-WRITTEN. 1 JAN.", "DATE-COMPILED. PROC",
      "REMARKS. QUIT"},
     {"PR:INSTALLATION", ". :.#", "W :HQ#", "PR:DATE-WRITTEN", ". :.#", "W :1#",
      "W :JAN#", ". :.#", "PR:DATE-COMPILED", ". :.#", "W :PROC#", "PP:REMARKS",
      ". :.#", "W :QUIT#"},
     "",
     0},
    // A directive that begins a line of the entry acts; an "&" word after
    // other text of the line is text.
    {"directive_lines_stay_directives",
     {"AUTHOR. J&J", "    &IFDEF NOTSET", "    HIDDEN", "    &ENDIF",
      "    SHOWN &ENDIF"},
     {"PR:AUTHOR", ". :.#", "W :J#", "W :&J#", "W :SHOWN#", "W :&ENDIF#"},
     "",
     0},
    // PROGRAM-ID has no comment entry.
    {"program_id_is_program_text",
     {"PROGRAM-ID. PROC"},
     {"PR:PROGRAM-ID", ". :.", "WJ:PROC"},
     "",
     0},
};

class EntryCaseTest : public ItemStreamTest,
                      public ::testing::WithParamInterface<EntryCase> {};

TEST_P(EntryCaseTest, DeliversTheEntryAsText) {
  const EntryCase& c = GetParam();
  std::string source;
  for (const std::string& line : c.lines) source += Line(line);
  Build(source, division_letter::kIdentification, /*default_table=*/true);
  std::vector<std::string> words;
  for (int i = 0; i < 100; ++i) {
    stream_->NextItem();
    if (stream_->end_of_items()) break;
    const Item& item = stream_->current();
    EXPECT_EQ(stream_->verbatim(), item.verbatim != Verbatim::kNo);
    if (item.type != item_type::kSpace && item.type != item_type::kEndOfLine &&
        item.type != item_type::kEndOfInput)
      words.push_back(Describe(item) +
                      (item.verbatim == Verbatim::kCommentEntry ? "#" : ""));
    stream_end_.Receive(stream_->current());
    if (item.IsType(item_type::kFullStop)) state_.sentence.EndSentence();
  }
  EXPECT_EQ(words, c.words);
  EXPECT_EQ(stream_->pending_label().Trimmed(), c.pending_label);
  EXPECT_EQ(state_.sentence.item_count(), c.counted);
  EXPECT_EQ(pipeline_.recorded.codes(), std::vector<std::string>{});
  EXPECT_EQ(pipeline_.recorded.messages(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Cases, EntryCaseTest, ::testing::ValuesIn(kEntryCases),
                         [](const ::testing::TestParamInfo<EntryCase>& info) {
                           return std::string(info.param.name);
                         });

TEST_F(ItemStreamTest, QuitSeesOnlyLabelsAsLabels) {
  Build(Line("    :A : (:B)"));
  stream_->SetLabelWanted(true);
  std::vector<bool> labels;
  for (int i = 0; i < 20; ++i) {
    stream_->NextItem();
    if (stream_->end_of_items()) break;
    if (stream_->current().First() == ':')
      labels.push_back(stream_->CurrentIsLabel());
  }
  EXPECT_EQ(labels, (std::vector<bool>{true, false, false}));
}

TEST_F(ItemStreamTest, CountsTheItemsOfTheSentence) {
  Build(Line("    MOVE A TO B"), 'P');
  Words();
  // MOVE, A, TO and B; spaces and line ends are not counted.
  EXPECT_EQ(state_.sentence.item_count(), 4);
}

TEST_F(ItemStreamTest, EndOfInputStaysCurrent) {
  Build(Line("X"));
  Words();
  for (int i = 0; i < 3; ++i) {
    stream_->NextItem();
    EXPECT_TRUE(stream_->end_of_items());
    EXPECT_EQ(stream_->current().type, item_type::kEndOfInput);
  }
}

// Each item is shown as it is fetched and once more as the directive check
// examines it.
TEST_F(ItemStreamTest, InputItemTraceAtLevelEight) {
  settings_.diag_level = '8';
  Build(Line("    MOVE"));
  stream_->NextItem();  // the space before MOVE
  stream_->NextItem();
  const std::vector<std::string> space = {
      "Input item    =                               ", "Type          =  ",
      "Subtype       =  ", "Size          = 0001",
      "Input rec/pos = +00000001/0001"};
  const std::vector<std::string> move = {
      "Input item    = MOVE                          ", "Type          = W",
      "Subtype       =  ", "Size          = 0004",
      "Input rec/pos = +00000001/0012"};
  std::vector<std::string> expected;
  for (const auto* trace : {&space, &space, &move, &move})
    expected.insert(expected.end(), trace->begin(), trace->end());
  EXPECT_EQ(console_.lines(), expected);
}

TEST_F(ItemStreamTest, ItemTraceAtLevelSevenShowsTheItemConsumed) {
  settings_.diag_level = '7';
  Build(Line("    MOVE"));
  stream_->NextItem();
  stream_->NextItem();
  console_.ClearLines();
  stream_->NextItem();
  // The first lines are the trace of MOVE, the item current on entry, under
  // the tag of the directive check it passed.
  ASSERT_GE(console_.lines().size(), 9u);
  std::vector<std::string> first(console_.lines().begin(),
                                 console_.lines().begin() + 9);
  EXPECT_EQ(first,
            (std::vector<std::string>{
                "HAA-START" + std::string(21, ' '),
                "      Item          = MOVE                          ",
                "      Type          = W", "      Subtype       = V",
                "      Size          = 0004", "      Input column  = 0012",
                "      New position  = 0000", "      Indent        = 0000",
                "      Input rec/pos = +00000001/0012"}));
}

}  // namespace
}  // namespace kelpran
