/*
 * Reads a Markdown page into marked blocks, runs its examples through kelpran and, where wanted,
 * cobc, and builds a new page text holding the results. Parsing records each block's offset in the
 * page text, and each example keeps indexes into the block list, so text and blocks must stay
 * unchanged until the results are written back. Running an example needs only the skeleton and the
 * example itself. Line numbers in the results are shifted to count from the example, not from the
 * skeleton around it.
 */
#include "docs/language_page.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <regex>
#include <sstream>

#include "support/disk_files.h"
#include "support/kelpran_runner.h"

namespace kelpran::language_page {
namespace {

namespace fs = std::filesystem;
using disk_files::ReadFile;
using disk_files::RunIn;
using disk_files::WriteFile;

std::vector<std::string> Words(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> words;
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

/// The marked blocks of `page`, in page order.
std::vector<Block> MarkedBlocks(const std::string& page) {
  // The fence must follow its marker on the very next line, with at most a lowercase language name
  // after the backticks; otherwise the marker is passed over.
  static const std::regex marker(
      R"(<!-- (skeleton|file|example|translation|displays|diagnostics)\b([^>]*)-->\n```[a-z]*\n)");
  std::vector<Block> blocks;
  for (auto it = std::sregex_iterator(page.begin(), page.end(), marker);
       it != std::sregex_iterator(); ++it) {
    Block block;
    block.kind = (*it)[1];
    block.words = Words((*it)[2]);
    block.begin = static_cast<std::size_t>(it->position() + it->length());
    // A closing fence counts only at the start of a line. An empty block still works, since the
    // character before `begin` is the opening fence's newline. A block without such a fence ends
    // the scan.
    std::size_t end = page.find("```\n", block.begin);
    while (end != std::string::npos && end > 0 && page[end - 1] != '\n')
      end = page.find("```\n", end + 1);
    if (end == std::string::npos) break;
    block.text = page.substr(block.begin, end - block.begin);
    blocks.push_back(block);
  }
  return blocks;
}

int LineCount(const std::string& text) {
  int count = 0;
  for (char c : text) count += c == '\n';
  return count;
}

/// The lines of the written program from the first one whose sequence
/// number is past `skipped`, their sequence areas blanked.
std::string ExamplePart(const std::string& program, int skipped, bool whole) {
  std::istringstream lines(program);
  std::string part;
  bool inside = whole;
  for (std::string line; std::getline(lines, line);) {
    // With `skipped` 12, a line numbered 000012 stays out and 000013 opens the part; from then on
    // every line is kept, numbered or not.
    if (!inside && line.size() >= 6 &&
        std::isdigit(static_cast<unsigned char>(line[0])))
      inside = std::atoi(line.substr(0, 6).c_str()) > skipped;
    if (!inside) continue;
    // Blanks replace the sequence area instead of removing it, so the code keeps its columns.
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
    // With `skipped` 12, `PROG.CBL:15:` becomes `PROG.CBL:3:`. A message about a skeleton line
    // comes out as zero or negative.
    result += "PROG.CBL:" + std::to_string(std::stoi((*it)[1]) - skipped) + ":";
    last = static_cast<std::size_t>(it->position() + it->length());
  }
  return result + messages.substr(last);
}

}  // namespace

// With duplicate names the first example wins, so result blocks attach to that one.
int FindExample(const std::vector<Example>& examples, const std::string& name) {
  for (std::size_t i = 0; i < examples.size(); ++i)
    if (examples[i].name == name) return static_cast<int>(i);
  return -1;
}

Page ParsePage(std::string text) {
  Page page;
  page.text = std::move(text);
  page.blocks = MarkedBlocks(page.text);
  // File blocks collect here until the next example takes them all; a later example doesn't
  // inherit them.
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
          // The leading space lets the string be appended directly after `PROG` on the command
          // line.
          example.parameters += " " + word;
        }
      }
      page.examples.push_back(example);
    } else {
      // Only examples already read are searched, so a result block placed before its example lands
      // in `faults`.
      int at = FindExample(page.examples, name);
      if (at < 0) {
        page.faults.push_back(block.kind + " " + name);
        continue;
      }
      Example& example = page.examples[static_cast<std::size_t>(at)];
      // The marker pattern admits six kinds, so what remains here is diagnostics. A second block
      // of the same kind for one example takes over the slot.
      int& slot = block.kind == "translation" ? example.translation
                  : block.kind == "displays"  ? example.displays
                                              : example.diagnostics;
      slot = static_cast<int>(b);
    }
  }
  return page;
}

Results RunExample(const Page& page, const Example& example, bool run,
                   const fs::path& shipped) {
  const fs::path work = disk_files::WorkFolder("language-" + example.name);
  const int skipped = LineCount(page.skeleton) - 1;
  std::string program = page.skeleton;
  // Searching from `size() - 2` steps over the final newline and finds the one before the last
  // line. For a one-line skeleton `npos + 1` is 0, which erases it all.
  program.erase(program.rfind('\n', program.size() - 2) + 1);
  WriteFile(work / "PROG.CBL", program + example.source);
  for (const File& file : example.files) WriteFile(work / file.name, file.text);

  // The page shows the translation of an example that raises an error too,
  // so it is kept; such a run exits 1.
  Results results;
  const testing_support::KelpranOutcome translated =
      testing_support::RunKelpran(
          work, {"-o OUT.COB --keep-output -I '" + shipped.string() + "' PROG" +
                 example.parameters});
  results.translation =
      ExamplePart(ReadFile(work / "OUT.COB"), skipped, example.whole);
  results.diagnostics = ExampleLines(translated.err, skipped);
  results.translation_status = translated.status;
  results.error = results.diagnostics.find(": error: ") != std::string::npos;
  if (run && !example.translate_only) {
    int compiled = RunIn(
        work, "cobc -x -I . -I '" + shipped.string() + "' -o example OUT.COB",
        "cobc.out", "cobc.out");
    results.compiler = ReadFile(work / "cobc.out");
    // Setting an empty string marks the example as tried: a failed compile then blanks its
    // displays block, while an unset value leaves the block alone.
    results.displays = "";
    if (compiled == 0) {
      results.run_status =
          RunIn(work, "./example", "example.out", "example.err");
      results.displays = ReadFile(work / "example.out");
      results.run_errors = ReadFile(work / "example.err");
    }
  }
  fs::remove_all(work);
  return results;
}

std::string PageWithResults(const Page& page,
                            const std::vector<Results>& results) {
  std::vector<std::string> texts;
  // Starting from the present texts keeps skeleton, file and example blocks, and examples beyond
  // the end of `results`, as they are.
  for (const Block& block : page.blocks) texts.push_back(block.text);
  for (std::size_t e = 0; e < page.examples.size() && e < results.size(); ++e) {
    const Example& example = page.examples[e];
    const Results& result = results[e];
    if (example.translation >= 0)
      texts[static_cast<std::size_t>(example.translation)] = result.translation;
    if (example.displays >= 0 && result.displays)
      texts[static_cast<std::size_t>(example.displays)] = *result.displays;
    if (example.diagnostics >= 0)
      texts[static_cast<std::size_t>(example.diagnostics)] = result.diagnostics;
  }
  std::string written = page.text;
  // Working from the last block back keeps the earlier offsets valid although the new texts differ
  // in length.
  for (std::size_t b = page.blocks.size(); b-- > 0;)
    written.replace(page.blocks[b].begin, page.blocks[b].text.size(), texts[b]);
  return written;
}

}  // namespace kelpran::language_page
