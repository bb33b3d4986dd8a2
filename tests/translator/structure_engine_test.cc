/*
 * Runs small source programs through the main pass and checks what the structure engine makes of
 * them: paragraph labels, jumps, comment lines and diagnostics. A test hands its lines to
 * Translate or TranslateBody, which build the stages anew over the fixture's members and run the
 * pass; the output lands in a recording sink and the raises in a recorder. Settings are changed
 * before that call, and the accessors such as codes(), AreaANames() and CommentLines() are read
 * after it. Many tests also check that the engine's level is back at 0, so that no structure stays
 * on the stack. The label functions are tested directly, without a program.
 */
#include "translator/structure_engine.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "driver/diagnostic_reporter.h"
#include "translator/keywords.h"
#include "translator_fixture.h"

namespace kelpran {
namespace structure_test {
namespace {

using StructureEngineTest = TranslatorTest;

// The comment line that reports `text` as an ignored item.
std::string Ignored(std::string_view text) {
  // WHILE gives "*WHILE", 25 blanks and then the message, since the text is padded to 30
  // characters before the message is appended.
  std::string line(1, '*');
  line.append(PadTo(text, 30)).append("**  INVALID ITEM IGNORED");
  return line;
}

// `lines` as the body of PROC P1, without the EPROC.
std::vector<std::string> Procedure(std::vector<std::string> lines) {
  lines.insert(lines.begin(), {"    PROC P1.", "    PROCBEGIN"});
  return lines;
}

// ---------------------------------------------------------------------------
// Labels.

TEST(LabelLetterTest, NumbersOfTheAlphabet) {
  // Counts start at 1: 1 to 26 give the letters and 27 to 36 the digits, so 27 is '0' and 36 is
  // '9'. Values on either side of that range, 0 included, give '*'.
  const struct {
    int n;
    char letter;
  } kCases[] = {{1, 'A'},  {2, 'B'},  {26, 'Z'}, {27, '0'}, {36, '9'},
                {37, '*'}, {40, '*'}, {41, '*'}, {0, '*'}};
  for (const auto& c : kCases) EXPECT_EQ(LabelLetter(c.n), c.letter) << c.n;
}

// A label is the letters, the name with its own leading "-", then "-" and the part. Because the
// name brings its hyphen along, an empty name leaves a single one, as in "ABA-WHILE". With a full
// name, 3 + 1 + 15 + 1 characters are used before the part, which leaves 10: SELECTCASE just fits,
// and PARTPARTPARTPART is cut to PARTPARTPA.
TEST(StructureLabelTest, LettersNameAndPart) {
  const struct {
    const char* letters;
    const char* name;
    const char* part;
    const char* label;
  } kCases[] = {
      {"ABA", "", "WHILE", "ABA-WHILE"},
      {"ABA", "-LOOP1", "WHILE", "ABA-LOOP1-WHILE"},
      {"ABA", "-LOOP1", "END", "ABA-LOOP1-END"},
      // The name keeps its first 15 characters after the "-".
      {"ABA", "-ABCDEFGHIJKLMNOPQRS", "END", "ABA-ABCDEFGHIJKLMNO-END"},
      {"AAA", "-ABCDEFGHIJKLMNOPQRS", "SELECTCASE",
       "AAA-ABCDEFGHIJKLMNO-SELECTCASE"},
      // The label ends after 30 characters.
      {"AAA", "-ABCDEFGHIJKLMNOPQRS", "PARTPARTPARTPART",
       "AAA-ABCDEFGHIJKLMNO-PARTPARTPA"},
      // Name and part count up to their first space.
      {"AAB", "-TWO WORDS", "JUMP TABLE", "AAB-TWO-JUMP"},
  };
  for (const auto& c : kCases) {
    StructureRecord record;
    record.letters.Assign(c.letters);
    record.name.Assign(c.name);
    // The label is a fixed text of 30 characters, so the expected text needs its trailing blanks
    // too.
    EXPECT_EQ(StructureLabel(record, c.part).View(), PadTo(c.label, 30))
        << c.label;
  }
}

// The three letters count the procedure, the nesting level and the structure within that level.
// The three inner loops of P1 are therefore ABA, ABB and ABC, and the loop of P2 starts again at
// BAA.
TEST_F(StructureEngineTest, LettersOfProcedureLevelAndCount) {
  Translate(
      Procedure({"    WHILE BEGIN", "        WHILE BEGIN", "        FI",
                 "        WHILE BEGIN", "        FI", "        WHILE BEGIN",
                 "        FI", "    FI", "    EPROC", "    PROC P2.",
                 "    PROCBEGIN", "    WHILE BEGIN", "    FI", "    EPROC"}));
  std::vector<std::string> heads;
  // The area-A names also hold the procedure names and the START, END and EPROC labels, so the
  // loop heads are picked out by their suffix.
  for (const std::string& name : AreaANames())
    if (name.ends_with("-WHILE")) heads.push_back(name);
  EXPECT_EQ(heads, Lines({"AAA-WHILE", "ABA-WHILE", "ABB-WHILE", "ABC-WHILE",
                          "BAA-WHILE"}));
  EXPECT_TRUE(codes().empty());
}

// A label may stand on a line of its own or directly before the keyword. It is used up by the
// structure it names: the third loop has none and becomes plain AAC-WHILE. The 19 letters of the
// second name are cut to 15, ending at O, at the head, in the jumps and at the END label alike.
TEST_F(StructureEngineTest, PendingLabelNamesTheNextStructure) {
  const std::vector<std::string> text =
      TranslateBody({"    :LOOP1", "    WHILE BEGIN", "    FI",
                     "    :ABCDEFGHIJKLMNOPQRS WHILE BEGIN", "    FI",
                     "    WHILE BEGIN", "    FI"});
  EXPECT_EQ(
      text,
      InFirstProcedure(
          {"AAA-LOOP1-WHILE. IF  NEXT SENTENCE  ELSE GO TO AAA-LOOP1-END.",
           "GO TO AAA-LOOP1-WHILE.", "AAA-LOOP1-END.",
           "AAB-ABCDEFGHIJKLMNO-WHILE. IF  NEXT SENTENCE  ELSE GO TO "
           "AAB-ABCDEFGHIJKLMNO-END.",
           "GO TO AAB-ABCDEFGHIJKLMNO-WHILE.", "AAB-ABCDEFGHIJKLMNO-END.",
           "AAC-WHILE. IF  NEXT SENTENCE  ELSE GO TO AAC-END.",
           "GO TO AAC-WHILE.", "AAC-END."}));
  // A name still pending here would be attached to a later structure.
  EXPECT_TRUE(stream_->pending_label().IsBlank());
}

// ---------------------------------------------------------------------------
// Bodies and nesting.

TEST_F(StructureEngineTest, NestedBodiesGoOnAfterEachInnerStructure) {
  // The loop, the SELECT and the inner loop are at levels 1, 2 and 3, hence AAA, ABA and ACA.
  // After each FI the text goes on in the body around it: MOVE 2 follows ACA-END but still belongs
  // to the case, so the jump to ABA-END comes after it, and MOVE 3 follows ABA-END but comes
  // before the jump back to AAA-WHILE.
  const std::vector<std::string> text = TranslateBody(
      {"    WHILE A BEGIN", "        SELECT", "        CASE B BEGIN",
       "            WHILE C BEGIN", "                MOVE 1 TO X",
       "            FI", "            MOVE 2 TO X", "        FI",
       "        MOVE 3 TO X", "    FI", "    MOVE 4 TO X"});
  EXPECT_EQ(
      text,
      InFirstProcedure(
          {"AAA-WHILE. IF  A NEXT SENTENCE  ELSE GO TO AAA-END.", "ABA-SELECT.",
           "IF B NEXT SENTENCE  ELSE GO TO ABA-TEST-0001.", "ABA-CASE-0001.",
           "ACA-WHILE. IF  C NEXT SENTENCE  ELSE GO TO ACA-END.", "MOVE 1 TO X",
           "GO TO ACA-WHILE.", "ACA-END.", "MOVE 2 TO X", "GO TO ABA-END.",
           "ABA-TEST-0001.", "ABA-END.", "MOVE 3 TO X", "GO TO AAA-WHILE.",
           "AAA-END.", "MOVE 4 TO X"}));
  EXPECT_TRUE(codes().empty());
  EXPECT_EQ(engine_->level(), 0);
}

// A paragraph name cannot start inside an open sentence, so the MOVE is closed by a "." first. The
// engine knows of the open sentence through the word count that the fixture's sink keeps; a loop
// that directly follows a label, as in the other tests, gets no such stop.
TEST_F(StructureEngineTest, StatementBeforeANestedStructureGetsAFullStop) {
  const std::vector<std::string> text =
      TranslateBody({"    MOVE 1 TO X", "    WHILE BEGIN", "    FI"});
  EXPECT_EQ(text, InFirstProcedure(
                      {"MOVE 1 TO X", ".",
                       "AAA-WHILE. IF  NEXT SENTENCE  ELSE GO TO AAA-END.",
                       "GO TO AAA-WHILE.", "AAA-END."}));
}

// Both verbs are in the format table with the same subtype, yet ADD alone reaches the scopes. MOVE
// is passed through by the engine itself as ordinary items.
TEST_F(StructureEngineTest, ScopeVerbsInABodyGoToTheScopes) {
  TranslateBody({"    WHILE A BEGIN", "        ADD 1 TO X",
                 "        MOVE 1 TO Y", "    FI"});
  EXPECT_EQ(scopes_.verbs(), Lines({"ADD"}));
}

TEST_F(StructureEngineTest, MisplacedSubcommandInABodyIsDropped) {
  const std::vector<std::string> text =
      TranslateBody({"    WHILE A BEGIN", "        MOVE 1 TO X",
                     "        ADMIT", "        MOVE 2 TO X", "    FI"});
  EXPECT_EQ(text, InFirstProcedure(
                      {"AAA-WHILE. IF  A NEXT SENTENCE  ELSE GO TO AAA-END.",
                       "MOVE 1 TO X", "MOVE 2 TO X", "GO TO AAA-WHILE.",
                       "AAA-END."}));
  EXPECT_EQ(raised(), Lines({"0314@5 'ADMIT'"}));
}

TEST_F(StructureEngineTest, EndOfInputAbandonsEveryOpenStructure) {
  const std::vector<std::string> text = Translate(
      Procedure({"    WHILE A BEGIN", "        WHILE B BEGIN",
                 "            WHILE C BEGIN", "                MOVE 1 TO X"}));
  // Each of the three loops raises 0310, 0399 and 0307 as it is abandoned, and the procedure adds
  // 0302 at the end.
  EXPECT_EQ(codes(), Lines({"0310", "0399", "0307", "0310", "0399", "0307",
                            "0310", "0399", "0307", "0302"}));
  // One error at the end, each structure and the procedure it closes a
  // note, innermost first.
  EXPECT_EQ(
      raised(),
      Lines({"0310@6 + :5 WHILE opened here", "0399@6 follows",
             "0307@6 follows", "0310@6 follows + :4 WHILE opened here",
             "0399@6 follows", "0307@6 follows",
             "0310@6 follows + :3 WHILE opened here", "0399@6 follows",
             "0307@6 follows", "0302@6 follows + :1 PROC P1 opened here"}));
  // No END label for any of them.
  EXPECT_EQ(AreaANames(),
            Lines({"P1", "AAA-START", "AAA-WHILE", "ABA-WHILE", "ACA-WHILE"}));
  // The size is asserted first because the next check indexes from the end. The last statement is
  // still output, and the end of input follows it directly, with no jump back and no EPROC
  // paragraph.
  ASSERT_GE(text.size(), 2u);
  EXPECT_EQ(text[text.size() - 2], "MOVE 1 TO X");
  EXPECT_EQ(text.back(), "$");
  EXPECT_EQ(console_.lines(), Lines({"END OF INPUT REACHED"}));
  EXPECT_EQ(engine_->level(), 0);
}

// An EPROC that arrives while a structure is still open. The lines follow the two header lines and
// contain every EPROC the case needs.
struct ProcedureEndCase {
  const char* name;
  std::vector<std::string> lines;
  std::vector<std::string> codes;
  // In output order, starting with the P1 and AAA-START of the procedure frame. A missing END
  // label here means that the structure was closed without one.
  std::vector<std::string> area_a_names;
};

// GoogleTest finds this function through the argument's namespace and prints the case name in
// failure messages in place of the raw bytes of the struct.
void PrintTo(const ProcedureEndCase& c, std::ostream* os) { *os << c.name; }

// What the EPROC does depends on where it is met. In a loop it closes the loop and then still ends
// the procedure, so one EPROC is enough. In a SEQUENCE or a case body it is used up by the
// structure; MOVE 2 is then still inside the procedure, and a second EPROC has to end it. Where no
// body has begun yet, 0305 is raised as well. Two nested loops raise the pair 0311 and 0399 once
// each.
const ProcedureEndCase kProcedureEndCases[] = {
    {"in_a_loop_body_closes_it_and_ends_the_procedure",
     {"    WHILE A BEGIN", "        MOVE 1 TO X", "    EPROC"},
     {"0311", "0399"},
     {"P1", "AAA-START", "AAA-WHILE", "AAA-EPROC"}},
    {"in_a_loop_condition_abandons_it",
     {"    WHILE A", "    EPROC"},
     {"0311", "0399", "0305"},
     {"P1", "AAA-START", "AAA-WHILE", "AAA-EPROC"}},
    {"in_a_sequence_ends_it_and_is_used_up",
     {"    SEQUENCE", "        MOVE 1 TO X", "    EPROC", "    MOVE 2 TO X",
      "    EPROC"},
     {"0311", "0399"},
     {"P1", "AAA-START", "AAA-SEQUENCE", "AAA-END", "AAA-EPROC"}},
    {"in_a_case_body_closes_the_selection_and_is_used_up",
     {"    SELECT", "    CASE A BEGIN", "        MOVE 1 TO X", "    EPROC",
      "    MOVE 2 TO X", "    EPROC"},
     {"0311", "0399"},
     {"P1", "AAA-START", "AAA-SELECT", "AAA-CASE-0001", "AAA-EPROC"}},
    {"before_the_first_case_abandons_the_selection",
     {"    SELECT", "    EPROC"},
     {"0311", "0399", "0305"},
     {"P1", "AAA-START", "AAA-SELECT", "AAA-EPROC"}},
    {"in_a_nested_loop_closes_both",
     {"    WHILE A BEGIN", "        WHILE B BEGIN", "    EPROC"},
     {"0311", "0399", "0311", "0399"},
     {"P1", "AAA-START", "AAA-WHILE", "ABA-WHILE", "AAA-EPROC"}},
};

class ProcedureEndTest
    : public TranslatorTest,
      public ::testing::WithParamInterface<ProcedureEndCase> {};

TEST_P(ProcedureEndTest, EndsTheStructure) {
  const std::vector<std::string> text = Translate(Procedure(GetParam().lines));
  EXPECT_EQ(codes(), GetParam().codes);
  EXPECT_EQ(AreaANames(), GetParam().area_a_names);
  // The procedure itself ends normally.
  ASSERT_GE(text.size(), 3u);
  // These are the last three lines of the frame that InFirstProcedure describes. They are missing
  // when a procedure is abandoned at the end of input, so they show that the EPROC was honoured.
  EXPECT_EQ(std::vector<std::string>(text.end() - 3, text.end()),
            Lines({"**", "*", "$"}));
  EXPECT_EQ(engine_->level(), 0);
}

// The case names become part of the test names, as in
// EndsTheStructure/in_a_loop_condition_abandons_it, so they have to be unique and may hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Structures, ProcedureEndTest,
                         ::testing::ValuesIn(kProcedureEndCases),
                         [](const auto& info) { return info.param.name; });

// Input that stops inside one structure; the lines have no EPROC, so the procedure is left open as
// well.
struct EndOfInputCase {
  const char* name;
  std::vector<std::string> lines;
  std::vector<std::string> codes;
};

void PrintTo(const EndOfInputCase& c, std::ostream* os) { *os << c.name; }

// The first code tells where the input stopped: 0313 inside the condition of a loop or a case,
// 0310 in a body or before the first case. The three codes after it are the same everywhere.
const EndOfInputCase kEndOfInputCases[] = {
    {"loop_condition", {"    WHILE A"}, {"0313", "0399", "0307", "0302"}},
    {"before_the_first_case", {"    SELECT"}, {"0310", "0399", "0307", "0302"}},
    {"case_condition",
     {"    SELECT", "    CASE A"},
     {"0313", "0399", "0307", "0302"}},
    {"case_body",
     {"    SELECT", "    CASE A BEGIN"},
     {"0310", "0399", "0307", "0302"}},
    {"sequence_body", {"    SEQUENCE"}, {"0310", "0399", "0307", "0302"}},
};

class StructureEndOfInputTest
    : public TranslatorTest,
      public ::testing::WithParamInterface<EndOfInputCase> {};

TEST_P(StructureEndOfInputTest, AbandonsTheStructure) {
  Translate(Procedure(GetParam().lines));
  EXPECT_EQ(codes(), GetParam().codes);
  EXPECT_EQ(engine_->level(), 0);
  // The console message appears once, although four diagnostics are raised.
  EXPECT_EQ(console_.lines(), Lines({"END OF INPUT REACHED"}));
}

INSTANTIATE_TEST_SUITE_P(Structures, StructureEndOfInputTest,
                         ::testing::ValuesIn(kEndOfInputCases),
                         [](const auto& info) { return info.param.name; });

// ---------------------------------------------------------------------------
// Trace comment lines.

TEST_F(StructureEngineTest, DiagnosticLevelTwoShowsOpeningAndClosing) {
  // Set before the translation, since the opening lines are written while the program is being
  // read.
  settings_.diag_level = '2';
  const std::vector<std::string> text =
      TranslateBody({"    :LOOP1 WHILE BEGIN", "        SELECTCASE A BEGIN",
                     "        FI", "    FI", "    MOVE 1 TO X"});
  // Each opening line comes before the label of its structure and each closing line after its END
  // label. A SELECTCASE closes as SELECT. The name in a closing line begins after 30 characters:
  // "**END OF WHILE" takes 14 and 16 blanks follow. The inner structure has no name, and its
  // trailing blanks are trimmed by the rendering.
  EXPECT_EQ(
      text,
      InFirstProcedure(
          {"******WHILE",
           "AAA-LOOP1-WHILE. IF  NEXT SENTENCE  ELSE GO TO AAA-LOOP1-END.",
           "******SELECTCASE",
           "ABA-SELECTCASE.  IF A NEXT SENTENCE  ELSE GO TO ABA-TEST-0001.",
           "ABA-CASE-0001.", "GO TO ABA-END.", "ABA-TEST-0001.", "ABA-END.",
           "**END OF SELECT", "GO TO AAA-LOOP1-WHILE.", "AAA-LOOP1-END.",
           "**END OF WHILE" + std::string(16, ' ') + "-LOOP1", "MOVE 1 TO X"}));
}

// The "/" comes from the start of the procedure. The "**" and "*" of a normal procedure end are
// missing too, because the procedure is abandoned together with the loop.
TEST_F(StructureEngineTest, AbandonedStructuresShowNoClosingLine) {
  settings_.diag_level = '2';
  Translate(Procedure({"    WHILE A BEGIN", "        MOVE 1 TO X"}));
  EXPECT_EQ(CommentLines(), Lines({"/", "******WHILE"}));
}

// ---------------------------------------------------------------------------
// Limits.

TEST_F(StructureEngineTest, ThirtySeventhLevelIsNotTranslated) {
  // The level letter has 36 values, A to Z and 0 to 9, so 37 nested loops go exactly one past the
  // limit.
  std::vector<std::string> lines;
  for (int i = 0; i < 37; ++i) lines.push_back("    WHILE BEGIN");
  lines.push_back("    MOVE 1 TO X");
  // The first FI belongs to the 37th loop and is ignored with it; the other 36 close the loops
  // that were translated. If the ignored loop did not take its own FI, the outermost one would be
  // left without a match.
  for (int i = 0; i < 37; ++i) lines.push_back("    FI");
  lines.push_back("    MOVE 2 TO X");
  const std::vector<std::string> text = TranslateBody(lines);

  EXPECT_EQ(codes(), Lines({"0121", "0399"}));
  // The 37th structure's keywords become comment lines; its body passes.
  EXPECT_EQ(CommentLines(), Lines({"/", Ignored("WHILE"), Ignored("BEGIN"),
                                   Ignored("FI"), "**", "*"}));
  int heads = 0;
  int ends = 0;
  for (const std::string& name : AreaANames()) {
    // A '*' in a name would mean that the 37th level had been given a label after all.
    EXPECT_EQ(name.find('*'), std::string::npos) << name;
    if (name.ends_with("-WHILE")) ++heads;
    if (name.ends_with("-END")) ++ends;
  }
  EXPECT_EQ(heads, 36);
  EXPECT_EQ(ends, 36);
  const std::vector<std::string> names = AreaANames();
  // P1 and AAA-START come first, so the 36 heads are at indexes 2 to 37 and the last is level 36,
  // whose letter is '9'. The END labels start at index 38 with that same innermost loop.
  EXPECT_EQ(names[2 + 35], "A9A-WHILE");
  EXPECT_EQ(names[2 + 36], "A9A-END");
  // The four lines after it are the EPROC paragraph, "**", "*" and "$", so the statement is
  // outside all loops but still within the procedure.
  EXPECT_EQ(text[text.size() - 5], "MOVE 2 TO X");
  EXPECT_EQ(engine_->level(), 0);
}

// Here the count within one level runs out, not the depth. Unlike a loop nested too deep, the 37th
// and 38th loops are still translated, each with one 0122 and a '*' as its third letter.
TEST_F(StructureEngineTest, StructuresPastTheThirtySixthAtOneLevelAreReported) {
  std::vector<std::string> lines;
  for (int i = 0; i < 38; ++i) {
    lines.push_back("    WHILE BEGIN");
    lines.push_back("    FI");
  }
  TranslateBody(lines);
  EXPECT_EQ(codes(), Lines({"0122", "0122"}));
  std::vector<std::string> heads;
  for (const std::string& name : AreaANames())
    if (name.ends_with("-WHILE")) heads.push_back(name);
  ASSERT_EQ(heads.size(), 38u);
  // Index 26 is the 27th loop, the first to get a digit; index 35 is the 36th, the last with a
  // character of its own.
  EXPECT_EQ(heads[26], "AA0-WHILE");
  EXPECT_EQ(heads[35], "AA9-WHILE");
  EXPECT_EQ(heads[36], "AA*-WHILE");
  EXPECT_EQ(heads[37], "AA*-WHILE");
}

// ---------------------------------------------------------------------------
// QUIT.

struct QuitCase {
  // The body and the expected text are both given without the procedure frame, which TranslateBody
  // and InFirstProcedure add.
  const char* name;
  std::vector<std::string> body;
  std::vector<std::string> text;
  std::vector<std::string> codes;
};

void PrintTo(const QuitCase& c, std::ostream* os) { *os << c.name; }

// A QUIT that finds no target raises 0318 and is dropped together with its name, while a statement
// after it on the same line is kept. A named QUIT can leave several structures at once: from
// inside ABA it jumps to AAA-SCAN-END and passes over ABA-END.
const QuitCase kQuitCases[] = {
    {"unnamed_outside_any_posit_is_dropped",
     {"    WHILE A BEGIN", "        QUIT", "        MOVE 1 TO X", "    FI"},
     {"AAA-WHILE. IF  A NEXT SENTENCE  ELSE GO TO AAA-END.", "MOVE 1 TO X",
      "GO TO AAA-WHILE.", "AAA-END."},
     {"0318"}},
    {"named_leaves_the_named_structure",
     {"    :SCAN WHILE A BEGIN", "        WHILE B BEGIN",
      "            QUIT :SCAN", "        FI", "    FI"},
     {"AAA-SCAN-WHILE. IF  A NEXT SENTENCE  ELSE GO TO AAA-SCAN-END.",
      "ABA-WHILE. IF  B NEXT SENTENCE  ELSE GO TO ABA-END.",
      "GO TO AAA-SCAN-END.", "GO TO ABA-WHILE.", "ABA-END.",
      "GO TO AAA-SCAN-WHILE.", "AAA-SCAN-END."},
     {}},
    {"named_without_such_structure_is_dropped",
     {"    :SCAN WHILE A BEGIN", "        QUIT :NOPE MOVE 1 TO X", "    FI"},
     {"AAA-SCAN-WHILE. IF  A NEXT SENTENCE  ELSE GO TO AAA-SCAN-END.",
      "MOVE 1 TO X", "GO TO AAA-SCAN-WHILE.", "AAA-SCAN-END."},
     {"0318"}},
};

class QuitTest : public TranslatorTest,
                 public ::testing::WithParamInterface<QuitCase> {};

TEST_P(QuitTest, JumpsOrIsDropped) {
  EXPECT_EQ(TranslateBody(GetParam().body), InFirstProcedure(GetParam().text));
  EXPECT_EQ(codes(), GetParam().codes);
}

INSTANTIATE_TEST_SUITE_P(Structures, QuitTest, ::testing::ValuesIn(kQuitCases),
                         [](const auto& info) { return info.param.name; });

TEST_F(StructureEngineTest, QuitRemembersItsTargetName) {
  TranslateBody({"    :SCAN WHILE A BEGIN", "        QUIT :SCAN", "    FI"});
  // The name is kept with a leading "-" in place of the ":" of the source, the form in which it is
  // joined into labels.
  EXPECT_EQ(procedure_.quit_target.Trimmed(), "-SCAN");
  // The three items with this text are the target of the loop's exit test, the target of the QUIT
  // and the END label itself. The numbers after the text are the new position and the indent.
  const std::vector<std::string> jumps = DescribeAll("AAA-SCAN-END");
  ASSERT_EQ(jumps.size(), 3u);
  // The exit test is indented one step; the QUIT's jump is not.
  EXPECT_EQ(jumps[0], "W AAA-SCAN-END 0/4");
  EXPECT_EQ(jumps[1], "W AAA-SCAN-END 0/0");
  EXPECT_EQ(jumps[2], "P AAA-SCAN-END 8/0");
}

// ---------------------------------------------------------------------------
// POSIT and ASSUME.

// An unnamed QUIT in a loop inside an ASSUME leaves for the ASSUME's ADMIT
// part.
TEST_F(StructureEngineTest, UnnamedQuitInsideBacktrackingGoesToItsAdmitPart) {
  // The items are looked at one by one here, so the pass is started directly and the output is not
  // rendered as text.
  Start(Procedure({"    ASSUME", "        WHILE A BEGIN", "            QUIT",
                   "        FI", "    ADMIT", "        MOVE 2 TO X", "    FI",
                   "    EPROC"}));
  main_pass_->TranslateProgram();
  EXPECT_EQ(DescribeAll("AAA-ASSUME"), Lines({"P AAA-ASSUME 8/0 J"}));
  // One jump and one label: the QUIT skips the END label of the loop around it and goes to the
  // ADMIT part of the enclosing ASSUME.
  EXPECT_EQ(DescribeAll("AAA-ADMIT"),
            Lines({"W AAA-ADMIT 0/0", "P AAA-ADMIT 8/0"}));
  EXPECT_EQ(codes(), Lines({}));
}

// ---------------------------------------------------------------------------
// A misplaced subcommand caused by a misspelt keyword before it.

// Standard error of a run of the main pass over PROG.CBL.
class MisspeltKeywordTest : public TranslatorTest {
 protected:
  // The reporter is added as a listener on the pipeline's diagnostics, so it sees the raises of
  // the pass and turns them into the error lines that these tests compare.
  MisspeltKeywordTest() {
    pipeline_.listeners_of_diagnostics.AddListener(reporter_);
  }
  // The source name is set before the pass because it starts every error line. The flush has to
  // come before the lines are read, so that whatever the reporter still holds is among them.
  std::vector<std::string> ErrorLines(const Lines& lines) {
    settings_.source_name.Assign("PROG.CBL");
    Translate(lines);
    reporter_.Flush();
    return console_.errors();
  }

  // Built from references to fixture members, which exist by then because the base class is
  // constructed first.
  DiagnosticReporter reporter_{diagnostics_.catalogue(), settings_, console_};
};

// The program of a user who misspelt WHILE (line 21, its FI at 36) and
// OTHERWISE (line 31): 17 comment lines, then its one procedure from line
// 18 on, with `misspelt` for the WHILE and `otherwise` for the OTHERWISE.
Lines Payroll(std::string_view misspelt, std::string_view otherwise) {
  Lines lines(17, "* PAYROLL");
  const Lines procedure = {
      "    PROC SUM-PAY.",
      "    PROCBEGIN",
      "        MOVE 1 TO EMP-INDEX",
      "        " + std::string(misspelt) + " EMP-INDEX NOT > EMP-COUNT",
      "        BEGIN",
      "            ADD 1 TO TOTAL-PAY",
      "            SELECT",
      "            CASE EMP-GRADE = 1",
      "            BEGIN",
      "                ADD 100 TO BONUS-PAY",
      "            CASE EMP-GRADE = 2",
      "            BEGIN",
      "                ADD 50 TO BONUS-PAY",
      "            " + std::string(otherwise),
      "            BEGIN",
      "                MOVE 0 TO BONUS-PAY",
      "            FI",
      "            ADD 1 TO EMP-INDEX",
      "        FI",
      "    EPROC"};
  lines.insert(lines.end(), procedure.begin(), procedure.end());
  return lines;
}

TEST_F(MisspeltKeywordTest, MisplacedSubcommandsAreShownAtTheMisspeltWord) {
  // The BEGIN after each misspelt word is the misplaced subcommand; the FI
  // of the misspelt WHILE follows from it and is not shown as a cause of
  // its own, the OTHERWSE warning standing between them.
  EXPECT_EQ(ErrorLines(Payroll("WHLE", "OTHERWSE")),
            (Lines{"PROG.CBL:21: warning: 0314W Misplaced structure subcommand "
                   "'WHLE'",
                   "PROG.CBL:21: note: did you mean 'WHILE'?",
                   "PROG.CBL:31: warning: 0314W Misplaced structure subcommand "
                   "'OTHERWSE'",
                   "PROG.CBL:31: note: did you mean 'OTHERWISE'?"}));
  // The FI counts all the same.
  EXPECT_EQ(diagnostics_.raise_count(), 3u);
}

// With OTHERWISE spelt correctly, nothing is shown between the misspelt WHILE and its FI, so the
// FI appears as a further note under the first warning.
TEST_F(MisspeltKeywordTest, TheFiOfAMisspeltStartGetsANoteWhenShownNext) {
  EXPECT_EQ(ErrorLines(Payroll("WHLE", "OTHERWISE")),
            (Lines{"PROG.CBL:21: warning: 0314W Misplaced structure subcommand "
                   "'WHLE'",
                   "PROG.CBL:21: note: did you mean 'WHILE'?",
                   "PROG.CBL:36: note: FI of 'WHLE' here"}));
}

// A whole program and all the error lines expected from it, in order.
struct DownstreamCase {
  Lines lines;
  Lines errors;
};

// What a misspelt word causes downstream, shown at the word.
class MisspeltWordDownstreamTest
    : public MisspeltKeywordTest,
      public ::testing::WithParamInterface<DownstreamCase> {};

TEST_P(MisspeltWordDownstreamTest, ShowsTheCauseOnce) {
  EXPECT_EQ(ErrorLines(GetParam().lines), GetParam().errors);
}

const DownstreamCase kDownstreamCases[] = {
    // The cases of a misspelt SELECT follow from it; its FI, shown next,
    // gets the note.
    {Procedure({"    SELCT", "    CASE A = 1", "    BEGIN",
                "        MOVE 1 TO B", "    OTHERWISE", "    BEGIN",
                "        MOVE 2 TO B", "    FI", "    EPROC"}),
     {"PROG.CBL:3: warning: 0314W Misplaced structure subcommand 'SELCT'",
      "PROG.CBL:3: note: did you mean 'SELECT'?",
      "PROG.CBL:10: note: FI of 'SELCT' here"}},
    // Before the first case a misspelt CASE leaves its BEGIN where a case
    // keyword is expected.
    {Procedure({"    SELECT", "    CAS A = 1", "    BEGIN",
                "    CASE A = 2 BEGIN", "        MOVE 1 TO B", "    FI",
                "    EPROC"}),
     {"PROG.CBL:4: error: 0312E End of condition expected here 'CAS'",
      "PROG.CBL:4: note: did you mean 'CASE'?"}},
    // A misspelt PROC leaves PROCBEGIN outside any procedure, and every
    // keyword up to its EPROC.
    {{"    PRC P1.", "    PROCBEGIN", "    WHILE A < 1", "    BEGIN",
      "        MOVE 1 TO B", "    FI", "    EPROC"},
     {"PROG.CBL:1: error: 0301E Structure command found outside procedure "
      "'PRC'",
      "PROG.CBL:1: note: did you mean 'PROC'?",
      "PROG.CBL:7: note: EPROC of 'PRC' here"}},
    // A word that does not start its statement is no misspelt keyword.
    {Procedure({"    WHILE A < 1", "    BEGIN", "        MOVE 1 TO FIX",
                "    ADMIT", "    FI", "    EPROC"}),
     {"PROG.CBL:6: warning: 0314W Misplaced structure subcommand 'ADMIT'"}},
    // A real structure keyword after the misspelt word ends its time.
    {Procedure({"    WHILE A < 1", "    BEGIN", "        FIX",
                "        WHILE B < 1 BEGIN", "        FI", "    ADMIT",
                "    FI", "    EPROC"}),
     {"PROG.CBL:8: warning: 0314W Misplaced structure subcommand 'ADMIT'"}},
    // A genuinely misplaced keyword further out than the misspelt start
    // is a cause of its own.
    {Procedure({"    WHILE A < 1", "    BEGIN", "        SELCT",
                "        CASE A = 1", "        BEGIN", "        FI",
                "    ADMIT", "    FI", "    EPROC"}),
     {"PROG.CBL:5: warning: 0314W Misplaced structure subcommand 'SELCT'",
      "PROG.CBL:5: note: did you mean 'SELECT'?",
      "PROG.CBL:9: warning: 0314W Misplaced structure subcommand 'ADMIT'"}},
};

// No name function is given, so the cases are numbered from 0 in the test names, and inserting one
// in the middle renumbers those after it.
INSTANTIATE_TEST_SUITE_P(Cases, MisspeltWordDownstreamTest,
                         ::testing::ValuesIn(kDownstreamCases));

}  // namespace
}  // namespace structure_test
}  // namespace kelpran
