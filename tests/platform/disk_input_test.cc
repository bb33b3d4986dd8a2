#include "platform/disk_input.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/disk_files_fixture.h"
#include "platform/memory_file_system.h"

namespace kelpran {
namespace {

namespace fs = std::filesystem;

class DiskInputTest : public DiskFilesTest {};

// A small file is read from memory, a large one block by block: both split
// lines alike, at every line end and cut.
TEST_F(DiskInputTest, SmallAndLargeFilesSplitLinesAlike) {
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

// Whether each record read may hold a tab, and its text: an input tells
// for certain when it holds the whole line.
std::vector<std::string> TabReads(TextInput& input, std::size_t width) {
  std::vector<std::string> reads;
  std::string scratch;
  for (;;) {
    std::string record(width, '.');
    RecordRead read;
    if (!input.ReadRecord(record.data(), width, &read, &scratch).ok()) break;
    reads.push_back(record.substr(0, read.length) +
                    (read.may_hold_tab ? "|tab" : "|none"));
  }
  return reads;
}

// The tabs of a text are looked for once, not in every record, and a
// record is told whether its stored characters may hold one: a tab past
// the stored width does not count. Small files are read from memory, large
// ones block by block; both tell alike.
TEST_F(DiskInputTest, RecordsTellWhetherTheyMayHoldATab) {
  const std::string text = "A\tB\nPLAIN\nCUT OFF\t\n\t\nLAST\r\nEND\t";
  const std::vector<std::string> expected = {"A\tB|tab",   "PLAIN|none",
                                             "CUT O|none", "\t|tab",
                                             "LAST|none",  "END\t|tab"};
  std::unique_ptr<TextInput> small;
  ASSERT_TRUE(disk_.OpenInput(Put("SMALL.TXT", text), &small).ok());
  EXPECT_EQ(TabReads(*small, 5), expected);

  std::string large = text + "\n";
  std::vector<std::string> large_expected = expected;
  const std::string filler(99, 'X');
  while (large.size() < 3 * (1 << 16)) {
    large += filler + "\n";
    large_expected.push_back("XXXXX|none");
  }
  std::unique_ptr<TextInput> input;
  ASSERT_TRUE(disk_.OpenInput(Put("LARGE.TXT", large), &input).ok());
  std::vector<std::string> reads = TabReads(*input, 5);
  // A line that crosses from one block into the next is gathered whole
  // first, and its record may hold a tab as far as the input knows.
  for (std::size_t i = 0; i < reads.size() && i < large_expected.size(); ++i)
    if (reads[i] == "XXXXX|tab") large_expected[i] = reads[i];
  EXPECT_EQ(reads, large_expected);
  std::ptrdiff_t crossing = 0;
  for (std::size_t end = 1 << 16; end < large.size(); end += 1 << 16)
    if (large[end - 1] != '\n') ++crossing;
  EXPECT_EQ(std::count(reads.begin(), reads.end(), "XXXXX|tab"), crossing);
  EXPECT_GT(crossing, 0);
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
TEST_F(DiskInputTest, EveryKindOfLineEndEndsALine) {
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
TEST_F(DiskInputTest, AReturnAtTheEndOfABlock) {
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
      RecordRead read;
      status = input.ReadRecord(record, 7, &read, &line);
      reads.push_back(status.ok() ? std::string(record, read.length)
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
TEST_F(DiskInputTest, ALimitedInputReadsNoFurther) {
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
TEST_F(DiskInputTest, AnEndlessFileEndsAtTheLimit) {
  std::unique_ptr<TextInput> input;
  ASSERT_TRUE(disk_.OpenInput("/dev/zero", &input).ok());
  EXPECT_EQ(LimitedReads(*input, 300000, false, 2),
            (std::vector<std::string>{"#34", "#34"}));
  EXPECT_EQ(FileFailureLine("read", "/dev/zero", FileStatus::TooLarge()),
            "kelpran: cannot read '/dev/zero': File too large");
}

}  // namespace
}  // namespace kelpran
