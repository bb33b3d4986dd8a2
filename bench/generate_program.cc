// Writes a fixed-format COBOL program of a given number of lines for the
// benchmarks; for the structured kind also the macro file it calls (BUMP.DEF,
// next to the program).
//
//   kelpran_generate plain|structured LINES FILE

#include <cstdio>
#include <cstdlib>
#include <string>

#include "program_generator.h"

namespace {

constexpr const char* kUsage =
    "usage: kelpran_generate plain|structured LINES FILE\n";

bool WriteFile(const std::string& name, const std::string& text) {
  std::FILE* file = std::fopen(name.c_str(), "wb");
  if (file == nullptr) {
    std::perror(name.c_str());
    return false;
  }
  bool ok = std::fwrite(text.data(), 1, text.size(), file) == text.size();
  ok = std::fclose(file) == 0 && ok;
  if (!ok) std::perror(name.c_str());
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fputs(kUsage, stderr);
    return 2;
  }
  const std::string kind = argv[1];
  const long lines = std::strtol(argv[2], nullptr, 10);
  const std::string file = argv[3];
  if ((kind != "plain" && kind != "structured") || lines < 1) {
    std::fputs(kUsage, stderr);
    return 2;
  }
  if (kind == "plain")
    return WriteFile(file, kelpran::bench::PlainProgram(lines)) ? 0 : 1;
  const std::size_t slash = file.rfind('/');
  const std::string dir =
      slash == std::string::npos ? "" : file.substr(0, slash + 1);
  if (!WriteFile(file, kelpran::bench::StructuredProgram(lines))) return 1;
  return WriteFile(dir + "BUMP.DEF", kelpran::bench::BumpMacro()) ? 0 : 1;
}
