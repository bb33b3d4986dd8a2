// Writes the results of real runs into the language page: every example is
// translated, compiled and run, and its translation, displays and
// diagnostics blocks take what the runs gave, so that no block is written by
// hand. The page is docs/language.md of the source tree, or the file named
// by the one argument. write_language_page.sh builds and runs this.

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "docs/language_page.h"
#include "support/disk_files.h"

namespace {

namespace fs = std::filesystem;
namespace page_text = kelpran::language_page;

/// The faults of one example's runs that the page must not show, as lines.
std::string Faults(const page_text::Example& example,
                   const page_text::Results& results) {
  std::string faults;
  if (results.translation_status != (results.error ? 1 : 0))
    faults +=
        "kelpran exited " + std::to_string(results.translation_status) + "\n";
  if (!results.compiler.empty()) faults += "cobc: " + results.compiler;
  if (results.displays && results.compiler.empty() && results.run_status != 0)
    faults += "the program exited " + std::to_string(results.run_status) +
              ": " + results.run_errors;
  if (example.diagnostics < 0 && !results.diagnostics.empty())
    faults += "diagnostics without a block: " + results.diagnostics;
  return faults;
}

}  // namespace

int main(int argc, char** argv) {
  const fs::path source_dir = KELPRAN_SOURCE_DIR;
  const fs::path page_file =
      argc > 1 ? fs::path(argv[1]) : source_dir / "docs/language.md";
  if (!kelpran::disk_files::CobcOnPath()) {
    std::fprintf(stderr, "write_language_page: cobc is not on the path\n");
    return 1;
  }
  const page_text::Page page =
      page_text::ParsePage(kelpran::disk_files::ReadFile(page_file));
  std::vector<page_text::Results> results;
  bool faulty = false;
  for (const page_text::Example& example : page.examples) {
    results.push_back(
        page_text::RunExample(page, example, true, source_dir / "share"));
    const std::string faults = Faults(example, results.back());
    if (!faults.empty()) {
      std::fprintf(stderr, "%s:\n%s", example.name.c_str(), faults.c_str());
      faulty = true;
    }
  }
  kelpran::disk_files::WriteFile(page_file,
                                 page_text::PageWithResults(page, results));
  return faulty ? 1 : 0;
}
