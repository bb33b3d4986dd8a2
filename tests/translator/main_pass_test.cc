/*
 * Checks the main pass from a source to its output items, diagnostic codes, console lines and the
 * verbs handed to the scopes. Text outside procedures goes through as it is; a procedure becomes a
 * page line, its name, an entry label, the body and an exit paragraph. Translate and TranslateBody
 * do a whole pass, while tests that look at or change something in between call Start and then
 * TranslateProgram. RecordingVariants takes the place of the translator for inverted and recursive
 * procedures, and is put in after Start and before the pass.
 */
#include "translator/main_pass.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "translator_fixture.h"

namespace kelpran {
namespace structure_test {
namespace {

using MainPassTest = TranslatorTest;

// The comment line that reports `text` as an ignored item.
std::string Ignored(std::string_view text) {
  std::string line(1, '*');
  line.append(PadTo(text, 30)).append("**  INVALID ITEM IGNORED");
  return line;
}

// ---------------------------------------------------------------------------
// Text without procedures.

struct PassThroughCase {
  const char* name;
  // With this set, PROC, WHILE and the other structure keywords pass like ordinary words.
  bool plain_source;
  std::vector<std::string> lines;
};

void PrintTo(const PassThroughCase& c, std::ostream* os) { *os << c.name; }

const PassThroughCase kPassThroughCases[] = {
    {"plain_cobol",
     false,
     {"IDENTIFICATION DIVISION.", "PROGRAM-ID. DEMO.", "PROCEDURE DIVISION.",
      "MAIN-PARA.", "    MOVE 0 TO N.", "    IF N = 0", "        ADD 1 TO N.",
      "*   A COMMENT LINE", "    PERFORM MAIN-PARA.", "    STOP RUN."}},
    {"structures_read_as_plain_cobol",
     true,
     {"PROCEDURE DIVISION.", "    PROC P1.", "    PROCBEGIN",
      "    WHILE N < 10 BEGIN", "        ADD 1 TO N", "    FI", "    EPROC"}},
};

class PassThroughTest : public TranslatorTest,
                        public ::testing::WithParamInterface<PassThroughCase> {
};

// The items of the program exactly as the item stream delivers them.
std::vector<std::string> Delivered(ItemStream& stream, OutputStage& output,
                                   const RecordingSink& sink) {
  // Drives the stream and the output stage without the main pass, so the list is an independent
  // reference. The end is tested between a read and the output, so a read that finds nothing more
  // writes nothing.
  stream.NextItem();
  while (!stream.end_of_items()) {
    output.OutputItem();
    stream.NextItem();
  }
  std::vector<std::string> items;
  for (const Item& r : sink.items()) items.push_back(Describe(r));
  return items;
}

TEST_P(PassThroughTest, EveryItemPassesUnchanged) {
  settings_.plain_source = GetParam().plain_source;
  Start(GetParam().lines);
  const std::vector<std::string> expected =
      Delivered(*stream_, *output_, sink_);
  // An empty reference would match an empty output, and the comparison would prove nothing.
  ASSERT_FALSE(expected.empty());

  // The sink and the run state start afresh, or the items of the first run would be counted with
  // those of the pass.
  sink_.Clear();
  state_ = RunState();
  state_.division.Enter('P');
  Start(GetParam().lines);
  main_pass_->TranslateProgram();
  std::vector<std::string> items;
  for (const Item& r : sink_.items()) items.push_back(Describe(r));

  EXPECT_EQ(items, expected);
  EXPECT_TRUE(codes().empty());
  EXPECT_EQ(console_.lines(), Lines({"END OF INPUT REACHED"}));
}

INSTANTIATE_TEST_SUITE_P(Programs, PassThroughTest,
                         ::testing::ValuesIn(kPassThroughCases),
                         [](const auto& info) { return info.param.name; });

TEST_F(MainPassTest, HandsScopeVerbsToTheScopesOutsideProcedures) {
  Translate({"    IF N = 0", "        ADD 1 TO N.", "    MOVE 0 TO N."});
  // In COBOL IF and ADD have scope terminators, END-IF and END-ADD, and MOVE has none, so MOVE is
  // not handed on.
  EXPECT_EQ(scopes_.verbs(), Lines({"IF", "ADD"}));
}

// An empty source still has its blank last line and the end-of-input item,
// which goes out for the cross-reference.
TEST_F(MainPassTest, EmptySourcePassesItsEndOfInputItem) {
  Start({});
  main_pass_->TranslateProgram();
  std::vector<std::string> items;
  for (const Item& r : sink_.items()) items.push_back(Describe(r));
  EXPECT_EQ(items, Lines({"Z 0/0", "$ 0/0"}));
  EXPECT_EQ(console_.lines(), Lines({"END OF INPUT REACHED"}));
  EXPECT_EQ(codes(), Lines({}));
}

// ---------------------------------------------------------------------------
// The procedure frame.

struct FrameCase {
  const char* name;
  // Makes a plain procedure display its name at the entry label. The word SECTION in the output
  // does not depend on it: that comes from a name without a full stop.
  bool section;
  std::vector<std::string> lines;
  std::vector<std::string> text;
};

void PrintTo(const FrameCase& c, std::ostream* os) { *os << c.name; }

// The inverted READER names no state variable, so the default with the procedure's letter is used;
// it has no SREAD, which leaves state 1 for the start and 2 for the end. RESET closes a plain
// procedure as EPROC does, so the MOVE after it is text between procedures and follows the closing
// comment lines.
const FrameCase kFrameCases[] = {
    {"full_stop_after_name",
     false,
     {"    PROC READ-ALL.", "    PROCBEGIN", "    MOVE 0 TO N", "    EPROC"},
     {"/", "READ-ALL.", "AAA-START.", "MOVE 0 TO N", "AAA-EPROC. EXIT.", "**",
      "*", "$"}},
    {"no_full_stop_makes_a_section",
     false,
     {"    PROC READ-ALL PROCBEGIN", "    MOVE 0 TO N", "    EPROC"},
     {"/", "READ-ALL SECTION.", "AAA-START.", "MOVE 0 TO N", "AAA-EPROC. EXIT.",
      "**", "*", "$"}},
    {"section_option_displays_the_name",
     true,
     {"    PROC READ-ALL.", "    PROCBEGIN", "    MOVE 0 TO N", "    EPROC"},
     {"/", "READ-ALL.", "AAA-START. DISPLAY \"READ-ALL\" .", "MOVE 0 TO N",
      "AAA-EPROC. EXIT.", "**", "*", "$"}},
    {"no_display_for_an_inverted_procedure",
     true,
     {"    IPROC READER.", "    PROCBEGIN", "    MOVE 0 TO N", "    EPROC"},
     {"/", "READER.", "AAA-START.", "GO TO AAA-JUMP-TABLE .", "AAA-0001.",
      "MOVE 0 TO N", "MOVE 0002 TO A-DEFAULT-PSV . GO TO AAA-EPROC",
      "AAA-JUMP-TABLE.  DISPLAY \"READER___PSV_=_\" A-DEFAULT-PSV IF "
      "A-DEFAULT-PSV < 1 OR > 0002 MOVE 1 TO A-DEFAULT-PSV . GO TO AAA-0001, "
      "AAA-0002, DEPENDING ON A-DEFAULT-PSV .",
      "AAA-0002.", "AAA-EPROC. EXIT.", "**", "*", "$"}},
    {"header_text_before_procbegin_passes",
     false,
     {"    PROC WALK.", "    NOTE WALKS THE TREE", "    PROCBEGIN",
      "    EPROC"},
     {"/", "WALK.", "AAA-START.", "NOTE WALKS THE TREE", "AAA-EPROC. EXIT.",
      "**", "*", "$"}},
    {"reset_ends_a_procedure",
     false,
     {"    PROC P1.", "    PROCBEGIN", "    RESET", "    MOVE 1 TO X"},
     {"/", "P1.", "AAA-START.", "AAA-EPROC. EXIT.", "**", "*", "MOVE 1 TO X",
      "$"}},
};

class FrameTest : public TranslatorTest,
                  public ::testing::WithParamInterface<FrameCase> {};

TEST_P(FrameTest, TranslatesTheProcedureFrame) {
  settings_.section = GetParam().section;
  EXPECT_EQ(Translate(GetParam().lines), GetParam().text);
  EXPECT_TRUE(codes().empty());
  EXPECT_EQ(console_.lines(), Lines({"END OF INPUT REACHED"}));
}

INSTANTIATE_TEST_SUITE_P(Procedures, FrameTest,
                         ::testing::ValuesIn(kFrameCases),
                         [](const auto& info) { return info.param.name; });

TEST_F(MainPassTest, FrameItemsCarryTheirFields) {
  Translate({"    PROC READ-ALL.", "    PROCBEGIN", "    EPROC"});
  std::vector<std::string> frame;
  for (const Item& r : sink_.items())
    if (r.type == item_type::kWholeLine || r.type == item_type::kAreaAName)
      frame.push_back(Describe(r) + " size " + std::to_string(r.size));
  // A whole line has 66 characters because it runs from column 7 to column 72, 72 - 7 + 1. An
  // area-A word starts in column 8 and its size is the length of the name: 8 for READ-ALL, 9 for
  // AAA-START.
  EXPECT_EQ(frame, Lines({"* / 7/0 size 66", "P READ-ALL 8/0 size 8",
                          "P AAA-START 8/0 size 9", "P AAA-EPROC 8/0 J size 9",
                          "* ** 7/0 size 66", "* * 7/0 size 66"}));
  EXPECT_EQ(procedure_.name.Trimmed(), "READ-ALL");
  // View keeps the padding, so PROC has a blank behind it, which makes it as long as IPROC and
  // RPROC.
  EXPECT_EQ(procedure_.kind.View(), "PROC ");
  EXPECT_EQ(procedure_.psv_name.Trimmed(), "A-DEFAULT-PSV");
  EXPECT_EQ(procedure_.resume_counter, 1);
}

TEST_F(MainPassTest, SectionWordFollowsTheNameAndKeepsTheKeyword) {
  Translate({"    PROC READ-ALL PROCBEGIN", "    EPROC"});
  std::vector<std::string> items;
  for (const Item& r : sink_.items()) items.push_back(Describe(r));
  // READ-ALL, the space read after it, SECTION and its full stop; then the
  // entry label; PROCBEGIN itself is dropped.
  ASSERT_GE(items.size(), 9u);
  EXPECT_EQ(std::vector<std::string>(items.begin() + 3, items.begin() + 9),
            Lines({"P READ-ALL 8/0", "_ 0/0", "W SECTION 0/0", ". . 0/0",
                   "P AAA-START 8/0 J", ". . 0/0"}));
}

TEST_F(MainPassTest, SecondProcedureUsesTheNextLetter) {
  std::vector<std::string> text =
      Translate({"    PROC P1.", "    PROCBEGIN", "    EPROC", "    PROC P2.",
                 "    PROCBEGIN", "    EPROC"});
  EXPECT_EQ(text,
            (std::vector<std::string>{
                "/", "P1.", "AAA-START.", "AAA-EPROC. EXIT.", "**", "*", "/",
                "P2.", "BAA-START.", "BAA-EPROC. EXIT.", "**", "*", "$"}));
  EXPECT_EQ(procedure_.psv_name.Trimmed(), "B-DEFAULT-PSV");
}

TEST_F(MainPassTest, ProcedureOutsideTheProcedureDivisionWarns) {
  // Takes the state out of the PROCEDURE DIVISION. The pass warns, goes on with the translation
  // and enters the division itself, as the last check shows.
  state_.division.Enter(' ');
  Translate({"    PROC P1.", "    PROCBEGIN", "    EPROC"});
  EXPECT_EQ(codes(), Lines({"0204"}));
  EXPECT_EQ(console_.lines(), Lines({"Warning: No PROCEDURE DIVISION found",
                                     "END OF INPUT REACHED"}));
  EXPECT_EQ(state_.division.letter(), 'P');
}

// The labels take 26 letters and 10 digits in turn, 36 in all, so procedure 37 gets AAA-START a
// second time, and a diagnostic is given.
TEST_F(MainPassTest, ThirtySeventhProcedureStartsTheLettersAgain) {
  std::vector<std::string> lines;
  for (int i = 1; i <= 37; ++i) {
    lines.push_back("    PROC P" + std::to_string(i) + ".");
    lines.push_back("    PROCBEGIN");
    lines.push_back("    EPROC");
  }
  const std::vector<std::string> text = Translate(lines);
  EXPECT_EQ(codes(), Lines({"0120"}));
  // The 36th procedure has the letter 9; the 37th the letter A again.
  ASSERT_EQ(text.size(), 37u * 6 + 1);
  // A procedure gives six lines here, and the end of the input one more. Procedure 36 starts at
  // index 35 * 6 = 210, so its entry label, the third line, is at 212.
  EXPECT_EQ(text[35 * 6 + 2], "9AA-START.");
  EXPECT_EQ(text[36 * 6 + 1], "P37.");
  EXPECT_EQ(text[36 * 6 + 2], "AAA-START.");
  EXPECT_EQ(text[36 * 6 + 3], "AAA-EPROC. EXIT.");
}

// ---------------------------------------------------------------------------
// Structure keywords between procedures.

TEST_F(MainPassTest, StructureKeywordOutsideProceduresIsIgnored) {
  const std::vector<std::string> text =
      Translate({"    IF A = B", "    WHILE X", "    IF C = D", "    PROC P1.",
                 "    PROCBEGIN", "    EPROC"});
  // The keyword alone is replaced by a comment line; its operand X passes as text.
  EXPECT_EQ(text, (std::vector<std::string>{
                      "IF A = B", Ignored("WHILE"), "X", "IF C = D", "/", "P1.",
                      "AAA-START.", "AAA-EPROC. EXIT.", "**", "*", "$"}));
  EXPECT_EQ(codes(), Lines({"0301"}));
  // Only the statement before the first structure keyword is followed.
  EXPECT_EQ(scopes_.verbs(), Lines({"IF"}));
}

TEST_F(MainPassTest, CommentLinesHaveTheirExactText) {
  Start({"    MOVE"});
  stream_->NextItem();
  stream_->NextItem();
  ASSERT_TRUE(stream_->current().Is("MOVE"));
  // Has to be called while MOVE is current, since the text reported is that of the current item.
  // After the comment lines MOVE is no longer current, as the last check shows, so a caller that
  // needs the word has to use it before.
  InvalidItemComment(*output_);
  EndOfFileComment(*output_);
  std::vector<std::string> texts;
  for (const Item& r : sink_.items()) {
    EXPECT_EQ(r.type, item_type::kWholeLine);
    EXPECT_EQ(r.size, 66);
    EXPECT_EQ(r.new_position, 7);
    texts.emplace_back(r.text.Trimmed());
  }
  EXPECT_EQ(texts, Lines({Ignored("MOVE"), "**",
                          "**     ERROR   UNEXPECTED END OF FILE", "**"}));
  EXPECT_TRUE(stream_->current().Is("*"));
}

// ---------------------------------------------------------------------------
// The end of the input inside a procedure.

struct EndOfInputCase {
  const char* name;
  std::vector<std::string> lines;
  std::vector<std::string> text;
  std::vector<std::string> codes;
};

void PrintTo(const EndOfInputCase& c, std::ostream* os) { *os << c.name; }

// What comes out depends on how far the procedure had got. Right after PROC the search for a name
// gives 0306 with an empty ignored item, then 0302. After the name, the name stands without a full
// stop or SECTION. Before PROCBEGIN the end-of-file comment follows the end-of-input item. In the
// body 0302 comes without a comment, and no exit paragraph is written.
const EndOfInputCase kEndOfInputCases[] = {
    {"right_after_the_keyword",
     {"    PROC"},
     {"/", Ignored("")},
     {"0306", "0302"}},
    {"after_the_name", {"    PROC P1"}, {"/", "P1", "$"}, {"0302"}},
    {"before_procbegin",
     {"    PROC P1.", "    MOVE 1 TO X"},
     {"/", "P1.", "AAA-START.", "MOVE 1 TO X", "$", "**",
      "**     ERROR   UNEXPECTED END OF FILE", "**"},
     {"0302"}},
    {"in_the_body",
     {"    PROC P1.", "    PROCBEGIN", "    MOVE 1 TO X"},
     {"/", "P1.", "AAA-START.", "MOVE 1 TO X", "$"},
     {"0302"}},
};

class EndOfInputTest : public TranslatorTest,
                       public ::testing::WithParamInterface<EndOfInputCase> {};

TEST_P(EndOfInputTest, EndsThePass) {
  EXPECT_EQ(Translate(GetParam().lines), GetParam().text);
  EXPECT_EQ(codes(), GetParam().codes);
  EXPECT_EQ(console_.lines(), Lines({"END OF INPUT REACHED"}));
}

INSTANTIATE_TEST_SUITE_P(Procedures, EndOfInputTest,
                         ::testing::ValuesIn(kEndOfInputCases),
                         [](const auto& info) { return info.param.name; });

TEST_F(MainPassTest, NonWordBeforeTheNameIsIgnored) {
  const std::vector<std::string> text =
      Translate({"    PROC , P1.", "    PROCBEGIN", "    EPROC"});
  EXPECT_EQ(text,
            (std::vector<std::string>{"/", Ignored(","), "P1.", "AAA-START.",
                                      "AAA-EPROC. EXIT.", "**", "*", "$"}));
  EXPECT_EQ(codes(), Lines({"0306"}));
}

// ---------------------------------------------------------------------------
// The procedure body.

TEST_F(MainPassTest, MisplacedSubcommandInABodyIsDropped) {
  const std::vector<std::string> text = TranslateBody(
      {"    MOVE 1 TO X", "    QUIT", "    ADMIT FI", "    ADD 1 TO X"});
  EXPECT_EQ(text, InFirstProcedure({"MOVE 1 TO X", "ADD 1 TO X"}));
  // One code for each of QUIT, ADMIT and FI. They leave no comment line in a body, unlike a
  // misplaced keyword between procedures.
  EXPECT_EQ(codes(), Lines({"0314", "0314", "0314"}));
  EXPECT_EQ(scopes_.verbs(), Lines({"ADD"}));
}

TEST_F(MainPassTest, LabelBeforeTheEndNamesNothingInTheNextProcedure) {
  const std::vector<std::string> text =
      Translate({"    PROC P1.", "    PROCBEGIN", "    :LEFTOVER", "    EPROC",
                 "    PROC P2.", "    PROCBEGIN", "    WHILE BEGIN", "    FI",
                 "    EPROC"});
  // A label left over at EPROC must not be taken by the WHILE of the next procedure. Looking for
  // BAA-WHILE as well shows that this loop was translated, so the absence of the word means
  // something.
  bool found = false;
  for (const std::string& line : text) {
    EXPECT_EQ(line.find("LEFTOVER"), std::string::npos) << line;
    if (line.starts_with("BAA-WHILE.")) found = true;
  }
  EXPECT_TRUE(found);
}

// Records what the main pass asks of inverted and recursive procedures.
class RecordingVariants : public ProcedureVariants {
 public:
  // Keeps references to the reader and the output stage, so it must not outlive them. The result
  // of the header is fixed here, whatever is read.
  RecordingVariants(ItemReader& reader, OutputStage& output,
                    HeaderEnd header_end)
      : reader_(reader), output_(output), header_end_(header_end) {}

  // Reads on to the PROCBEGIN (the operand of PSVNAME when the header is
  // given up), or to the end of the input.
  HeaderEnd TranslateHeader() override {
    Call("header");
    // The end is tested too, or a header without PROCBEGIN would keep the loop running. PROCBEGIN
    // is left as the current item for the pass.
    while (!reader_.end_of_items() && !reader_.item().Is("PROCBEGIN"))
      reader_.NextItem();
    return header_end_;
  }
  void EmitEntryCode() override {
    Call("entry");
    // A word that does not occur in the sources, so its place in the output shows where the entry
    // code goes: after the entry label and before the body.
    output_.EmitWordSpace("ENTRY-CODE");
  }
  void EmitExitCode() override { Call("exit"); }
  void TranslateProcedureKeyword() override {
    Call("keyword");
    reader_.NextItem();
  }

  std::vector<std::string> calls;

 private:
  // The call and the text of the item current at the call.
  void Call(std::string name) {
    std::string_view text = reader_.item().text.Trimmed();
    // A blank item adds nothing, which is why the header and entry calls appear in the tests as
    // bare words.
    if (!text.empty()) name.append(" ").append(text);
    calls.push_back(name);
  }
  ItemReader& reader_;
  OutputStage& output_;
  HeaderEnd header_end_;
};

// The engine and the main pass built again with `variants`.
class MainPassVariantsTest : public MainPassTest {
 protected:
  // Called after Start and before TranslateProgram, so that the pass that runs is the one built
  // with these variants.
  void UseVariants(ProcedureVariants& variants) {
    BuildEngine(scopes_, variants);
  }
};

TEST_F(MainPassVariantsTest, InvertedProceduresGoToTheirTranslator) {
  Start({"    IPROC READER.", "    PSVNAME RD-STATE", "    PROCBEGIN",
         "    SREAD", "    EPROC", "    PROC P2.", "    PROCBEGIN",
         "    SWRITE", "    EPROC"});
  RecordingVariants variants(translator_->reader, *output_,
                             HeaderEnd::kProcBegin);
  UseVariants(variants);
  main_pass_->TranslateProgram();
  // The entry code sees the item after PROCBEGIN, which stays current.
  EXPECT_EQ(variants.calls, Lines({"header", "entry", "keyword SREAD",
                                   "exit EPROC", "keyword SWRITE"}));
  const std::vector<std::string> text = Render(sink_.items());
  EXPECT_EQ(text, (std::vector<std::string>{
                      "/", "READER.", "AAA-START. ENTRY-CODE",
                      "AAA-EPROC. EXIT.", "**", "*", "/", "P2.", "BAA-START.",
                      "BAA-EPROC. EXIT.", "**", "*", "$"}));
}

TEST_F(MainPassVariantsTest, AbandonedHeaderGoesBackOutsideProcedures) {
  Start({"    IPROC READER.", "    PSVNAME PROCBEGIN", "    MOVE 1 TO X",
         "    EPROC"});
  // The header stops at PROCBEGIN and is reported as given up, so the pass goes on from that very
  // item as text between procedures.
  RecordingVariants variants(translator_->reader, *output_,
                             HeaderEnd::kAbandoned);
  UseVariants(variants);
  main_pass_->TranslateProgram();
  // PROCBEGIN and EPROC, met between procedures, are misplaced.
  EXPECT_EQ(codes(), Lines({"0301", "0301"}));
  EXPECT_EQ(console_.lines(), Lines({"END OF INPUT REACHED"}));
}

TEST_F(MainPassVariantsTest, EndOfInputInAVariantHeaderEndsThePass) {
  Start({"    IPROC READER.", "    PSVNAME"});
  RecordingVariants variants(translator_->reader, *output_,
                             HeaderEnd::kEndOfInput);
  UseVariants(variants);
  main_pass_->TranslateProgram();
  // RecordingVariants reports nothing itself, so 0302 comes from the main pass when the header
  // returns kEndOfInput.
  EXPECT_EQ(codes(), Lines({"0302"}));
  EXPECT_EQ(console_.lines(), Lines({"END OF INPUT REACHED"}));
}

}  // namespace
}  // namespace structure_test
}  // namespace kelpran
