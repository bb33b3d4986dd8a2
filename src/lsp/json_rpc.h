#ifndef KELPRAN_LSP_JSON_RPC_H_
#define KELPRAN_LSP_JSON_RPC_H_

#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <string_view>

namespace kelpran::lsp {

using Json = nlohmann::json;

/// The error codes of JSON-RPC and of the language server protocol.
namespace rpc_error {
inline constexpr int kParseError = -32700;
inline constexpr int kInvalidRequest = -32600;
inline constexpr int kMethodNotFound = -32601;
inline constexpr int kInvalidParams = -32602;
inline constexpr int kInternalError = -32603;
inline constexpr int kServerNotInitialized = -32002;
inline constexpr int kRequestCancelled = -32800;
/// A valid request the server cannot carry out (a rename it refuses).
inline constexpr int kRequestFailed = -32803;
}  // namespace rpc_error

/// Thrown by a handler to answer its request with an error.
struct RpcError : std::runtime_error {
  RpcError(int code, const std::string& message)
      : std::runtime_error(message), code(code) {}
  int code;
};

/// Answers a request: its result.
using RequestHandler = std::function<Json(const Json& params)>;
/// Takes a notification.
using NotificationHandler = std::function<void(const Json& params)>;
/// Decides, before the handler, whether a message may be taken now; a
/// request refused gets the error thrown.
using Gate = std::function<void(std::string_view method, bool is_request)>;

/// JSON-RPC 2.0 over message bodies: each body is parsed, handed to the
/// handler registered for its method, and a request's result or error is
/// sent back. Unknown requests get "method not found"; unknown
/// notifications (and every "$/" one) are passed by. A body that is no JSON
/// gets a parse error with a null id, one that is no message an invalid
/// request error; the dispatcher goes on with the next either way.
class JsonRpcDispatcher {
 public:
  explicit JsonRpcDispatcher(std::function<void(const Json&)> send)
      : send_(std::move(send)) {}

  /// Handles requests of `method`, in place of an earlier handler.
  void OnRequest(const std::string& method, RequestHandler handler) {
    requests_[method] = std::move(handler);
  }
  void OnNotification(const std::string& method, NotificationHandler handler) {
    notifications_[method] = std::move(handler);
  }
  void SetGate(Gate gate) { gate_ = std::move(gate); }
  bool HandlesRequest(const std::string& method) const {
    return requests_.count(method) > 0;
  }

  /// Takes one message body.
  void Dispatch(std::string_view body);
  /// Takes one message (or batch) already parsed.
  void DispatchParsed(const Json& message);
  /// Sends a notification of the server's own.
  void Notify(std::string_view method, Json params);
  /// Sends a request of the server's own; its answer is passed by.
  void Request(const Json& id, std::string_view method, Json params);
  /// Sends an error answer to the request `id`.
  void SendError(const Json& id, int code, std::string_view message);

 private:
  void DispatchMessage(const Json& message);
  void DispatchRequest(const Json& id, const std::string& method,
                       const Json& params);
  void DispatchNotification(const std::string& method, const Json& params);

  std::function<void(const Json&)> send_;
  std::map<std::string, RequestHandler, std::less<>> requests_;
  std::map<std::string, NotificationHandler, std::less<>> notifications_;
  Gate gate_;
};

}  // namespace kelpran::lsp

#endif  // KELPRAN_LSP_JSON_RPC_H_
