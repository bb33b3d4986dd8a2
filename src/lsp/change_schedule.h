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
/// change starts the wait anew; the time is handed in, never read.
class ChangeSchedule {
 public:
  explicit ChangeSchedule(std::chrono::milliseconds wait) : wait_(wait) {}

  /// `uri` changed at `now`.
  void Changed(const std::string& uri, TimePoint now) {
    due_[uri] = now + wait_;
  }
  /// `uri` is due at once (it was opened, or the settings changed).
  void DueNow(const std::string& uri, TimePoint now) { due_[uri] = now; }
  void Forget(std::string_view uri);
  bool Pending(std::string_view uri) const { return due_.count(uri) > 0; }
  /// The earliest time a document is due; none while nothing waits.
  std::optional<TimePoint> NextDue() const;
  /// The documents due at `now`, taken off the schedule, earliest first.
  std::vector<std::string> TakeDue(TimePoint now);

 private:
  std::chrono::milliseconds wait_;
  std::map<std::string, TimePoint, std::less<>> due_;
};

}  // namespace kelpran::lsp

#endif  // KELPRAN_LSP_CHANGE_SCHEDULE_H_
