#ifndef KELPRAN_TESTS_DOCS_LANGUAGE_PAGE_H_
#define KELPRAN_TESTS_DOCS_LANGUAGE_PAGE_H_

// The examples of docs/language.md are real runs. The page marks its blocks
// with an HTML comment on the line before each fenced block:
//
//   <!-- skeleton -->          the program every example is put into; its
//                              last line is the place of the example
//   <!-- file NAME -->         a file the next example needs (a macro)
//   <!-- example NAME [whole] [translate-only] [PARAMETER=VALUE ...] -->
//                              structured source lines
//   <!-- translation NAME -->  the COBOL that kelpran -o writes for them:
//                              the lines from the example's first line on
//                              (the whole file with `whole`), the sequence
//                              area blanked
//   <!-- displays NAME -->     what the translation displays, compiled with
//                              cobc -x -I share and run
//   <!-- diagnostics NAME -->  kelpran's standard error, line numbers
//                              counted from the example's first line
//                              (none: it must be empty)
//
// Every example is translated; unless marked translate-only it is compiled
// (without compiler messages) and run. The tests compare the results with
// the page; write_language_page.sh puts them into the page's blocks.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace kelpran::language_page {

/// A fenced block of the page and the marker before it.
struct Block {
  std::string kind;
  std::vector<std::string> words;  // the marker's words after the kind
  std::string text;                // the block's lines, each with its "\n"
  std::size_t begin = 0;           // where the text lies in the page
};

/// A file an example needs beside its program.
struct File {
  std::string name;
  std::string text;
};

/// One example with the blocks that belong to it (-1: none).
struct Example {
  std::string name;
  std::string source;
  std::string parameters;
  bool whole = false;
  bool translate_only = false;
  std::vector<File> files;
  int translation = -1;
  int displays = -1;
  int diagnostics = -1;
};

/// The page read into its marked blocks and examples.
struct Page {
  std::string text;
  std::vector<Block> blocks;
  std::string skeleton;
  std::vector<Example> examples;
  std::vector<std::string> faults;  // markers that name no example
};

/// `text` read as a page.
Page ParsePage(std::string text);

/// The index of the example `name` in `examples`, -1 when none has it.
int FindExample(const std::vector<Example>& examples, const std::string& name);

/// What the runs of one example gave.
struct Results {
  std::string translation;
  std::string diagnostics;
  int translation_status = -1;
  /// True when the diagnostics hold an error: the run then exits 1.
  bool error = false;
  /// Compiled and run: what the program displayed (empty when it did not
  /// compile), its exit status and standard error, and cobc's messages. Unset
  /// when the example was only translated.
  std::optional<std::string> displays;
  int run_status = -1;
  std::string run_errors;
  std::string compiler;
};

/// Translates `example` in a fresh folder with the kelpran of the tests
/// and, when `run` and the example is not translate-only, compiles the
/// translation with the copybooks in `shipped` and runs it.
Results RunExample(const Page& page, const Example& example, bool run,
                   const std::filesystem::path& shipped);

/// The page with each example's results in its translation, displays and
/// diagnostics blocks (those that are there); `results` holds one entry per
/// example, in page order. A displays block of an example that was not run
/// keeps its text.
std::string PageWithResults(const Page& page,
                            const std::vector<Results>& results);

}  // namespace kelpran::language_page

#endif  // KELPRAN_TESTS_DOCS_LANGUAGE_PAGE_H_
