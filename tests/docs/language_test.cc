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
// Every example is translated and compared; unless marked translate-only it
// is compiled (without compiler messages) and run. With the environment
// variable KELPRAN_WRITE_LANGUAGE_PAGE set, WritesThePageFromRealRuns puts
// the results of the runs into the page's blocks instead.

#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "support/disk_files.h"
#include "support/kelpran_runner.h"

namespace kelpran {
namespace language_test {
namespace {

namespace fs = std::filesystem;
using disk_files::CobcOnPath;
using disk_files::ReadFile;
using disk_files::RunIn;
using disk_files::WriteFile;

const fs::path kSourceDir = KELPRAN_SOURCE_DIR;
const fs::path kPage = kSourceDir / "docs/language.md";

/// A fenced block of the page and the marker before it.
struct Block {
  std::string kind;
  std::vector<std::string> words;  // the marker's words after the kind
  std::string text;                // the block's lines, each with its "\n"
  std::size_t begin = 0;           // where the text lies in the page
};

std::vector<std::string> Words(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> words;
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

/// The marked blocks of `page`, in page order.
std::vector<Block> MarkedBlocks(const std::string& page) {
  static const std::regex marker(
      R"(<!-- (skeleton|file|example|translation|displays|diagnostics)\b([^>]*)-->\n```[a-z]*\n)");
  std::vector<Block> blocks;
  for (auto it = std::sregex_iterator(page.begin(), page.end(), marker);
       it != std::sregex_iterator(); ++it) {
    Block block;
    block.kind = (*it)[1];
    block.words = Words((*it)[2]);
    block.begin = static_cast<std::size_t>(it->position() + it->length());
    std::size_t end = page.find("```\n", block.begin);
    while (end != std::string::npos && end > 0 && page[end - 1] != '\n')
      end = page.find("```\n", end + 1);
    if (end == std::string::npos) break;
    block.text = page.substr(block.begin, end - block.begin);
    blocks.push_back(block);
  }
  return blocks;
}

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

struct Page {
  std::string text;
  std::vector<Block> blocks;
  std::string skeleton;
  std::vector<Example> examples;
  std::vector<std::string> faults;  // markers that name no example
};

int FindExample(const std::vector<Example>& examples, const std::string& name) {
  for (std::size_t i = 0; i < examples.size(); ++i)
    if (examples[i].name == name) return static_cast<int>(i);
  return -1;
}

Page ReadPage() {
  Page page;
  page.text = ReadFile(kPage);
  page.blocks = MarkedBlocks(page.text);
  std::vector<File> files;
  for (std::size_t b = 0; b < page.blocks.size(); ++b) {
    const Block& block = page.blocks[b];
    const std::string name = block.words.empty() ? "" : block.words[0];
    if (block.kind == "skeleton") {
      page.skeleton = block.text;
    } else if (block.kind == "file") {
      files.push_back({name, block.text});
    } else if (block.kind == "example") {
      Example example;
      example.name = name;
      example.source = block.text;
      example.files = files;
      files.clear();
      for (std::size_t w = 1; w < block.words.size(); ++w) {
        const std::string& word = block.words[w];
        if (word == "whole") {
          example.whole = true;
        } else if (word == "translate-only") {
          example.translate_only = true;
        } else {
          example.parameters += " " + word;
        }
      }
      page.examples.push_back(example);
    } else {
      int at = FindExample(page.examples, name);
      if (at < 0) {
        page.faults.push_back(block.kind + " " + name);
        continue;
      }
      Example& example = page.examples[static_cast<std::size_t>(at)];
      int& slot = block.kind == "translation" ? example.translation
                  : block.kind == "displays"  ? example.displays
                                              : example.diagnostics;
      slot = static_cast<int>(b);
    }
  }
  return page;
}

int LineCount(const std::string& text) {
  int count = 0;
  for (char c : text) count += c == '\n';
  return count;
}

/// What the runs of one example gave.
struct Results {
  std::string translation;
  std::string diagnostics;
  std::string displays;
  std::string compiler;  // cobc's messages
};

/// The lines of the written program from the first one whose sequence
/// number is past `skipped`, their sequence areas blanked.
std::string ExamplePart(const std::string& program, int skipped, bool whole) {
  std::istringstream lines(program);
  std::string part;
  bool inside = whole;
  for (std::string line; std::getline(lines, line);) {
    if (!inside && line.size() >= 6 &&
        std::isdigit(static_cast<unsigned char>(line[0])))
      inside = std::atoi(line.substr(0, 6).c_str()) > skipped;
    if (!inside) continue;
    line.replace(0, std::min<std::size_t>(6, line.size()),
                 std::min<std::size_t>(6, line.size()), ' ');
    while (!line.empty() && line.back() == ' ') line.pop_back();
    part += line + "\n";
  }
  return part;
}

/// `PROG.CBL:N:` with N counted from the example's first line.
std::string ExampleLines(const std::string& messages, int skipped) {
  static const std::regex where(R"(PROG\.CBL:([0-9]+):)");
  std::string result;
  std::size_t last = 0;
  for (auto it = std::sregex_iterator(messages.begin(), messages.end(), where);
       it != std::sregex_iterator(); ++it) {
    result +=
        messages.substr(last, static_cast<std::size_t>(it->position()) - last);
    result += "PROG.CBL:" + std::to_string(std::stoi((*it)[1]) - skipped) + ":";
    last = static_cast<std::size_t>(it->position() + it->length());
  }
  return result + messages.substr(last);
}

/// Translates the example in a fresh folder and, when `run` and the example
/// is not translate-only, compiles and runs the translation.
Results RunExample(const Page& page, const Example& example, bool run) {
  const fs::path work = disk_files::WorkFolder("language-" + example.name);
  const int skipped = LineCount(page.skeleton) - 1;
  std::string program = page.skeleton;
  program.erase(program.rfind('\n', program.size() - 2) + 1);
  WriteFile(work / "PROG.CBL", program + example.source);
  for (const File& file : example.files) WriteFile(work / file.name, file.text);

  // The page shows the translation of an example that raises an error too,
  // so it is kept; such a run exits 1.
  Results results;
  const testing_support::KelpranOutcome translated = testing_support::RunKelpran(
      work, {"-o OUT.COB --keep-output PROG" + example.parameters});
  results.translation =
      ExamplePart(ReadFile(work / "OUT.COB"), skipped, example.whole);
  results.diagnostics = ExampleLines(translated.err, skipped);
  const bool error = results.diagnostics.find(": error: ") != std::string::npos;
  EXPECT_EQ(translated.status, error ? 1 : 0) << translated.out;
  if (run && !example.translate_only) {
    const std::string shipped = (kSourceDir / "share").string();
    int compiled =
        RunIn(work, "cobc -x -I . -I '" + shipped + "' -o example OUT.COB",
              "cobc.out", "cobc.out");
    results.compiler = ReadFile(work / "cobc.out");
    if (compiled == 0) {
      int ran = RunIn(work, "./example", "example.out", "example.err");
      EXPECT_EQ(ran, 0) << ReadFile(work / "example.err");
      results.displays = ReadFile(work / "example.out");
    }
  }
  fs::remove_all(work);
  return results;
}

const Page& ThePage() {
  static const Page page = ReadPage();
  return page;
}

std::vector<std::string> ExampleNames() {
  std::vector<std::string> names;
  for (const Example& example : ThePage().examples)
    names.push_back(example.name);
  return names;
}

TEST(LanguagePage, EveryExampleHasItsTranslationAndEveryMarkNamesAnExample) {
  const Page& page = ThePage();
  ASSERT_FALSE(page.skeleton.empty());
  EXPECT_EQ(page.faults, std::vector<std::string>{});
  std::vector<std::string> untranslated;
  for (const Example& example : page.examples)
    if (example.translation < 0) untranslated.push_back(example.name);
  EXPECT_EQ(untranslated, std::vector<std::string>{});
  EXPECT_GE(page.examples.size(), 20u);
}

TEST(LanguagePage, TheReadmeLinksItOnItsFirstScreen) {
  std::istringstream readme(ReadFile(kSourceDir / "README.md"));
  std::string first_screen;
  std::string line;
  for (int i = 0; i < 24 && std::getline(readme, line); ++i)
    first_screen += line + "\n";
  EXPECT_NE(first_screen.find("(docs/language.md)"), std::string::npos)
      << first_screen;
}

class LanguageExample : public ::testing::TestWithParam<std::string> {};

TEST_P(LanguageExample, TranslatesAndRunsAsThePageShows) {
  const Page& page = ThePage();
  const Example& example = page.examples[static_cast<std::size_t>(
      FindExample(page.examples, GetParam()))];
  const bool run = CobcOnPath();
  Results results = RunExample(page, example, run);
  ASSERT_GE(example.translation, 0);
  EXPECT_EQ(results.translation,
            page.blocks[static_cast<std::size_t>(example.translation)].text);
  EXPECT_EQ(
      results.diagnostics,
      example.diagnostics < 0
          ? ""
          : page.blocks[static_cast<std::size_t>(example.diagnostics)].text);
  if (!run || example.translate_only) return;
  EXPECT_EQ(results.compiler, "");
  ASSERT_GE(example.displays, 0) << "no displays block";
  EXPECT_EQ(results.displays,
            page.blocks[static_cast<std::size_t>(example.displays)].text);
}

INSTANTIATE_TEST_SUITE_P(Examples, LanguageExample,
                         ::testing::ValuesIn(ExampleNames()),
                         [](const auto& info) {
                           return disk_files::TestName(info.param);
                         });

// Not a check: with KELPRAN_WRITE_LANGUAGE_PAGE set it writes the results of
// the real runs into the page's translation, displays and diagnostics blocks
// (those that are there), so that no block is written by hand.
TEST(LanguagePage, WritesThePageFromRealRuns) {
  if (std::getenv("KELPRAN_WRITE_LANGUAGE_PAGE") == nullptr)
    GTEST_SKIP() << "set KELPRAN_WRITE_LANGUAGE_PAGE to write docs/language.md";
  ASSERT_TRUE(CobcOnPath());
  const Page& page = ThePage();
  std::vector<std::string> texts;
  for (const Block& block : page.blocks) texts.push_back(block.text);
  for (const Example& example : page.examples) {
    Results results = RunExample(page, example, true);
    EXPECT_EQ(results.compiler, "") << example.name;
    if (example.translation >= 0)
      texts[static_cast<std::size_t>(example.translation)] =
          results.translation;
    if (example.displays >= 0)
      texts[static_cast<std::size_t>(example.displays)] = results.displays;
    if (example.diagnostics >= 0)
      texts[static_cast<std::size_t>(example.diagnostics)] =
          results.diagnostics;
    else
      EXPECT_EQ(results.diagnostics, "") << example.name;
  }
  std::string written = page.text;
  for (std::size_t b = page.blocks.size(); b-- > 0;)
    written.replace(page.blocks[b].begin, page.blocks[b].text.size(), texts[b]);
  WriteFile(kPage, written);
}

}  // namespace
}  // namespace language_test
}  // namespace kelpran
