#include "source/source_reader.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "base/diagnostics.h"
#include "base/settings.h"
#include "driver/run_parameters.h"
#include "platform/console.h"
#include "support/memory_platform.h"
#include "support/recording_sinks.h"

namespace kelpran {
namespace {

using namespace std::string_literals;

// A record of the default layout: six sequence characters, then the text
// from column 7 (the indicator) on.
std::string Record(const std::string& sequence, const std::string& text) {
  return sequence + text;
}

// A source file of the given records, each ended by a newline.
std::string Lines(std::initializer_list<std::string> records) {
  std::string content;
  for (const std::string& r : records) content.append(r).append("\n");
  return content;
}

// `head` followed by `n` copies of `c`.
std::string Then(std::string head, std::size_t n, char c) {
  return head.append(n, c);
}

// A logical line as delivered: positions 1-6 blank, then `text` from
// position 7, space-padded up to the end position.
std::string Logical(const std::string& text, int end = 72) {
  return PadTo(std::string("      ").append(text),
               static_cast<std::size_t>(end));
}

class SourceReaderTest : public ::testing::Test {
 protected:
  void Start(std::string content) {
    source_ =
        std::make_unique<testing_support::MemorySource>(std::move(content));
    Attach(*source_);
  }
  void Attach(SourceOpener& opener) {
    position_ = SourcePosition();
    reader_ = std::make_unique<SourceReader>(opener, settings_, diagnostics_,
                                             console_, position_);
  }

  // Positions 1 to E of the current logical line.
  std::string Current() const {
    return std::string(reader_->logical_line().substr(
        0, static_cast<std::size_t>(reader_->end_position())));
  }

  // Every logical line up to the end of lines; the blank line that follows
  // the end of the file is the last one.
  std::vector<std::string> ReadAll() {
    std::vector<std::string> lines;
    for (;;) {
      reader_->NextLogicalLine();
      if (reader_->end_of_lines()) return lines;
      lines.push_back(Current());
      if (lines.size() > 100000) {
        ADD_FAILURE() << "the reader never reached the end of lines";
        return lines;
      }
    }
  }

  Settings settings_;
  testing_support::TestDiagnostics diagnostics_under_test_;
  Diagnostics& diagnostics_ = diagnostics_under_test_.diagnostics;
  SourcePosition& position_ = diagnostics_under_test_.position;
  MemoryConsole console_;
  testing_support::RecordingDiagnostics& sink_ =
      diagnostics_under_test_.recorded;
  std::unique_ptr<testing_support::MemorySource> source_;
  std::unique_ptr<SourceReader> reader_;
};

TEST_F(SourceReaderTest, OrdinaryLinesAreDeliveredInTheInternalLayout) {
  Start(Lines({Record("000100", " IDENTIFICATION DIVISION."),
               Record("000200", "     PROGRAM-ID. DEMO.")}));
  EXPECT_EQ(source_->open_count(), 0);

  reader_->NextLogicalLine();
  EXPECT_EQ(source_->open_count(), 1);
  EXPECT_EQ(Current(), Logical(" IDENTIFICATION DIVISION."));
  EXPECT_EQ(reader_->end_position(), 72);

  reader_->NextLogicalLine();
  EXPECT_EQ(Current(), Logical("     PROGRAM-ID. DEMO."));
  EXPECT_EQ(reader_->logical_line().size(), 1000u);
  EXPECT_EQ(reader_->logical_line().substr(0, 6), "      ");

  // The blank line after the end of the file, then the end of lines.
  reader_->NextLogicalLine();
  EXPECT_FALSE(reader_->end_of_lines());
  EXPECT_EQ(Current(), Logical(""));
  EXPECT_TRUE(reader_->logical_line().find_first_not_of(' ') ==
              std::string_view::npos);
  reader_->NextLogicalLine();
  EXPECT_TRUE(reader_->end_of_lines());
  reader_->NextLogicalLine();
  EXPECT_TRUE(reader_->end_of_lines());
  EXPECT_EQ(position_.SourceRecordCount(), 2u);
  EXPECT_EQ(source_->open_count(), 1);
}

TEST_F(SourceReaderTest, ContinuedLiteralSkipsTheLeadingQuote) {
  Start(Lines({Record("000100", "     MOVE \"ABC"),
               Record("000200", "-    \"DEF\" TO X."),
               Record("000300", "     STOP RUN.")}));
  std::vector<std::string> lines = ReadAll();
  ASSERT_EQ(lines.size(), 3u);
  // ABC keeps the spaces up to column 72; the continuation adds columns 13 to
  // 72 of its record.
  EXPECT_EQ(lines[0], Logical("     MOVE \"ABC") + PadTo("DEF\" TO X.", 60));
  EXPECT_EQ(lines[0].size(), 132u);
  EXPECT_EQ(lines[1], Logical("     STOP RUN."));
  EXPECT_EQ(lines[2], Logical(""));
  EXPECT_EQ(position_.SourceRecordCount(), 3u);
  EXPECT_EQ(sink_.Count("0111"), 0);
}

TEST_F(SourceReaderTest, BlankContinuationAddsNothingButLaterOnesJoin) {
  Start(Lines({Record("000100", "     MOVE AB"),
               Record("000200", "-   X"),  // area A text only: ignored
               Record("000300", "-    CD TO X.")}));
  std::vector<std::string> lines = ReadAll();
  ASSERT_EQ(lines.size(), 2u);
  // AB ends in column 18; CD TO X. adds columns 12 to 72 of its record.
  EXPECT_EQ(lines[0], Logical("     MOVE ABCD TO X.", 18 + 61));
  EXPECT_EQ(lines[1], Logical(""));
}

// One continued line: `first` and `continuation` are the records' text from
// the indicator column on; `joined` is the logical line from position 7 up
// to its end position `end`.
struct ContinuationCase {
  const char* name;
  std::string first;
  std::string continuation;
  std::string joined;
  int end;
};

class ContinuationTest
    : public SourceReaderTest,
      public ::testing::WithParamInterface<ContinuationCase> {};

TEST_P(ContinuationTest, JoinsAsCobolContinuesAWordOrALiteral) {
  const ContinuationCase& c = GetParam();
  Start(Lines({Record("000100", c.first), Record("000200", c.continuation),
               Record("000300", "     STOP RUN.")}));
  std::vector<std::string> lines = ReadAll();
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], Logical(c.joined, c.end));
  EXPECT_EQ(reader_->logical_line().find("SEQ"), std::string_view::npos);
  EXPECT_EQ(lines[1], Logical("     STOP RUN."));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ContinuationTest,
    ::testing::Values(
        // S9( ends in column 25; 6)V9(6). starts in column 18 of its record,
        // which adds columns 18 to 72.
        ContinuationCase{"PictureSplitInsideItsParentheses",
                         "       05 X PIC S9(", "-          6)V9(6).",
                         "       05 X PIC S9(6)V9(6).", 25 + 55},
        ContinuationCase{"DataNameSplitAtAHyphen", "     MOVE WS-LONG-",
                         "-       NAME TO X.", "     MOVE WS-LONG-NAME TO X.",
                         24 + 58},
        ContinuationCase{"NumericLiteralSplit", "     MOVE 1234",
                         "-    5678 TO X.", "     MOVE 12345678 TO X.",
                         20 + 61},
        // A word that reaches column 72 goes on right there, as before.
        ContinuationCase{"WordUpToTheLastTextColumn",
                         Then("     MOVE ", 56, 'A'), "-    BB TO X.",
                         Then("     MOVE ", 56, 'A') + "BB TO X.", 72 + 61},
        // The identification area of the continued line is no text.
        ContinuationCase{"IdentificationAreaStaysOut",
                         PadTo("     MOVE AB", 66) + "SEQ00001",
                         "-    CD TO X.", "     MOVE ABCD TO X.", 18 + 61},
        ContinuationCase{"OpenLiteralRunsToTheLastTextColumn",
                         "     MOVE \"ABC", "-    \"DEF\" TO X.",
                         PadTo("     MOVE \"ABC", 66) + "DEF\" TO X.", 72 + 60},
        // The doubled apostrophe is part of the literal, which is still
        // open at the end of the line.
        ContinuationCase{"OpenLiteralWithADoubledQuote", "     MOVE 'IT''S",
                         "-    ' OK' TO X.",
                         PadTo("     MOVE 'IT''S", 66) + " OK' TO X.", 72 + 60},
        // After a closed literal the continuation's quotation mark opens
        // the next literal right after it.
        ContinuationCase{"ClosedLiteralKeepsTheNextQuote", "     DISPLAY \"A\"",
                         "-    \"B\".", "     DISPLAY \"A\"\"B\".", 22 + 61},
        // The other quotation character does not close a literal.
        ContinuationCase{"ApostropheInsideAQuotedLiteral", "     MOVE \"IT'S",
                         "-    \"OK\".",
                         PadTo("     MOVE \"IT'S", 66) + "OK\".", 72 + 60}),
    [](const ::testing::TestParamInfo<ContinuationCase>& info) {
      return std::string(info.param.name);
    });

TEST_F(SourceReaderTest, EachContinuationGoesOnFromTheTextBeforeIt) {
  Start(Lines({Record("000100", "     MOVE AB"), Record("000200", "-    CD"),
               Record("000300", "-        EF TO X.")}));
  std::vector<std::string> lines = ReadAll();
  ASSERT_EQ(lines.size(), 2u);
  // CD ends in position 20; EF starts in column 16 and adds columns 16 to 72.
  EXPECT_EQ(lines[0], Logical("     MOVE ABCDEF TO X.", 20 + 57));
}

TEST_F(SourceReaderTest, ContinuationAsLastRecordEndsTheLineAtEndOfFile) {
  Start(Lines({Record("000100", "     DISPLAY 'A")}) +
        Record("000200", "-    'B'."));  // no final newline
  std::vector<std::string> lines = ReadAll();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], Logical("     DISPLAY 'A") + PadTo("B'.", 60));
  EXPECT_EQ(lines[1], Logical(""));
  EXPECT_EQ(position_.SourceRecordCount(), 2u);
}

TEST_F(SourceReaderTest, SixteenContinuationsOverflowTheLogicalLine) {
  std::string content = Lines({Record("000100", Then("     ", 61, 'X'))});
  for (int k = 0; k < 16; ++k)
    content += Lines({Record("000200", Then("-    ", 61, char('A' + k)))});
  Start(content);
  reader_->NextLogicalLine();
  EXPECT_EQ(reader_->end_position(), 1000);
  std::string_view line = reader_->logical_line();
  EXPECT_EQ(line.substr(0, 72), Logical(Then("     ", 61, 'X')));
  EXPECT_EQ(line.substr(72, 61), std::string(61, 'A'));
  // The sixteenth continuation would reach 1048: only its first 13
  // characters fit.
  EXPECT_EQ(line.substr(987, 13), std::string(13, 'P'));
  EXPECT_EQ(line.substr(926, 61), std::string(61, 'O'));
  EXPECT_EQ(sink_.Count("0111"), 48);
  EXPECT_EQ(sink_.codes().back(), "0111");
  EXPECT_EQ(position_.SourceRecordCount(), 17u);
}

TEST_F(SourceReaderTest, BlankRecordsBecomeCountedBlankCommentLines) {
  Start(Lines({"", Record("000200", "      "),
               Record("      ", Then("", 83, ' ') + "FAR RIGHT"),
               Record("000400", "     MOVE A TO B.")}));
  std::vector<std::string> lines = ReadAll();
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[0], Logical("*BLANK"));
  EXPECT_EQ(lines[1], Logical("*BLANK"));
  // Only the 80 columns after the sequence area decide; the text further
  // right stays in the line beyond its end position.
  EXPECT_EQ(lines[2], Logical("*BLANK"));
  EXPECT_EQ(lines[3], Logical("     MOVE A TO B."));
  EXPECT_EQ(lines[4], Logical(""));
  EXPECT_EQ(position_.SourceRecordCount(), 4u);
}

// The item trace shows the record and the line image each logical line
// starts from.
TEST_F(SourceReaderTest, BlankRecordRuleReadsTheRecordBeforePlacing) {
  settings_.diag_level = '7';
  Start(Lines({Record("000100", "")}));
  EXPECT_EQ(ReadAll(),
            (std::vector<std::string>{Logical("*BLANK"), Logical("")}));
  // The blank record's own sequence area replaces the zeros.
  EXPECT_EQ(console_.lines(),
            (std::vector<std::string>{PadTo("000100*BLANK", 132),
                                      PadTo("000100*BLANK", 140)}));
  EXPECT_TRUE(reader_->end_of_file());
  EXPECT_EQ(position_.SourceRecordCount(), 1u);
}

// A letter outside the inclusion set leaves its line out silently; any
// other indicator that drops a line is a warning at that line. Indicator
// letters mean the same in either case.
TEST_F(SourceReaderTest, IndicatorsDecideWhichLinesStay) {
  struct Case {
    char indicator;
    bool kept;
    char delivered;
    std::vector<std::string> messages;
  };
  const Case cases[] = {
      {' ', true, ' ', {}},
      {'*', true, '*', {}},
      {'/', true, '/', {}},
      {'D', true, 'D', {}},
      {'-', true, '-', {}},
      {'P', true, ' ', {}},
      {'p', true, ' ', {}},
      {'X', false, ' ', {}},
      {'x', false, ' ', {}},
      {'d', true, 'd', {}},
      {'#', false, ' ', {"1: warning: line dropped: indicator '#'"}},
      {'$', false, ' ', {"1: warning: line dropped: indicator '$'"}},
      {'7', false, ' ', {"1: warning: line dropped: indicator '7'"}},
      {'\0', false, ' ', {"1: warning: line dropped: indicator 0x00"}},
      {'\xE9', false, ' ', {"1: warning: line dropped: indicator 0xE9"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("indicator '") + c.indicator + "'");
    sink_.Clear();
    Start(Lines({Record("000100", std::string(1, c.indicator) + "    TEXT"),
                 Record("000200", "     NEXT.")}));
    std::vector<std::string> lines = ReadAll();
    std::vector<std::string> expected;
    if (c.kept)
      expected.push_back(Logical(std::string(1, c.delivered) + "    TEXT"));
    expected.push_back(Logical("     NEXT."));
    expected.push_back(Logical(""));
    EXPECT_EQ(lines, expected);
    EXPECT_EQ(position_.SourceRecordCount(), 2u);
    EXPECT_EQ(sink_.messages(), c.messages);
  }
}

// The warning names the first record of the dropped line; its continuation
// lines go with it.
TEST_F(SourceReaderTest, DroppedLineIsReportedAtItsFirstRecord) {
  Start(Lines({Record("000100", "     ONE."), Record("000200", "#    TWO"),
               Record("000300", "-    TWO-MORE."), Record("000400", "%    X."),
               Record("000500", "     FIVE.")}));
  EXPECT_EQ(ReadAll(),
            (std::vector<std::string>{Logical("     ONE."),
                                      Logical("     FIVE."), Logical("")}));
  EXPECT_EQ(sink_.messages(), (std::vector<std::string>{
                                  "2: warning: line dropped: indicator '#'",
                                  "4: warning: line dropped: indicator '%'"}));
}

TEST_F(SourceReaderTest, InclusionSetIsReadForEveryLine) {
  Start(
      Lines({Record("000100", "X    ONE."), Record("000200", "X    TWO."),
             Record("000300", "P    THREE."), Record("000400", "Q    FOUR.")}));
  reader_->NextLogicalLine();  // ONE and TWO are dropped
  EXPECT_EQ(Current(), Logical("     THREE."));
  settings_.SetInclusion("QX");
  reader_->NextLogicalLine();
  EXPECT_EQ(Current(), Logical("     FOUR."));
  reader_->NextLogicalLine();
  EXPECT_EQ(Current(), Logical(""));
}

TEST_F(SourceReaderTest, InclusionSetChangedBeforeALineKeepsIt) {
  Start(Lines({Record("000100", "     ONE."), Record("000200", "X    TWO."),
               Record("000300", "P    THREE.")}));
  reader_->NextLogicalLine();
  EXPECT_EQ(Current(), Logical("     ONE."));
  settings_.SetInclusion("X Q");  // letters end at the first space
  reader_->NextLogicalLine();
  EXPECT_EQ(Current(), Logical("     TWO."));
  // P is no longer an inclusion letter.
  reader_->NextLogicalLine();
  EXPECT_EQ(Current(), Logical(""));
  EXPECT_TRUE(reader_->end_of_file());
}

TEST_F(SourceReaderTest, LayoutWithoutSequenceArea) {
  settings_.input_layout = ResolveLayout("0127");
  settings_.diag_level = '9';
  std::string wide = Then(" PROCEDURE", 117, ' ') + "ZZZZZ";
  ASSERT_EQ(wide.size(), 132u);
  Start(Lines({wide, "-    MORE", ""}));
  reader_->NextLogicalLine();
  EXPECT_EQ(reader_->end_position(), 138 + 127);
  // Input column 132 is column 138, the last text column; the continuation
  // text starts in its input column 6 (column 12).
  EXPECT_EQ(Current(), Logical(wide, 138) + PadTo("MORE", 127));
  ASSERT_EQ(console_.lines().size(), 2u);
  EXPECT_EQ(console_.lines()[0], wide);
  EXPECT_EQ(console_.lines()[1],
            PadTo(std::string("000000").append(wide), 140));

  // The blank record gets "*BLANK" from its first column, the indicator.
  reader_->NextLogicalLine();
  EXPECT_EQ(Current(), Logical("*BLANK", 138));
  EXPECT_EQ(console_.lines()[2], PadTo("*BLANK", 132));
  EXPECT_EQ(console_.lines()[3], PadTo("000000*BLANK", 140));
}

// A tab stands for the spaces up to the next tab stop (columns 9, 17, 25,
// ...) of the record as read, before the record is placed into its areas.
TEST_F(SourceReaderTest, TabsExpandToTheNextTabStop) {
  struct Case {
    const char* layout;
    std::string record;
    std::string logical;  // from position 7 on
  } cases[] = {
      // Indented with a tab: the text starts in column 9, area A.
      {"6061", "\tMOVE A.", "  MOVE A."},
      {"6061", "000100\tMOVE 1\tTO IX.", "  MOVE 1  TO IX."},
      // A tab just before a stop moves one column; one on a stop, eight.
      {"6061", "000100 \tX\tY", "  X       Y"},
      {"6061", "000100 MOVE\t\tA", " MOVE             A"},
      // Inside a literal too.
      {"6061", "000100     MOVE 'A\tB'", "     MOVE 'A      B'"},
      // Only tabs and spaces: a blank record.
      {"6061", "\t \t", "*BLANK"},
      // Without a sequence area the record's column 1 is the indicator.
      {"0061", "\tX", "        X"},
      // What the spaces push past the record's 132 columns is lost.
      {"6126", Then("000100 A", 108, ' ') + "\t\tCCCAB",
       Then(" A", 120, ' ') + "CCCA"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.record);
    settings_.input_layout = ResolveLayout(c.layout);
    Start(Lines({c.record}));
    reader_->NextLogicalLine();
    const int end = settings_.input_layout.last_text_column();
    const std::string line = Current();
    EXPECT_EQ(line, Logical(c.logical, end).substr(0, line.size()));
    EXPECT_EQ(line.find('\t'), std::string::npos);
  }
}

TEST_F(SourceReaderTest, ShortSequenceAreaKeepsLeadingZeros) {
  settings_.input_layout = ResolveLayout("UTAH");  // 4061
  settings_.diag_level = '7';
  Start("1234 MOVE A.\n");
  ReadAll();
  EXPECT_EQ(console_.lines(),
            (std::vector<std::string>{PadTo("1234 MOVE A.", 132),
                                      PadTo("001234 MOVE A.", 140)}));
}

TEST_F(SourceReaderTest, WideLayoutReadsSpacesPastTheLineImage) {
  settings_.input_layout = ResolveLayout("6312");
  std::string continued = Record("000200", Then("-    ", 121, 'B'));
  ASSERT_EQ(continued.size(), 132u);
  Start(Lines({Record("000100", "     A"), continued}));
  reader_->NextLogicalLine();
  // L is 323; the continuation gives columns 12 to 323, of which those past
  // column 140 are spaces, right after the A in position 12.
  EXPECT_EQ(reader_->end_position(), 12 + 312);
  EXPECT_EQ(Current(), Logical("     A" + std::string(121, 'B'), 12 + 312));
}

TEST_F(SourceReaderTest, CarriageReturnLineFeedReadsLikeLineFeed) {
  const std::vector<std::string> records = {Record("000100", "     MOVE 'A"),
                                            Record("000200", "-    'B'."), "",
                                            Record("000400", "*COMMENT")};
  std::string lf, crlf;
  for (const std::string& r : records) {
    lf.append(r).append("\n");
    crlf.append(r).append("\r\n");
  }
  Start(lf);
  std::vector<std::string> from_lf = ReadAll();
  Start(crlf);
  std::vector<std::string> from_crlf = ReadAll();
  EXPECT_EQ(from_crlf, from_lf);
  EXPECT_EQ(position_.SourceRecordCount(), 4u);
  ASSERT_EQ(from_lf.size(), 4u);
  EXPECT_EQ(from_lf[1], Logical("*BLANK"));
}

TEST_F(SourceReaderTest, EmptyFileGivesOneBlankLine) {
  Start("");
  reader_->NextLogicalLine();
  EXPECT_FALSE(reader_->end_of_lines());
  EXPECT_TRUE(reader_->end_of_file());
  EXPECT_EQ(reader_->end_position(), 72);
  EXPECT_EQ(Current(), Logical(""));
  reader_->NextLogicalLine();
  EXPECT_TRUE(reader_->end_of_lines());
  EXPECT_EQ(position_.SourceRecordCount(), 0u);
  EXPECT_EQ(position_.CurrentLine(), 0u);
  EXPECT_EQ(source_->open_count(), 1);
}

TEST_F(SourceReaderTest, HostileBytesAndLongLinesAreReadSafely) {
  std::string long_line = Record("000300", Then(" ", 4993, 'A'));
  ASSERT_EQ(long_line.size(), 5000u);
  Start(Lines({Record("000100", "     MOVE\0X."s),
               Record("000200", " \xff\xfe\x01 BINARY"), long_line,
               Record("000400", "\0    DROPPED"s)}) +
        Record("000500", "     LAST LINE"));  // no final newline
  std::vector<std::string> lines = ReadAll();
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[0], Logical("     MOVE\0X."s));
  EXPECT_EQ(lines[1], Logical(" \xff\xfe\x01 BINARY"));
  EXPECT_EQ(lines[2], Logical(Then(" ", 65, 'A')));
  EXPECT_EQ(lines[3], Logical("     LAST LINE"));
  EXPECT_EQ(lines[4], Logical(""));
  EXPECT_EQ(position_.SourceRecordCount(), 5u);
}

TEST_F(SourceReaderTest, LongRecordIsCutAt132Columns) {
  Start(Lines({Record("000100", Then(" ", 200, 'A'))}));
  reader_->NextLogicalLine();
  std::string_view line = reader_->logical_line();
  EXPECT_EQ(line.substr(7, 125), std::string(125, 'A'));
  EXPECT_EQ(line.substr(132), std::string(868, ' '));
}

TEST_F(SourceReaderTest, CurrentLineFollowsTheLookAhead) {
  Start(Lines({Record("000100", "     ONE."), Record("000200", "     TWO."),
               Record("000300", "     THREE.")}));
  EXPECT_EQ(position_.SourceRecordCount(), 0u);
  EXPECT_EQ(position_.CurrentLine(), 0u);
  struct Step {
    std::uint32_t count;
    std::uint32_t line;
    bool end_of_file;
  };
  const Step steps[] = {
      {2, 1, false}, {3, 2, false}, {3, 3, true}, {3, 3, true}, {3, 3, true}};
  for (const Step& step : steps) {
    reader_->NextLogicalLine();
    EXPECT_EQ(position_.SourceRecordCount(), step.count);
    EXPECT_EQ(position_.CurrentLine(), step.line);
    EXPECT_EQ(reader_->end_of_file(), step.end_of_file);
  }
  EXPECT_TRUE(reader_->end_of_lines());
}

TEST_F(SourceReaderTest, RecordTraceShowsTheFirstRecordOfEachLine) {
  const std::string first = Record("000100", "     MOVE 'A");
  const std::string third = Record("000300", "*NOTE");
  const std::string content =
      Lines({first, Record("000200", "-    'B'."), third});
  for (char level : {'1', '6', '7', '8', '9'}) {
    SCOPED_TRACE(std::string("level ") + level);
    settings_.diag_level = level;
    console_.ClearLines();
    Start(content);
    ReadAll();
    std::vector<std::string> expected;
    if (level == '7' || level == '9')
      expected = {PadTo(first, 132), PadTo(first, 140), PadTo(third, 132),
                  PadTo(third, 140)};
    EXPECT_EQ(console_.lines(), expected);
  }
}

// Replays a fixed list of read results.
class ScriptedSource : public SourceOpener, public TextInput {
 public:
  struct Read {
    FileStatus status;
    std::string line;
  };
  explicit ScriptedSource(std::vector<Read> reads) : reads_(std::move(reads)) {}
  TextInput& OpenSource() override { return *this; }
  FileStatus ReadLine(std::string* line, std::size_t keep) override {
    ++read_count_;
    if (next_ >= reads_.size()) return FileStatus::EndOfFile();
    const Read& read = reads_[next_++];
    *line = read.line.substr(0, keep);
    return read.status;
  }
  FileStatus Close() override { return FileStatus::Ok(); }
  int read_count() const { return read_count_; }

 private:
  std::vector<Read> reads_;
  std::size_t next_ = 0;
  int read_count_ = 0;
};

TEST_F(SourceReaderTest, FailedReadGivesACountedBlankLine) {
  ScriptedSource source({{FileStatus::Ok(), Record("000100", "     ONE.")},
                         {FileStatus::Failed(), "000200     GARBAGE"},
                         {FileStatus::Ok(), Record("000300", "     THREE.")}});
  Attach(source);
  std::vector<std::string> lines = ReadAll();
  const std::vector<std::string> expected = {
      Logical("     ONE."), Logical("*BLANK"), Logical("     THREE."),
      Logical("")};
  EXPECT_EQ(lines, expected);
  EXPECT_EQ(position_.SourceRecordCount(), 3u);
}

TEST_F(SourceReaderTest, RepeatedReadFailureEndsTheFile) {
  ScriptedSource source({{FileStatus::Ok(), Record("000100", "     ONE.")},
                         {FileStatus::Failed(), ""},
                         {FileStatus::Failed(), ""},
                         {FileStatus::Ok(), Record("000400", "     FOUR.")}});
  Attach(source);
  std::vector<std::string> lines = ReadAll();
  const std::vector<std::string> expected = {Logical("     ONE."),
                                             Logical("*BLANK"), Logical("")};
  EXPECT_EQ(lines, expected);
  EXPECT_EQ(position_.SourceRecordCount(), 2u);
  EXPECT_EQ(position_.CurrentLine(), 2u);
  EXPECT_EQ(source.read_count(), 3);
}

// Records and images are filled only as far as their text reaches; a
// shorter record after a longer one must leave nothing of it behind.
TEST_F(SourceReaderTest, ShortRecordAfterALongOneKeepsNothingOfIt) {
  const std::string long_text = Then("     MOVE A TO B", 110, 'X');
  for (const char* layout : {"6061", "0127", "4061"}) {
    SCOPED_TRACE(layout);
    settings_.input_layout = ResolveLayout(layout);
    const std::size_t sequence =
        static_cast<std::size_t>(settings_.input_layout.sequence_width);
    const std::string first = std::string("123456").substr(0, sequence);
    const std::string second = std::string("654321").substr(0, sequence);
    settings_.diag_level = '7';
    console_ = MemoryConsole();
    Start(Lines({first + long_text, second + "     X", second + "*", ""}));
    ReadAll();
    const std::string zeros = std::string(6 - sequence, '0');
    // The item trace shows each line's record and line image.
    EXPECT_EQ(console_.lines(),
              (std::vector<std::string>{
                  PadTo(first + long_text, 132),
                  PadTo(zeros + first + long_text, 140),
                  PadTo(second + "     X", 132),
                  PadTo(zeros + second + "     X", 140),
                  PadTo(second + "*", 132), PadTo(zeros + second + "*", 140),
                  PadTo(std::string(sequence, ' ') + "*BLANK", 132),
                  PadTo(zeros + std::string(sequence, ' ') + "*BLANK", 140)}));
  }
}

}  // namespace
}  // namespace kelpran
