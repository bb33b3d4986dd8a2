/*
 * Feeds hand-written COBOL items to a DivisionStage and checks the items it passes on and the run
 * state it leaves. A test writes its source in a short notation; Feed turns the tokens into Items
 * one by one, and what the stage sends to the tap is recorded by out_, which Output, Find and
 * Numbers read back in short form. Settings, run state and word table are shared by fixture and
 * stage, so a test can set counts, division or switches directly between two feeds. Cases looped
 * over in one test run on the same stage, so they must first reset whatever the previous case
 * left.
 */
#include "output/division_stage.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/diagnostics.h"
#include "base/fixed_text.h"
#include "base/line_locator.h"
#include "base/run_state.h"
#include "base/settings.h"
#include "output/output_tap.h"
#include "output/path_trace_inserter.h"
#include "platform/clock.h"
#include "platform/console.h"
#include "platform/memory_file_system.h"
#include "source/format_table.h"
#include "source/item.h"
#include "support/memory_platform.h"
#include "support/recording_sinks.h"
#include "support/stage_ground.h"
#include "xref/cross_reference.h"

namespace kelpran {
namespace {

using testing_support::RecordingSink;
using testing_support::Seen;
using testing_support::SeenOf;
using testing_support::TableRecord;
using Out = std::vector<std::string>;

// An item in short: "_" a space, "." a full stop (".S" when supplied), "Z"
// an end of line, otherwise the type and, when there is one, ":" and the
// text without its padding.
std::string Describe(const Item& item) {
  if (item.IsType(item_type::kSpace)) return "_";
  if (item.IsType(item_type::kFullStop) && item.Is("."))
    return item.IsSubtype(item_subtype::kSuppliedFullStop) ? ".S" : ".";
  // The type letter stands first even when it equals the text, so a comma reads ",:,", while an
  // item with blank text is its letter alone, such as "Z", or "W" for an empty word.
  std::string out(1, item.type);
  if (!item.text.IsBlank()) out.append(":").append(item.text.Trimmed());
  return out;
}

// The trace statement in short, for the item `at` that it is produced from.
Out Trace(std::string_view at, std::string_view number,
          std::string_view label) {
  // The leading X is the line break put in front of the trace, and it carries the text of the item
  // being handled. The quotes belong to the literals' text, so number 0001 reads L:"0001". Numbers
  // relies on this layout: the number stands three items after STRING and the label five.
  Out out = {"X:" + std::string(at), "W:STRING", "_", "_"};
  out.push_back("L:\"" + std::string(number) + "\"");
  out.push_back("_");
  out.push_back("L:\"" + std::string(label) + "\"");
  out.push_back("_");
  // Each of the six words brings its own space, so the statement ends in a space before anything a
  // caller adds.
  for (const char* word : {"DELIMITED", "SIZE", "INTO", "VALMOND-PARAM",
                           "PERFORM", "VALMOND-TRACE"}) {
    out.push_back(std::string("W:") + word);
    out.push_back("_");
  }
  return out;
}

// An ordinary trace point: the statement and one more space.
Out TracePoint(std::string_view at, std::string_view number,
               std::string_view label) {
  // The extra space is what tells a paragraph's trace point from the EXIT PROGRAM and STOP RUN
  // traces, which tests expect through Trace alone.
  Out out = Trace(at, number, label);
  out.push_back("_");
  return out;
}

// Lets a test write literal items and a whole trace statement side by side and compare them with
// Output as one flat list.
Out Join(std::initializer_list<Out> parts) {
  Out out;
  for (const Out& part : parts) out.insert(out.end(), part.begin(), part.end());
  return out;
}

// Members are built in declaration order and later ones take earlier ones: xref_ goes into tap_,
// and current_ and tap_ into trace_, before stage_ takes both trace_ and tap_. settings_, state_
// and table_ come from the base class, so they exist before all of these. Keep that order when
// adding members.
class DivisionStageTest : public ::testing::Test,
                          protected testing_support::StageGround {
 protected:
  DivisionStageTest() {
    tap_.AddListener(&out_);
    // Words missing from this list are still fed, but get no class from a record. The 'V' shows up
    // again as the subtype of EXIT and STOP in the output, and the "12" of TO as its new_position.
    for (const std::string& record :
         {TableRecord("MOVE", 'V'), TableRecord("GO", 'V'),
          TableRecord("TO", 'R', ' ', "12"), TableRecord("DISPLAY", 'V'),
          TableRecord("EXIT", 'V'), TableRecord("STOP", 'V'),
          TableRecord("PERFORM", 'V'), TableRecord("STRING", 'V'),
          TableRecord("PROGRAM", 'R'), TableRecord("RUN", 'R'),
          TableRecord("SECTION", 'R'), TableRecord("DIVISION", 'R')})
      table_.AddRecord(record);
    table_.SortTable();
    // Commas pass without a line break unless a test turns this on.
    settings_.new_line_after_comma = false;
  }

  // Feeds items written in short, separated by single spaces: "_" a space,
  // "." a full stop, "," a comma, "Z" an end of line, "$" the end of input,
  // "P:NAME" an area-A word, "L:TEXT" a literal, "*:TEXT" a comment line,
  // anything else a word. Words and names are classed by the table, as the
  // item stream does. A token marked "~" is an item of an EXEC block, "#"
  // one of a comment entry.
  void Feed(std::string_view items) {
    // Without a further space, find returns npos: the substr takes the rest and items becomes
    // empty, which ends the loop. Two spaces in a row would give an empty token, which FeedToken
    // passes on as a word without text, so separate tokens by exactly one space.
    while (!items.empty()) {
      std::size_t end = items.find(' ');
      std::string_view token = items.substr(0, end);
      items = end == std::string_view::npos ? "" : items.substr(end + 1);
      FeedToken(token);
    }
  }
  /// A sentence that has counted `words` words and `items` items so far.
  void StartSentence(std::uint16_t words, int items) {
    // Ending the sentence first clears what an earlier case counted. Setting the two counts by
    // hand allows states that are awkward to reach by feeding, such as no words but one item.
    state_.sentence.EndSentence();
    state_.sentence.CountWords(words);
    for (int i = 0; i < items; ++i) state_.sentence.CountItem();
  }

  // Builds the item in current_ and not in a local, because trace_ was constructed on current_:
  // the inserter takes the text after its line break from the item the stage is handling.
  void FeedToken(std::string_view token) {
    // Starts from a blank item, so that a subtype, position or verbatim mark of the previous token
    // cannot leak into this one.
    current_ = Item();
    // Column 12 is where area B begins in fixed-format COBOL. Area-A words get it too; for them
    // the type letter alone makes the difference.
    current_.input_column = 12;
    current_.indent = static_cast<std::uint16_t>(state_.indentation.current());
    // A lone "~" or "#" stays an ordinary word. Otherwise the mark is cut off before the token is
    // looked at, so "#." becomes a full stop and "~," a comma, both still marked verbatim.
    if (token.size() > 1 && (token[0] == '~' || token[0] == '#')) {
      current_.verbatim =
          token[0] == '~' ? Verbatim::kExecBlock : Verbatim::kCommentEntry;
      token.remove_prefix(1);
    }
    std::string_view text = token;
    char type = item_type::kWord;
    if (token == "_") {
      type = item_type::kSpace;
      text = "";
    } else if (token == "." || token == ",") {
      type = token[0];
    } else if (token == "Z" || token == "$") {
      type = token[0];
      text = "";
    } else if (token.size() > 2 && token[1] == ':') {
      // The letter before the colon is taken as the type unchecked: "L:'X'" gives type L with text
      // 'X', and "*:*COMMENT" type * with text *COMMENT.
      type = token[0];
      text = token.substr(2);
    }
    current_.type = type;
    current_.text.Assign(text);
    // A space has empty text but still takes up one column, so its size cannot come from the text.
    current_.size =
        static_cast<std::uint16_t>(type == item_type::kSpace ? 1 : text.size());
    // Must follow the text assignment, since the lookup goes by the item's text. Literals, comment
    // lines and punctuation are left unclassed.
    if (type == item_type::kWord || type == item_type::kAreaAName)
      table_.ClassifyWord(current_);
    stage_.Receive(current_);
  }

  // The header goes through the stage like any other source, so its effect on the state stays,
  // while its output is dropped and the test sees just what follows.
  void InDivision(std::string_view header) {
    Feed(header);
    out_.Clear();
  }
  void InProcedureDivision() { InDivision("P:PROCEDURE _ DIVISION . Z"); }

  Out Output() const {
    Out out;
    for (const Item& item : out_.items()) out.push_back(Describe(item));
    return out;
  }
  // The first output item described as `described`.
  Seen Find(std::string_view described) const {
    for (const Item& item : out_.items())
      if (Describe(item) == described) return SeenOf(item);
    // Fails the test without stopping it; the blank Seen returned then makes the caller's
    // comparison fail as well.
    ADD_FAILURE() << "no item " << described;
    return {};
  }
  // The trace number literals output so far.
  Out Numbers() const {
    Out out;
    const std::vector<Item>& items = out_.items();
    // Looks for STRING and reads the literals at the fixed distances laid down in Trace, giving
    // entries such as "0001" "P1" with the quotes kept. The bound keeps i + 5 inside the list and,
    // being an addition, does not wrap on a short list. A STRING statement fed as source would be
    // mistaken for a trace.
    for (std::size_t i = 0; i + 6 < items.size(); ++i)
      if (items[i].Is("STRING"))
        out.emplace_back(std::string(items[i + 3].text.Trimmed()) + " " +
                         std::string(items[i + 5].text.Trimmed()));
    return out;
  }

  MemoryConsole console_;
  MemoryFileSystem files_;
  testing_support::HandSetLine lines_;
  CrossReference xref_{settings_, console_, files_, lines_, state_.trace_tag};
  OutputTap tap_{xref_, state_.last_output};
  RecordingSink out_;
  Item current_;
  PathTraceInserter trace_{current_, table_, tap_};
  // The fixed run date keeps the expected %YYMMDD text the same on whichever day the test runs.
  DivisionStage stage_{settings_, state_, Date{2024, 3, 7}, trace_, tap_};
};

// ---------------------------------------------------------------------------
// Divisions, area-A words and full stops.

TEST_F(DivisionStageTest, DivisionHeadersSetTheLetterAndStartALine) {
  struct {
    const char* word;
    char division;
  } cases[] = {{"IDENTIFICATION", 'I'},
               {"ID", 'I'},
               {"ENVIRONMENT", 'E'},
               {"DATA", 'D'},
               {"PROCEDURE", 'P'}};
  for (const auto& c : cases) {
    out_.Clear();
    state_.sentence.EndSentence();
    // Three open words would bring a supplied full stop in front of an ordinary area-A word, so
    // its absence below is due to the division header. The indentation of 8 goes out on the line
    // break, and the header word itself already carries 0.
    state_.sentence.CountWords(3);
    state_.indentation.MoveTo(8);
    Feed(std::string("P:") + c.word);
    EXPECT_EQ(state_.division.letter(), c.division) << c.word;
    const std::string name(c.word);
    // No full stop is supplied in front of a division header.
    EXPECT_EQ(out_.seen(),
              (std::vector<Seen>{
                  {'X', 'P', name, std::uint16_t(name.size()), 0, 8},
                  {'P', 'P', name, std::uint16_t(name.size()), 8, 0},
              }))
        << c.word;
  }
}

// A procedure that starts outside the PROCEDURE DIVISION enters it; the
// stage says so only when it was outside.
TEST_F(DivisionStageTest, AProcedureEntersTheProcedureDivision) {
  const struct {
    char before;
    bool outside;
  } kCases[] = {{' ', true}, {'I', true}, {'E', true}, {'D', true},
                {'P', false}};
  for (const auto& c : kCases) {
    state_.division.Enter(c.before);
    EXPECT_EQ(stage_.EnterForProcedure(), c.outside) << c.before;
    EXPECT_EQ(state_.division.letter(), 'P') << c.before;
  }
}

TEST_F(DivisionStageTest, FullStopIsSuppliedInFrontOfAParagraphName) {
  InProcedureDivision();
  // P1 follows a closed header, so nothing is supplied. MOVE A TO B is left open and gets its full
  // stop just before the line break for P2. P2 closes itself, so P3 needs none.
  Feed("P:P1 . Z MOVE _ A _ TO _ B Z P:P2 . Z P:P3 .");
  EXPECT_EQ(Output(), (Out{"X:P1", "P:P1", ".", "Z",    "W:MOVE", "_",  "W:A",
                           "_",    "W:TO", "_", "W:B",  "Z",      ".S", "X:P2",
                           "P:P2", ".",    "Z", "X:P3", "P:P3",   "."}));
  EXPECT_EQ(Find(".S"),
            (Seen{'.', item_subtype::kSuppliedFullStop, ".", 1, 0, 0}));
}

TEST_F(DivisionStageTest, SuppliedFullStopDependsOnTheSentenceCounts) {
  struct {
    char division;
    bool plain_source;
    std::uint16_t words;
    std::uint16_t items;
    bool supplied;
  } cases[] = {
      {'P', false, 1, 0, true},
      {'P', false, 0, 1, true},
      {'P', false, 0, 0, false},
      {' ', false, 1, 0, true},
      // A plain source gets none before its first division header.
      {' ', true, 1, 1, false},
      {'D', true, 1, 0, true},
  };
  for (const auto& c : cases) {
    out_.Clear();
    state_.division.Enter(c.division);
    settings_.plain_source = c.plain_source;
    StartSentence(c.words, c.items);
    Feed("P:NAME");
    Out expected = {"X:NAME", "P:NAME"};
    if (c.supplied) expected.insert(expected.begin(), ".S");
    EXPECT_EQ(Output(), expected)
        << c.division << c.plain_source << c.words << c.items;
    // Read after the name has passed: a supplied full stop has reset the count to 0, which also
    // shows that the area-A name is not counted as a word. Without one, the count stays as it was
    // set.
    EXPECT_EQ(state_.sentence.word_count(), c.supplied ? 0 : c.words);
  }
}

TEST_F(DivisionStageTest, FullStopEndsTheIndentationUnlessPlainSource) {
  for (bool plain_source : {false, true}) {
    out_.Clear();
    settings_.plain_source = plain_source;
    state_.indentation.MoveTo(8);
    StartSentence(4, 4);
    Feed(".");
    // FeedToken stamps the full stop with the current indentation of 8, so the 0 expected without
    // plain source shows that the stage ends the indentation before the full stop goes out, not
    // after it.
    std::uint16_t indentation = plain_source ? 8 : 0;
    EXPECT_EQ(out_.seen(),
              (std::vector<Seen>{{'.', ' ', ".", 1, 0, indentation}}));
    EXPECT_EQ(state_.indentation.current(), indentation);
    EXPECT_EQ(state_.sentence.word_count(), 0);
    EXPECT_EQ(state_.sentence.item_count(), 0);
  }
}

// A sentence ends whenever its full stop passes on, also in the states that
// pass a header's full stop without looking at it.
TEST_F(DivisionStageTest, EveryFullStopThatPassesEndsTheSentence) {
  for (const char* header :
       {"P:WORKING-STORAGE _ SECTION .", "P:PROGRAM-ID . _ PROG .",
        "P:SOURCE-COMPUTER . _ X ."}) {
    // Clears what the previous header left, so that no full stop is supplied in front of this one.
    StartSentence(0, 0);
    Feed(header);
    EXPECT_TRUE(state_.sentence.IsEmpty()) << header;
    // Spaces are not counted as words, so these three items make a count of 2. The next full stop
    // must clear it even though a special header came before.
    Feed("A _ B");
    EXPECT_EQ(state_.sentence.word_count(), 2) << header;
    Feed(".");
    EXPECT_TRUE(state_.sentence.IsEmpty()) << header;
  }
}

TEST_F(DivisionStageTest, ATracePointAskedForHereCountsTwoWords) {
  InProcedureDivision();
  Feed("MOVE");
  // The path/trace switch is off in this fixture, so MOVE brings no trace of its own, but a direct
  // call still inserts one and takes number 0001. MOVE counts one word and the trace point two,
  // which makes 3.
  stage_.TracePoint("PARA-1");
  EXPECT_EQ(Numbers(), (Out{"\"0001\" \"PARA-1\""}));
  EXPECT_EQ(state_.sentence.word_count(), 3);
}

TEST_F(DivisionStageTest, WordsAreCountedAndCommentLinesPlacedInColumnSeven) {
  InProcedureDivision();
  Feed("MOVE _ A _ TO");
  EXPECT_EQ(state_.sentence.word_count(), 3);
  Feed("*:*COMMENT");
  // Column 7 is the indicator column of fixed-format COBOL, and an asterisk marks a comment line
  // only there.
  EXPECT_EQ(Find("*:*COMMENT").new_position, 7);
}

TEST_F(DivisionStageTest, LiteralKeepsItsClassOnlyEarlyInADataSentence) {
  struct {
    char division;
    // Counts the items of the sentence before the literal: with 0 or 1 it keeps subtype and
    // position in the DATA DIVISION, from 2 on it loses both. Other divisions drop them whatever
    // the count.
    std::uint16_t items;
    bool kept;
  } cases[] = {{'D', 0, true},
               {'D', 1, true},
               {'D', 2, false},
               {'P', 0, false},
               {'E', 1, false}};
  for (const auto& c : cases) {
    out_.Clear();
    state_.division.Enter(c.division);
    StartSentence(0, c.items);
    // Filled in by hand because the short notation cannot give a literal a subtype or a position,
    // and these are the two fields under test.
    current_ = Item();
    current_.type = item_type::kLiteral;
    current_.subtype = 'Q';
    current_.text.Assign("'ABC'");
    current_.size = 5;
    current_.new_position = 40;
    stage_.Receive(current_);
    EXPECT_EQ(out_.seen(),
              (std::vector<Seen>{{'L', c.kept ? 'Q' : ' ', "'ABC'", 5,
                                  std::uint16_t(c.kept ? 40 : 0)}}))
        << c.division << c.items;
  }
}

TEST_F(DivisionStageTest, CommaWithNewLineIsFollowedByATabToColumnTwenty) {
  InProcedureDivision();
  settings_.new_line_after_comma = true;
  Feed("A , B");
  // The line break carries the comma's text, as the breaks in front of area-A words carry theirs,
  // and the tab follows it so that B starts in column 20.
  EXPECT_EQ(Output(), (Out{"W:A", ",:,", "X:,", "T", "W:B"}));
  EXPECT_EQ(Find("T"), (Seen{'T', ' ', "", 0, 20, 0}));

  out_.Clear();
  settings_.new_line_after_comma = false;
  Feed("A , B");
  EXPECT_EQ(Output(), (Out{"W:A", ",:,", "W:B"}));
}

// The text of an EXEC block and of a comment entry keeps its lines.
TEST_F(DivisionStageTest, CommaInsideAnExecBlockOrAnEntryBreaksNoLine) {
  InProcedureDivision();
  settings_.new_line_after_comma = true;
  // The mark on the item decides, not the word EXEC: the comma marked "~" breaks no line, while
  // the unmarked one right after END-EXEC does.
  Feed("EXEC _ ~SQL _ ~A ~, _ ~B _ ~END-EXEC , _ C");
  EXPECT_EQ(Output(),
            (Out{"W:EXEC", "_", "W:SQL", "_", "W:A", ",:,", "_", "W:B", "_",
                 "W:END-EXEC", ",:,", "X:,", "T", "_", "W:C"}));

  out_.Clear();
  InDivision("P:IDENTIFICATION _ DIVISION . Z");
  Feed("P:AUTHOR #. _ #J #, _ #SMITH");
  EXPECT_EQ(Output(), (Out{"X:AUTHOR", "P:AUTHOR", ".", "_", "W:J", ",:,", "_",
                           "W:SMITH"}));
}

// An entry is no sentence: nothing of it is counted, no full stop is
// supplied at its end, and its words pass as written.
TEST_F(DivisionStageTest, CommentEntryPassesAsWritten) {
  InDivision("P:IDENTIFICATION _ DIVISION . Z");
  // The full stop after AUTHOR is marked too, so it belongs to the entry. %PROG and MOVE then pass
  // unchanged, and SECURITY follows without a supplied full stop because nothing was counted.
  Feed("P:AUTHOR #. _ #%PROG _ #MOVE Z P:SECURITY");
  EXPECT_EQ(Output(), (Out{"X:AUTHOR", "P:AUTHOR", ".", "_", "W:%PROG", "_",
                           "W:MOVE", "Z", "X:SECURITY", "P:SECURITY"}));
  EXPECT_TRUE(state_.sentence.IsEmpty());

  // The same words as program text.
  out_.Clear();
  // Unmarked, the same words are counted and replaced: %PROG turns into the text for a missing
  // program name, and the open sentence gets its full stop before SECURITY. The space after "W:"
  // in the expected text is part of the replacement.
  Feed("_ %PROG _ MOVE Z P:SECURITY");
  EXPECT_EQ(Output(), (Out{"_", "W: unknown module name", "_", "W:MOVE", "Z",
                           ".S", "X:SECURITY", "P:SECURITY"}));
}

TEST_F(DivisionStageTest, ToAfterGoLosesItsPosition) {
  InProcedureDivision();
  // The table gives TO position 12, as the MOVE below shows. After GO it is cleared to 0, and the
  // space in between does not hide GO from the stage.
  Feed("GO _ TO _ P1");
  EXPECT_EQ(Find("W:TO").new_position, 0);
  out_.Clear();
  Feed("MOVE _ A _ TO _ B");
  EXPECT_EQ(Find("W:TO").new_position, 12);
}

// ---------------------------------------------------------------------------
// Names and %-symbols.

TEST_F(DivisionStageTest, ProgramSymbolGivesTheNameAfterProgramId) {
  Feed("%PROG");
  EXPECT_EQ(out_.seen(),
            (std::vector<Seen>{{'W', ' ', " unknown module name", 0, 0}}));

  out_.Clear();
  InDivision("P:IDENTIFICATION _ DIVISION . Z");
  Feed("P:PROGRAM-ID . _ PAYROLL . Z %PROG _ %PROG %");
  EXPECT_EQ(Output(),
            (Out{"X:PROGRAM-ID", "P:PROGRAM-ID", ".", "_", "W:PAYROLL", ".",
                 "Z", "W:PAYROLL", "_", "W:PAYROLL", "W"}));
  const std::vector<Seen> seen = out_.seen();
  EXPECT_EQ(seen[7].size, 7);
  // A "%" with nothing after it becomes an empty word; it is not passed on as a percent sign.
  EXPECT_EQ(seen[10], (Seen{'W', ' ', "", 0, 0}));
}

TEST_F(DivisionStageTest, CounterSymbolCountsThroughTheRun) {
  Feed("%1 _ %1 _ %1");
  // The number is padded with zeros to six digits, and each use takes the next one.
  EXPECT_EQ(Output(), (Out{"W:000001", "_", "W:000002", "_", "W:000003"}));
  EXPECT_EQ(Find("W:000002").size, 6);
}

TEST_F(DivisionStageTest, SymbolsAreReplacedWhenTheWholeWordMatches) {
  state_.called_macro.Call("MAC1");
  InProcedureDivision();
  // Used before INIT-P, so that the later use also shows that the value follows the current
  // paragraph and is not kept from the first time.
  Feed("%PARA");
  Feed("P:INIT-P . Z");
  out_.Clear();
  // %PROGX begins like %PROG but is no match, and passes unchanged just like the unknown %OTHER.
  Feed("%YYMMDD %PARA %MACRO %QUOTE %APOST %PROGX %OTHER");
  EXPECT_EQ(out_.seen(), (std::vector<Seen>{
                             {'W', ' ', "240307", 6, 0},
                             {'W', ' ', "INIT-P", 6, 0},
                             {'W', ' ', "MAC1", 4, 0},
                             {'W', ' ', "\"", 1, 0},
                             {'W', ' ', "'", 1, 0},
                             {'W', ' ', "%PROGX", 6, 0},
                             {'W', ' ', "%OTHER", 6, 0},
                         }));
}

TEST_F(DivisionStageTest, ParagraphSymbolIsEmptyBeforeTheFirstParagraph) {
  Feed("%PARA");
  EXPECT_EQ(out_.seen(), (std::vector<Seen>{{'W', ' ', "", 0, 0}}));
}

// ---------------------------------------------------------------------------
// Path/trace insertion.

class PathOnTest : public DivisionStageTest {
 protected:
  // The stage is already built when the switch is set, so it has to read the switch from the
  // settings while items pass and cannot keep a copy from its construction.
  PathOnTest() { settings_.SetPathTrace(true); }
};

TEST_F(PathOnTest, WorkingStorageGetsTheTraceDeclarations) {
  InDivision("P:DATA _ DIVISION . Z");
  Feed("P:WORKING-STORAGE _ SECTION . Z 01 _ X _ PIC _ 9 . Z");
  // The declarations go in right after the header's full stop and before its end of line. The COPY
  // statement is one word item holding the whole line, closed by a full stop of its own, and the
  // line break after it keeps the user's first entry off that line.
  EXPECT_EQ(Output(), (Out{"X:WORKING-STORAGE", "P:WORKING-STORAGE", "_",
                           "W:SECTION", ".", "*:01  VALMOND-YES  PIC 9.",
                           "W:     COPY VALMPATH", ".", "X:.", "Z", "W:01", "_",
                           "W:X", "_", "W:PIC", "_", "W:9", ".", "Z"}));
  const std::vector<Seen> seen = out_.seen();
  EXPECT_EQ(seen[1], (Seen{'P', 'P', "WORKING-STORAGE", 15, 8, 0}));
  // Position 8 is the start of area A, where a level 01 entry belongs. The inserted lines are
  // given size 60 although their text is shorter.
  EXPECT_EQ(seen[5], (Seen{'*', ' ', "01  VALMOND-YES  PIC 9.", 60, 8, 0}));
  EXPECT_EQ(seen[6], (Seen{'W', ' ', "     COPY VALMPATH", 60, 12, 0}));
  EXPECT_EQ(seen[7], (Seen{'.', ' ', ".", 1, 0, 0}));
  EXPECT_EQ(seen[8], (Seen{'X', ' ', ".", 1, 0, 0}));
}

TEST_F(DivisionStageTest, WorkingStorageWithoutPathGetsNothing) {
  InDivision("P:DATA _ DIVISION . Z");
  Feed("P:WORKING-STORAGE _ SECTION . Z 01 _ X .");
  EXPECT_EQ(Output(), (Out{"X:WORKING-STORAGE", "P:WORKING-STORAGE", "_",
                           "W:SECTION", ".", "Z", "W:01", "_", "W:X", "."}));
}

TEST_F(DivisionStageTest, SourceComputerGetsDebuggingModeWhenTracing) {
  const Out plain = {
      "X:SOURCE-COMPUTER", "P:SOURCE-COMPUTER", ".", "_", "W:IBM-PC", ".", "Z"};
  // The comment line goes in front of the full stop that closes the paragraph, since it is not
  // known until then that the source has no DEBUGGING of its own.
  const Out inserted = {"X:SOURCE-COMPUTER",
                        "P:SOURCE-COMPUTER",
                        ".",
                        "_",
                        "W:IBM-PC",
                        "*:        WITH DEBUGGING MODE",
                        ".",
                        "Z"};
  const Out debugging = {"X:SOURCE-COMPUTER",
                         "P:SOURCE-COMPUTER",
                         ".",
                         "_",
                         "W:IBM-PC",
                         "_",
                         "W:WITH",
                         "_",
                         "W:DEBUGGING",
                         "_",
                         "W:MODE",
                         ".",
                         "Z"};
  struct {
    bool path;
    const char* source;
    Out expected;
  } cases[] = {
      {true, "P:SOURCE-COMPUTER . _ IBM-PC . Z", inserted},
      {true, "P:SOURCE-COMPUTER . _ IBM-PC _ WITH _ DEBUGGING _ MODE . Z",
       debugging},
      {false, "P:SOURCE-COMPUTER . _ IBM-PC . Z", plain},
      // Only a DEBUGGING after the paragraph's first item counts.
      {true,
       "P:SOURCE-COMPUTER . DEBUGGING . Z",
       {"X:SOURCE-COMPUTER", "P:SOURCE-COMPUTER", ".", "W:DEBUGGING",
        "*:        WITH DEBUGGING MODE", ".", "Z"}},
  };
  for (const auto& c : cases) {
    settings_.SetPathTrace(c.path);
    // Enters the division anew for each case, as the stage still carries what it noted about the
    // SOURCE-COMPUTER paragraph before.
    InDivision("P:ENVIRONMENT _ DIVISION . Z P:CONFIGURATION _ SECTION . Z");
    Feed(c.source);
    EXPECT_EQ(Output(), c.expected) << c.source;
    if (c.expected == inserted) {
      EXPECT_EQ(Find("*:        WITH DEBUGGING MODE"),
                (Seen{'*', ' ', "        WITH DEBUGGING MODE", 60, 7, 0}));
    }
  }
}

TEST_F(PathOnTest, ParagraphGetsATracePointBeforeItsFirstStatement) {
  InProcedureDivision();
  // The trace point waits for the first word of a statement: the break in front of it carries
  // MOVE, and MOVE itself goes out after the whole trace.
  Feed("P:INIT-P . Z MOVE");
  // Two for the trace point, two for the paragraph's trace, one for MOVE.
  EXPECT_EQ(state_.sentence.word_count(), 5);
  Feed("_ 0 _ TO _ N . Z");
  EXPECT_EQ(Output(),
            Join({{"X:INIT-P", "P:INIT-P", ".", "Z"},
                  TracePoint("MOVE", "0001", "INIT-P"),
                  {"W:MOVE", "_", "W:0", "_", "W:TO", "_", "W:N", ".", "Z"}}));
}

TEST_F(PathOnTest, TraceNumbersGoOnAfterTheSwitchWasOff) {
  InProcedureDivision();
  Feed("P:P1 . Z MOVE . Z P:P2 . Z MOVE . Z P:P3 . Z MOVE . Z");
  settings_.SetPathTrace(false);
  // P4 passes untraced and uses up no number, so P5 gets 0004 and not 0005.
  Feed("P:P4 . Z MOVE . Z");
  settings_.SetPathTrace(true);
  Feed("P:P5 . Z MOVE . Z");
  EXPECT_EQ(Numbers(), (Out{"\"0001\" \"P1\"", "\"0002\" \"P2\"",
                            "\"0003\" \"P3\"", "\"0004\" \"P5\""}));
}

TEST_F(PathOnTest, SectionHeaderIsNotTracedItsFirstParagraphIs) {
  InProcedureDivision();
  // The name alone does not tell a section from a paragraph; SECTION after it does. MAIN therefore
  // gets no trace point, and the first number goes to P1.
  Feed("P:MAIN _ SECTION . Z P:P1 . Z MOVE");
  EXPECT_EQ(Numbers(), (Out{"\"0001\" \"P1\""}));
}

TEST_F(PathOnTest, EmptyParagraphIsTracedAndClosedBeforeTheNext) {
  InProcedureDivision();
  Feed("P:P1 . Z P:P2 .");
  // The trace for P1 is made when P2 arrives, so its break carries P2 while its label says P1. The
  // inserted statement opens a sentence, hence the supplied full stop: without it the trace would
  // run into the next paragraph name.
  EXPECT_EQ(Output(), Join({{"X:P1", "P:P1", ".", "Z"},
                            TracePoint("P2", "0001", "P1"),
                            {".S", "X:P2", "P:P2", "."}}));
}

TEST_F(PathOnTest, ParagraphOfOnlyExitGetsNoTrace) {
  InProcedureDivision();
  // EXIT is held back until the next item shows what statement it is. A full stop means a plain
  // EXIT, which goes out without a trace because COBOL wants it alone in its paragraph.
  Feed("P:EXIT-P . Z EXIT . Z");
  EXPECT_EQ(Output(),
            (Out{"X:EXIT-P", "P:EXIT-P", ".", "Z", "W:EXIT", ".", "Z"}));
  EXPECT_EQ(Find("W:EXIT"), (Seen{'W', 'V', "EXIT", 4, 12, 0}));
}

TEST_F(PathOnTest, ExitProgramGetsItsTraceAtAParagraphStart) {
  InProcedureDivision();
  Feed("P:END-P . Z EXIT _ PROGRAM . Z");
  // While EXIT is held, the space after it passes on, so it comes out ahead of the trace and EXIT
  // and PROGRAM stand side by side. The paragraph's own trace point for END-P is dropped.
  EXPECT_EQ(Output(), Join({{"X:END-P", "P:END-P", ".", "Z", "_"},
                            Trace("PROGRAM", "9999", "***-EXIT-PROGRAM-***"),
                            {"W:EXIT", "W:PROGRAM", ".", "Z"}}));
  // The EXIT PROGRAM trace leaves the numbering alone.
  stage_.TracePoint("NEXT");
  EXPECT_EQ(Numbers(),
            (Out{"\"9999\" \"***-EXIT-PROGRAM-***\"", "\"0001\" \"NEXT\""}));
}

TEST_F(PathOnTest, ExitProgramGetsItsTraceInsideAParagraph) {
  InProcedureDivision();
  Feed("P:MAIN-P . Z DISPLAY _ L:'X' Z EXIT _ PROGRAM .");
  EXPECT_EQ(Output(), Join({{"X:MAIN-P", "P:MAIN-P", ".", "Z"},
                            TracePoint("DISPLAY", "0001", "MAIN-P"),
                            {"W:DISPLAY", "_", "L:'X'", "Z", "_"},
                            Trace("PROGRAM", "9999", "***-EXIT-PROGRAM-***"),
                            {"W:EXIT", "W:PROGRAM", "."}}));
  stage_.TracePoint("NEXT");
  EXPECT_EQ(Numbers(),
            (Out{"\"0001\" \"MAIN-P\"", "\"9999\" \"***-EXIT-PROGRAM-***\"",
                 "\"0002\" \"NEXT\""}));
}

TEST_F(PathOnTest, StopRunGetsALineBreakAndItsTrace) {
  InProcedureDivision();
  Feed("P:MAIN-P . Z STOP _ RUN . Z");
  // Unlike EXIT, STOP as the first word still lets the paragraph's trace point out, as number
  // 0001. Two breaks carrying RUN follow: one of its own for STOP RUN and the one that opens the
  // trace.
  EXPECT_EQ(Output(), Join({{"X:MAIN-P", "P:MAIN-P", ".", "Z"},
                            TracePoint("STOP", "0001", "MAIN-P"),
                            {"_", "X:RUN"},
                            Trace("RUN", "9999", "***-STOP-RUN-***"),
                            {"W:STOP", "W:RUN", ".", "Z"}}));
}

TEST_F(PathOnTest, HeldWordGoesOutInAreaBWhenTheStatementIsAnother) {
  InProcedureDivision();
  Feed("P:P1 . Z MOVE . Z");
  out_.Clear();
  // The statement for P1 was fed and its trace cleared beforehand, so none is pending. The space
  // after the held word again comes out first, and the word follows once PERFORM, the literal or
  // the full stop shows that no trace is due.
  Feed("EXIT _ PERFORM . STOP _ L:'S' . STOP .");
  EXPECT_EQ(Output(), (Out{"_", "W:EXIT", "W:PERFORM", ".", "_", "W:STOP",
                           "L:'S'", ".", "W:STOP", "."}));
  EXPECT_EQ(Find("W:EXIT"), (Seen{'W', 'V', "EXIT", 4, 12, 0}));
  EXPECT_EQ(Find("W:STOP"), (Seen{'W', 'V', "STOP", 4, 12, 0}));
}

// An area-A word after a held word passes as it came: no full stop, no line
// break, no new paragraph, so %PARA and the trace label stay as they were.
TEST_F(PathOnTest, AreaAWordOrEndOfInputReleasesTheHeldWord) {
  InProcedureDivision();
  Feed("P:P1 . Z DISPLAY _ X _ EXIT Z P:P2 . Z DISPLAY _ %PARA . Z");
  EXPECT_EQ(Output(),
            Join({{"X:P1", "P:P1", ".", "Z"},
                  TracePoint("DISPLAY", "0001", "P1"),
                  {"W:DISPLAY", "_", "W:X", "_", "Z", "W:EXIT", "P:P2", ".",
                   "Z", "W:DISPLAY", "_", "W:P1", ".", "Z"}}));
  out_.Clear();
  // The "$" at the end checks that a word still held when the input ends is written before the end
  // item and not lost.
  Feed("STOP Z P:P3 . Z MOVE . Z STOP $");
  EXPECT_EQ(Output(), (Out{"Z", "W:STOP", "P:P3", ".", "Z", "W:MOVE", ".", "Z",
                           "W:STOP", "$"}));
  EXPECT_TRUE(Numbers().empty());
}

TEST_F(PathOnTest, NoTracesInsideDeclaratives) {
  InProcedureDivision();
  Feed("P:DECLARATIVES . Z P:ERR-S _ SECTION . Z P:ERR-P . Z");
  EXPECT_FALSE(settings_.path_trace());
  // With the switch off, EXIT is not held either: its space stays between EXIT and PROGRAM, unlike
  // in the traced tests.
  Feed("DISPLAY _ L:'E' . Z EXIT _ PROGRAM . Z");
  Feed("P:END _ DECLARATIVES . Z");
  EXPECT_TRUE(settings_.path_trace());
  EXPECT_TRUE(Numbers().empty());
  EXPECT_EQ(Output(), (Out{"X:DECLARATIVES",
                           "P:DECLARATIVES",
                           ".",
                           "Z",
                           "X:ERR-S",
                           "P:ERR-S",
                           "_",
                           "W:SECTION",
                           ".",
                           "Z",
                           "X:ERR-P",
                           "P:ERR-P",
                           ".",
                           "Z",
                           "W:DISPLAY",
                           "_",
                           "L:'E'",
                           ".",
                           "Z",
                           "W:EXIT",
                           "_",
                           "W:PROGRAM",
                           ".",
                           "Z",
                           "X:END",
                           "P:END",
                           "_",
                           "W:DECLARATIVES",
                           ".",
                           "Z"}));
  Feed("P:MAIN-P . Z DISPLAY . Z");
  EXPECT_EQ(Numbers(), (Out{"\"0001\" \"MAIN-P\""}));
}

TEST_F(DivisionStageTest, EndDeclarativesRestoresTheSwitchAsItWas) {
  InProcedureDivision();
  Feed("P:DECLARATIVES .");
  // Turned on inside the block to tell restoring from leaving alone: the value from before
  // DECLARATIVES was off, and that is what must come back.
  settings_.SetPathTrace(true);
  Feed("P:END _ DECLARATIVES .");
  EXPECT_FALSE(settings_.path_trace());
  // Any later DECLARATIVES changes nothing.
  settings_.SetPathTrace(true);
  // The switch is on before this second pair, so restoring the value saved by the first one would
  // turn it off and fail the check.
  Feed("P:DECLARATIVES . P:END _ DECLARATIVES .");
  EXPECT_TRUE(settings_.path_trace());
}

}  // namespace
}  // namespace kelpran
