#include "platform/text_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdio>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "support/disk_files.h"

namespace kelpran {
namespace {

namespace fs = std::filesystem;

class DiskFileSystemTest : public ::testing::Test {
 protected:
  void SetUp() override { folder_ = disk_files::WorkFolder("text-file"); }
  void TearDown() override { fs::remove_all(folder_); }

  std::string Put(const std::string& name, const std::string& content) {
    const fs::path path = folder_ / name;
    disk_files::WriteFile(path, content);
    return path.string();
  }

  // Every line of the file, each cut at `keep` characters.
  std::vector<std::string> ReadLines(const std::string& path,
                                     std::size_t keep = 1000) {
    std::unique_ptr<TextInput> input;
    EXPECT_TRUE(disk_.OpenInput(path, &input).ok());
    std::vector<std::string> lines;
    if (input == nullptr) return lines;
    std::string line;
    while (input->ReadLine(&line, keep).ok()) lines.push_back(line);
    EXPECT_TRUE(input->Close().ok());
    return lines;
  }

  // Every line read as a record into a `width`-character area of dots.
  std::vector<std::string> ReadRecords(const std::string& path,
                                       std::size_t width) {
    std::unique_ptr<TextInput> input;
    EXPECT_TRUE(disk_.OpenInput(path, &input).ok());
    std::vector<std::string> records;
    if (input == nullptr) return records;
    std::string scratch;
    for (;;) {
      std::string record(width, '.');
      std::size_t length = 0;
      if (!input->ReadRecord(record.data(), width, &length, &scratch).ok())
        break;
      records.push_back(record + "|" + std::to_string(length));
    }
    return records;
  }

  // How many names a folder holds (the test's own, by default).
  int Entries(const fs::path& folder = {}) {
    const fs::path& in = folder.empty() ? folder_ : folder;
    return static_cast<int>(std::distance(fs::directory_iterator(in),
                                          fs::directory_iterator()));
  }

  fs::path folder_;
  DiskFileSystem disk_;
};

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

// A small file is read from memory, a large one block by block: both split
// lines alike, at every line end and cut.
TEST_F(DiskFileSystemTest, SmallAndLargeFilesSplitLinesAlike) {
  const std::string text = "AB\r\nCDEFG\n\nLONE\rCR\nLAST\r";
  const std::vector<std::string> lines = {"AB", "CDEFG", "", "LONE", "CR",
                                          "LAST"};
  EXPECT_EQ(ReadLines(Put("SMALL.TXT", text)), lines);
  EXPECT_EQ(ReadLines(Put("SMALL.TXT", text), 3),
            (std::vector<std::string>{"AB", "CDE", "", "LON", "CR", "LAS"}));
  // Cut right before the carriage return: the kept text is whole.
  EXPECT_EQ(ReadLines(Put("SMALL.TXT", text), 2),
            (std::vector<std::string>{"AB", "CD", "", "LO", "CR", "LA"}));
  EXPECT_EQ(ReadRecords(Put("SMALL.TXT", text), 2),
            (std::vector<std::string>{"AB|2", "CD|2", "..|0", "LO|2", "CR|2",
                                      "LA|2"}));
  EXPECT_EQ(ReadRecords(Put("SMALL.TXT", text), 4),
            (std::vector<std::string>{"AB..|2", "CDEF|4", "....|0", "LONE|4",
                                      "CR..|2", "LAST|4"}));

  // The same lines after enough others that they cross the first block.
  const std::string filler(99, 'X');
  std::string large;
  std::vector<std::string> large_lines;
  while (large.size() < (1 << 16) - 5) {
    large += filler + "\n";
    large_lines.push_back(filler);
  }
  large += text;
  large_lines.insert(large_lines.end(), lines.begin(), lines.end());
  EXPECT_EQ(ReadLines(Put("LARGE.TXT", large)), large_lines);
  std::vector<std::string> large_records =
      ReadRecords(Put("LARGE.TXT", large), 4);
  EXPECT_EQ(
      std::vector<std::string>(large_records.end() - 6, large_records.end()),
      (std::vector<std::string>{"AB..|2", "CDEF|4", "....|0", "LONE|4",
                                "CR..|2", "LAST|4"}));
}

// Lines of X and newlines, `size` characters in all (one at least when
// `size` is not 0), and the lines they make.
std::string Filler(std::size_t size, std::vector<std::string>* lines) {
  std::string text;
  while (text.size() < size) {
    const std::size_t length =
        std::min<std::size_t>(99, size - text.size() - 1);
    text.append(length, 'X').push_back('\n');
    lines->push_back(std::string(length, 'X'));
  }
  return text;
}

// A line ends at a newline, at a carriage return and a newline, and at a
// carriage return alone; a carriage return at the end of the file ends the
// last line. Each text is read from memory as a small file, and from the
// disk block by block after enough lines that the second block starts at
// each of its characters in turn.
TEST_F(DiskFileSystemTest, EveryKindOfLineEndEndsALine) {
  struct Case {
    const char* name;
    std::string text;
    std::size_t keep;
    std::vector<std::string> lines;
  } cases[] = {
      {"lone_returns", "ONE\rTWO\rTHREE\r", 80, {"ONE", "TWO", "THREE"}},
      {"return_and_newline", "ONE\r\nTWO\r\n", 80, {"ONE", "TWO"}},
      {"newlines", "ONE\nTWO", 80, {"ONE", "TWO"}},
      {"mixed", "LF\nCRLF\r\nCR\rLAST", 80, {"LF", "CRLF", "CR", "LAST"}},
      // A return before a return and newline ends a line of its own, and so
      // does one after a newline.
      {"return_return_newline", "A\r\r\nB\n\rC", 80, {"A", "", "B", "", "C"}},
      {"empty_lines_of_each_end", "\r\r\n\n\r", 80, {"", "", "", ""}},
      {"return_at_the_end_after_an_empty_line", "A\n\r", 80, {"A", ""}},
      {"long_lines_cut_at_keep",
       "ABCDEFGH\rIJKLMNOP\r\nQRSTUVWX\nYZ",
       3,
       {"ABC", "IJK", "QRS", "YZ"}},
      // Cut right at the carriage return: the kept text is whole.
      {"cut_at_the_return", "ABC\rDEF\r\nGH", 3, {"ABC", "DEF", "GH"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A small file read once is kept: each text has a name of its own.
    EXPECT_EQ(ReadLines(Put(std::string(c.name) + ".TXT", c.text), c.keep),
              c.lines);
    for (std::size_t before = 1; before <= c.text.size(); ++before) {
      SCOPED_TRACE(before);
      std::vector<std::string> filler;
      std::string large = Filler((1 << 16) - before, &filler) + c.text;
      // The filler's lines are cut alike.
      for (std::string& line : filler)
        line.resize(std::min(line.size(), c.keep));
      std::vector<std::string> lines =
          ReadLines(Put("LARGE.TXT", large), c.keep);
      ASSERT_EQ(lines.size(), filler.size() + c.lines.size());
      EXPECT_TRUE(std::equal(filler.begin(), filler.end(), lines.begin()));
      EXPECT_EQ(std::vector<std::string>(lines.begin() + filler.size(),
                                         lines.end()),
                c.lines);
    }
  }
}

// Where the first block ends right after a carriage return, the next one
// tells whether a newline belongs to it; where the file ends there, the
// return ends the last line. Records alike.
TEST_F(DiskFileSystemTest, AReturnAtTheEndOfABlock) {
  const std::size_t block = 1 << 16;
  struct Case {
    const char* name;
    std::string after;  // what follows the return that ends the block
    std::vector<std::string> lines;
  } cases[] = {
      {"newline_next", "\nNEXT\n", {"LAST", "NEXT"}},
      {"text_next", "NEXT\n", {"LAST", "NEXT"}},
      {"return_next", "\rNEXT", {"LAST", "", "NEXT"}},
      {"nothing_next", "", {"LAST"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> lines;
    std::string text = Filler(block - 5, &lines) + "LAST\r" + c.after;
    ASSERT_EQ(text[block - 1], '\r');
    lines.insert(lines.end(), c.lines.begin(), c.lines.end());
    const std::string path = Put("EDGE.TXT", text);
    std::vector<std::string> read = ReadLines(path);
    ASSERT_EQ(read.size(), lines.size());
    EXPECT_TRUE(read == lines);
    EXPECT_EQ(std::vector<std::string>(read.end() - c.lines.size(), read.end()),
              c.lines);
    std::vector<std::string> records = ReadRecords(path, 4);
    ASSERT_EQ(records.size(), lines.size());
    std::vector<std::string> expected;
    for (const std::string& line : c.lines)
      expected.push_back(line + std::string(4 - line.size(), '.') + "|" +
                         std::to_string(line.size()));
    EXPECT_EQ(std::vector<std::string>(records.end() - c.lines.size(),
                                       records.end()),
              expected);
  }
}

// A small file reads the same each time it is opened, until it is written
// through the file system; a large one is read from the disk every time.
TEST_F(DiskFileSystemTest, SmallFilesAreKeptUntilWritten) {
  const std::string small = Put("M.DEF", "ONE\n");
  EXPECT_EQ(ReadLines(small), std::vector<std::string>{"ONE"});
  Put("M.DEF", "CHANGED BEHIND THE RUN\n");
  EXPECT_EQ(ReadLines(small), std::vector<std::string>{"ONE"});

  std::unique_ptr<TextOutput> output;
  ASSERT_TRUE(disk_.OpenOutput(small, &output).ok());
  ASSERT_TRUE(output->WriteLine("TWO").ok());
  ASSERT_TRUE(output->Close().ok());
  EXPECT_EQ(ReadLines(small), std::vector<std::string>{"TWO"});

  const std::string line(1 << 16, 'L');
  const std::string large = Put("BIG.TXT", line + "\n");
  EXPECT_EQ(ReadLines(large, line.size()), std::vector<std::string>{line});
  Put("BIG.TXT", "SHORT NOW\n");
  EXPECT_EQ(ReadLines(large), std::vector<std::string>{"SHORT NOW"});
}

// The name of the numbered file of a series.
std::string Numbered(int number) {
  std::string name = std::to_string(number);
  name.insert(name.begin(), 'F');
  return name;
}

// What is kept is bounded: once the small files kept fill the bound, the
// next one is read from the disk each time.
TEST_F(DiskFileSystemTest, KeptFilesAreBounded) {
  const std::string body(60000, 'K');
  std::size_t kept = 0;
  int number = 0;
  for (; kept + body.size() + 1 <= DiskFileSystem::kKeptLimit; ++number) {
    ReadLines(Put(Numbered(number), body + "\n"), body.size());
    kept += body.size() + 1;
  }
  const std::string last = Put(Numbered(number), body + "1\n");
  EXPECT_EQ(ReadLines(last, body.size() + 1),
            std::vector<std::string>{body + "1"});
  Put(Numbered(number), body + "2\n");
  EXPECT_EQ(ReadLines(last, body.size() + 1),
            std::vector<std::string>{body + "2"});
  // The first file is still kept.
  Put("F0", "GONE\n");
  EXPECT_EQ(ReadLines((folder_ / "F0").string(), body.size()),
            std::vector<std::string>{body});
}

// The first `count` reads of `input` after `LimitTo(limit)`: each line read,
// or "#" and the status of a read that did not give one (and, for a
// record, the area as the read left it).
std::vector<std::string> LimitedReads(TextInput& input, std::uint64_t limit,
                                      bool as_records, int count = 4) {
  input.LimitTo(limit);
  std::vector<std::string> reads;
  std::string line;
  for (int i = 0; i < count; ++i) {
    FileStatus status;
    if (as_records) {
      char record[8] = "-------";
      std::size_t length = 0;
      status = input.ReadRecord(record, 7, &length, &line);
      reads.push_back(status.ok() ? std::string(record, length)
                                  : "#" + status.Text() + record);
    } else {
      status = input.ReadLine(&line, 100);
      reads.push_back(status.ok() ? line : "#" + status.Text());
    }
  }
  return reads;
}

// An input reads no further than its limit, line ends counted: the read that
// would pass it fails as too large, and so does every read after it; the
// record of a failed read is left as it was. Kept files, files read block
// by block and files in memory alike.
TEST_F(DiskFileSystemTest, ALimitedInputReadsNoFurther) {
  const std::string tail = "AAA\nBB\nC\n";
  std::string filler;
  while (filler.size() < (1 << 16) + 100) filler += std::string(99, 'F') + "\n";
  const std::string small = Put("SMALL.DEF", tail);
  const std::string large = Put("LARGE.DEF", filler + tail);
  MemoryFileSystem memory;
  memory.Add("MEM.DEF", tail);
  struct Case {
    std::uint64_t limit;  // beyond the filler of the large file
    std::vector<std::string> lines;
    std::vector<std::string> records;
  } cases[] = {
      {9, {"AAA", "BB", "C", "#10"}, {"AAA", "BB", "C", "#10-------"}},
      {100, {"AAA", "BB", "C", "#10"}, {"AAA", "BB", "C", "#10-------"}},
      {8, {"AAA", "BB", "#34", "#34"}, {"AAA", "BB", "#34-------", "#34-------"}},
      {4, {"AAA", "#34", "#34", "#34"},
       {"AAA", "#34-------", "#34-------", "#34-------"}},
      {3, {"#34", "#34", "#34", "#34"},
       {"#34-------", "#34-------", "#34-------", "#34-------"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.limit);
    for (bool as_records : {false, true}) {
      const auto& expected = as_records ? c.records : c.lines;
      std::unique_ptr<TextInput> input;
      ASSERT_TRUE(disk_.OpenInput(small, &input).ok());
      EXPECT_EQ(LimitedReads(*input, c.limit, as_records), expected);
      ASSERT_TRUE(memory.OpenInput("MEM.DEF", &input).ok());
      EXPECT_EQ(LimitedReads(*input, c.limit, as_records), expected);
      ASSERT_TRUE(disk_.OpenInput(large, &input).ok());
      const int filler_lines = static_cast<int>(filler.size() / 100);
      std::vector<std::string> reads = LimitedReads(
          *input, filler.size() + c.limit, as_records, filler_lines + 4);
      EXPECT_EQ(std::vector<std::string>(reads.begin() + filler_lines,
                                         reads.end()),
                expected);
    }
  }
}

// A file without end, and without a line end, ends at the limit.
TEST_F(DiskFileSystemTest, AnEndlessFileEndsAtTheLimit) {
  std::unique_ptr<TextInput> input;
  ASSERT_TRUE(disk_.OpenInput("/dev/zero", &input).ok());
  EXPECT_EQ(LimitedReads(*input, 300000, false, 2),
            (std::vector<std::string>{"#34", "#34"}));
  EXPECT_EQ(FileFailureLine("read", "/dev/zero", FileStatus::TooLarge()),
            "kelpran: cannot read '/dev/zero': File too large");
}

// Lines written go out whole and in order, across blocks and when a line is
// longer than a block.
TEST_F(DiskFileSystemTest, WrittenLinesReadBackAlike) {
  std::vector<std::string> lines;
  for (int i = 0; i < 3000; ++i) lines.push_back(std::string(40, 'A' + i % 26));
  lines.push_back("");
  lines.push_back(std::string(70000, 'W'));
  lines.push_back("LAST");
  const std::string path = (folder_ / "OUT.COB").string();
  std::unique_ptr<TextOutput> output;
  ASSERT_TRUE(disk_.OpenOutput(path, &output).ok());
  for (const std::string& line : lines)
    ASSERT_TRUE(output->WriteLine(line).ok());
  ASSERT_TRUE(output->Close().ok());
  EXPECT_EQ(ReadLines(path, 70000), lines);
}

// Lines handed over together, a few or more than a block at once, stand in
// the file as the same lines written one by one; an output of its own
// gets them one line at a time.
TEST_F(DiskFileSystemTest, LinesWrittenTogetherReadBackAlike) {
  std::vector<std::string> lines = {"FIRST", "", "SECOND"};
  std::string block;
  for (int i = 0; i < 3000; ++i) {
    lines.push_back(std::string(40, 'A' + i % 26));
    block += lines.back() + "\n";
  }
  lines.push_back("LAST");
  const std::string path = (folder_ / "OUT.JSON").string();
  std::unique_ptr<TextOutput> output;
  ASSERT_TRUE(disk_.OpenOutput(path, &output).ok());
  ASSERT_TRUE(output->WriteLine("FIRST").ok());
  ASSERT_TRUE(output->WriteLines("\nSECOND\n").ok());
  ASSERT_TRUE(output->WriteLines(block).ok());
  ASSERT_TRUE(output->WriteLine("LAST").ok());
  ASSERT_TRUE(output->Close().ok());
  EXPECT_EQ(ReadLines(path), lines);

  class Recorder : public TextOutput {
   public:
    FileStatus WriteLine(std::string_view line) override {
      lines.emplace_back(line);
      return FileStatus::Ok();
    }
    FileStatus Close() override { return FileStatus::Ok(); }
    std::vector<std::string> lines;
  } recorder;
  ASSERT_TRUE(recorder.WriteLines("A\n\nB C\n").ok());
  EXPECT_EQ(recorder.lines, (std::vector<std::string>{"A", "", "B C"}));
}

// A device that takes nothing: the failure is reported, at the latest by
// the close.
TEST_F(DiskFileSystemTest, FailedWritesAreReported) {
  if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full on this machine";
  std::unique_ptr<TextOutput> output;
  ASSERT_TRUE(disk_.OpenOutput("/dev/full", &output).ok());
  for (int i = 0; i < 10; ++i) output->WriteLine("X");
  EXPECT_EQ(output->Close(), FileStatus::Failed());

  ASSERT_TRUE(disk_.OpenOutput("/dev/full", &output).ok());
  const std::string line(1000, 'Y');
  bool failed = false;
  for (int i = 0; i < 100 && !failed; ++i)
    failed = !output->WriteLine(line).ok();
  EXPECT_TRUE(failed);
  EXPECT_EQ(output->Close(), FileStatus::Failed());
  ASSERT_TRUE(disk_.OpenOutput("/dev/full", &output).ok());
  output->WriteLine("X");
  EXPECT_EQ(FileFailureLine("write", "/dev/full", output->Close()),
            "kelpran: cannot write '/dev/full': No space left on device");
}

// The line for standard error gives the system's own reason.
TEST_F(DiskFileSystemTest, FailuresAreToldInTheSystemsWords) {
  std::unique_ptr<TextInput> input;
  EXPECT_EQ(
      FileFailureLine("open", "NONE.TXT",
                      disk_.OpenInput((folder_ / "NONE.TXT").string(), &input)),
      "kelpran: cannot open 'NONE.TXT': No such file or directory");
  EXPECT_EQ(
      FileFailureLine("open", "F", disk_.OpenInput(folder_.string(), &input)),
      "kelpran: cannot open 'F': Is a directory");
  // Without the system's reason, the status tells it.
  EXPECT_EQ(FileFailureLine("read", "X", FileStatus::Failed()),
            "kelpran: cannot read 'X': Input/output error");
  EXPECT_EQ(FileFailureLine("open", "X", FileStatus::NotFound()),
            "kelpran: cannot open 'X': No such file or directory");
}

// What is written takes the file's place when it is closed and the outputs
// are settled, and only then: until then the file before stays (an input of
// that name reads what was written), an output never closed leaves it, and
// no temporary file is left either way. The replaced file's permissions
// stay.
TEST_F(DiskFileSystemTest, AnOutputReplacesTheFileWholeWhenSettled) {
  const std::string path = Put("OUT.LST", "BEFORE\n");
  fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write |
                            fs::perms::group_read);
  std::unique_ptr<TextOutput> output;
  ASSERT_TRUE(disk_.OpenOutput(path, &output).ok());
  ASSERT_TRUE(output->WriteLine("AFTER").ok());
  EXPECT_EQ(KnownTemporaryCount(), 1u);
  output.reset();
  EXPECT_EQ(KnownTemporaryCount(), 0u);
  EXPECT_EQ(disk_files::ReadFile(path), "BEFORE\n");
  EXPECT_EQ(Entries(), 1);

  ASSERT_TRUE(disk_.OpenOutput(path, &output).ok());
  ASSERT_TRUE(output->WriteLine("AFTER").ok());
  ASSERT_TRUE(output->Close().ok());
  EXPECT_EQ(disk_files::ReadFile(path), "BEFORE\n");
  EXPECT_EQ(ReadLines(path), std::vector<std::string>{"AFTER"});
  std::string failed;
  ASSERT_TRUE(disk_.SettleOutputs(&failed).ok());
  EXPECT_EQ(KnownTemporaryCount(), 0u);
  EXPECT_EQ(disk_files::ReadFile(path), "AFTER\n");
  EXPECT_EQ(
      fs::status(path).permissions() & fs::perms::all,
      fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  EXPECT_EQ(Entries(), 1);
}

// Outputs dropped before they are settled leave the files before whole and
// no temporary behind; so does a file system that ends unsettled.
TEST_F(DiskFileSystemTest, DiscardedOutputsLeaveTheFilesBefore) {
  const std::string path = Put("OUT.COB", "OLD\n");
  const std::string other = (folder_ / "NEW.JSON").string();
  auto files = std::make_unique<DiskFileSystem>();
  for (const std::string& name : {path, other}) {
    std::unique_ptr<TextOutput> output;
    ASSERT_TRUE(files->OpenOutput(name, &output).ok());
    ASSERT_TRUE(output->WriteLine("NEW").ok());
    ASSERT_TRUE(output->Close().ok());
  }
  EXPECT_EQ(KnownTemporaryCount(), 2u);
  files->DiscardOutputs();
  EXPECT_EQ(disk_files::ReadFile(path), "OLD\n");
  EXPECT_EQ(Entries(), 1);

  std::unique_ptr<TextOutput> output;
  ASSERT_TRUE(files->OpenOutput(path, &output).ok());
  ASSERT_TRUE(output->Close().ok());
  files.reset();
  EXPECT_EQ(KnownTemporaryCount(), 0u);
  EXPECT_EQ(disk_files::ReadFile(path), "OLD\n");
  EXPECT_EQ(Entries(), 1);
}

// A link is followed, through a chain of links and to a file not yet
// there: the file it leads to is replaced, its temporary beside it, and
// every link stays a link.
TEST_F(DiskFileSystemTest, AnOutputThroughALinkReplacesTheFileLinkedTo) {
  fs::create_directories(folder_ / "real");
  const std::string real = Put("real/REAL.LST", "BEFORE\n");
  const fs::path link = folder_ / "LINK.LST";
  const fs::path second = folder_ / "SECOND.LST";
  fs::create_symlink("real/REAL.LST", link);
  fs::create_symlink("LINK.LST", second);
  const fs::path dangling = folder_ / "DANGLING.LST";
  fs::create_symlink("real/NEW.LST", dangling);
  for (const fs::path& name : {second, dangling}) {
    std::unique_ptr<TextOutput> output;
    ASSERT_TRUE(disk_.OpenOutput(name.string(), &output).ok());
    ASSERT_TRUE(output->WriteLine("AFTER").ok());
    EXPECT_EQ(Entries(folder_ / "real"), name == second ? 2 : 3);
    ASSERT_TRUE(output->Close().ok());
  }
  std::string failed;
  ASSERT_TRUE(disk_.SettleOutputs(&failed).ok());
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_TRUE(fs::is_symlink(second));
  EXPECT_TRUE(fs::is_symlink(dangling));
  EXPECT_EQ(disk_files::ReadFile(real), "AFTER\n");
  EXPECT_EQ(disk_files::ReadFile(folder_ / "real/NEW.LST"), "AFTER\n");
  EXPECT_EQ(Entries(folder_ / "real"), 2);
}

// A device or a pipe is written as it is: no temporary, nothing renamed
// onto it, and it stays what it was.
TEST_F(DiskFileSystemTest, DevicesAndPipesAreWrittenThrough) {
  const fs::path fifo = folder_ / "PIPE";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  // The pipe's reader, which takes whatever comes.
  std::FILE* reader = ::popen(("cat '" + fifo.string() + "'").c_str(), "r");
  ASSERT_NE(reader, nullptr);
  std::unique_ptr<TextOutput> output;
  ASSERT_TRUE(disk_.OpenOutput(fifo.string(), &output).ok());
  ASSERT_TRUE(output->WriteLine("THROUGH THE PIPE").ok());
  EXPECT_EQ(KnownTemporaryCount(), 0u);
  ASSERT_TRUE(output->Close().ok());
  char line[64] = {};
  ASSERT_NE(std::fgets(line, sizeof line, reader), nullptr);
  EXPECT_STREQ(line, "THROUGH THE PIPE\n");
  ::pclose(reader);
  std::string failed;
  ASSERT_TRUE(disk_.SettleOutputs(&failed).ok());
  EXPECT_TRUE(fs::is_fifo(fifo));

  const std::string device = disk_files::NullDevice(folder_);
  const int entries = Entries();
  ASSERT_TRUE(disk_.OpenOutput(device, &output).ok());
  ASSERT_TRUE(output->WriteLine("GONE").ok());
  ASSERT_TRUE(output->Close().ok());
  ASSERT_TRUE(disk_.SettleOutputs(&failed).ok());
  EXPECT_TRUE(fs::is_character_file(device));
  EXPECT_EQ(Entries(), entries);
}

// The failures of opening an output keep the statuses of writing the file
// itself: no folder, a folder in the name's place.
TEST_F(DiskFileSystemTest, OutputsThatCannotBeOpened) {
  std::unique_ptr<TextOutput> output;
  EXPECT_EQ(disk_.OpenOutput((folder_ / "NODIR/X.LST").string(), &output),
            FileStatus::NotFound());
  fs::create_directories(folder_ / "DIR.LST");
  EXPECT_EQ(disk_.OpenOutput((folder_ / "DIR.LST").string(), &output),
            FileStatus::NoPermission());
  EXPECT_EQ(output, nullptr);
}

// One file however it is spelt, by a link or by another path; where no file
// is, the place a file would be made at, by its folder's real path.
TEST_F(DiskFileSystemTest, IdentityByAnySpelling) {
  const std::string path = Put("PROG.CBL", "X\n");
  fs::create_directories(folder_ / "sub");
  fs::create_symlink("PROG.CBL", folder_ / "LINK.CBL");
  fs::create_directory_symlink("sub", folder_ / "alias");
  const FileIdentity prog = disk_.IdentityOf(path);
  EXPECT_EQ(prog.kind, FileIdentity::Kind::kRegular);
  EXPECT_TRUE(disk_.IdentityOf((folder_ / "sub/../PROG.CBL").string())
                  .SameAs(prog));
  EXPECT_TRUE(disk_.IdentityOf((folder_ / "LINK.CBL").string()).SameAs(prog));
  const FileIdentity other = disk_.IdentityOf((folder_ / "OTHER.CBL").string());
  EXPECT_FALSE(other.exists());
  EXPECT_FALSE(other.SameAs(prog));
  EXPECT_TRUE(other.SameAs(disk_.IdentityOf((folder_ / "OTHER.CBL").string())));
  EXPECT_TRUE(disk_.IdentityOf((folder_ / "alias/NEW.COB").string())
                  .SameAs(disk_.IdentityOf((folder_ / "sub/NEW.COB").string())));
  EXPECT_EQ(disk_.IdentityOf((folder_ / "sub").string()).kind,
            FileIdentity::Kind::kFolder);
  EXPECT_EQ(disk_.IdentityOf("/dev/null").kind, FileIdentity::Kind::kDevice);
}

TEST_F(DiskFileSystemTest, MissingFilesAndFoldersAreNotOpened) {
  std::unique_ptr<TextInput> input;
  EXPECT_EQ(disk_.OpenInput((folder_ / "NONE.TXT").string(), &input),
            FileStatus::NotFound());
  EXPECT_EQ(disk_.OpenInput(folder_.string(), &input),
            FileStatus::NoPermission());
  EXPECT_EQ(input, nullptr);
}

// A removed file is gone, also from what is kept of it and from what was
// written to it and not yet settled; removing a name that names no file
// leaves nothing to do.
TEST_F(DiskFileSystemTest, RemovedFilesAreGone) {
  const std::string name = Put("OUT.COB", "OLD\n");
  EXPECT_EQ(ReadLines(name), std::vector<std::string>{"OLD"});
  std::unique_ptr<TextOutput> output;
  ASSERT_TRUE(disk_.OpenOutput(name, &output).ok());
  ASSERT_TRUE(output->WriteLine("NEW").ok());
  ASSERT_TRUE(output->Close().ok());
  EXPECT_EQ(disk_.Remove(name), FileStatus::Ok());
  EXPECT_FALSE(fs::exists(name));
  std::string failed;
  ASSERT_TRUE(disk_.SettleOutputs(&failed).ok());
  EXPECT_FALSE(fs::exists(name));
  EXPECT_EQ(Entries(), 0);
  std::unique_ptr<TextInput> input;
  EXPECT_EQ(disk_.OpenInput(name, &input), FileStatus::NotFound());
  EXPECT_EQ(disk_.Remove(name), FileStatus::Ok());
  EXPECT_EQ(disk_.Remove((folder_ / "NO-SUCH/OUT.COB").string()),
            FileStatus::Ok());
}

// Only a regular file is removed: a link stays (the file it leads to goes),
// and a device, a pipe or a folder is never touched.
TEST_F(DiskFileSystemTest, RemoveTakesOnlyRegularFiles) {
  const std::string real = Put("REAL.COB", "OLD\n");
  fs::create_symlink("REAL.COB", folder_ / "LINK.COB");
  EXPECT_EQ(disk_.Remove((folder_ / "LINK.COB").string()), FileStatus::Ok());
  EXPECT_TRUE(fs::is_symlink(folder_ / "LINK.COB"));
  EXPECT_FALSE(fs::exists(real));

  const fs::path fifo = folder_ / "PIPE";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  fs::create_directories(folder_ / "EMPTY");
  const std::string device = disk_files::NullDevice(folder_);
  fs::create_symlink(device, folder_ / "NUL");
  for (const fs::path& name :
       {fifo, folder_ / "EMPTY", folder_ / "NUL", fs::path(device)})
    EXPECT_EQ(disk_.Remove(name.string()), FileStatus::Ok()) << name;
  EXPECT_TRUE(fs::is_fifo(fifo));
  EXPECT_TRUE(fs::is_directory(folder_ / "EMPTY"));
  EXPECT_TRUE(fs::is_symlink(folder_ / "NUL"));
  EXPECT_TRUE(fs::is_character_file(device));
}

}  // namespace
}  // namespace kelpran
