#ifndef KELPRAN_PLATFORM_MEMORY_FILE_SYSTEM_H_
#define KELPRAN_PLATFORM_MEMORY_FILE_SYSTEM_H_

#include <map>
#include <memory>
#include <string>

#include "platform/text_file.h"

namespace kelpran {

/// Files held in memory, for tests and in-process runs. A name that is not
/// present does not exist; written files appear under their name when they
/// are closed.
class MemoryFileSystem : public FileSystem {
 public:
  void Add(const std::string& name, std::string content) {
    files_[name] = std::move(content);
  }
  /// Makes every later open of `name` fail with `status`.
  void FailOpen(const std::string& name, FileStatus status) {
    failing_[name] = status;
  }
  bool Has(const std::string& name) const { return files_.count(name) > 0; }
  const std::string& Content(const std::string& name) const {
    return files_.at(name);
  }
  FileStatus OpenInput(const std::string& name,
                       std::unique_ptr<TextInput>* file) override;
  FileStatus OpenOutput(const std::string& name,
                        std::unique_ptr<TextOutput>* file) override;
  FileStatus Remove(const std::string& name) override;
  /// A file held, and not made to fail, exists; asking copies nothing.
  FileIdentity IdentityOf(const std::string& name) override;

 private:
  std::map<std::string, std::string> files_;
  std::map<std::string, FileStatus> failing_;
};

}  // namespace kelpran

#endif  // KELPRAN_PLATFORM_MEMORY_FILE_SYSTEM_H_
