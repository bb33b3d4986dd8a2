/*
 * Runs the server's loop over real pipes and checks its exit status and the messages it writes.
 * Serve feeds the input from one thread, gathers the output in another and runs the loop in the
 * calling thread, then cuts the output into JSON messages.
 */
#include "lsp/stdio_loop.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "lsp/message_stream.h"

namespace kelpran::lsp {
namespace {

using Json = nlohmann::json;

struct Served {
  int status = -1;
  std::vector<Json> messages;
};

// Serves `input` on a pipe, as the client's end closes after it; the exit
// status and every message the server wrote to its output pipe.
Served Serve(const std::string& input) {
  int to_server[2], from_server[2];
  EXPECT_EQ(::pipe(to_server), 0);
  EXPECT_EQ(::pipe(from_server), 0);
  // A pipe holds only a limited amount. With a thread at each far end, neither long input nor long
  // output can block the loop for good.
  std::thread client([&] {
    std::string_view rest = input;
    while (!rest.empty()) {
      const ssize_t n = ::write(to_server[1], rest.data(), rest.size());
      if (n <= 0) break;
      rest.remove_prefix(static_cast<std::size_t>(n));
    }
    ::close(to_server[1]);
  });
  std::string output;
  std::thread reader([&] {
    char block[4096];
    ssize_t n;
    while ((n = ::read(from_server[0], block, sizeof block)) > 0)
      output.append(block, static_cast<std::size_t>(n));
  });
  Served served;
  served.status = ServeLanguageServer(to_server[0], from_server[1]);
  ::close(from_server[1]);
  // The output's write end had to be closed first, because the reader stops only when read returns
  // 0. The input's read end stays open until the writer is done, since writing to a pipe without a
  // reader raises SIGPIPE.
  client.join();
  reader.join();
  ::close(to_server[0]);
  ::close(from_server[0]);
  MessageReader frames;
  frames.Append(output);
  for (Frame frame = frames.Next(); frame.kind == FrameKind::kMessage;
       frame = frames.Next())
    served.messages.push_back(Json::parse(frame.body));
  return served;
}

std::string Framed(const Json& message) { return FrameMessage(message.dump()); }

const Json kInitialize{{"jsonrpc", "2.0"},
                       {"id", 1},
                       {"method", "initialize"},
                       {"params", {{"capabilities", Json::object()}}}};

TEST(StdioLoop, ServesUntilExit) {
  const Json open{
      {"jsonrpc", "2.0"},
      {"method", "textDocument/didOpen"},
      {"params",
       {{"textDocument",
         {{"uri", "file:///nowhere/P.CBL"},
          {"version", 1},
          {"text",
           "       IDENTIFICATION DIVISION.\n       PROGRAM-ID. P.\n"}}}}}};
  const Served served =
      Serve(Framed(kInitialize) + Framed(open) +
            Framed({{"jsonrpc", "2.0"}, {"id", 2}, {"method", "shutdown"}}) +
            Framed({{"jsonrpc", "2.0"}, {"method", "exit"}}) +
            // Nothing after exit is read.
            Framed({{"jsonrpc", "2.0"}, {"id", 3}, {"method", "shutdown"}}));
  EXPECT_EQ(served.status, 0);
  std::vector<Json> ids;
  for (const Json& message : served.messages)
    if (message.contains("id")) ids.push_back(message["id"]);
  // Notifications have no id and are left out. The missing 3 shows that the request after exit was
  // not answered.
  EXPECT_EQ(ids, (std::vector<Json>{1, 2}));
}

TEST(StdioLoop, AClientThatGoesAwayEndsItWithStatusOne) {
  // The input ends without an exit message, which counts as status 1.
  EXPECT_EQ(Serve(Framed(kInitialize)).status, 1);
  EXPECT_EQ(Serve("").status, 1);
  // Half a message, then the end.
  EXPECT_EQ(Serve("Content-Length: 100\r\n\r\n{").status, 1);
}

}  // namespace
}  // namespace kelpran::lsp
