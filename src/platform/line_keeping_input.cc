/*
 * Reads each line once, at the wider of the two widths, then cuts it to kept_width_ for the kept
 * lines and to keep for the caller.
 */
#include "platform/line_keeping_input.h"

#include <algorithm>

namespace kelpran {

FileStatus LineKeepingInput::ReadLine(std::string* line, std::size_t keep) {
  const FileStatus status =
      file_->ReadLine(&whole_, std::max(keep, kept_width_));
  if (!status.ok())
    ended_ = true;
  else if (!ended_)
    lines_.Add(std::string_view(whole_).substr(0, kept_width_));
  line->assign(whole_, 0, std::min(keep, whole_.size()));
  return status;
}

void LineKeepingInput::ReadRest() {
  std::string line;
  while (!ended_ && ReadLine(&line, kept_width_).ok()) {
  }
}

}  // namespace kelpran
