/*
 * Drives a sequential file reader that opens, reads and closes a file through one repeated call. A
 * small caller keeps the request, reply, record and error area between calls, so a test can plant
 * a value and see whether the reader touched it. A run opens the named file on the first call,
 * gets one record per call, then an end status, after which the next call opens a file again. The
 * tests follow this cycle through normal files, failed opens, reads and closes, and file numbers
 * other than 1.
 */
#include "platform/cfread.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/fixed_text.h"
#include "platform/console.h"
#include "platform/memory_file_system.h"
#include "support/memory_platform.h"

namespace kelpran {
namespace {

// A record or a name as it stands in its 80-character area.
std::string Area(std::string_view text) { return PadTo(text, 80); }

// The asterisk stands in column 7, the COBOL indicator column, which makes the record a comment
// line.
const std::string kBlank = Area("      *BLANK");

// One caller of the reader, calling as the macro processor does: function
// code 6 and the record area cleared before each call.
class Caller {
 public:
  Caller(FileSystem& files, Console& console) : reader_(files, console) {}

  void Call(std::string_view name, int number = 1) {
    // With the area cleared, a call that delivers no record leaves it blank, which the end-of-file
    // checks rely on.
    record.text.Clear();
    CallKeepingRecord(name, number);
  }
  // Leaves the record area as the test set it, to show whether the reader writes there.
  void CallKeepingRecord(std::string_view name, int number = 1) {
    request.file_number = static_cast<std::int16_t>(number);
    request.function_code = 6;
    request.file_name.Assign(name);
    // The return value is 0 even when a call fails; the outcome is in the reply status and the
    // error area.
    EXPECT_EQ(reader_.CFREAD(request, reply, record, error_area), 0);
  }
  std::string Record() const { return std::string(record.text.View()); }

  CfreadRequest request;
  // Not reset between calls, so a count or error code stays until the reader changes it.
  CfreadReply reply;
  CfreadRecord record;
  CfreadErrorArea error_area;

 private:
  SequentialReader reader_;
};

class CfreadTest : public ::testing::Test {
 protected:
  // Code 5 is a marker: finding it later proves that the reader left the error area alone.
  CfreadTest() : caller_(files_, console_) { caller_.error_area.code = 5; }

  // Checks the reply and the record of the last call.
  void ExpectRecord(std::string_view text, int count) {
    EXPECT_EQ(caller_.reply.status, 0);
    EXPECT_EQ(caller_.reply.record_count, count);
    EXPECT_EQ(caller_.Record(), Area(text));
  }
  // Valid after Call, which clears the record area. It leaves the record count unchecked, as the
  // end does not set it.
  void ExpectEndOfFile() {
    EXPECT_EQ(caller_.reply.status, 1);
    EXPECT_EQ(caller_.Record(), Area(""));
  }

  MemoryFileSystem files_;
  MemoryConsole console_;
  Caller caller_;
};

TEST_F(CfreadTest, DeliversRecordsThenEndsAndStartsAgain) {
  files_.Add("LOOP.DEF", "FIRST\nSECOND\nTHIRD\n");
  caller_.Call("LOOP.DEF");
  ExpectRecord("FIRST", 1);
  caller_.Call("LOOP.DEF");
  ExpectRecord("SECOND", 2);
  caller_.Call("LOOP.DEF");
  ExpectRecord("THIRD", 3);
  caller_.Call("LOOP.DEF");
  ExpectEndOfFile();
  EXPECT_EQ(caller_.reply.record_count, 3);  // not touched at the end
  // The end closed the file, so this call opens it again and counts from 1.
  caller_.Call("LOOP.DEF");
  ExpectRecord("FIRST", 1);
  EXPECT_TRUE(console_.lines().empty());
  EXPECT_EQ(caller_.error_area.code, 5);
}

TEST_F(CfreadTest, EndOfFileDeliversNothing) {
  files_.Add("ONE.DEF", "ONLY");  // no terminator on the last line
  caller_.Call("ONE.DEF");
  ExpectRecord("ONLY", 1);
  caller_.record.text.Assign("LEFT BY THE CALLER");
  caller_.CallKeepingRecord("ONE.DEF");
  EXPECT_EQ(caller_.reply.status, 1);
  EXPECT_EQ(caller_.Record(), Area("LEFT BY THE CALLER"));
}

TEST_F(CfreadTest, BlankRecordsBecomeCommentLines) {
  files_.Add("B.DEF", "A\n\n   \nB\n");
  caller_.Call("B.DEF");
  // The empty line and the one of three spaces both become the comment record, and both are
  // counted.
  ExpectRecord("A", 1);
  caller_.Call("B.DEF");
  ExpectRecord(kBlank, 2);
  caller_.Call("B.DEF");
  ExpectRecord(kBlank, 3);
  caller_.Call("B.DEF");
  ExpectRecord("B", 4);
}

TEST_F(CfreadTest, EmptyFileEndsAtOnce) {
  files_.Add("EMPTY.DEF", "");
  // A planted count that must survive, as opening a file without records does not reset it. The
  // second pass shows that the file was closed and meets its end anew.
  caller_.reply.record_count = 7;
  for (int call = 0; call < 2; ++call) {
    caller_.Call("EMPTY.DEF");
    ExpectEndOfFile();
    EXPECT_EQ(caller_.reply.record_count, 7);
  }
  EXPECT_TRUE(console_.lines().empty());
  EXPECT_EQ(caller_.error_area.code, 5);
}

TEST_F(CfreadTest, OpensTheNameWithoutTrailingSpaces) {
  files_.Add("C:\\MACLIB\\LOOP.DEF", "X\n");
  // The name comes padded to 80 characters but must match the file stored under the bare name.
  caller_.Call(Area("C:\\MACLIB\\LOOP.DEF"));
  ExpectRecord("X", 1);
}

TEST_F(CfreadTest, MissingFileReportsAndEnds) {
  caller_.Call("NOPE.DEF");
  ExpectEndOfFile();
  // A failed open sets code 39, unlike failed reads and closes, which set 99.
  EXPECT_EQ(caller_.error_area.code, 39);
  EXPECT_EQ(console_.lines(),
            (std::vector<std::string>{
                "Error 3 53 in opening input file " + Area("NOPE.DEF"),
                "File does not exist"}));
  // Nothing stays open: once the file is there, the next call reads it.
  console_.ClearLines();
  files_.Add("NOPE.DEF", "HERE\n");
  caller_.Call("NOPE.DEF");
  ExpectRecord("HERE", 1);
  EXPECT_TRUE(console_.lines().empty());
}

TEST_F(CfreadTest, OtherOpenFailuresGiveOneLine) {
  struct Case {
    FileStatus status;
    std::string line;
  } cases[] = {
      {FileStatus::NoPermission(),
       "Error 3 55 in opening input file " + Area("LOCKED.DEF")},
      {FileStatus::Failed(),
       "Error 3 48 in opening input file " + Area("LOCKED.DEF")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.status.Text());
    // A file system and console of its own per case keep the planned failure and the console lines
    // apart.
    MemoryFileSystem files;
    MemoryConsole console;
    files.Add("LOCKED.DEF", "NEVER READ\n");
    files.FailOpen("LOCKED.DEF", c.status);
    Caller caller(files, console);
    // Every call tries the open again and reports it again.
    for (int call = 0; call < 2; ++call) {
      caller.Call("LOCKED.DEF");
      EXPECT_EQ(caller.reply.status, 1);
      EXPECT_EQ(caller.Record(), Area(""));
      EXPECT_EQ(caller.error_area.code, 39);
    }
    EXPECT_EQ(console.lines(), (std::vector<std::string>{c.line, c.line}));
  }
}

// While a file is open, the name in the request is ignored. Asking for B after A1 therefore gives
// A2, then A's end, and only the third request opens B.
TEST_F(CfreadTest, NameIsTakenOnlyWhenTheFileOpens) {
  files_.Add("A.DEF", "A1\nA2\n");
  files_.Add("B.DEF", "B1\n");
  caller_.Call("A.DEF");
  ExpectRecord("A1", 1);
  caller_.Call("B.DEF");  // A is still open
  ExpectRecord("A2", 2);
  caller_.Call("B.DEF");
  ExpectEndOfFile();
  caller_.Call("B.DEF");
  ExpectRecord("B1", 1);
  caller_.Call("A.DEF");  // B is still open
  ExpectEndOfFile();
  caller_.Call("A.DEF");
  ExpectRecord("A1", 1);
  EXPECT_TRUE(console_.lines().empty());
}

// With file 1 open, another number gets status 1 and code 99, without a console line, and leaves
// the record count and the place in file 1 unchanged.
TEST_F(CfreadTest, OtherFileNumbersMeetTheEndAtOnce) {
  files_.Add("A.DEF", "A1\nA2\n");
  for (int number : {2, 5, 10, 0, 11, -1}) {
    SCOPED_TRACE(number);
    MemoryConsole console;
    Caller caller(files_, console);
    caller.Call("A.DEF");
    EXPECT_EQ(caller.reply.record_count, 1);
    caller.error_area.code = 0;
    caller.Call("A.DEF", number);
    EXPECT_EQ(caller.reply.status, 1);
    EXPECT_EQ(caller.reply.record_count, 1);
    EXPECT_EQ(caller.Record(), Area(""));
    EXPECT_EQ(caller.error_area.code, 99);
    // File 1 goes on where it was.
    caller.error_area.code = 0;
    caller.Call("A.DEF");
    EXPECT_EQ(caller.reply.status, 0);
    EXPECT_EQ(caller.reply.record_count, 2);
    EXPECT_EQ(caller.Record(), Area("A2"));
    EXPECT_EQ(caller.error_area.code, 0);
    EXPECT_TRUE(console.lines().empty());
  }
}

TEST_F(CfreadTest, LongLinesKeepTheirFirstEightyCharacters) {
  const std::string eighty = std::string(40, 'X') + std::string(40, 'Y');
  // The second line has 84 characters: "TAIL" is dropped, not delivered as a record of its own, so
  // the third call gives "NEXT".
  files_.Add("L.DEF", eighty + "\n" + eighty + "TAIL\nNEXT\n");
  caller_.Call("L.DEF");
  ExpectRecord(eighty, 1);
  caller_.Call("L.DEF");
  ExpectRecord(eighty, 2);
  caller_.Call("L.DEF");
  ExpectRecord("NEXT", 3);
}

// A file is read no further than the most characters the reader takes: the
// read that would pass them fails as too large, on the console only (the
// caller reports it), and the next call ends the file, which the call after
// starts anew. A file of just that many characters reads whole.
TEST_F(CfreadTest, ReadsNoFurtherThanTheMostCharacters) {
  // Records of 80 characters with their line ends, and a shorter last one.
  const std::string record(79, 'R');
  // The full records take 80 characters each with their line end, and the last one fills the rest.
  // A limit of 805 would give 11 records: ten full ones make 800, then four 'L' and a line end.
  // The limit must leave at least 2 over a multiple of 80, or the last record would have no text.
  const int records = static_cast<int>(kCfreadMostCharacters / 80) + 1;
  std::string whole;
  for (int i = 1; i < records; ++i) whole += record + "\n";
  const std::string last(kCfreadMostCharacters - whole.size() - 1, 'L');
  whole += last + "\n";
  files_.Add("WHOLE.DEF", whole);
  files_.Add("LARGER.DEF", whole + "X\n");
  // The order matters: WHOLE.DEF runs to its end and is closed, so the next name is taken.
  // LARGER.DEF comes last because the checks after the loop continue from its failed read.
  for (const std::string name : {"WHOLE.DEF", "LARGER.DEF"}) {
    SCOPED_TRACE(name);
    for (int i = 1; i < records; ++i) caller_.Call(name);
    ExpectRecord(record, records - 1);
    caller_.Call(name);
    ExpectRecord(last, records);
    EXPECT_EQ(caller_.error_area.code, 5);
    // The same call ends WHOLE.DEF but fails on LARGER.DEF, whose extra line passes the limit.
    caller_.Call(name);
    if (name == "LARGER.DEF") break;
    ExpectEndOfFile();
  }
  // The failed read still counts as a record, and the cleared area is handed on as the comment
  // record.
  ExpectRecord(kBlank, records + 1);
  EXPECT_EQ(caller_.error_area.code, 99);
  EXPECT_EQ(caller_.error_area.status, FileStatus::TooLarge());
  EXPECT_EQ(console_.lines(),
            (std::vector<std::string>{"Error 3 52 in reading file " +
                                      Area("LARGER.DEF")}));
  EXPECT_EQ(console_.errors(), std::vector<std::string>{});
  caller_.Call("LARGER.DEF");
  ExpectEndOfFile();
  caller_.Call("LARGER.DEF");
  ExpectRecord(record, 1);
}

// Uses a file system whose lines, read failure and close status are set by the test, and which
// lists the names opened. Here no marker is planted, so the error code begins at 0.
class CfreadFailureTest : public ::testing::Test {
 protected:
  CfreadFailureTest() : caller_(files_, console_) {}

  testing_support::FailingFileSystem files_;
  MemoryConsole console_;
  Caller caller_;
};

TEST_F(CfreadFailureTest, FailedReadDeliversBlankThenEndsTheFile) {
  files_.lines = {"REC1"};
  files_.read_failure = FileStatus::Failed();
  caller_.Call("BAD.DEF");
  EXPECT_EQ(files_.opened.back(), "BAD.DEF");
  EXPECT_EQ(caller_.Record(), Area("REC1"));
  EXPECT_EQ(caller_.error_area.code, 0);

  caller_.Call("BAD.DEF");
  // A failed read looks like a delivered record by its status; the error code is what tells the
  // caller.
  EXPECT_EQ(caller_.reply.status, 0);
  EXPECT_EQ(caller_.reply.record_count, 2);
  EXPECT_EQ(caller_.Record(), kBlank);
  EXPECT_EQ(caller_.error_area.code, 99);
  EXPECT_EQ(console_.lines(),
            (std::vector<std::string>{"Error 3 48 in reading file " +
                                      Area("BAD.DEF")}));

  // The next call does not read again: it ends the file and closes it.
  console_.ClearLines();
  // Reset so that the check below proves that ending the file after a failure sets no new code.
  caller_.error_area.code = 0;
  caller_.Call("BAD.DEF");
  EXPECT_EQ(caller_.reply.status, 1);
  EXPECT_EQ(caller_.reply.record_count, 2);
  EXPECT_EQ(caller_.Record(), Area(""));
  EXPECT_EQ(caller_.error_area.code, 0);
  EXPECT_TRUE(console_.lines().empty());
  // Still one open, so the end came from the file already open and not from a second attempt.
  EXPECT_EQ(files_.opened.size(), 1u);

  // And the call after that starts the file anew.
  caller_.Call("BAD.DEF");
  EXPECT_EQ(files_.opened.size(), 2u);
  EXPECT_EQ(caller_.reply.status, 0);
  EXPECT_EQ(caller_.reply.record_count, 1);
  EXPECT_EQ(caller_.Record(), Area("REC1"));
  EXPECT_TRUE(console_.lines().empty());
}

// The failed read writes no text of its own. The comment record appears after a failure just when
// the area was blank before the call, so text left there by the caller comes back unchanged, with
// status 0 and a count of 1.
TEST_F(CfreadFailureTest, FailedReadHandsOnTheRecordAreaAsItIs) {
  files_.read_failure = FileStatus::Failed();
  caller_.record.text.Assign("NOT CLEARED");
  caller_.CallKeepingRecord("BAD.DEF");
  EXPECT_EQ(caller_.reply.status, 0);
  EXPECT_EQ(caller_.reply.record_count, 1);
  EXPECT_EQ(caller_.Record(), Area("NOT CLEARED"));
  EXPECT_EQ(caller_.error_area.code, 99);
}

// The close happens in the call that meets the end, so that call returns both status 1 and code
// 99. The file still counts as closed: the next call opens it a second time and delivers the first
// record.
TEST_F(CfreadFailureTest, FailedCloseReportsAndTheFileOpensAgain) {
  files_.lines = {"ONLY"};
  files_.close_status = FileStatus::Failed();
  caller_.Call("C.DEF");
  EXPECT_EQ(caller_.Record(), Area("ONLY"));
  caller_.Call("C.DEF");
  EXPECT_EQ(caller_.reply.status, 1);
  EXPECT_EQ(caller_.error_area.code, 99);
  EXPECT_EQ(console_.lines(),
            (std::vector<std::string>{"Error 3 48 in closing file " +
                                      Area("C.DEF")}));
  console_.ClearLines();
  caller_.Call("C.DEF");
  EXPECT_EQ(files_.opened.size(), 2u);
  EXPECT_EQ(caller_.reply.status, 0);
  EXPECT_EQ(caller_.reply.record_count, 1);
  EXPECT_EQ(caller_.Record(), Area("ONLY"));
  EXPECT_TRUE(console_.lines().empty());
}

}  // namespace
}  // namespace kelpran
