#ifndef KELPRAN_LSP_CHANGE_SCHEDULE_H_
#define KELPRAN_LSP_CHANGE_SCHEDULE_H_

#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kelpran::lsp {

using TimePoint = std::chrono::steady_clock::time_point;

/// When each changed document is translated again: a while after its last
/// change, so that a burst of keystrokes costs one translation. Every
/// change starts the wait anew, but a document that keeps changing is due
/// ten waits after the first change not yet translated, so that it is
/// never put off for good. The time is handed in, never read.
class ChangeSchedule {
 public:
  explicit ChangeSchedule(std::chrono::milliseconds wait) : wait_(wait) {}

  /// `uri` changed at `now`.
  void Changed(const std::string& uri, TimePoint now);
  /// `uri` is due at once (it was opened, or the settings changed).
  void DueNow(const std::string& uri, TimePoint now) { due_[uri] = {now, now}; }
  void Forget(std::string_view uri);
  bool Pending(std::string_view uri) const { return due_.count(uri) > 0; }
  /// The earliest time a document is due; none while nothing waits.
  std::optional<TimePoint> NextDue() const;
  /// The documents due at `now`, taken off the schedule, earliest first.
  std::vector<std::string> TakeDue(TimePoint now);

 private:
  struct Waiting {
    // The first change not yet translated, and when the document is due.
    TimePoint first;
    TimePoint due;
  };

  std::chrono::milliseconds wait_;
  std::map<std::string, Waiting, std::less<>> due_;
};

}  // namespace kelpran::lsp

#endif  // KELPRAN_LSP_CHANGE_SCHEDULE_H_
