#include "lsp/change_schedule.h"

#include <algorithm>
#include <utility>

namespace kelpran::lsp {

void ChangeSchedule::Forget(std::string_view uri) {
  auto it = due_.find(uri);
  if (it != due_.end()) due_.erase(it);
}

std::optional<TimePoint> ChangeSchedule::NextDue() const {
  std::optional<TimePoint> next;
  for (const auto& [uri, due] : due_) {
    if (!next.has_value() || due < *next) next = due;
  }
  return next;
}

std::vector<std::string> ChangeSchedule::TakeDue(TimePoint now) {
  std::vector<std::pair<TimePoint, std::string>> due;
  for (auto it = due_.begin(); it != due_.end();) {
    if (it->second <= now) {
      due.emplace_back(it->second, it->first);
      it = due_.erase(it);
    } else {
      ++it;
    }
  }
  std::sort(due.begin(), due.end());
  std::vector<std::string> uris;
  for (auto& [time, uri] : due) uris.push_back(std::move(uri));
  return uris;
}

}  // namespace kelpran::lsp
