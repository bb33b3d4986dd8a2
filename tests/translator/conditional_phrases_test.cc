#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scope_harness.h"

namespace kelpran {
namespace {

using namespace scope_testing;

class ConditionalPhrasesTest : public ::testing::Test {
 protected:
  void Run(const std::vector<std::string>& lines) { h_.Run(lines); }
  const EventLog& log() const { return h_.log; }

  ScopeHarness h_;
};

// --- READ ---

TEST_F(ConditionalPhrasesTest, ReadAtEndAndNotAtEnd) {
  Run({"     READ F AT END MOVE 1 TO X NOT AT END MOVE 0 TO X END-READ."});
  EXPECT_EQ(log(), (EventLog{"X READ 4",
                             "READ 0",
                             "F 4",
                             "X AT 2",
                             "AT 2 @12",
                             "END 4",
                             "trace READ-AT-END",
                             "MOVE 4",
                             "1 4",
                             "TO 4",
                             "X 4",
                             "X NOT 2",
                             "NOT 2 @12",
                             "AT 4",
                             "END 4",
                             "trace READ-NOT",
                             "MOVE 4",
                             "0 4",
                             "TO 4",
                             "X 4",
                             "END-READ 0"}));
  EXPECT_EQ(h_.Current(), ". 0");
}

TEST_F(ConditionalPhrasesTest, ReadNotAtEndThenAtEndEndsTheRead) {
  Run({"     READ F NOT AT END MOVE 0 TO X AT END MOVE 1 TO X."});
  EXPECT_EQ(log(), (EventLog{"X READ 4", "READ 0", "F 4", "X NOT 2",
                             "NOT 2 @12", "AT 4", "END 4", "trace READ-NOT",
                             "MOVE 4", "0 4", "TO 4", "X 4", "!0324"}));
  EXPECT_EQ(h_.Current(), "AT 0");
  EXPECT_EQ(h_.state.cobol_level, 0);
}

TEST_F(ConditionalPhrasesTest, ReadInvalidKey) {
  Run({"     READ F INVALID KEY DISPLAY X."});
  EXPECT_EQ(log(), (EventLog{"X READ 4", "READ 0", "F 4", "X INVALID 2",
                             "INVALID 2 @12", "KEY 4", "trace READ-INVALID-KEY",
                             "DISPLAY 4", "X 4"}));
  EXPECT_EQ(h_.Current(), ". 0");
}

TEST_F(ConditionalPhrasesTest, ReadWithoutPhraseClosesBeforeTheNextVerb) {
  Run({"     READ F INTO R DISPLAY X."});
  EXPECT_EQ(log(), (EventLog{"X READ 4", "READ 0", "F 4", "INTO 4", "R 4"}));
  EXPECT_EQ(h_.Current(), "DISPLAY 0");
}

TEST_F(ConditionalPhrasesTest, ReadAtEndFollowedByAFullStop) {
  Run({"     READ F AT END."});
  EXPECT_EQ(log(), (EventLog{"X READ 4", "READ 0", "F 4", "X AT 2", "AT 2 @12",
                             "END 4", "trace READ-AT-END"}));
  EXPECT_EQ(h_.Current(), ". 0");
}

TEST_F(ConditionalPhrasesTest, ThirdReadPhraseIsReadAsOrdinaryWords) {
  Run({"     READ F AT END GO NOT AT END GO AT END GO END-READ."});
  EXPECT_EQ(log(), (EventLog{"X READ 4", "READ 0", "F 4", "X AT 2", "AT 2 @12",
                             "END 4", "trace READ-AT-END", "GO 4", "X NOT 2",
                             "NOT 2 @12", "AT 4", "END 4", "trace READ-NOT",
                             "GO 4", "AT 4", "END 4", "GO 4", "END-READ 0"}));
}

TEST_F(ConditionalPhrasesTest, StatementNestedInAReadPhrase) {
  Run({"     READ F AT END", "         IF A DISPLAY X END-IF",
       "     END-READ."});
  EXPECT_EQ(log(), (EventLog{"X READ 4", "READ 0", "F 4", "X AT 2", "AT 2 @12",
                             "END 4", "trace READ-AT-END", "X IF 8", "IF 4",
                             "A 8", "trace IF-THEN", "DISPLAY 8", "X 8",
                             "END-IF 4", "END-READ 0"}));
}

// --- WRITE, REWRITE, START ---

TEST_F(ConditionalPhrasesTest, WriteInvalidKey) {
  Run({"     WRITE R INVALID KEY DISPLAY X END-WRITE."});
  EXPECT_EQ(log(),
            (EventLog{"X WRITE 4", "WRITE 0", "R 4", "X INVALID 2",
                      "INVALID 2 @12", "KEY 4", "trace WRITE-INVALID-KEY",
                      "DISPLAY 4", "X 4", "END-WRITE 0"}));
  EXPECT_EQ(h_.Current(), ". 0");
}

TEST_F(ConditionalPhrasesTest, WritePhraseWordsRunPastAFullStop) {
  Run({"     WRITE R INVALID KEY. DISPLAY X."});
  EXPECT_EQ(log(), (EventLog{"X WRITE 4", "WRITE 0", "R 4", "X INVALID 2",
                             "INVALID 2 @12", "KEY 4", ". 4",
                             "trace WRITE-INVALID-KEY", "DISPLAY 4", "X 4"}));
  EXPECT_EQ(h_.Current(), ". 0");
}

TEST_F(ConditionalPhrasesTest, WriteTakesAnEndIfAsItsOwnEnd) {
  Run({"     IF A WRITE R INVALID KEY DISPLAY X END-IF", "     DISPLAY Y."});
  EXPECT_EQ(log(),
            (EventLog{"X IF 4", "IF 0", "A 4", "trace IF-THEN", "X WRITE 8",
                      "WRITE 4", "R 8", "X INVALID 6", "INVALID 6 @12", "KEY 8",
                      "trace WRITE-INVALID-KEY", "DISPLAY 8", "X 8", "END-IF 4",
                      "DISPLAY 4", "Y 4"}));
  EXPECT_EQ(h_.Current(), ". 0");
}

TEST_F(ConditionalPhrasesTest, WriteWithoutPhraseTakesAnEndIfToo) {
  Run({"     IF A WRITE R END-IF DISPLAY Y."});
  EXPECT_EQ(log(),
            (EventLog{"X IF 4", "IF 0", "A 4", "trace IF-THEN", "X WRITE 8",
                      "WRITE 4", "R 8", "END-IF 4", "DISPLAY 4", "Y 4"}));
}

struct KeyedLabelCase {
  std::string statement;
  std::vector<std::string> labels;
};

TEST_F(ConditionalPhrasesTest, KeyedPhraseLabelsNameTheVerb) {
  const KeyedLabelCase cases[] = {
      {"     REWRITE R INVALID KEY GO.", {"trace REWRITE-INVALID-KEY"}},
      {"     START F INVALID KEY GO NOT INVALID KEY GO.",
       {"trace START-INVALID-KEY", "trace START-NOT"}},
      {"     START F NOT INVALID KEY GO.", {"trace START-NOT"}},
      {"     WRITE R NOT INVALID KEY GO.", {"trace WRITE-NOT"}},
  };
  for (const KeyedLabelCase& c : cases) {
    SCOPED_TRACE(c.statement);
    ScopeHarness h;
    h.Run({c.statement});
    EventLog labels;
    for (const std::string& event : h.log)
      if (event.starts_with("trace ")) labels.push_back(event);
    EXPECT_EQ(labels, c.labels);
    EXPECT_EQ(h.Current(), ". 0");
  }
}

// --- ON phrases ---

TEST_F(ConditionalPhrasesTest, AddOnSizeError) {
  h_.output_sink.keep_blanks = true;
  Run({"     ADD 1 TO X ON SIZE ERROR DISPLAY X END-ADD."});
  EXPECT_EQ(log(), (EventLog{"X ADD 4",
                             "ADD 0",
                             "_ 2",
                             "1 4",
                             "_ 4",
                             "TO 4",
                             "_ 4",
                             "X 4",
                             "_ 4",
                             "X ON 2",
                             "ON 2 @12",
                             "_ 4",
                             "SIZE 4",
                             "_ 4",
                             "ERROR 4",
                             "_ 4",
                             "trace ADD-OVERFLOW",
                             "DISPLAY 4",
                             "_ 4",
                             "X 4",
                             "_ 4",
                             "END-ADD 0"}));
  EXPECT_EQ(h_.Current(), ". 0");
}

TEST_F(ConditionalPhrasesTest, AddWithoutOnPhraseLeavesItsEndWordToTheCaller) {
  Run({"     ADD A TO B END-ADD."});
  EXPECT_EQ(log(), (EventLog{"X ADD 4", "ADD 0", "A 4", "TO 4", "B 4"}));
  EXPECT_EQ(h_.Current(), "END-ADD 0");
  EXPECT_EQ(h_.state.cobol_level, 0);
}

TEST_F(ConditionalPhrasesTest, CallOnOverflow) {
  Run({"     CALL P ON OVERFLOW DISPLAY X."});
  EXPECT_EQ(log(), (EventLog{"X CALL 4", "CALL 0", "P 4", "X ON 2", "ON 2 @12",
                             "OVERFLOW 4", "trace CALL-OVERFLOW", "DISPLAY 4",
                             "X 4"}));
  EXPECT_EQ(h_.Current(), ". 0");
}

TEST_F(ConditionalPhrasesTest, NotOnSizeErrorStaysInTheBody) {
  Run({"     COMPUTE X = Y ON SIZE ERROR DISPLAY A",
       "         NOT ON SIZE ERROR DISPLAY B END-COMPUTE."});
  EXPECT_EQ(log(),
            (EventLog{"X COMPUTE 4", "COMPUTE 0", "X 4", "= 4", "Y 4", "X ON 2",
                      "ON 2 @12", "SIZE 4", "ERROR 4", "trace COMPUTE-OVERFLOW",
                      "DISPLAY 4", "A 4", "NOT 4", "ON 4", "SIZE 4", "ERROR 4",
                      "DISPLAY 4", "B 4", "END-COMPUTE 0"}));
  EXPECT_EQ(h_.Current(), ". 0");
}

// --- Verb only ---

TEST_F(ConditionalPhrasesTest, DeleteGetsOnlyALevel) {
  Run({"     DELETE F RECORD INVALID KEY DISPLAY X."});
  EXPECT_EQ(log(), (EventLog{"X DELETE 4", "DELETE 0"}));
  EXPECT_EQ(h_.Current(), "_ 0");
  EXPECT_EQ(h_.state.cobol_level, 0);
  EXPECT_EQ(h_.Next(), "F 0");
}

}  // namespace
}  // namespace kelpran
