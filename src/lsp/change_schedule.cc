/*
 * Schedules each document by the time it is due, held in one map keyed by URI. A change moves the
 * due time later within a limit, and taking the due documents erases them, so the next change to
 * one starts a new limit.
 */
#include "lsp/change_schedule.h"

#include <algorithm>
#include <utility>

namespace kelpran::lsp {

namespace {

// The most waits a document that keeps changing is put off by.
constexpr int kMostWaits = 10;

}  // namespace

void ChangeSchedule::Changed(const std::string& uri, TimePoint now) {
  const auto it = due_.find(uri);
  // An entry still waiting keeps its first change. With a wait of 100 ms, a change 950 ms after
  // the first is due at 1000 ms, not 1050.
  const TimePoint first = it == due_.end() ? now : it->second.first;
  due_[uri] = {first, std::min(now + wait_, first + kMostWaits * wait_)};
}

void ChangeSchedule::Forget(std::string_view uri) {
  auto it = due_.find(uri);
  if (it != due_.end()) due_.erase(it);
}

std::optional<TimePoint> ChangeSchedule::NextDue() const {
  std::optional<TimePoint> next;
  for (const auto& [uri, waiting] : due_) {
    if (!next.has_value() || waiting.due < *next) next = waiting.due;
  }
  return next;
}

std::vector<std::string> ChangeSchedule::TakeDue(TimePoint now) {
  std::vector<std::pair<TimePoint, std::string>> due;
  for (auto it = due_.begin(); it != due_.end();) {
    if (it->second.due <= now) {
      due.emplace_back(it->second.due, it->first);
      it = due_.erase(it);
    } else {
      ++it;
    }
  }
  // Pairs compare by time and then by URI, so documents due at the same moment come out in name
  // order.
  std::sort(due.begin(), due.end());
  std::vector<std::string> uris;
  for (auto& [time, uri] : due) uris.push_back(std::move(uri));
  return uris;
}

}  // namespace kelpran::lsp
