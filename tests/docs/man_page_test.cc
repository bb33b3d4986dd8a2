// The manual page docs/kelpran.1: it renders without a warning, and it
// describes every option and parameter that `kelpran --help` names.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "support/disk_files.h"
#include "support/kelpran_runner.h"

namespace kelpran {
namespace man_page_test {
namespace {

namespace fs = std::filesystem;
using disk_files::ReadFile;
using disk_files::RunIn;

const fs::path kSourceDir = KELPRAN_SOURCE_DIR;

TEST(ManPage, RendersWithoutWarnings) {
  if (std::system("command -v groff >/dev/null 2>&1") != 0)
    GTEST_SKIP() << "groff is not on PATH";
  const fs::path work = disk_files::WorkFolder("man");
  const std::string out = "groff";
  int status = RunIn(work,
                     "groff -man -Tutf8 -ww -z '" +
                         (kSourceDir / "docs/kelpran.1").string() + "'",
                     out + ".out", out + ".err");
  EXPECT_EQ(status, 0);
  EXPECT_EQ(ReadFile(work / (out + ".err")), "");
  fs::remove_all(work);
}

TEST(ManPage, DescribesEveryOptionAndParameterOfTheHelp) {
  const fs::path work = disk_files::WorkFolder("help");
  const testing_support::KelpranOutcome run =
      testing_support::RunKelpran(work, "--help");
  fs::remove_all(work);
  ASSERT_EQ(run.status, 0);
  const std::string help = run.out;
  const std::string page = ReadFile(kSourceDir / "docs/kelpran.1");

  // A parameter of the help is an indented upper-case keyword at the start
  // of a line; the page gives each a tagged paragraph of its own.
  static const std::regex keyword(R"((^|\n)  ([A-Z]+) )");
  std::vector<std::string> missing;
  int keywords = 0;
  for (auto it = std::sregex_iterator(help.begin(), help.end(), keyword);
       it != std::sregex_iterator(); ++it) {
    ++keywords;
    const std::string name = (*it)[2];
    if (page.find(".TP\n.B " + name + "\n") == std::string::npos)
      missing.push_back(name);
  }
  EXPECT_EQ(keywords, 15);
  // The options of the help are the words with a leading "-" on the lines
  // that start with one; --help and --version stand in the usage.
  static const std::regex option_line(R"((^|\n)  (-[^\n]*))");
  static const std::regex option_word(R"(--?[a-z][-a-z]*=?)");
  std::vector<std::string> options{"--help", "--version"};
  for (auto it = std::sregex_iterator(help.begin(), help.end(), option_line);
       it != std::sregex_iterator(); ++it) {
    const std::string line = (*it)[2];
    for (auto word = std::sregex_iterator(line.begin(), line.end(), option_word);
         word != std::sregex_iterator(); ++word)
      options.push_back(word->str());
  }
  EXPECT_GE(options.size(), 5u);
  // Options appear in roff, with every "-" escaped.
  for (const std::string& option : options) {
    ASSERT_NE(help.find(option), std::string::npos) << option;
    std::string escaped;
    for (char c : option) {
      if (c == '-') escaped.push_back('\\');
      escaped.push_back(c);
    }
    if (page.find(escaped) == std::string::npos) missing.push_back(option);
  }
  EXPECT_EQ(missing, std::vector<std::string>{});
}

}  // namespace
}  // namespace man_page_test
}  // namespace kelpran
