// An arbitrary macro file, called from a fixed source.
#include <cstddef>
#include <cstdint>

#include "fuzz_run.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  kelpran::MemoryFileSystem files;
  files.Add("PROG.CBL", kelpran::fuzz::SmallSource());
  files.Add("T.TXT", kelpran::fuzz::SmallTable());
  // SmallSource calls !M1, hence this name. The size is passed because the bytes may contain zeros
  // and have no terminator.
  files.Add("M1.DEF", std::string(reinterpret_cast<const char*>(data), size));
  kelpran::fuzz::RunOnce(files, {"PROG", "TAB=T.TXT", "DIAG=2", "-o", "OUT.CBL"});
  return 0;
}
