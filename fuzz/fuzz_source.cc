// An arbitrary source text, translated with a fixed small table.
#include <cstddef>
#include <cstdint>

#include "fuzz_run.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  kelpran::MemoryFileSystem files;
  files.Add("PROG.CBL", std::string(reinterpret_cast<const char*>(data), size));
  files.Add("T.TXT", kelpran::fuzz::SmallTable());
  kelpran::fuzz::RunOnce(files, {"PROG", "TAB=T.TXT", "XREF=9", "-o", "OUT.CBL"});
  return 0;
}
