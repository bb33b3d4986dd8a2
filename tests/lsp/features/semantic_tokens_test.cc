/*
 * Checks which words of an analysed program get a semantic token, and with what span, type and
 * modifiers. SemanticTokens returns them as a list, Shown turns each into one line of text, and
 * the test compares the whole list. A missing token, an extra one or a change of order therefore
 * fails the test, and the output shows it in readable form.
 */
#include "lsp/features/semantic_tokens.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lsp/features/analysed_program.h"

namespace kelpran::lsp {
namespace {

using testing_support::AnalysedProgram;
using testing_support::MacroFile;

// Holds decoys next to the real words: WHILE in a comment line, FI in a literal, and two EXEC SQL
// blocks, the second closed by a full stop without END-EXEC. Adding a line or shifting a column
// here moves the numbers expected below.
constexpr const char* kProgram =
    "       IDENTIFICATION DIVISION.\n"                    // 1
    "       PROGRAM-ID. TOKENS.\n"                         // 2
    "       DATA DIVISION.\n"                              // 3
    "       WORKING-STORAGE SECTION.\n"                    // 4
    "       01  N                       PIC 9.\n"          // 5
    "       PROCEDURE DIVISION.\n"                         // 6
    "           &DEFINE LIMIT 3\n"                         // 7
    "           PERFORM WORK\n"                            // 8
    "           STOP RUN.\n"                               // 9
    "       PROC WORK\n"                                   // 10
    "       PROCBEGIN\n"                                   // 11
    "       :ROWS\n"                                       // 12
    "           WHILE N < LIMIT\n"                         // 13
    "           BEGIN\n"                                   // 14
    "      * WHILE IN A COMMENT\n"                         // 15
    "               DISPLAY 'FI IN A LITERAL' %PROG\n"     // 16
    "               EXEC SQL SELECT 1 INTO :N END-EXEC\n"  // 17
    "               !NOTE\n"                               // 18
    "               QUIT :ROWS\n"                          // 19
    "           FI\n"                                      // 20
    "       EPROC\n"                                       // 21
    "       AFTER-IT.\n"                                   // 22
    "           EXEC SQL DELETE FROM T.\n"                 // 23
    "           PERFORM WORK.\n"                           // 24
    "       PROC AGAIN\n"                                  // 25
    "       PROCBEGIN\n"                                   // 26
    "       EPROC\n";                                      // 27

// Gives, for example, "12:8-12 label 1": line, first and last column, type name, modifiers. The
// type's enum value is the index into kTokenTypeNames, so the two must keep the same order.
std::string Shown(const SemanticToken& t) {
  return std::to_string(t.line) + ":" + std::to_string(t.first_column) + "-" +
         std::to_string(t.last_column) + " " +
         std::string(kTokenTypeNames[static_cast<std::size_t>(t.type)]) + " " +
         std::to_string(t.modifiers);
}

TEST(SemanticTokensTest, KeywordsLabelsMacroCallsDirectivesAndSymbols) {
  AnalysedProgram program(kProgram, {MacroFile{"NOTE.DEF",
                                               "       MACBEGIN\n"
                                               "           DISPLAY 'NOTE'\n"
                                               "       MACEND\n"}});
  std::vector<std::string> shown;
  for (const SemanticToken& token : SemanticTokens(program.analysis()))
    shown.push_back(Shown(token));
  EXPECT_EQ(shown, (std::vector<std::string>{
                       "7:12-18 macro 4",      // &DEFINE
                       "10:8-11 keyword 0",    // PROC
                       "11:8-16 keyword 0",    // PROCBEGIN
                       "12:8-12 label 1",      // :ROWS, its declaration
                       "13:12-16 keyword 0",   // WHILE
                       "14:12-16 keyword 0",   // BEGIN
                       "16:42-46 variable 6",  // %PROG
                       "18:16-20 macro 0",     // !NOTE
                       "19:16-19 keyword 0",   // QUIT
                       "19:21-25 label 0",     // :ROWS
                       "20:12-13 keyword 0",   // FI
                       "21:8-12 keyword 0",    // EPROC
                       // After the full stop that ends the EXEC block.
                       "25:8-11 keyword 0",  // PROC
                       "26:8-16 keyword 0",  // PROCBEGIN
                       "27:8-12 keyword 0",  // EPROC
                   }));
}

// Words mean the same in any case: keywords and labels in lower case are
// what they are in upper case.
TEST(SemanticTokensTest, LowerCaseKeywordsAndLabels) {
  // The constant is copied into a string because it is shared with other tests and is not one
  // here.
  AnalysedProgram program(std::string(testing_support::kLowerCaseProgram));
  std::vector<std::string> shown;
  for (const SemanticToken& token : SemanticTokens(program.analysis()))
    shown.push_back(Shown(token));
  EXPECT_EQ(
      shown,
      (std::vector<std::string>{
          "9:8-11 keyword 0", "10:8-16 keyword 0", "11:8-12 label 1",
          "12:12-16 keyword 0", "13:12-16 keyword 0", "14:16-19 keyword 0",
          "14:21-25 label 0", "15:12-13 keyword 0", "16:8-12 keyword 0"}));
}

}  // namespace
}  // namespace kelpran::lsp
