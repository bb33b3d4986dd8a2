#ifndef KELPRAN_LSP_WORKSPACE_FILES_H_
#define KELPRAN_LSP_WORKSPACE_FILES_H_

#include <memory>
#include <string>

#include "lsp/document_store.h"
#include "platform/text_file.h"

namespace kelpran::lsp {

/// The files a translation of an editor's buffer reads, the format table,
/// the macro files and the copybooks: a relative name is taken from the
/// workspace folder; a file the client has open is read as its buffer
/// stands, any other from the disk. Nothing is ever written: what a
/// translation writes (its listing, its translated program) is dropped.
class WorkspaceFiles : public FileSystem {
 public:
  /// The largest file read from the disk; a larger one fails to open.
  static constexpr std::size_t kMostFileBytes = 64u << 20;

  explicit WorkspaceFiles(const DocumentStore& documents)
      : documents_(documents) {}

  /// The folder relative names are taken from; the server's own working
  /// folder while none is set.
  void SetRoot(std::string folder) { root_ = std::move(folder); }
  const std::string& root() const { return root_; }
  /// The path `name` stands for: as it is when absolute, else in the
  /// workspace folder.
  std::string Resolve(const std::string& name) const;
  /// The text of the file `name`, from its buffer or the disk.
  FileStatus ReadWhole(const std::string& name, std::string* text) const;

  FileStatus OpenInput(const std::string& name,
                       std::unique_ptr<TextInput>* file) override;
  FileStatus OpenOutput(const std::string& name,
                        std::unique_ptr<TextOutput>* file) override;
  FileStatus Remove(const std::string& name) override;
  FileIdentity IdentityOf(const std::string& name) override;
  FileStatus MakeFolder(const std::string& name) override;

 private:
  const DocumentStore& documents_;
  std::string root_;
};

}  // namespace kelpran::lsp

#endif  // KELPRAN_LSP_WORKSPACE_FILES_H_
