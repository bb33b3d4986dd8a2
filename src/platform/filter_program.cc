#include "platform/filter_program.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <thread>

extern char** environ;

namespace kelpran {

namespace {

// A file descriptor closed when it goes out of scope.
class Descriptor {
 public:
  Descriptor() = default;
  explicit Descriptor(int fd) : fd_(fd) {}
  // A copy would close the same descriptor twice, perhaps after its number was given to another
  // file.
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() { Close(); }
  int get() const { return fd_; }
  void Reset(int fd) {
    Close();
    fd_ = fd;
  }
  void Close() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
  }

 private:
  int fd_ = -1;
};

// A pipe whose ends are not inherited by any program started later; the
// spawn moves the child's end onto its standard stream, which is.
bool MakePipe(Descriptor& read_end, Descriptor& write_end) {
  int fds[2];
  if (::pipe2(fds, O_CLOEXEC) != 0) return false;
  read_end.Reset(fds[0]);
  write_end.Reset(fds[1]);
  return true;
}

// A write to a program that has stopped reading must fail with EPIPE, not
// end this program: the signal is ignored while the input is handed over.
class IgnoredBrokenPipe {
 public:
  IgnoredBrokenPipe() {
    struct sigaction ignore = {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    ::sigaction(SIGPIPE, &ignore, &before_);
  }
  // Signal handling is process-wide, so the earlier setting is put back once the exchange is over.
  ~IgnoredBrokenPipe() { ::sigaction(SIGPIPE, &before_, nullptr); }

 private:
  struct sigaction before_ = {};
};

enum class Ended { kOutputs, kDeadline, kFailure };

// Feeds `input` to the child and reads its two outputs until both end, the
// deadline passes or waiting fails.
Ended Exchange(Descriptor& to_child, Descriptor& from_child,
               Descriptor& errors_of_child, std::string_view input,
               std::chrono::steady_clock::time_point deadline,
               FilterResult& result) {
  std::size_t written = 0;
  if (input.empty()) to_child.Close();
  ::fcntl(to_child.get(), F_SETFL, O_NONBLOCK);
  char buffer[1 << 14];
  // Only the outputs keep the loop going: input not yet taken when both have ended is dropped. The
  // pipes are polled together because a child blocked on a full output pipe stops reading, and
  // sending all the input first could leave both sides waiting.
  while (from_child.get() >= 0 || errors_of_child.get() >= 0) {
    pollfd polled[3];
    nfds_t count = 0;
    Descriptor* owners[3];
    for (Descriptor* d : {&from_child, &errors_of_child}) {
      if (d->get() < 0) continue;
      polled[count] = {d->get(), POLLIN, 0};
      owners[count++] = d;
    }
    if (to_child.get() >= 0) {
      polled[count] = {to_child.get(), POLLOUT, 0};
      owners[count++] = &to_child;
    }
    // The time left is worked out afresh each round from a fixed deadline, so neither data nor an
    // interrupted poll extends it; less than a whole millisecond counts as passed.
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) return Ended::kDeadline;
    const int ready = ::poll(polled, count, static_cast<int>(left.count()));
    if (ready < 0 && errno == EINTR) continue;
    if (ready < 0) return Ended::kFailure;
    if (ready == 0) return Ended::kDeadline;
    for (nfds_t i = 0; i < count; ++i) {
      if (polled[i].revents == 0) continue;
      Descriptor& d = *owners[i];
      if (&d == &to_child) {
        // The pipe may take only a part: with 4096 of 10000 bytes written, the next round offers
        // the remaining 5904.
        const ssize_t n =
            ::write(d.get(), input.data() + written, input.size() - written);
        if (n > 0) written += static_cast<std::size_t>(n);
        if (n < 0 && errno == EAGAIN) continue;
        // Closing after the last byte shows the child the end of its input. A failure such as
        // EPIPE closes only this pipe, so a child that needs just the start of its input can still
        // finish normally.
        if (n < 0 || written == input.size()) d.Close();
        continue;
      }
      const ssize_t n = ::read(d.get(), buffer, sizeof buffer);
      if (n < 0 && (errno == EINTR || errno == EAGAIN)) continue;
      if (n <= 0) {
        d.Close();
        continue;
      }
      (&d == &from_child ? result.output : result.error)
          .append(buffer, static_cast<std::size_t>(n));
    }
  }
  return Ended::kOutputs;
}

// Waits until the child `child` has ended or the deadline has passed;
// true when it ended. The child is not reaped, so that its process group
// goes on naming every process it started.
bool EndedBy(pid_t child, std::chrono::steady_clock::time_point deadline) {
  for (;;) {
    siginfo_t info = {};
    const int waited =
        ::waitid(P_PID, static_cast<id_t>(child), &info,
                 WEXITED | WNOHANG | WNOWAIT);
    if (waited < 0 && errno != EINTR) return true;  // no child to wait for
    if (waited == 0 && info.si_pid == child) return true;
    if (std::chrono::steady_clock::now() >= deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
}

}  // namespace

std::string FindOnPath(std::string_view name, std::string_view path) {
  if (name.empty()) return {};
  // A name with a slash is a file name already.
  if (name.find('/') != std::string_view::npos) {
    std::string file(name);
    struct stat info;
    if (::stat(file.c_str(), &info) == 0 && S_ISREG(info.st_mode) &&
        ::access(file.c_str(), X_OK) == 0)
      return file;
    return {};
  }
  std::size_t start = 0;
  for (;;) {
    const std::size_t colon = path.find(':', start);
    // For "/usr/bin::/opt" the folders start at 0, 9 and 10, and the empty second one becomes ".".
    std::string_view folder = path.substr(
        start, colon == std::string_view::npos ? path.npos : colon - start);
    std::string file = folder.empty() ? "." : std::string(folder);
    file += '/';
    file += name;
    struct stat info;
    // A folder can pass the X_OK test as well, so the file type is checked too.
    if (::stat(file.c_str(), &info) == 0 && S_ISREG(info.st_mode) &&
        ::access(file.c_str(), X_OK) == 0)
      return file;
    if (colon == std::string_view::npos) return {};
    start = colon + 1;
  }
}

std::string SystemFilterRunner::Find(std::string_view name) {
  const char* path = std::getenv("PATH");
  // With PATH unset, a name without a slash is looked for in the current folder only.
  return FindOnPath(name, path == nullptr ? "" : path);
}

FilterResult SystemFilterRunner::Run(const std::string& program,
                                     const std::vector<std::string>& arguments,
                                     std::string_view input, int seconds) {
  FilterResult result;
  result.outcome = FilterResult::Outcome::kFailed;
  Descriptor stdin_read, stdin_write, stdout_read, stdout_write, stderr_read,
      stderr_write;
  if (!MakePipe(stdin_read, stdin_write) ||
      !MakePipe(stdout_read, stdout_write) ||
      !MakePipe(stderr_read, stderr_write))
    return result;

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, stdin_read.get(), 0);
  posix_spawn_file_actions_adddup2(&actions, stdout_write.get(), 1);
  posix_spawn_file_actions_adddup2(&actions, stderr_write.get(), 2);
  // The child starts with every signal at its default and none blocked,
  // whatever this program has set, in a process group of its own, so that
  // it can be stopped together with every process it starts.
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  sigset_t all, none;
  sigfillset(&all);
  sigemptyset(&none);
  posix_spawnattr_setsigdefault(&attributes, &all);
  posix_spawnattr_setsigmask(&attributes, &none);
  posix_spawnattr_setpgroup(&attributes, 0);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF |
                                            POSIX_SPAWN_SETSIGMASK |
                                            POSIX_SPAWN_SETPGROUP);

  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(program.c_str()));
  for (const std::string& argument : arguments)
    argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);

  pid_t child = 0;
  const int spawned = ::posix_spawn(&child, program.c_str(), &actions,
                                    &attributes, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attributes);
  if (spawned != 0) {
    if (spawned == ENOENT) result.outcome = FilterResult::Outcome::kNotFound;
    return result;
  }
  stdin_read.Close();
  stdout_write.Close();
  stderr_write.Close();

  const auto deadline =
      std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
  Ended ended;
  {
    IgnoredBrokenPipe ignored;
    ended = Exchange(stdin_write, stdout_read, stderr_read, input, deadline,
                     result);
    stdin_write.Close();
  }
  // A program that closed its outputs may still run: it has the rest of
  // the time to end.
  if (ended == Ended::kOutputs && !EndedBy(child, deadline))
    ended = Ended::kDeadline;
  // Whatever is left of the group is stopped, by a signal no program can
  // ignore: the program when it did not end in time, and every process it
  // started (one of them may hold the pipes); then the program is reaped.
  ::kill(-child, SIGKILL);
  int status = 0;
  while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  if (ended == Ended::kDeadline)
    result.outcome = FilterResult::Outcome::kTimedOut;
  else if (ended == Ended::kOutputs && WIFEXITED(status) &&
           WEXITSTATUS(status) == 0)
    result.outcome = FilterResult::Outcome::kDone;
  return result;
}

}  // namespace kelpran
