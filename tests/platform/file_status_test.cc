#include "platform/file_status.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>

namespace kelpran {
namespace {

// The status shows its first character and the code of its second as two
// digits; the phrase and the name follow as given.
TEST(FailureMessageTest, NamesTheStatusThePhraseAndTheFile) {
  EXPECT_EQ(FailureMessage(FileStatus::NotFound(), " in opening input file ",
                           "PROG.CBL"),
            "Error 3 53 in opening input file PROG.CBL");
  EXPECT_EQ(FailureMessage(FileStatus::Failed(), " in writing output file ",
                           "KELPRAN.LST "),
            "Error 3 48 in writing output file KELPRAN.LST ");
  EXPECT_EQ(FailureMessage(FileStatus::NoPermission(), " in closing file ", ""),
            "Error 3 55 in closing file ");
}

// A system error gives the status of its kind and is kept for the message.
TEST(StatusFromErrnoTest, EachErrorGivesTheStatusOfItsKind) {
  struct Case {
    int error;
    const char* status;
  } cases[] = {
      {ENOENT, "35"}, {ENOTDIR, "35"}, {EACCES, "37"}, {EPERM, "37"},
      {EISDIR, "37"}, {EROFS, "37"},   {ENOSPC, "30"}, {EIO, "30"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.error);
    const FileStatus status = StatusFromErrno(c.error);
    EXPECT_EQ(status.Text(), c.status);
    EXPECT_EQ(status.error, c.error);
  }
}

// The status code shows the second character by its code; the text of a
// failure is the system's reason when one is kept, else the status's own.
TEST(FailureTextTest, TheSystemsReasonElseTheStatus) {
  EXPECT_EQ(StatusCode(FileStatus::EndOfFile()), "1 48");
  EXPECT_EQ(StatusCode(FileStatus::TooLarge()), "3 52");
  EXPECT_EQ(FailureText(FileStatus::NotFound()), "No such file or directory");
  EXPECT_EQ(FailureText(FileStatus::NoPermission()),
            "Permission denied or not a file");
  EXPECT_EQ(FailureText(FileStatus::Failed()), "Input/output error");
  EXPECT_EQ(FailureText(StatusFromErrno(EISDIR)), "Is a directory");
  EXPECT_EQ(FileFailureLine("close", "OUT.COB", StatusFromErrno(ENOSPC)),
            "kelpran: cannot close 'OUT.COB': No space left on device");
}

}  // namespace
}  // namespace kelpran
