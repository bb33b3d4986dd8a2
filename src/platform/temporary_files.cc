#include "platform/temporary_files.h"

#include <signal.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace kelpran {

namespace {

// A signal handler may touch only what lives for the whole process and can
// be read without a lock: the names are copied into fixed slots, each
// marked in use by a flag that is set after its name is written and
// cleared before the slot is given up.
struct Slot {
  std::atomic<bool> used{false};
  // Taken by a file that is writing its name in; the handler skips it.
  std::atomic<bool> taken{false};
  char name[TemporaryFile::kLongestName + 1];
};

std::array<Slot, TemporaryFile::kSlots> slots;

static_assert(std::atomic<bool>::is_always_lock_free);

constexpr std::array<int, 4> kSignals = {SIGINT, SIGTERM, SIGHUP, SIGPIPE};

extern "C" void RemoveTemporariesAndDie(int signal_number) {
  for (Slot& slot : slots)
    if (slot.used.load()) ::unlink(slot.name);
  // The signal's own end: the default action, raised again on return.
  struct sigaction action {};
  action.sa_handler = SIG_DFL;
  sigemptyset(&action.sa_mask);
  ::sigaction(signal_number, &action, nullptr);
  ::raise(signal_number);
}

}  // namespace

TemporaryFile::TemporaryFile(std::string name)
    : name_(std::move(name)), slot_(kSlots) {
  if (name_.size() > kLongestName) return;
  for (std::size_t s = 0; s < kSlots; ++s) {
    bool expected = false;
    if (!slots[s].taken.compare_exchange_strong(expected, true)) continue;
    std::memcpy(slots[s].name, name_.c_str(), name_.size() + 1);
    slots[s].used.store(true);
    slot_ = s;
    return;
  }
}

TemporaryFile::~TemporaryFile() {
  if (!moved_) ::unlink(name_.c_str());
  Forget();
}

// A signal after the rename and before the file is forgotten removes a
// name that no longer stands for anything: nothing is lost either way.
int TemporaryFile::MoveTo(const std::string& target) {
  if (std::rename(name_.c_str(), target.c_str()) != 0) return errno;
  moved_ = true;
  Forget();
  return 0;
}

void TemporaryFile::Forget() {
  if (slot_ == kSlots) return;
  slots[slot_].used.store(false);
  slots[slot_].taken.store(false);
  slot_ = kSlots;
}

void RemoveTemporariesOnSignals() {
  for (int signal_number : kSignals) {
    struct sigaction old {};
    if (::sigaction(signal_number, nullptr, &old) != 0) continue;
    if (old.sa_handler == SIG_IGN) continue;
    struct sigaction action {};
    action.sa_handler = RemoveTemporariesAndDie;
    sigemptyset(&action.sa_mask);
    // Every other of these signals waits while the files are removed.
    for (int other : kSignals) sigaddset(&action.sa_mask, other);
    ::sigaction(signal_number, &action, nullptr);
  }
}

std::size_t KnownTemporaryCount() {
  std::size_t count = 0;
  for (const Slot& slot : slots)
    if (slot.used.load()) ++count;
  return count;
}

}  // namespace kelpran
