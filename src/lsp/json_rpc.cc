/*
 * Routes JSON-RPC messages to the handlers registered for their methods. Dispatch parses a body,
 * DispatchParsed splits a batch, and DispatchMessage checks the shape and decides by the id
 * whether it has a request or a notification. A request passes the gate and its handler and is
 * answered through send_ with a result or an error, while a notification goes the same way without
 * an answer. The gate and the handlers report failure by throwing.
 */
#include "lsp/json_rpc.h"

namespace kelpran::lsp {

namespace {

// An id is a number or a string; anything else makes no request.
bool IsId(const Json& id) { return id.is_number_integer() || id.is_string(); }

}  // namespace

void JsonRpcDispatcher::Dispatch(std::string_view body) {
  // With exceptions off, a body that fails to parse comes back as a discarded value, which has to
  // be tested for before anything reads it.
  Json message = Json::parse(body, nullptr, /*allow_exceptions=*/false);
  if (message.is_discarded()) {
    SendError(nullptr, rpc_error::kParseError, "the message is no JSON");
    return;
  }
  DispatchParsed(message);
}

void JsonRpcDispatcher::DispatchParsed(const Json& message) {
  // A batch is a list of messages, each taken in turn.
  if (message.is_array()) {
    if (message.empty())
      SendError(nullptr, rpc_error::kInvalidRequest, "an empty batch");
    // Elements go to DispatchMessage, not back to DispatchParsed, so a batch inside a batch is
    // refused as no object.
    for (const Json& one : message) DispatchMessage(one);
    return;
  }
  DispatchMessage(message);
}

void JsonRpcDispatcher::DispatchMessage(const Json& message) {
  if (!message.is_object()) {
    SendError(nullptr, rpc_error::kInvalidRequest, "the message is no object");
    return;
  }
  const auto method = message.find("method");
  const auto id = message.find("id");
  // An id of null counts as no id: a message with a method and a null id is taken as a
  // notification and gets no answer.
  const bool has_id = id != message.end() && !id->is_null();
  if (method == message.end() || !method->is_string()) {
    // An answer to a request of the server's: none is awaited.
    if (has_id && (message.contains("result") || message.contains("error")))
      return;
    SendError(has_id && IsId(*id) ? *id : Json(nullptr),
              rpc_error::kInvalidRequest, "the message names no method");
    return;
  }
  // The parameters are handed on as they are, never copied: a copy of a
  // deeply nested value would recurse as deep.
  static const Json kNoParams;
  const auto params_at = message.find("params");
  const Json& params = params_at == message.end() ? kNoParams : *params_at;
  if (!has_id) {
    DispatchNotification(method->get<std::string>(), params);
    return;
  }
  if (!IsId(*id)) {
    SendError(nullptr, rpc_error::kInvalidRequest,
              "a request's id is a number or a string");
    return;
  }
  DispatchRequest(*id, method->get<std::string>(), params);
}

void JsonRpcDispatcher::DispatchRequest(const Json& id,
                                        const std::string& method,
                                        const Json& params) {
  // RpcError and Json::exception both derive from std::exception, so the general clause has to
  // stand last; placed earlier, it would turn their codes into internal errors.
  try {
    // The gate runs inside the try block, so what it throws to refuse a request becomes the error
    // answer, and the handler is not reached.
    if (gate_) gate_(method, true);
    const auto handler = requests_.find(method);
    if (handler == requests_.end())
      throw RpcError(rpc_error::kMethodNotFound, "no method '" + method + "'");
    Json result = handler->second(params);
    send_(Json{{"jsonrpc", "2.0"}, {"id", id}, {"result", std::move(result)}});
  } catch (const RpcError& error) {
    SendError(id, error.code, error.what());
  } catch (const Json::exception& error) {
    // A handler that reads a parameter as the wrong JSON type ends up here without a check of its
    // own.
    SendError(id, rpc_error::kInvalidParams,
              std::string("bad parameters: ") + error.what());
  } catch (const std::exception& error) {
    SendError(id, rpc_error::kInternalError, error.what());
  }
}

// A notification gets no answer, whatever went wrong with it.
void JsonRpcDispatcher::DispatchNotification(const std::string& method,
                                             const Json& params) {
  try {
    if (gate_) gate_(method, false);
    const auto handler = notifications_.find(method);
    if (handler == notifications_.end()) return;
    handler->second(params);
  } catch (const std::exception&) {
  }
}

void JsonRpcDispatcher::Notify(std::string_view method, Json params) {
  send_(Json{{"jsonrpc", "2.0"},
             {"method", std::string(method)},
             {"params", std::move(params)}});
}

void JsonRpcDispatcher::Request(const Json& id, std::string_view method,
                                Json params) {
  send_(Json{{"jsonrpc", "2.0"},
             {"id", id},
             {"method", std::string(method)},
             {"params", std::move(params)}});
}

void JsonRpcDispatcher::SendError(const Json& id, int code,
                                  std::string_view message) {
  send_(Json{{"jsonrpc", "2.0"},
             {"id", id},
             {"error", {{"code", code}, {"message", std::string(message)}}}});
}

}  // namespace kelpran::lsp
