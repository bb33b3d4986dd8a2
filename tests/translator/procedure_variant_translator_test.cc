#include "translator/procedure_variant_translator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "full_translator_fixture.h"

namespace kelpran {
namespace structure_test {
namespace {

using Lines = std::vector<std::string>;
using ProcedureKeywordTest = FullTranslatorTest;

// SREAD and SWRITE need an IPROC (an RPROC starts every PERFORM afresh on
// a new level, so it never resumes them), RCALL and RETURN an RPROC;
// elsewhere each is an error at its line, and the keyword is translated all
// the same.
TEST_F(ProcedureKeywordTest, KeywordOutsideItsProcedureKindIsAnError) {
  struct Case {
    Lines source;
    Lines messages;
  } cases[] = {
      {{"    PROC P1. PROCBEGIN", "    SREAD", "    SWRITE", "    RCALL",
        "    RETURN", "    EPROC"},
       {"2: error: SREAD needs an IPROC", "3: error: SWRITE needs an IPROC",
        "4: error: RCALL needs an RPROC", "5: error: RETURN needs an RPROC"}},
      {{"    IPROC R. PSVNAME S PROCBEGIN", "    SREAD", "    SWRITE",
        "    RCALL", "    RETURN", "    EPROC"},
       {"4: error: RCALL needs an RPROC", "5: error: RETURN needs an RPROC"}},
      {{"    RPROC W. PSVNAME S PSVTHREAD T PROCBEGIN", "    SREAD",
        "    RCALL", "    SWRITE", "    RETURN", "    EPROC"},
       {"2: error: SREAD needs an IPROC", "4: error: SWRITE needs an IPROC"}},
      // Inside a structure the procedure's kind decides as well.
      {{"    PROC P1. PROCBEGIN", "    WHILE A BEGIN", "        SREAD",
        "    FI", "    EPROC"},
       {"3: error: SREAD needs an IPROC"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.source[0]);
    Start(c.source);
    codes_.Clear();
    main_pass_->TranslateProgram();
    EXPECT_EQ(messages(), c.messages);
    EXPECT_TRUE(diagnostics_.error_raised());
  }
}

TEST_F(ProcedureKeywordTest, KeywordsInTheirOwnKindAreNotReported) {
  Run({"    IPROC R. PSVNAME S PROCBEGIN", "    SREAD", "    SWRITE",
       "    EPROC", "    RPROC W. PSVNAME S PSVTHREAD T PROCBEGIN", "    RCALL",
       "    RETURN", "    EPROC"});
  EXPECT_TRUE(messages().empty());
  EXPECT_FALSE(diagnostics_.error_raised());
}

// The translation is the one made without the error.
TEST_F(ProcedureKeywordTest, KeywordIsStillTranslated) {
  EXPECT_EQ(RunBody({"    SREAD"}),
            (Lines{"/", "P1.", "AAA-START.",
                   "MOVE 0002 TO A-DEFAULT-PSV . GO TO AAA-EPROC.", "AAA-0002.",
                   "AAA-EPROC. EXIT.", "**", "*", "$"}));
  EXPECT_EQ(messages(), (Lines{"3: error: SREAD needs an IPROC"}));
}

}  // namespace
}  // namespace structure_test
}  // namespace kelpran
