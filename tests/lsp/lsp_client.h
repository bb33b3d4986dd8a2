#ifndef KELPRAN_TESTS_LSP_LSP_CLIENT_H_
#define KELPRAN_TESTS_LSP_LSP_CLIENT_H_

// A client of the language server in-process: it sends framed messages,
// keeps every message the server sends, and moves a clock of its own.

#include <chrono>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "lsp/message_stream.h"
#include "lsp/server.h"

namespace kelpran::testing_support {

class LspClient {
 public:
  using Json = nlohmann::json;

  LspClient()
      : server_([this](std::string_view bytes) { replies_.Append(bytes); }) {}

  lsp::Server& server() { return server_; }
  lsp::TimePoint now() const { return now_; }
  void Wait(std::chrono::milliseconds time) { now_ += time; }

  void SendBytes(std::string_view bytes) { server_.Receive(bytes, now_); }
  void Send(const Json& message) {
    SendBytes(lsp::FrameMessage(message.dump()));
  }
  void Request(int id, const std::string& method, Json params = nullptr) {
    Json message{{"jsonrpc", "2.0"}, {"id", id}, {"method", method}};
    if (!params.is_null()) message["params"] = std::move(params);
    Send(message);
  }
  void Notify(const std::string& method, Json params = Json::object()) {
    Send({{"jsonrpc", "2.0"},
          {"method", method},
          {"params", std::move(params)}});
  }
  /// initialize (with `params` added) and initialized; the initialize
  /// result.
  Json Initialize(Json params = Json::object()) {
    params["capabilities"] = params.value("capabilities", Json::object());
    Request(1, "initialize", params);
    Json reply = TakeOne();
    Notify("initialized");
    return reply;
  }
  void Open(const std::string& uri, const std::string& text, int version = 1) {
    Notify("textDocument/didOpen", {{"textDocument",
                                     {{"uri", uri},
                                      {"languageId", "cobol"},
                                      {"version", version},
                                      {"text", text}}}});
  }
  void ChangeWhole(const std::string& uri, const std::string& text,
                   int version) {
    Notify("textDocument/didChange",
           {{"textDocument", {{"uri", uri}, {"version", version}}},
            {"contentChanges", Json::array({{{"text", text}}})}});
  }
  /// Lets the server translate what is due after `time`.
  void RunAfter(std::chrono::milliseconds time) {
    Wait(time);
    server_.RunDue(now_);
  }

  /// Every message the server sent since the last call.
  std::vector<Json> Take() {
    std::vector<Json> messages;
    for (lsp::Frame frame = replies_.Next();
         frame.kind == lsp::FrameKind::kMessage; frame = replies_.Next())
      messages.push_back(Json::parse(frame.body));
    return messages;
  }
  /// The one message the server sent since the last call; null when it
  /// sent none or several.
  Json TakeOne() {
    std::vector<Json> messages = Take();
    return messages.size() == 1 ? messages.front() : Json(nullptr);
  }
  /// The diagnostics published for `uri` since the last call, the last
  /// publication's; null when none was published.
  Json Published(const std::string& uri) {
    Json last;
    for (const Json& message : Take()) {
      if (message.value("method", "") == "textDocument/publishDiagnostics" &&
          message["params"]["uri"] == uri)
        last = message["params"]["diagnostics"];
    }
    return last;
  }

 private:
  lsp::TimePoint now_{};
  lsp::MessageReader replies_;
  lsp::Server server_;
};

}  // namespace kelpran::testing_support

#endif  // KELPRAN_TESTS_LSP_LSP_CLIENT_H_
