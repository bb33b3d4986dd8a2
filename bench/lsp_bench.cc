// The language server timed through its standard input, as an editor
// drives it: a generated structured program is opened, then changed one
// edit at a time, and the time from each change to the publication of its
// diagnostics is measured, side by side with a command-line run on the same
// program (interleaved, medians). Then 1,000 more edits, each awaited, with
// the server's resident memory read after the first 100 and after all.
//
//   kelpran_lsp_bench KELPRAN [--lines N] [--changes N] [--edits N]
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "program_generator.h"

// The main function drives one server process and one temporary folder, in a strict order:
// handshake, open at version 0, the timed changes, the untimed edits, shutdown. Messages are JSON
// objects that go down one pipe and come back up another, each framed by a length header. Every
// change waits until diagnostics carrying its own version number return, so at most one change is
// under way at a time. A single version counter runs through both loops and also decides what each
// edit does. A pipe, server or command that cannot be used ends the program at once through Fail.
extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;
using Json = nlohmann::json;

[[noreturn]] void Fail(const std::string& why) {
  std::fprintf(stderr, "kelpran_lsp_bench: %s\n", why.c_str());
  std::exit(1);
}

// The server as a child process on two pipes.
class ServerProcess {
 public:
  // The child gets the read end of one pipe as its standard input and the write end of the other
  // as its standard output; standard error stays shared with the benchmark.
  explicit ServerProcess(const std::string& kelpran) {
    int to_server[2], from_server[2];
    if (::pipe(to_server) != 0 || ::pipe(from_server) != 0) Fail("no pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, to_server[0], 0);
    posix_spawn_file_actions_adddup2(&actions, from_server[1], 1);
    // If the child kept its own copy of this write end, its standard input could not reach end of
    // file when the benchmark closes the pipe.
    posix_spawn_file_actions_addclose(&actions, to_server[1]);
    posix_spawn_file_actions_addclose(&actions, from_server[0]);
    std::vector<char*> argv{const_cast<char*>(kelpran.c_str()),
                            const_cast<char*>("--lsp"), nullptr};
    if (posix_spawn(&pid_, kelpran.c_str(), &actions, nullptr, argv.data(),
                    environ) != 0)
      Fail("cannot start " + kelpran);
    // The parent drops the child's two ends as well: while it held the write end of the server's
    // output, a read after the server's death would block instead of returning 0.
    posix_spawn_file_actions_destroy(&actions);
    ::close(to_server[0]);
    ::close(from_server[1]);
    in_ = to_server[1];
    out_ = from_server[0];
  }

  void Send(const Json& message) {
    const std::string body = message.dump();
    const std::string framed =
        "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
    std::string_view rest = framed;
    // A pipe may take only part of a long message, such as the one that opens the whole program,
    // so the rest is sent in further writes.
    while (!rest.empty()) {
      const ssize_t n = ::write(in_, rest.data(), rest.size());
      if (n <= 0) Fail("the server's input is closed");
      rest.remove_prefix(static_cast<std::size_t>(n));
    }
  }

  // The next message, within ten seconds.
  Json Receive() {
    // Takes one framed message from the front of the buffer and reads more only while it is
    // incomplete. With "Content-Length: 17", the blank line is found at 18, the body starts at 22,
    // and 39 bytes must be there. Bytes beyond that stay for the next call.
    for (;;) {
      const std::size_t end = buffer_.find("\r\n\r\n");
      if (end != std::string::npos) {
        const std::size_t at = buffer_.find("Content-Length: ");
        // The number starts 16 characters in, after the header's name, colon and space; stoul
        // stops at the carriage return.
        const std::size_t length = std::stoul(buffer_.substr(at + 16));
        if (buffer_.size() >= end + 4 + length) {
          Json message = Json::parse(buffer_.substr(end + 4, length));
          buffer_.erase(0, end + 4 + length);
          return message;
        }
      }
      pollfd waiting{out_, POLLIN, 0};
      if (::poll(&waiting, 1, 10000) <= 0) Fail("the server did not answer");
      char block[65536];
      const ssize_t n = ::read(out_, block, sizeof block);
      if (n <= 0) Fail("the server ended");
      buffer_.append(block, static_cast<std::size_t>(n));
    }
  }

  // Waits for the diagnostics of `version`.
  void AwaitPublished(long version) {
    for (;;) {
      const Json message = Receive();
      // Replies have no method and so compare as empty, which keeps params from being looked up in
      // them. Diagnostics without a version count as -1, which matches no version sent, since
      // these start at 0.
      if (message.value("method", "") == "textDocument/publishDiagnostics" &&
          message["params"].value("version", -1L) == version)
        return;
    }
  }

  long ResidentKilobytes() const {
    std::ifstream status("/proc/" + std::to_string(pid_) + "/status");
    std::string line;
    while (std::getline(status, line)) {
      // A line such as "VmRSS:   5120 kB" gives 5120: atol skips the blanks after the six
      // characters and stops at the unit.
      if (line.rfind("VmRSS:", 0) == 0) return std::atol(line.c_str() + 6);
    }
    return 0;
  }

  int Stop() {
    Send({{"jsonrpc", "2.0"}, {"id", 99}, {"method", "shutdown"}});
    // The reply to shutdown is awaited before exit is sent, as the protocol orders them.
    Receive();
    Send({{"jsonrpc", "2.0"}, {"method", "exit"}});
    ::close(in_);
    int status = 0;
    ::waitpid(pid_, &status, 0);
    // A server ended by a signal has no exit code and is reported as -1.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

 private:
  pid_t pid_ = 0;
  int in_ = -1;
  int out_ = -1;
  // Bytes read from the server but not yet returned: possibly part of a message, or several.
  std::string buffer_;
};

// Takes a copy, so the caller's order is kept. For an even count it gives the upper of the two
// middle values: index 10 of 20. No values give 0.
double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values.empty() ? 0 : values[values.size() / 2];
}

// One command-line run of kelpran on the program, in milliseconds.
double TimeCommandLine(const std::string& kelpran,
                       const std::filesystem::path& folder) {
  const std::string command = "cd '" + folder.string() + "' && '" + kelpran +
                              "' -q PROG >/dev/null 2>&1";
  const auto start = Clock::now();
  // The time includes starting the shell. Only a failure to launch it is fatal; the exit status of
  // kelpran itself is not looked at.
  if (std::system(command.c_str()) == -1) Fail("cannot run kelpran");
  return std::chrono::duration<double, std::milli>(Clock::now() - start)
      .count();
}

// The edit of version `version`: a comment line put in at line 9 (odd
// versions) and taken out again (even ones).
Json EditOf(long version) {
  // Each even version undoes the odd one before it, so the text never grows by more than one line.
  // This holds only if versions rise by one without a gap, from an unedited text at 0.
  const bool insert = version % 2 == 1;
  return Json::array(
      {{{"range",
         {{"start", {{"line", 8}, {"character", 0}}},
          {"end", {{"line", insert ? 8 : 9}, {"character", 0}}}}},
        {"text", insert ? "      * AN EDIT\n" : ""}}});
}

void Change(ServerProcess& server, const std::string& uri, long version) {
  server.Send({{"jsonrpc", "2.0"},
               {"method", "textDocument/didChange"},
               {"params",
                {{"textDocument", {{"uri", uri}, {"version", version}}},
                 {"contentChanges", EditOf(version)}}}});
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2)
    Fail(
        "usage: kelpran_lsp_bench KELPRAN [--lines N] "
        "[--changes N] [--edits N]");
  // Made absolute because the timed command changes to the temporary folder before it runs this
  // path.
  const std::string kelpran = std::filesystem::absolute(argv[1]).string();
  long lines = 10000, changes = 20, edits = 1000;
  for (int i = 2; i + 1 < argc; i += 2) {
    const std::string option = argv[i];
    const long value = std::atol(argv[i + 1]);
    if (option == "--lines")
      lines = value;
    else if (option == "--changes")
      changes = value;
    else if (option == "--edits")
      edits = value;
    else
      Fail("unknown option " + option);
  }
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() /
      ("kelpran-lsp-bench-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  const std::string program = kelpran::bench::StructuredProgram(lines);
  // The temporary stream closes at the end of the statement, so the file is complete before any
  // process reads it.
  std::ofstream(folder / "PROG.CBL") << program;
  const std::string uri = "file://" + (folder / "PROG.CBL").string();

  ServerProcess server(kelpran);
  server.Send({{"jsonrpc", "2.0"},
               {"id", 1},
               {"method", "initialize"},
               {"params",
                {{"rootUri", "file://" + folder.string()},
                 {"capabilities", Json::object()}}}});
  server.Receive();
  server.Send({{"jsonrpc", "2.0"}, {"method", "initialized"}, {"params", {}}});
  server.Send({{"jsonrpc", "2.0"},
               {"method", "textDocument/didOpen"},
               {"params",
                {{"textDocument",
                  {{"uri", uri},
                   {"languageId", "cobol"},
                   {"version", 0},
                   {"text", program}}}}}});
  // Waiting here keeps the first check of the whole program out of the first measured change.
  server.AwaitPublished(0);
  const long opened_kb = server.ResidentKilobytes();

  std::vector<double> latencies, command_lines;
  // Not reset between the loops: after 21 changes the comment line is still in, and the first
  // edit, version 22, takes it out.
  long version = 0;
  for (long i = 0; i < changes; ++i) {
    ++version;
    const auto start = Clock::now();
    Change(server, uri, version);
    server.AwaitPublished(version);
    latencies.push_back(
        std::chrono::duration<double, std::milli>(Clock::now() - start)
            .count());
    // Runs on the file as generated, since the edits reach only the server's copy. Alternating the
    // two spreads any drift in the machine's load over both medians.
    command_lines.push_back(TimeCommandLine(kelpran, folder));
  }
  long after_100_kb = 0;
  for (long i = 0; i < edits; ++i) {
    ++version;
    Change(server, uri, version);
    server.AwaitPublished(version);
    if (i + 1 == 100) after_100_kb = server.ResidentKilobytes();
  }
  // Must be read before Stop, while the process still has its entry under /proc.
  const long after_all_kb = server.ResidentKilobytes();
  const int status = server.Stop();
  std::filesystem::remove_all(folder);

  const double latency = Median(latencies);
  const double command_line = Median(command_lines);
  std::printf("Language server, %ld-line structured program (%zu bytes):\n",
              lines, program.size());
  std::printf(
      "  change to its diagnostics, median of %ld: %.1f ms "
      "(target <= 100 ms: %s)\n",
      changes, latency, latency <= 100 ? "met" : "MISSED");
  std::printf(
      "  kelpran -q on the same program, interleaved: %.1f ms; "
      "the change takes %.2f times that (the wait after a change "
      "included)\n",
      command_line, command_line > 0 ? latency / command_line : 0);
  std::printf(
      "  resident memory: %ld KB open, %ld KB after 100 edits, "
      "%ld KB after %ld edits\n",
      opened_kb, after_100_kb, after_all_kb, edits);
  std::printf("  exit status after shutdown: %d\n", status);
  // A missed time target is only printed; the result depends on the server's exit status alone.
  return status == 0 ? 0 : 1;
}
