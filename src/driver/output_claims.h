#ifndef KELPRAN_DRIVER_OUTPUT_CLAIMS_H_
#define KELPRAN_DRIVER_OUTPUT_CLAIMS_H_

#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "platform/console.h"
#include "platform/observed_files.h"
#include "platform/text_file.h"

namespace kelpran {

/// The files a run writes, each claimed before anything is written: an
/// output may not be a folder, two outputs may not be one file, and no
/// output may be a file the run reads, however the names are spelt (links
/// followed, one file by its device and number). A refusal is shown on
/// standard error, naming both files, and ends the run with status 1
/// (RunStop): nothing is written then.
///
/// A device (the console, /dev/null) destroys nothing that is written to
/// it: outputs may share one, and a device read is no clash.
class OutputClaims : public InputListener {
 public:
  OutputClaims(FileSystem& files, Console& console)
      : files_(files), console_(console) {}

  /// Claims `name` for the output called `label` in messages ("-o P.COB",
  /// "the listing file KELPRAN.LST").
  void Claim(std::string label, const std::string& name);

  /// Claims `name` as Claim does, for an output known only once the run
  /// writes it: besides the other outputs, it may be none of the inputs
  /// read so far. A refusal is shown on standard error and answered false;
  /// the run goes on.
  bool ClaimAsWritten(std::string label, const std::string& name);

  /// Whether `name` is free of the run: no output claimed it and no input
  /// read so far is that file. Nothing is shown.
  bool IsFree(const std::string& name);

  /// Refuses the file `name`, which the run reads as its `kind` ("source
  /// file"), when an output claimed it.
  void CheckInput(std::string_view kind, const std::string& name);

  /// Every file opened for reading is checked as it is opened: the macro
  /// files are known only then.
  void InputOpened(const std::string& name, FileStatus status) override;

 private:
  struct Claimed {
    std::string label;
    FileIdentity identity;
  };

  // Why `identity` may not be the output called `label`; empty when it
  // may.
  std::string Clash(const std::string& label,
                    const FileIdentity& identity) const;
  [[noreturn]] void Refuse(const std::string& text);

  FileSystem& files_;
  Console& console_;
  std::vector<Claimed> claimed_;
  // The inputs found to be no output: a macro file is opened at every call
  // of its macro, and is looked at once.
  std::unordered_set<std::string> checked_;
  // The files of those inputs, with the kind each was read as.
  std::vector<Claimed> inputs_;
};

}  // namespace kelpran

#endif  // KELPRAN_DRIVER_OUTPUT_CLAIMS_H_
