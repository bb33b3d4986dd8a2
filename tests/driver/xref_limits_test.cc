// A large program with raised cross-reference limits: the command line's
// --xref-limits reaches the tables, and the listing holds every name and
// every reference that the console counts.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "driver/command_line.h"
#include "platform/clock.h"
#include "platform/console.h"
#include "platform/memory_file_system.h"
#include "program_generator.h"

namespace kelpran {
namespace {

// The names of a wide listing and the line numbers of all its lines.
struct ListingCounts {
  long names = 0;
  // Counts every printed number, so a line number that appears twice counts twice.
  long references = 0;
};

// A line whose first character is not a blank starts a new name. One that begins with a blank only
// carries on the references of the name above it, so it adds to `references` alone.
ListingCounts CountListing(const std::string& listing) {
  ListingCounts counts;
  std::istringstream lines(listing);
  for (std::string line; std::getline(lines, line);) {
    if (line.empty()) continue;
    if (line[0] != ' ') ++counts.names;
    // References are read from offset 40 on. The size test is needed because substr throws when
    // the offset lies past the end of a short line.
    std::istringstream numbers(line.size() > 40 ? line.substr(40) : "");
    for (std::string number; numbers >> number;) ++counts.references;
  }
  return counts;
}

// Keeps the console's order, which the tests below rely on when they compare by position.
std::vector<std::string> CountLines(const MemoryConsole& console) {
  std::vector<std::string> counts;
  for (const std::string& line : console.lines())
    if (line.find("found. Program limit is") != std::string::npos ||
        line.find("OVERFLOW") != std::string::npos)
      counts.push_back(line);
  return counts;
}

TEST(XrefLimitsTest, AHundredThousandLinesAreListedWhole) {
  MemoryFileSystem files;
  files.Add("BIG.CBL", bench::PlainProgram(100000));
  MemoryConsole console;
  FixedClock clock({}, {});
  ASSERT_EQ(Main({"--xref-limits=50000,400000", "BIG", "STR=Y"}, console, files,
                 clock),
            0);
  EXPECT_EQ(CountLines(console),
            (std::vector<std::string>{
                "+00005758 Items found. Program limit is +00050000",
                "+00132129 References found. Program limit is +00400000"}));
  // Counted from the listing's own text, so a name or reference dropped there shows up even when
  // the console's totals are right.
  const ListingCounts listed = CountListing(files.Content("KELPRAN.LST"));
  EXPECT_EQ(listed.names, 5758);
  EXPECT_EQ(listed.references, 132129);
}

TEST(XrefLimitsTest, TheDefaultLimitsOverflowOnTheSameProgram) {
  MemoryFileSystem files;
  files.Add("BIG.CBL", bench::PlainProgram(100000));
  MemoryConsole console;
  FixedClock clock({}, {});
  EXPECT_EQ(Main({"BIG", "STR=Y"}, console, files, clock), 1);
  const std::vector<std::string> counts = CountLines(console);
  // Stops the test here on a wrong count, since the indexing below would read past the end.
  ASSERT_EQ(counts.size(), 4u);
  EXPECT_EQ(counts[0],
            "REFERENCE TABLE OVERFLOW - SOURCE TOO LARGE OR COMPLEX");
  EXPECT_EQ(counts[1], "ITEM TABLE OVERFLOW - SOURCE TOO LARGE OR COMPLEX");
  // Skips the sign and eight digits, as in "+00005758", so only the limit is pinned and not the
  // count reached at overflow.
  EXPECT_EQ(counts[2].substr(9), " Items found. Program limit is +00003000");
  EXPECT_EQ(counts[3].substr(9),
            " References found. Program limit is +00012000");
}

// A malformed or empty limit is a usage error: nothing is read or written.
TEST(XrefLimitsTest, MalformedLimitsAreUsageErrors) {
  // In turn: nothing given, one number without its partner, a zero below the minimum, nine digits
  // above the maximum, and an exponent instead of plain digits.
  for (const std::string argument :
       {"--xref-limits=", "--xref-limits=5", "--xref-limits=0,100",
        "--xref-limits=100,123456789", "--xref-limits=1e4,100"}) {
    MemoryFileSystem files;
    MemoryConsole console;
    FixedClock clock({}, {});
    EXPECT_EQ(Main({argument, "BIG"}, console, files, clock), 2) << argument;
    EXPECT_TRUE(console.lines().empty());
    // The message quotes what follows the 14 characters of "--xref-limits=", so "--xref-limits=5"
    // is reported as '5' and the empty value as ''.
    EXPECT_EQ(console.errors(),
              (std::vector<std::string>{
                  "kelpran: option '--xref-limits=' takes ITEMS,REFERENCES "
                  "(numbers from 1 to 99999999), not '" +
                      argument.substr(14) + "'",
                  "Try 'kelpran --help' for more information."}));
    EXPECT_FALSE(files.Has("KELPRAN.LST"));
  }
}

}  // namespace
}  // namespace kelpran
