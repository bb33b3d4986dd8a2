/*
 * Feeds raw message bodies to a JsonRpcDispatcher and looks at what it sends back. Dispatch parses
 * the body, passes it to the handler registered for its method and hands an answer to the callback
 * given at construction. The fixture's callback and handlers only record, so a test reads sent_
 * for answers and notes_ for notifications that got through. No framing or transport takes part.
 */
#include "lsp/json_rpc.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kelpran::lsp {
namespace {

// The three requests stand for the three ways a handler can end: a result, an RpcError with its
// own code, and an exception of the JSON library.
class DispatchTest : public ::testing::Test {
 protected:
  DispatchTest() {
    dispatcher_.OnRequest("echo", [](const Json& params) { return params; });
    dispatcher_.OnRequest("fail", [](const Json&) -> Json {
      throw RpcError(rpc_error::kInvalidParams, "no good");
    });
    // at() throws when the key is missing. The BadParams case expects this to be answered with
    // -32602, so handlers may read their params without checking first.
    dispatcher_.OnRequest("throw", [](const Json& params) -> Json {
      return params.at("missing");
    });
    dispatcher_.OnNotification(
        "note", [this](const Json& params) { notes_.push_back(params); });
  }

  std::vector<Json> sent_;
  std::vector<Json> notes_;
  // Declared after the two vectors its callbacks write to, so they exist before it and outlive it.
  JsonRpcDispatcher dispatcher_{[this](const Json& m) { sent_.push_back(m); }};
};

// The body is sent as it stands; the reply is a JSON array with one object per expected message,
// holding an id and either a result or an error code. "[]" means that nothing may be sent.
struct DispatchCase {
  const char* name;
  const char* body;
  const char* reply;
};

class DispatchCaseTest : public DispatchTest,
                         public ::testing::WithParamInterface<DispatchCase> {};

TEST_P(DispatchCaseTest, Answers) {
  dispatcher_.Dispatch(GetParam().body);
  const Json expected = Json::parse(GetParam().reply);
  // Stops the test here on a mismatch, because the loop indexes both lists. In the Batch case the
  // two answers arrive as two messages, not as one array, and the notification between them adds
  // none.
  ASSERT_EQ(sent_.size(), expected.size());
  for (std::size_t i = 0; i < sent_.size(); ++i) {
    EXPECT_EQ(sent_[i].value("id", Json()), expected[i]["id"]) << i;
    // The expected array is const, and reading a key it lacks is not allowed there, so an entry
    // without a result must have a code.
    if (expected[i].contains("result")) {
      EXPECT_EQ(sent_[i]["result"], expected[i]["result"]);
    } else {
      EXPECT_EQ(sent_[i]["error"]["code"], expected[i]["code"]);
    }
  }
}

// When the id cannot be read, as with broken text or an object as id, the answer carries a null
// id; a usable id is kept even if the method is not text. The names become test names, so they
// must be unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Bodies, DispatchCaseTest,
    ::testing::Values(
        DispatchCase{"Result",
                     R"({"jsonrpc":"2.0","id":1,"method":"echo","params":[2]})",
                     R"([{"id":1,"result":[2]}])"},
        DispatchCase{"StringId",
                     R"({"jsonrpc":"2.0","id":"a","method":"echo"})",
                     R"([{"id":"a","result":null}])"},
        DispatchCase{"HandlerError", R"({"id":2,"method":"fail"})",
                     R"([{"id":2,"code":-32602}])"},
        DispatchCase{"BadParams", R"({"id":3,"method":"throw","params":{}})",
                     R"([{"id":3,"code":-32602}])"},
        DispatchCase{"Unknown", R"({"id":4,"method":"nothing"})",
                     R"([{"id":4,"code":-32601}])"},
        DispatchCase{"NotJson", "{\"id\":", R"([{"id":null,"code":-32700}])"},
        DispatchCase{"BadId", R"({"id":{"x":1},"method":"echo"})",
                     R"([{"id":null,"code":-32600}])"},
        DispatchCase{"MethodNotText", R"({"id":5,"method":7})",
                     R"([{"id":5,"code":-32600}])"},
        DispatchCase{"Scalar", "42", R"([{"id":null,"code":-32600}])"},
        DispatchCase{"EmptyBatch", "[]", R"([{"id":null,"code":-32600}])"},
        DispatchCase{
            "Batch",
            R"([{"id":6,"method":"echo","params":1},{"method":"note"},{"id":7,"method":"x"}])",
            R"([{"id":6,"result":1},{"id":7,"code":-32601}])"},
        // An answer to a request of the server's, and notifications known
        // or not, get no answer.
        DispatchCase{"Answer", R"({"jsonrpc":"2.0","id":8,"result":{}})", "[]"},
        DispatchCase{"Notification", R"({"method":"note","params":3})", "[]"},
        DispatchCase{"UnknownNotification", R"({"method":"$/progress"})",
                     "[]"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DispatchTest, NotificationsReachTheirHandler) {
  dispatcher_.Dispatch(R"({"method":"note","params":{"a":1}})");
  ASSERT_EQ(notes_.size(), 1u);
  EXPECT_EQ(notes_[0], Json::parse(R"({"a":1})"));
}

// The gate refuses by throwing. "fail" would answer with kInvalidParams if its handler ran, so the
// gate's code in the first answer proves that it did not.
TEST_F(DispatchTest, TheGateRefusesBeforeTheHandler) {
  dispatcher_.SetGate([](std::string_view method, bool) {
    if (method != "echo")
      throw RpcError(rpc_error::kServerNotInitialized, "no");
  });
  dispatcher_.Dispatch(R"({"id":1,"method":"fail"})");
  dispatcher_.Dispatch(R"({"method":"note"})");
  dispatcher_.Dispatch(R"({"id":2,"method":"echo","params":0})");
  // Three messages give two answers: the refused notification is dropped without a reply and never
  // reaches notes_.
  ASSERT_EQ(sent_.size(), 2u);
  EXPECT_EQ(sent_[0]["error"]["code"], rpc_error::kServerNotInitialized);
  EXPECT_EQ(sent_[1]["result"], 0);
  EXPECT_TRUE(notes_.empty());
}

TEST_F(DispatchTest, NotifiesInTheProtocolsForm) {
  // The inner braces form a name and value pair, which the JSON library turns into the object
  // {"type":2}. The whole message is compared, so an id in it would fail the test.
  dispatcher_.Notify("window/showMessage", {{"type", 2}});
  ASSERT_EQ(sent_.size(), 1u);
  EXPECT_EQ(
      sent_[0],
      Json::parse(
          R"({"jsonrpc":"2.0","method":"window/showMessage","params":{"type":2}})"));
}

}  // namespace
}  // namespace kelpran::lsp
