// An arbitrary format table, with a fixed source.
#include <cstddef>
#include <cstdint>

#include "fuzz_run.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  kelpran::MemoryFileSystem files;
  files.Add("PROG.CBL", kelpran::fuzz::SmallSource());
  files.Add("T.TXT", std::string(reinterpret_cast<const char*>(data), size));
  kelpran::fuzz::RunOnce(files, {"PROG", "TAB=T.TXT", "USAGE=D"});
  return 0;
}
