/*
 * Turns errno values into two-character statuses, and statuses into message text. The errno value
 * travels inside the status, so FailureText can give the system's own reason and falls back on the
 * status characters only when that value is 0.
 */
#include "platform/file_status.h"

#include <cerrno>
#include <cstring>

#include "base/digits.h"

namespace kelpran {

FileStatus StatusFromErrno(int error) {
  FileStatus status = FileStatus::Failed();
  switch (error) {
    case ENOENT:
    case ENOTDIR:
      status = FileStatus::NotFound();
      break;
    case EACCES:
    case EPERM:
    case EISDIR:
    case EROFS:
      status = FileStatus::NoPermission();
      break;
    // An error of 0 ends here too, so the result is a failure even then.
    default:
      break;
  }
  // Set last, because the cases above replace the whole status.
  status.error = error;
  return status;
}

std::string StatusCode(FileStatus status) {
  return std::string(1, status.first) + " " +
         Digits(static_cast<unsigned char>(status.second), 2);
}

std::string FailureMessage(FileStatus status, std::string_view phrase,
                           std::string_view name) {
  std::string message = "Error " + StatusCode(status);
  message.append(phrase);
  message.append(name);
  return message;
}

std::string_view FailureText(FileStatus status) {
  // The view points into storage that a later strerror call may overwrite; FileFailureLine copies
  // it at once.
  if (status.error != 0) return std::strerror(status.error);
  if (status.not_found()) return "No such file or directory";
  if (status == FileStatus::NoPermission())
    return "Permission denied or not a file";
  return "Input/output error";
}

std::string FileFailureLine(std::string_view operation, std::string_view name,
                            FileStatus status) {
  return "kelpran: cannot " + std::string(operation) + " '" +
         std::string(name) + "': " + std::string(FailureText(status));
}

}  // namespace kelpran
