#ifndef KELPRAN_PLATFORM_OBSERVED_FILES_H_
#define KELPRAN_PLATFORM_OBSERVED_FILES_H_

#include <memory>
#include <string>
#include <vector>

#include "platform/text_file.h"

namespace kelpran {

/// Told of every file opened for reading, found or not, with the name as it
/// was opened.
class InputListener {
 public:
  virtual ~InputListener() = default;
  virtual void InputOpened(const std::string& name, FileStatus status) = 0;
};

/// A file system that opens its files through another and tells a listener
/// of every input it opens.
class ObservedFileSystem : public FileSystem {
 public:
  ObservedFileSystem(FileSystem& files, InputListener& listener)
      : files_(files), listener_(listener) {}

  FileStatus OpenInput(const std::string& name,
                       std::unique_ptr<TextInput>* file) override {
    FileStatus status = files_.OpenInput(name, file);
    listener_.InputOpened(name, status);
    return status;
  }
  FileStatus OpenOutput(const std::string& name,
                        std::unique_ptr<TextOutput>* file) override {
    return files_.OpenOutput(name, file);
  }
  FileStatus Remove(const std::string& name) override {
    return files_.Remove(name);
  }
  FileIdentity IdentityOf(const std::string& name) override {
    return files_.IdentityOf(name);
  }
  FileStatus MakeFolder(const std::string& name) override {
    return files_.MakeFolder(name);
  }
  FileStatus ListFiles(const std::string& name,
                       std::vector<std::string>* files) override {
    return files_.ListFiles(name, files);
  }
  FileStatus SettleOutputs(std::string* failed) override {
    return files_.SettleOutputs(failed);
  }
  void Discard(const std::string& name) override { files_.Discard(name); }
  void DiscardOutputs() override { files_.DiscardOutputs(); }

 private:
  FileSystem& files_;
  InputListener& listener_;
};

}  // namespace kelpran

#endif  // KELPRAN_PLATFORM_OBSERVED_FILES_H_
