// An arbitrary command line, one argument a line (so that an argument can
// hold spaces, as a quoted one does), with a source, a table and console
// answers at hand.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz_run.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size);
  std::vector<std::string> args;
  std::string current;
  for (char c : text) {
    if (c == '\n') {
      args.push_back(current);
      current.clear();
    } else {
      current.push_back(c);
    }
  }
  if (!current.empty()) args.push_back(current);
  kelpran::MemoryFileSystem files;
  files.Add("PROG.CBL", kelpran::fuzz::SmallSource());
  files.Add("STRTABLE.TXT", kelpran::fuzz::SmallTable());
  files.Add("STRTABLE.TBL", kelpran::fuzz::SmallTable());
  kelpran::fuzz::RunOnce(files, args, {"PROG", "", "X"});
  return 0;
}
