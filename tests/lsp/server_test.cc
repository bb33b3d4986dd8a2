/*
 * Drives the language server through LspClient: the tests send requests, notifications or raw
 * bytes and look at the messages that come back. An opened or changed document is translated when
 * the client's clock is moved on, so a test opens or edits, calls RunAfter and then looks at what
 * was published. Looking takes the messages away, so a later look sees only newer ones. The tests
 * go from the lifecycle and its errors through edits and diagnostics to a workspace with a macro
 * library and the cobc check on save.
 */
#include "lsp/server.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "lsp/document_store.h"
#include "lsp_client.h"
#include "platform/filter_program.h"
#include "support/disk_files.h"

namespace kelpran::lsp {
namespace {

using Json = nlohmann::json;
using std::chrono::milliseconds;
using testing_support::LspClient;

// A program whose WHILE lacks its FI: the procedure ends inside the loop.
const std::string kMissingFi =
    "       IDENTIFICATION DIVISION.\n"
    "       PROGRAM-ID. COUNTER.\n"
    "       DATA DIVISION.\n"
    "       WORKING-STORAGE SECTION.\n"
    "       01  N                       PIC 9 VALUE 0.\n"
    "       PROCEDURE DIVISION.\n"
    "       PROC MAIN\n"
    "       PROCBEGIN\n"
    "           WHILE N < 3\n"
    "           BEGIN\n"
    "               ADD 1 TO N\n"
    "       EPROC\n";
// No test writes a file for this URI; its text reaches the server through Open and the change
// notifications alone.
const std::string kUri = "file:///nowhere/PROG.CBL";

// A reply without an error gives null, whose code then compares unequal to the expected number, so
// the test fails with a plain mismatch.
Json ErrorOf(const Json& reply) { return reply.value("error", Json()); }

TEST(ServerLifecycle, InitializeNamesTheCapabilities) {
  LspClient client;
  const Json reply = client.Initialize();
  EXPECT_EQ(reply["id"], 1);
  const Json& capabilities = reply["result"]["capabilities"];
  EXPECT_EQ(capabilities["positionEncoding"], "utf-16");
  // In the protocol 2 stands for incremental changes: a change may carry a range in place of the
  // whole text, as the edits in the tests below do.
  EXPECT_EQ(capabilities["textDocumentSync"]["change"], 2);
  EXPECT_EQ(capabilities["textDocumentSync"]["openClose"], true);
  EXPECT_EQ(reply["result"]["serverInfo"]["name"], "kelpran");
}

TEST(ServerLifecycle, Utf8WhereTheClientOffersIt) {
  LspClient client;
  // The client lists utf-16 first and the server still takes utf-8, so the order of the offer does
  // not decide.
  const Json reply = client.Initialize(
      {{"capabilities",
        {{"general", {{"positionEncodings", {"utf-16", "utf-8"}}}}}}});
  EXPECT_EQ(reply["result"]["capabilities"]["positionEncoding"], "utf-8");
  EXPECT_EQ(client.server().encoding(), PositionEncoding::kUtf8);
}

struct ErrorCase {
  const char* name;
  bool initialize_first;
  std::string bytes;
  // Null where no id can be read from the message: broken JSON, a bad header or a body that is no
  // object.
  Json expected_id;
  int expected_code;
};

class ServerErrorTest : public ::testing::TestWithParam<ErrorCase> {};

TEST_P(ServerErrorTest, AnswersWithTheError) {
  LspClient client;
  // BeforeInitialize is the one row that skips this, so that its request meets a server that is
  // not initialized yet.
  if (GetParam().initialize_first) client.Initialize();
  client.SendBytes(GetParam().bytes);
  const Json reply = client.TakeOne();
  EXPECT_EQ(reply["id"], GetParam().expected_id);
  EXPECT_EQ(ErrorOf(reply)["code"], GetParam().expected_code);
  // The server goes on: a request after the error is answered.
  client.Request(7, "shutdown");
  // Only the id is compared. The test asks for an answer and not for success, since one row never
  // initialized the server.
  const Json next = client.TakeOne();
  EXPECT_EQ(next["id"], 7);
}

std::string Framed(const std::string& body) { return FrameMessage(body); }

// BadHeader gives its bytes without Framed because the header itself is what cannot be read; the
// other rows are framed properly and are refused for their body or for the moment at which they
// come. BadParameters sends a second initialize, so it expects the same code as InitializeTwice.
INSTANTIATE_TEST_SUITE_P(
    Messages, ServerErrorTest,
    ::testing::Values(
        ErrorCase{
            "BeforeInitialize", false,
            Framed(
                R"({"jsonrpc":"2.0","id":3,"method":"textDocument/hover","params":{}})"),
            3, rpc_error::kServerNotInitialized},
        ErrorCase{
            "UnknownMethod", true,
            Framed(
                R"({"jsonrpc":"2.0","id":"x","method":"no/such","params":{}})"),
            "x", rpc_error::kMethodNotFound},
        ErrorCase{"NoJson", true, Framed("{not json"), nullptr,
                  rpc_error::kParseError},
        ErrorCase{"BadHeader", true, "Content-Length: x\r\n\r\n", nullptr,
                  rpc_error::kParseError},
        ErrorCase{"NoMethod", true, Framed(R"({"jsonrpc":"2.0","id":4})"), 4,
                  rpc_error::kInvalidRequest},
        ErrorCase{"NoObject", true, Framed("[1]"), nullptr,
                  rpc_error::kInvalidRequest},
        ErrorCase{
            "InitializeTwice", true,
            Framed(
                R"({"jsonrpc":"2.0","id":5,"method":"initialize","params":{}})"),
            5, rpc_error::kInvalidRequest},
        ErrorCase{
            "BadParameters", true,
            Framed(
                R"({"jsonrpc":"2.0","id":6,"method":"initialize","params":[]})"),
            6, rpc_error::kInvalidRequest}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ServerLifecycle, UnknownNotificationsArePassedBy) {
  LspClient client;
  client.Initialize();
  // A notification has no id and so gets no reply, not even an error for an unknown method. The
  // same method sent as a request in ServerErrorTest does get one.
  client.Notify("no/such");
  client.Notify("$/setTrace", {{"value", "off"}});
  EXPECT_TRUE(client.Take().empty());
}

// Parameters nested 200,000 deep are taken as they come, never copied
// or written out, so they cannot exhaust the stack.
TEST(ServerLifecycle, DeeplyNestedParametersAreNoDanger) {
  LspClient client;
  client.Initialize();
  // Each bracket is closed again, so the text is valid JSON and only its depth is out of the
  // ordinary.
  const std::string deep = std::string(200000, '[') + std::string(200000, ']');
  // The deep value is put in three places: as the whole parameters of a notification, as a value
  // inside the settings, and as the parameters of a request that needs none.
  client.SendBytes(
      Framed(R"({"jsonrpc":"2.0","method":"textDocument/didOpen","params":)" +
             deep + "}"));
  client.SendBytes(Framed(
      R"({"jsonrpc":"2.0","method":"workspace/didChangeConfiguration","params":{"settings":{"parameters":)" +
      deep + "}}}"));
  client.SendBytes(Framed(
      R"({"jsonrpc":"2.0","id":2,"method":"shutdown","params":)" + deep + "}"));
  const std::vector<Json> sent = client.Take();
  // How many messages come before the reply is left open, so only the last one is examined. Its id
  // 2 shows that the server got through all three inputs.
  ASSERT_FALSE(sent.empty());
  EXPECT_EQ(sent.back()["id"], 2);
  EXPECT_EQ(sent.back()["result"], nullptr);
}

TEST(ServerLifecycle, ExitAfterShutdownIsStatusZero) {
  LspClient client;
  client.Initialize();
  client.Request(2, "shutdown");
  EXPECT_EQ(client.TakeOne()["result"], nullptr);
  // After shutdown a request is refused.
  client.Request(3, "shutdown");
  EXPECT_EQ(ErrorOf(client.TakeOne())["code"], rpc_error::kInvalidRequest);
  client.Notify("exit");
  EXPECT_TRUE(client.server().exited());
  EXPECT_EQ(client.server().exit_status(), 0);
}

TEST(ServerLifecycle, ExitWithoutShutdownIsStatusOne) {
  LspClient client;
  // No initialize was sent either, so exit has to be obeyed by a server that is not yet
  // initialized.
  client.Notify("exit");
  EXPECT_TRUE(client.server().exited());
  EXPECT_EQ(client.server().exit_status(), 1);
}

// Both frames go out in one call because a cancellation counts only while its request is still
// waiting. Sent on its own, the shutdown would be answered at once, as in
// ExitAfterShutdownIsStatusZero.
TEST(ServerLifecycle, ACancelledRequestIsAnsweredAsCancelled) {
  LspClient client;
  client.Initialize();
  // The cancellation came with the request, before it was answered.
  client.SendBytes(
      Framed(R"({"jsonrpc":"2.0","id":9,"method":"shutdown"})") +
      Framed(
          R"({"jsonrpc":"2.0","method":"$/cancelRequest","params":{"id":9}})"));
  EXPECT_EQ(ErrorOf(client.TakeOne())["code"], rpc_error::kRequestCancelled);
}

TEST(ServerDiagnostics, PublishesTheCauseWithItsNote) {
  LspClient client;
  client.Initialize();
  client.Open(kUri, kMissingFi);
  // An opened document has no wait: moving the clock by 0 ms is enough to have it translated,
  // whereas a change must first sit out kChangeWait.
  client.RunAfter(milliseconds(0));
  const Json diagnostics = client.Published(kUri);
  ASSERT_EQ(diagnostics.size(), 1u);
  const Json& d = diagnostics[0];
  EXPECT_EQ(d["code"], "0311E");
  EXPECT_EQ(d["severity"], 1);
  EXPECT_EQ(d["source"], "kelpran");
  EXPECT_EQ(d["message"], "End of procedure before end of structure");
  // Lines and characters count from 0. EPROC is the twelfth line of kMissingFi and stands behind
  // seven blanks, so its five letters run from character 7 to 12, the end not included.
  EXPECT_EQ(d["range"], Json::parse(R"({"start":{"line":11,"character":7},)"
                                    R"("end":{"line":11,"character":12}})"));
  ASSERT_EQ(d["relatedInformation"].size(), 1u);
  const Json& note = d["relatedInformation"][0];
  EXPECT_EQ(note["message"], "WHILE opened here");
  EXPECT_EQ(note["location"]["uri"], kUri);
  // The note points back to the WHILE, the ninth line of the program, behind eleven blanks.
  EXPECT_EQ(note["location"]["range"]["start"]["line"], 8);
  EXPECT_EQ(note["location"]["range"]["start"]["character"], 11);
}

TEST(ServerDiagnostics, AFixClearsThemAfterTheWait) {
  LspClient client;
  client.Initialize();
  client.Open(kUri, kMissingFi);
  client.RunAfter(milliseconds(0));
  ASSERT_EQ(client.Published(kUri).size(), 1u);
  // FI typed before EPROC, as an edit of the line.
  client.Notify("textDocument/didChange",
                {{"textDocument", {{"uri", kUri}, {"version", 2}}},
                 {"contentChanges",
                  Json::array({{{"range",
                                 {{"start", {{"line", 11}, {"character", 0}}},
                                  {"end", {{"line", 11}, {"character", 0}}}}},
                                {"text", "           FI\n"}}})}});
  // The two steps pin the wait down to 50 ms: after 49 nothing may have come, and one more
  // completes it.
  client.RunAfter(milliseconds(49));
  // Null means that nothing was published for the URI, as against an empty array, which is a
  // published list without entries.
  EXPECT_EQ(client.Published(kUri), nullptr);
  client.RunAfter(milliseconds(1));
  // The empty list has to be sent, since a client goes on showing the old diagnostics until a new
  // list replaces them.
  EXPECT_EQ(client.Published(kUri), Json::array());
}

TEST(ServerDiagnostics, EveryChangeStartsTheWaitAnew) {
  LspClient client;
  client.Initialize();
  client.Open(kUri, kMissingFi);
  client.RunAfter(milliseconds(0));
  // Takes away what the opening published, so that the loop sees only what the changes cause.
  client.Take();
  // Versions 2 to 5 come 40 ms apart, so no wait of 50 ms ends before the next change starts it
  // again. Only after version 5 do 40 and then 10 ms pass undisturbed, which gives one
  // publication, for that version.
  for (int version = 2; version < 6; ++version) {
    client.ChangeWhole(kUri, kMissingFi, version);
    client.RunAfter(milliseconds(40));
    EXPECT_TRUE(client.Take().empty()) << version;
  }
  client.RunAfter(milliseconds(10));
  const std::vector<Json> sent = client.Take();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0]["params"]["version"], 5);
}

TEST(ServerDiagnostics, ATranslationOvertakenByAChangeIsDropped) {
  LspClient client;
  client.Initialize();
  client.Open(kUri, kMissingFi);
  bool changed = false;
  // While version 1 is translated, version 2 arrives with the fix.
  client.server().RunDue(client.now(), [&] {
    // The change is to arrive once, however often RunDue calls back; sent again each time, it
    // would keep overtaking the translation.
    if (changed) return;
    changed = true;
    client.ChangeWhole(kUri, "       IDENTIFICATION DIVISION.\n", 2);
  });
  // The result for version 1 is out of date before it is ready, so it must not reach the client.
  // Version 2 is translated after a wait of its own.
  EXPECT_EQ(client.Published(kUri), nullptr);
  client.RunAfter(kChangeWait);
  const Json latest = client.Published(kUri);
  // The loop below would run over a null without checking anything, so a publication is demanded
  // first.
  ASSERT_TRUE(latest.is_array());
  // The new text may have diagnostics of its own; only the one about the open WHILE must be gone.
  for (const Json& d : latest) EXPECT_NE(d["code"], "0311E");
}

TEST(ServerDocuments, EditsAreTakenWholeOrNotAtAll) {
  LspClient client;
  client.Initialize();
  client.Open(kUri, "AB\nCD\n");
  // Start and end are the same place, so nothing is replaced: x goes in between C and D.
  const Json insert{{"range",
                     {{"start", {{"line", 1}, {"character", 1}}},
                      {"end", {{"line", 1}, {"character", 1}}}}},
                    {"text", "x"}};
  // This range has a negative line and no end, so it names no place in the text.
  const Json unreadable{{"range", {{"start", {{"line", -1}}}}}, {"text", ""}};
  client.Notify("textDocument/didChange",
                {{"textDocument", {{"uri", kUri}, {"version", 2}}},
                 {"contentChanges", Json::array({insert, unreadable})}});
  // The first edit could be applied by itself but is not kept, because the second cannot be read.
  // Text and version stay as they were at the opening.
  EXPECT_EQ(client.server().DocumentOf(kUri)->text, "AB\nCD\n");
  EXPECT_EQ(client.server().DocumentOf(kUri)->version, 1);
  client.Notify("textDocument/didChange",
                {{"textDocument", {{"uri", kUri}, {"version", 3}}},
                 {"contentChanges", Json::array({insert, insert})}});
  // The edits of one message are applied in turn, the second to the result of the first: CD
  // becomes CxD and then CxxD. The version goes from 1 straight to 3, as the refused message left
  // no trace.
  EXPECT_EQ(client.server().DocumentOf(kUri)->text, "AB\nCxxD\n");
  EXPECT_EQ(client.server().DocumentOf(kUri)->version, 3);
  // A change of a document that is not open is passed by.
  client.ChangeWhole("file:///not/open.CBL", "X", 2);
  EXPECT_EQ(client.server().DocumentOf("file:///not/open.CBL"), nullptr);
}

TEST(ServerDiagnostics, ClosingClearsThem) {
  LspClient client;
  client.Initialize();
  client.Open(kUri, kMissingFi);
  client.RunAfter(milliseconds(0));
  client.Take();
  client.Notify("textDocument/didClose", {{"textDocument", {{"uri", kUri}}}});
  // There is no RunAfter here: closing publishes the empty list at once.
  EXPECT_EQ(client.Published(kUri), Json::array());
  EXPECT_EQ(client.server().DocumentOf(kUri), nullptr);
}

TEST(ServerLifecycle, AClientThatWatchesFilesIsAskedToWatchTheInputs) {
  LspClient client;
  client.Initialize(
      {{"capabilities",
        {{"workspace",
          {{"didChangeWatchedFiles", {{"dynamicRegistration", true}}}}}}}});
  // This is a request of the server to the client, so it has an id of its own, which the answer
  // further down repeats.
  const Json request = client.TakeOne();
  EXPECT_EQ(request["method"], "client/registerCapability");
  const Json& registration = request["params"]["registrations"][0];
  EXPECT_EQ(registration["method"], "workspace/didChangeWatchedFiles");
  EXPECT_EQ(registration["registerOptions"]["watchers"][0]["globPattern"],
            "**/kelpran.args");
  // The answer is passed by; a change of a watched file translates the
  // open documents again.
  client.Send({{"jsonrpc", "2.0"}, {"id", request["id"]}, {"result", nullptr}});
  EXPECT_TRUE(client.Take().empty());
  client.Open(kUri, kMissingFi);
  client.RunAfter(milliseconds(0));
  ASSERT_EQ(client.Published(kUri).size(), 1u);
  // Type 2 is a changed file in the protocol. The program does not name M.DEF, yet it is
  // translated again, without a wait, and its diagnostics are published though they are the same.
  client.Notify(
      "workspace/didChangeWatchedFiles",
      {{"changes", {{{"uri", "file:///nowhere/M.DEF"}, {"type", 2}}}}});
  client.RunAfter(milliseconds(0));
  EXPECT_EQ(client.Published(kUri).size(), 1u);
}

TEST(ServerLifecycle, AClientThatCannotWatchIsNotAsked) {
  LspClient client;
  client.Initialize();
  // Initialize has already taken the reply, so a message left here would be a request to watch
  // files.
  EXPECT_TRUE(client.Take().empty());
}

// A macro library in the workspace folder, named by the settings.
class ServerWorkspaceTest : public ::testing::Test {
 protected:
  // The tests name the library as MDIR=macros, a relative path that has to be resolved against the
  // workspace folder the client sends.
  void SetUp() override {
    work_ = disk_files::WorkFolder("lsp");
    disk_files::WriteFile(work_ / "macros" / "HELO.DEF",
                          "       MACBEGIN\n"
                          "           DISPLAY 'HELLO'\n"
                          "       MACEND\n");
    // PROG.CBL is never written to the disk; the URI only places the open document in the folder.
    uri_ = UriOfPath((work_ / "PROG.CBL").string());
  }
  // This runs after a failed ASSERT too, so the folder is removed then as well.
  void TearDown() override { std::filesystem::remove_all(work_); }

  // The codes published for a program that calls HELO.
  std::vector<std::string> CodesFor(LspClient& client) {
    // This opens uri_, so a test calls it once for a client and looks at later results through
    // Published.
    client.Open(uri_,
                "       IDENTIFICATION DIVISION.\n"
                "       PROGRAM-ID. P.\n"
                "       PROCEDURE DIVISION.\n"
                "           !HELO\n"
                "           STOP RUN.\n");
    client.RunAfter(milliseconds(0));
    std::vector<std::string> codes;
    // A diagnostic without a code is listed as "-", which is how the missing macro shows in these
    // tests.
    for (const Json& d : client.Published(uri_))
      codes.push_back(d.value("code", std::string("-")));
    return codes;
  }

  std::filesystem::path work_;
  std::string uri_;
};

TEST_F(ServerWorkspaceTest, WithoutTheLibraryTheMacroIsMissing) {
  LspClient client;
  // Only the folder is named, without MDIR, so the macros folder inside it is not searched by
  // itself.
  client.Initialize({{"rootUri", UriOfPath(work_.string())}});
  EXPECT_EQ(CodesFor(client), std::vector<std::string>{"-"});
}

TEST_F(ServerWorkspaceTest, InitializationOptionsNameTheLibrary) {
  LspClient client;
  client.Initialize({{"rootUri", UriOfPath(work_.string())},
                     {"initializationOptions",
                      {{"kelpran", {{"parameters", {"MDIR=macros"}}}}}}});
  EXPECT_EQ(CodesFor(client), std::vector<std::string>{});
}

TEST_F(ServerWorkspaceTest, TheArgsFileNamesTheLibrary) {
  // The args file is there before the client starts. The folder is named by workspaceFolders here
  // and by rootUri in the other tests, so both ways are covered.
  disk_files::WriteFile(work_ / "kelpran.args", "# the macros\nMDIR=macros\n");
  LspClient client;
  client.Initialize({{"workspaceFolders",
                      {{{"uri", UriOfPath(work_.string())}, {"name", "w"}}}}});
  EXPECT_EQ(CodesFor(client), std::vector<std::string>{});
}

TEST_F(ServerWorkspaceTest, AChangedConfigurationTranslatesAgain) {
  LspClient client;
  client.Initialize({{"rootUri", UriOfPath(work_.string())}});
  EXPECT_EQ(CodesFor(client), std::vector<std::string>{"-"});
  // The document itself is not touched. The new settings alone cause the translation, with no
  // wait, and the empty list replaces the earlier diagnostic.
  client.Notify(
      "workspace/didChangeConfiguration",
      {{"settings", {{"kelpran", {{"parameters", {"MDIR=macros"}}}}}}});
  client.RunAfter(milliseconds(0));
  EXPECT_EQ(client.Published(uri_), Json::array());
}

TEST_F(ServerWorkspaceTest, AnOpenMacroBufferIsReadAsItStands) {
  LspClient client;
  client.Initialize(
      {{"rootUri", UriOfPath(work_.string())},
       {"initializationOptions", {{"parameters", {"MDIR=macros"}}}}});
  EXPECT_EQ(CodesFor(client), std::vector<std::string>{});
  // The macro's buffer loses its MACBEGIN: the program is translated again.
  const std::string macro_uri =
      UriOfPath((work_ / "macros" / "HELO.DEF").string());
  // Opening the buffer is enough, without a save, for it to count in place of the file. What is
  // looked at next are the diagnostics of the program that calls the macro, not those of the
  // macro.
  client.Open(macro_uri, "           DISPLAY 'X'\n");
  client.RunAfter(kChangeWait);
  const Json published = client.Published(uri_);
  ASSERT_TRUE(published.is_array());
  EXPECT_FALSE(published.empty());
  // The file on the disk is as it was.
  EXPECT_NE(
      disk_files::ReadFile(work_ / "macros" / "HELO.DEF").find("MACBEGIN"),
      std::string::npos);
}

TEST_F(ServerWorkspaceTest, BadParametersAreShownAndTheRestUsed) {
  LspClient client;
  // The request is sent by hand, not through Initialize, because the message about the parameter
  // comes before the reply and both are to be counted. The initialized notification therefore
  // follows by hand too.
  client.Request(
      1, "initialize",
      {{"capabilities", Json::object()},
       {"rootUri", UriOfPath(work_.string())},
       {"initializationOptions", {{"parameters", {"FST=Q", "MDIR=macros"}}}}});
  std::vector<Json> sent = client.Take();
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0]["method"], "window/showMessage");
  // Type 2 is a warning in the protocol.
  EXPECT_EQ(sent[0]["params"]["type"], 2);
  EXPECT_EQ(sent[0]["params"]["message"], "kelpran: FST=Q: not Y or N; N used");
  client.Notify("initialized");
  EXPECT_EQ(CodesFor(client), std::vector<std::string>{});
}

// With the compiler's check on, a saved document is compiled: the
// compiler's messages stand at the structured source's lines beside the
// translation's, until the next change.
TEST(ServerCompilerCheck, ASavedDocumentIsCompiled) {
  if (SystemFilterRunner().Find("cobc").empty())
    GTEST_SKIP() << "cobc (GnuCOBOL) is not on PATH";
  const std::filesystem::path work = disk_files::WorkFolder("lsp-cobc");
  const std::string uri = UriOfPath((work / "P.CBL").string());
  LspClient client;
  client.Initialize(
      {{"rootUri", UriOfPath(work.string())},
       {"initializationOptions", {{"kelpran", {{"cobc", true}}}}}});
  client.Open(uri,
              "       IDENTIFICATION DIVISION.\n"
              "       PROGRAM-ID. P.\n"
              "       DATA DIVISION.\n"
              "       WORKING-STORAGE SECTION.\n"
              "       01  N PIC 9.\n"
              "       PROCEDURE DIVISION.\n"
              "       PROC MAIN\n"
              "       PROCBEGIN\n"
              "           WHILE N < 3\n"
              "           BEGIN\n"
              "               ADD 1 TO TOTL\n"
              "           FI\n"
              "       EPROC\n");
  client.RunAfter(milliseconds(0));
  // The structure is complete, so the translation has nothing to report about TOTL. What is
  // published after the save can then come only from the compiler.
  EXPECT_EQ(client.Published(uri), Json::array());
  client.Notify("textDocument/didSave", {{"textDocument", {{"uri", uri}}}});
  const Json published = client.Published(uri);
  ASSERT_EQ(published.size(), 1u) << published.dump();
  EXPECT_EQ(published[0]["source"], "cobc");
  EXPECT_EQ(published[0]["message"], "'TOTL' is not defined");
  // The place is that of the structured source: ADD 1 TO TOTL is the eleventh line, and TOTL
  // stands behind 15 blanks and the nine characters of "ADD 1 TO ", which makes 24.
  EXPECT_EQ(published[0]["range"]["start"]["line"], 10);
  EXPECT_EQ(published[0]["range"]["start"]["character"], 24);
  // Nothing was written in the workspace.
  EXPECT_TRUE(std::filesystem::is_empty(work));
  client.ChangeWhole(uri, "       IDENTIFICATION DIVISION.\n", 2);
  client.RunAfter(kChangeWait);
  for (const Json& d : client.Published(uri)) EXPECT_NE(d["source"], "cobc");
  std::filesystem::remove_all(work);
}

// The compiler finds the copybooks where the translation found them.
TEST(ServerCompilerCheck, TheCompilerSearchesTheCopybookFolders) {
  if (SystemFilterRunner().Find("cobc").empty())
    GTEST_SKIP() << "cobc (GnuCOBOL) is not on PATH";
  const std::filesystem::path work = disk_files::WorkFolder("lsp-cobc-cpy");
  disk_files::WriteFile(work / "cpy" / "CUSTREC.cpy",
                        "       01  CUST-ID PIC 9(4).\n");
  const std::string uri = UriOfPath((work / "P.CBL").string());
  LspClient client;
  client.Initialize(
      {{"rootUri", UriOfPath(work.string())},
       {"initializationOptions",
        {{"kelpran", {{"cobc", true}, {"parameters", {"-I cpy"}}}}}}});
  client.Open(uri,
              "       IDENTIFICATION DIVISION.\n"
              "       PROGRAM-ID. P.\n"
              "       DATA DIVISION.\n"
              "       WORKING-STORAGE SECTION.\n"
              "       COPY CUSTREC.\n"
              "       PROCEDURE DIVISION.\n"
              "           MOVE 42 TO CUST-ID\n"
              "           STOP RUN.\n");
  client.RunAfter(milliseconds(0));
  EXPECT_EQ(client.Published(uri), Json::array());
  client.Notify("textDocument/didSave", {{"textDocument", {{"uri", uri}}}});
  // The empty list before the save shows that the translation is content with CUSTREC. This one
  // shows that the compiler found it as well, or CUST-ID would be reported as TOTL is in the test
  // above.
  EXPECT_EQ(client.Published(uri), Json::array());
  std::filesystem::remove_all(work);
}

TEST(ServerCompilerCheck, OffUnlessAskedFor) {
  LspClient client;
  client.Initialize();
  client.Open(kUri, kMissingFi);
  client.RunAfter(milliseconds(0));
  client.Take();
  client.Notify("textDocument/didSave", {{"textDocument", {{"uri", kUri}}}});
  // Without the cobc setting a save sends nothing at all, not even the known diagnostics again.
  EXPECT_TRUE(client.Take().empty());
}

}  // namespace
}  // namespace kelpran::lsp
