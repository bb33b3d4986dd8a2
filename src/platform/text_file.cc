/*
 * Gives the interfaces their default behaviour, built on simpler calls: records come from
 * ReadLine, blocks of lines go through WriteLine, and identity rests on OpenInput. The other
 * defaults touch no file and, where they return a status, report success.
 */
#include "platform/text_file.h"

#include <algorithm>
#include <cstring>
#include <filesystem>

namespace kelpran {

FileStatus TextInput::ReadRecord(char* record, std::size_t width,
                                 RecordRead* read, std::string* scratch) {
  FileStatus status = ReadLine(scratch, width);
  if (!status.ok()) return status;
  read->length = std::min(scratch->size(), width);
  // The line is not searched for tabs, so the answer has to be that it may hold one.
  read->may_hold_tab = true;
  std::memcpy(record, scratch->data(), read->length);
  return status;
}

// Each line of the text by itself.
FileStatus TextOutput::WriteLines(std::string_view lines) {
  FileStatus status = FileStatus::Ok();
  for (std::size_t start = 0; start < lines.size();) {
    std::size_t end = lines.find('\n', start);
    if (end == std::string_view::npos) end = lines.size();
    // After the first failure nothing more is written, and that failure is what the caller gets.
    if (status.ok()) status = WriteLine(lines.substr(start, end - start));
    start = end + 1;
  }
  return status;
}

FileStatus FileSystem::MakeFolder(const std::string&) {
  return FileStatus::Ok();
}

FileIdentity FileSystem::IdentityOf(const std::string& name) {
  FileIdentity identity;
  identity.path = std::filesystem::path(name).lexically_normal().string();
  std::unique_ptr<TextInput> input;
  // A file counts as regular when it can be opened; otherwise kind keeps its initial value.
  if (OpenInput(name, &input).ok())
    identity.kind = FileIdentity::Kind::kRegular;
  return identity;
}

FileStatus FileSystem::ListFiles(const std::string&,
                                 std::vector<std::string>* files) {
  files->clear();
  return FileStatus::Ok();
}

FileStatus FileSystem::SettleOutputs(std::string*) { return FileStatus::Ok(); }

void FileSystem::Discard(const std::string&) {}

void FileSystem::DiscardOutputs() {}

}  // namespace kelpran
