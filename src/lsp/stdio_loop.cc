#include "lsp/stdio_loop.h"

#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <string_view>

#include "lsp/server.h"

namespace kelpran::lsp {

namespace {

constexpr std::size_t kReadBlock = 65536;

// Writes all of `bytes`; false once the client's end is closed.
bool WriteAll(int output, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(output, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

// The milliseconds to wait for input before the next document is due; -1
// to wait for input alone.
int WaitMilliseconds(const Server& server, TimePoint now) {
  const std::optional<TimePoint> due = server.NextDue();
  if (!due.has_value()) return -1;
  if (*due <= now) return 0;
  const auto wait =
      std::chrono::ceil<std::chrono::milliseconds>(*due - now).count();
  return wait > 60000 ? 60000 : static_cast<int>(wait);
}

class Loop {
 public:
  Loop(int input, int output)
      : input_(input), output_(output), server_([this](std::string_view bytes) {
          if (!closed_ && !WriteAll(output_, bytes)) closed_ = true;
        }) {}

  int Run() {
    while (!server_.exited() && !closed_) {
      pollfd waiting{input_, POLLIN, 0};
      const int ready = ::poll(&waiting, 1, WaitMilliseconds(server_, Now()));
      if (ready < 0 && errno != EINTR) break;
      if (ready > 0 && !ReadInput()) break;
      server_.RunDue(Now(), [this] { TakeWaitingInput(); });
    }
    return server_.exit_status();
  }

 private:
  static TimePoint Now() { return std::chrono::steady_clock::now(); }

  // Reads what is there; false at the end of input.
  bool ReadInput() {
    char block[kReadBlock];
    ssize_t n;
    do {
      n = ::read(input_, block, sizeof block);
    } while (n < 0 && errno == EINTR);
    if (n <= 0) {
      ended_ = true;
      return false;
    }
    server_.Receive(std::string_view(block, static_cast<std::size_t>(n)),
                    Now());
    return true;
  }

  // What the client sent while a document was translated.
  void TakeWaitingInput() {
    while (!ended_ && !server_.exited()) {
      pollfd waiting{input_, POLLIN, 0};
      if (::poll(&waiting, 1, 0) <= 0) return;
      if (!ReadInput()) return;
    }
  }

  int input_;
  int output_;
  bool closed_ = false;
  bool ended_ = false;
  Server server_;
};

}  // namespace

int ServeLanguageServer(int input, int output) {
  // A client that went away shows as a failed write, not as a signal.
  ::signal(SIGPIPE, SIG_IGN);
  Loop loop(input, output);
  return loop.Run();
}

}  // namespace kelpran::lsp
