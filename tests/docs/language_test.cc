// The examples of docs/language.md are real runs (language_page.h says how
// the page marks them): each is translated, compiled and run here, and what
// the runs give must be what the page shows. write_language_page.sh writes
// the page's blocks from the same runs.

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "docs/language_page.h"
#include "support/disk_files.h"

namespace kelpran {
namespace language_page {
namespace {

namespace fs = std::filesystem;
using disk_files::CobcOnPath;
using disk_files::ReadFile;

const fs::path kSourceDir = KELPRAN_SOURCE_DIR;
const fs::path kPage = kSourceDir / "docs/language.md";
const fs::path kShipped = kSourceDir / "share";

const Page& ThePage() {
  static const Page page = ParsePage(ReadFile(kPage));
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

// The whole page as the writer would leave it: its translation and
// diagnostics blocks come from the runs, its displays blocks stay (they are
// compared example by example, where cobc is at hand).
TEST(LanguagePage, ThePageInTheTreeIsWhatTheRunsGive) {
  const Page& page = ThePage();
  std::vector<Results> results;
  for (const Example& example : page.examples)
    results.push_back(RunExample(page, example, false, kShipped));
  EXPECT_EQ(PageWithResults(page, results), page.text);
}

// A small page: two examples with their blocks, a macro file, and a marker
// that names no example.
const char* const kSmallPage =
    "<!-- skeleton -->\n```cobol\n       PROCEDURE DIVISION.\n"
    "       PLACE.\n```\n"
    "<!-- file M.DEF -->\n```cobol\n       MACBEGIN\n```\n"
    "<!-- example one -->\n```cobol\n           DISPLAY 1.\n```\n"
    "<!-- translation one -->\n```cobol\nOLD ONE\n```\n"
    "<!-- displays one -->\n```\nOLD DISPLAYS\n```\n"
    "<!-- diagnostics one -->\n```\nOLD DIAGNOSTICS\n```\n"
    "<!-- example two whole translate-only LEVEL=3 -->\n```cobol\n"
    "           STOP RUN.\n```\n"
    "<!-- translation two -->\n```cobol\nOLD TWO\n```\n"
    "<!-- displays two -->\n```\nKEPT\n```\n"
    "<!-- translation three -->\n```cobol\n```\n";

TEST(LanguagePage, ReadsTheMarkedBlocksIntoExamples) {
  const Page page = ParsePage(kSmallPage);
  EXPECT_EQ(page.skeleton, "       PROCEDURE DIVISION.\n       PLACE.\n");
  EXPECT_EQ(page.faults, std::vector<std::string>{"translation three"});
  ASSERT_EQ(page.examples.size(), 2u);
  const Example& one = page.examples[0];
  EXPECT_EQ(one.name, "one");
  EXPECT_EQ(one.source, "           DISPLAY 1.\n");
  ASSERT_EQ(one.files.size(), 1u);
  EXPECT_EQ(one.files[0].name, "M.DEF");
  EXPECT_EQ(one.files[0].text, "       MACBEGIN\n");
  EXPECT_EQ(one.parameters, "");
  EXPECT_FALSE(one.whole);
  EXPECT_FALSE(one.translate_only);
  EXPECT_EQ((std::vector<int>{one.translation, one.displays, one.diagnostics}),
            (std::vector<int>{3, 4, 5}));
  const Example& two = page.examples[1];
  EXPECT_EQ(two.files.size(), 0u);
  EXPECT_EQ(two.parameters, " LEVEL=3");
  EXPECT_TRUE(two.whole);
  EXPECT_TRUE(two.translate_only);
  EXPECT_EQ((std::vector<int>{two.translation, two.displays, two.diagnostics}),
            (std::vector<int>{7, 8, -1}));
  EXPECT_EQ(FindExample(page.examples, "two"), 1);
  EXPECT_EQ(FindExample(page.examples, "three"), -1);
}

// Each example's blocks take its results; a displays block of an example
// that was not run, and every other line of the page, stay as they are.
TEST(LanguagePage, PutsTheResultsIntoTheBlocksOfEachExample) {
  const Page page = ParsePage(kSmallPage);
  Results one;
  one.translation = "NEW ONE\n";
  one.displays = "1\n";
  one.diagnostics = "";
  Results two;
  two.translation = "NEW TWO\nSECOND LINE\n";
  two.diagnostics = "ignored: two has no diagnostics block\n";
  EXPECT_EQ(PageWithResults(page, {one, two}),
            "<!-- skeleton -->\n```cobol\n       PROCEDURE DIVISION.\n"
            "       PLACE.\n```\n"
            "<!-- file M.DEF -->\n```cobol\n       MACBEGIN\n```\n"
            "<!-- example one -->\n```cobol\n           DISPLAY 1.\n```\n"
            "<!-- translation one -->\n```cobol\nNEW ONE\n```\n"
            "<!-- displays one -->\n```\n1\n```\n"
            "<!-- diagnostics one -->\n```\n```\n"
            "<!-- example two whole translate-only LEVEL=3 -->\n```cobol\n"
            "           STOP RUN.\n```\n"
            "<!-- translation two -->\n```cobol\nNEW TWO\nSECOND LINE\n```\n"
            "<!-- displays two -->\n```\nKEPT\n```\n"
            "<!-- translation three -->\n```cobol\n```\n");
}

class LanguageExample : public ::testing::TestWithParam<std::string> {};

TEST_P(LanguageExample, TranslatesAndRunsAsThePageShows) {
  const Page& page = ThePage();
  const Example& example = page.examples[static_cast<std::size_t>(
      FindExample(page.examples, GetParam()))];
  const bool run = CobcOnPath();
  Results results = RunExample(page, example, run, kShipped);
  EXPECT_EQ(results.translation_status, results.error ? 1 : 0);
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
  EXPECT_EQ(results.run_status, 0) << results.run_errors;
  ASSERT_GE(example.displays, 0) << "no displays block";
  ASSERT_TRUE(results.displays.has_value());
  EXPECT_EQ(*results.displays,
            page.blocks[static_cast<std::size_t>(example.displays)].text);
}

INSTANTIATE_TEST_SUITE_P(Examples, LanguageExample,
                         ::testing::ValuesIn(ExampleNames()),
                         [](const auto& info) {
                           return disk_files::TestName(info.param);
                         });

}  // namespace
}  // namespace language_page
}  // namespace kelpran
