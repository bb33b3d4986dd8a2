/*
 * Keeps whole files as strings in a map. An output gathers its text in a buffer of its own and
 * puts it into the map at Close, so readers that open the name before then get the old content.
 * Opening and removing look first in failing_, whose status wins over what the map holds.
 */
#include "platform/memory_file_system.h"

#include <filesystem>
#include <string_view>

#include "platform/memory_input.h"

namespace kelpran {

namespace {

// Lines written to memory, which take the place of the file of their name
// when the output is closed.
class MemoryOutput : public TextOutput {
 public:
  MemoryOutput(std::map<std::string, std::string>* files, std::string name)
      : files_(files), name_(std::move(name)) {}
  FileStatus WriteLine(std::string_view line) override {
    content_.append(line);
    content_.push_back('\n');
    return FileStatus::Ok();
  }
  // The text goes in as it stands, so its lines must bring their own newlines.
  FileStatus WriteLines(std::string_view lines) override {
    content_.append(lines);
    return FileStatus::Ok();
  }
  // An output destroyed without Close leaves the map as it was. The map must outlive the output.
  FileStatus Close() override {
    (*files_)[name_] = content_;
    return FileStatus::Ok();
  }

 private:
  std::map<std::string, std::string>* files_;
  std::string name_;
  std::string content_;
};

}  // namespace

// The input gets a copy of the text, so a later Close or Remove under this name does not disturb
// it.
FileStatus MemoryFileSystem::OpenInput(const std::string& name,
                                       std::unique_ptr<TextInput>* file) {
  auto failing = failing_.find(name);
  if (failing != failing_.end()) return failing->second;
  auto it = files_.find(name);
  if (it == files_.end()) return FileStatus::NotFound();
  *file = std::make_unique<MemoryInput>(
      std::make_shared<const std::string>(it->second));
  return FileStatus::Ok();
}

FileStatus MemoryFileSystem::OpenOutput(const std::string& name,
                                        std::unique_ptr<TextOutput>* file) {
  auto failing = failing_.find(name);
  if (failing != failing_.end()) return failing->second;
  *file = std::make_unique<MemoryOutput>(&files_, name);
  return FileStatus::Ok();
}

FileStatus MemoryFileSystem::Remove(const std::string& name) {
  auto failing = failing_.find(name);
  if (failing != failing_.end()) return failing->second;
  // Removing a name that is not there succeeds too.
  files_.erase(name);
  return FileStatus::Ok();
}

FileIdentity MemoryFileSystem::IdentityOf(const std::string& name) {
  FileIdentity identity;
  identity.path = std::filesystem::path(name).lexically_normal().string();
  identity.kind = Has(name) && failing_.count(name) == 0
                      ? FileIdentity::Kind::kRegular
                      : FileIdentity::Kind::kNothing;
  return identity;
}

}  // namespace kelpran
