#ifndef KELPRAN_PLATFORM_DISK_FILE_SYSTEM_H_
#define KELPRAN_PLATFORM_DISK_FILE_SYSTEM_H_

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/file_replacement.h"
#include "platform/text_file.h"

namespace kelpran {

/// The machine's own files. A small file read once is kept in memory and
/// read from there when it is opened again, as a macro file is for every
/// call of its macro: within a run a file reads the same each time it is
/// opened, until the run writes it. What is kept is bounded.
///
/// An output is written under a temporary name beside the file it replaces
/// and renamed when it is settled: two runs writing the same file leave the
/// whole file of one of them, and a run that fails or stops before it
/// settles leaves the files that were there before. A name that is a link
/// leads to the file it names, which is the one replaced; the link stays.
/// A device, a pipe or a socket is written as it is, never replaced.
class DiskFileSystem : public FileSystem {
 public:
  /// The most characters kept of all small files together.
  static constexpr std::size_t kKeptLimit = 1 << 20;

  DiskFileSystem();
  /// Outputs not settled by then are dropped.
  ~DiskFileSystem() override;

  FileStatus OpenInput(const std::string& name,
                       std::unique_ptr<TextInput>* file) override;
  FileStatus OpenOutput(const std::string& name,
                        std::unique_ptr<TextOutput>* file) override;
  /// A device, a pipe, a folder or a link is never removed: only the
  /// regular file a name leads to.
  FileStatus Remove(const std::string& name) override;
  FileIdentity IdentityOf(const std::string& name) override;
  FileStatus MakeFolder(const std::string& name) override;
  FileStatus ListFiles(const std::string& name,
                       std::vector<std::string>* files) override;
  FileStatus SettleOutputs(std::string* failed) override;
  void Discard(const std::string& name) override;
  void DiscardOutputs() override;

  /// Takes `replacement` in among the outputs to settle, in place of an
  /// earlier one for the same file.
  void AddReplacement(Replacement replacement);

 private:
  /// Forgets what is kept of `name`: it is about to change.
  void Forget(const std::string& name);

  std::map<std::string, std::shared_ptr<const std::string>> kept_;
  std::size_t kept_bytes_ = 0;
  Replacements replacements_;
};

}  // namespace kelpran

#endif  // KELPRAN_PLATFORM_DISK_FILE_SYSTEM_H_
