#ifndef KELPRAN_TESTS_SUPPORT_XREF_DOCUMENTS_H_
#define KELPRAN_TESTS_SUPPORT_XREF_DOCUMENTS_H_

// Every cross-reference document a test's run of kelpran writes is handed
// in to one folder, the one KELPRAN_XREF_DOCUMENTS names, where one check
// after the tests validates them all against the schema. Without the
// variable nothing is handed in.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <regex>
#include <string>
#include <system_error>

#include "support/disk_files.h"

namespace kelpran::testing_support {

/// The folder documents are handed in to; empty when none is named.
inline std::filesystem::path XrefDocumentFolder() {
  const char* folder = std::getenv("KELPRAN_XREF_DOCUMENTS");
  return folder != nullptr ? std::filesystem::path(folder)
                           : std::filesystem::path();
}

/// The document `--xref-json=FILE` among `args` (split as a shell splits
/// them, quotes taken off) names, relative to `work`; empty for none. The
/// last one counts, as on the command line.
inline std::filesystem::path XrefDocumentNamed(
    const std::filesystem::path& work, const std::string& args) {
  static const std::regex option(
      "(^|\\s)--xref-json=('([^']*)'|\"([^\"]*)\"|(\\S+))");
  std::string file;
  for (std::sregex_iterator it(args.begin(), args.end(), option), end;
       it != end; ++it)
    file = (*it)[3].matched   ? (*it)[3].str()
           : (*it)[4].matched ? (*it)[4].str()
                              : (*it)[5].str();
  if (file.empty()) return {};
  return work / file;
}

/// Watches the document a run is to write: made before the run, it hands
/// the document in after it when the run wrote it as a regular file. A
/// document that was there and that the run left alone (a refused output)
/// is not the run's, and a device is no document.
class XrefDocumentWatch {
 public:
  XrefDocumentWatch(const std::filesystem::path& work, const std::string& args)
      : folder_(XrefDocumentFolder()),
        document_(folder_.empty() ? std::filesystem::path()
                                  : XrefDocumentNamed(work, args)),
        before_(Stamp()) {}

  void HandIn() const {
    if (document_.empty()) return;
    const std::optional<FileStamp> after = Stamp();
    if (!after || after == before_) return;
    static int handed_in = 0;
    // The test that made it, or the suite while it is set up.
    const ::testing::UnitTest& tests = *::testing::UnitTest::GetInstance();
    std::string test = "no-test";
    if (const auto* info = tests.current_test_info())
      test = disk_files::TestName(std::string(info->test_suite_name()) + "." +
                                  info->name());
    else if (const auto* suite = tests.current_test_suite())
      test = disk_files::TestName(suite->name());
    const std::filesystem::path copy =
        folder_ / (test + "-" + std::to_string(::getpid()) + "-" +
                   std::to_string(++handed_in) + ".json");
    std::error_code error;
    std::filesystem::create_directories(folder_, error);
    std::filesystem::copy_file(
        document_, copy, std::filesystem::copy_options::overwrite_existing,
        error);
    EXPECT_FALSE(error) << "could not hand in " << document_ << " as " << copy
                        << ": " << error.message();
  }

 private:
  struct FileStamp {
    std::filesystem::file_time_type written;
    std::uintmax_t size = 0;
    bool operator==(const FileStamp&) const = default;
  };

  // The document's time and size while it is a regular file.
  std::optional<FileStamp> Stamp() const {
    std::error_code error;
    if (document_.empty() ||
        !std::filesystem::is_regular_file(document_, error))
      return std::nullopt;
    FileStamp stamp;
    stamp.written = std::filesystem::last_write_time(document_, error);
    stamp.size = std::filesystem::file_size(document_, error);
    if (error) return std::nullopt;
    return stamp;
  }

  const std::filesystem::path folder_;
  const std::filesystem::path document_;
  const std::optional<FileStamp> before_;
};

}  // namespace kelpran::testing_support

#endif  // KELPRAN_TESTS_SUPPORT_XREF_DOCUMENTS_H_
