/*
 * Runs the editor features through the server as a client sees them, from the initialize request
 * to JSON answers. The fixture opens one small program, and each test sends requests about it and
 * compares the shape and the positions of the replies. Positions count from 0 and a tab is one
 * character, so the expected numbers follow from the program text below. Changing that text moves
 * many of them.
 */
#include "lsp/feature_handlers.h"

#include <gtest/gtest.h>

#include <string>

#include "lsp_client.h"

namespace kelpran::lsp {
namespace {

using Json = nlohmann::json;
using testing_support::LspClient;

// A tab in line 9 puts MOVE in column 9: the answers count it as one
// character, as the protocol does.
const std::string kProgram =
    "       IDENTIFICATION DIVISION.\n"
    "       PROGRAM-ID. WIRED.\n"
    "       DATA DIVISION.\n"
    "       WORKING-STORAGE SECTION.\n"
    "       01  N                       PIC 9 VALUE 0.\n"
    "       PROCEDURE DIVISION.\n"
    "       PROC MAIN\n"
    "       PROCBEGIN\n"
    "\tMOVE 1 TO N\n"
    "           WHILE N < 3\n"
    "           BEGIN\n"
    "               ADD 1 TO N\n"
    "           FI\n"
    "       EPROC\n";
const std::string kUri = "file:///nowhere/PROG.CBL";

// Initialize has to come before the document is opened. The capabilities are kept for the first
// test, and the last Take empties the queue so that earlier messages do not mix with later
// answers.
class FeatureHandlersTest : public ::testing::Test {
 protected:
  void SetUp() override {
    capabilities_ = client_.Initialize()["result"]["capabilities"];
    client_.Open(kUri, kProgram);
    client_.Take();
  }

  // The answer to one request about the document (the diagnostics its
  // first translation publishes beside it are passed by).
  Json Ask(const std::string& method, Json params) {
    // The parameters come in by value, so adding the document here does not alter the caller's
    // copy.
    params["textDocument"] = {{"uri", kUri}};
    client_.Request(2, method, params);
    // Only answers carry an id here; notifications do not. With no answer at all the result is a
    // JSON null.
    for (const Json& message : client_.Take())
      if (message.contains("id")) return message;
    return nullptr;
  }
  static Json At(int line, int character) {
    return {{"position", {{"line", line}, {"character", character}}}};
  }
  static Json Range(int line, int start, int end) {
    return {{"start", {{"line", line}, {"character", start}}},
            {"end", {{"line", line}, {"character", end}}}};
  }

  LspClient client_;
  Json capabilities_;
};

TEST_F(FeatureHandlersTest, InitializeNamesEveryFeature) {
  for (const char* provider :
       {"definitionProvider", "referencesProvider", "documentHighlightProvider",
        "callHierarchyProvider", "documentSymbolProvider",
        "foldingRangeProvider", "workspaceSymbolProvider", "hoverProvider"})
    EXPECT_EQ(capabilities_[provider], true) << provider;
  EXPECT_EQ(capabilities_["renameProvider"]["prepareProvider"], true);
  // The order matters: the token data names a type by its index in this list.
  EXPECT_EQ(capabilities_["semanticTokensProvider"]["legend"]["tokenTypes"],
            Json({"keyword", "label", "macro", "variable"}));
}

TEST_F(FeatureHandlersTest, PositionsCountATabAsOneCharacter) {
  // N in "\tMOVE 1 TO N" is the 12th character, column 19.
  EXPECT_EQ(Ask("textDocument/definition", At(8, 11))["result"],
            Json::array({{{"uri", kUri}, {"range", Range(4, 11, 12)}}}));
  const Json highlights =
      Ask("textDocument/documentHighlight", At(4, 11))["result"];
  // N occurs in its declaration, the MOVE, the WHILE condition and the ADD. The second one is the
  // target of the MOVE, hence kind 3, a write.
  ASSERT_EQ(highlights.size(), 4u);
  EXPECT_EQ(highlights[1], Json({{"range", Range(8, 11, 12)}, {"kind", 3}}));
}

TEST_F(FeatureHandlersTest, TokensAndSymbolsAreProtocolShaped) {
  EXPECT_EQ(
      Ask("textDocument/semanticTokens/full", Json::object())["result"]["data"],
      Json({6, 7,  4, 0, 0, 1, 7,  9, 0, 0, 2, 11, 5, 0, 0,
            1, 11, 5, 0, 0, 2, 11, 2, 0, 0, 1, 7,  5, 0, 0}));
  const Json symbols =
      Ask("textDocument/documentSymbol", Json::object())["result"];
  const Json& procedure = symbols[2]["children"][0];
  EXPECT_EQ(procedure["name"], "MAIN");
  EXPECT_EQ(procedure["kind"], 6);
  // The range runs from the beginning of the PROC line to the end of EPROC: seven spaces and five
  // letters make 12.
  EXPECT_EQ(procedure["range"],
            Json({{"start", {{"line", 6}, {"character", 0}}},
                  {"end", {{"line", 13}, {"character", 12}}}}));
  EXPECT_EQ(procedure["children"][0]["name"], "WHILE");
  EXPECT_EQ(
      Ask("textDocument/foldingRange", Json::object())["result"],
      Json::array({{{"startLine", 6}, {"endLine", 13}, {"kind", "region"}},
                   {{"startLine", 9}, {"endLine", 12}, {"kind", "region"}}}));
}

TEST_F(FeatureHandlersTest, RenameAnswersEditsOrTheRefusal) {
  // Character 24 of the ADD line is N, after 15 spaces and "ADD 1 TO ".
  Json params = At(11, 24);
  params["newName"] = "N-COUNT";
  const Json edit = Ask("textDocument/rename", params)["result"];
  ASSERT_EQ(edit["changes"][kUri].size(), 4u);
  EXPECT_EQ(edit["changes"][kUri][1],
            Json({{"range", Range(8, 11, 12)}, {"newText", "N-COUNT"}}));
  // Now a position inside WHILE, which starts at character 11, so the same new name must be
  // refused.
  params = At(9, 12);
  params["newName"] = "N-COUNT";
  const Json refused = Ask("textDocument/rename", params);
  // The protocol's code for a valid request that could not be carried out.
  EXPECT_EQ(refused["error"]["code"], -32803);
  EXPECT_EQ(refused["error"]["message"],
            "WHILE is a COBOL word, not a name of the program");
}

TEST_F(FeatureHandlersTest, TranslationGivesTheTextAndItsLines) {
  const Json translation = Ask("kelpran/translation", Json::object())["result"];
  const std::string text = translation["text"];
  EXPECT_EQ(text.substr(0, text.find('\n')), "000001 IDENTIFICATION DIVISION.");
  // There is one source line number for each line of the text, and every line ends in a line
  // break, the last one too.
  EXPECT_EQ(
      static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')),
      translation["lines"].size());
  // These source lines count from 1, unlike the protocol's positions.
  EXPECT_EQ(translation["lines"][0], 1);
}

TEST_F(FeatureHandlersTest, AClosedDocumentHasNoAnswers) {
  // This URI was never opened. The server still has to reply, with a null result, so the client is
  // not left waiting.
  client_.Request(3, "textDocument/hover",
                  {{"textDocument", {{"uri", "file:///nowhere/OTHER.CBL"}}},
                   {"position", {{"line", 0}, {"character", 0}}}});
  EXPECT_EQ(client_.TakeOne()["result"], nullptr);
}

}  // namespace
}  // namespace kelpran::lsp
