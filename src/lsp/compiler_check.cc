/*
 * Runs cobc over the translated program in a syntax-only pass and turns what it prints into
 * diagnostics for the editor. The translated lines go into a temporary folder, which is removed
 * once the program has run and before its output is read. The output is then cut into lines, and
 * those in the message form become diagnostics while others are passed over. When the check cannot
 * be made, a single warning takes the place of the messages, so the editor shows that nothing was
 * checked.
 */
#include "lsp/compiler_check.h"

#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

namespace kelpran::lsp {

namespace {

constexpr std::string_view kSource = "cobc";
constexpr int kCompilerSeconds = 60;

struct SeverityWord {
  std::string_view word;
  Severity severity;
};
constexpr SeverityWord kSeverities[] = {{"error", Severity::kError},
                                        {"warning", Severity::kWarning},
                                        {"note", Severity::kNote}};

// "FILE:LINE: SEVERITY: TEXT" taken apart; false for another line (the
// compiler's "in paragraph" lines).
bool ReadMessage(std::string_view line, std::string* file, std::uint32_t* at,
                 FoundDiagnostic* found) {
  for (std::size_t colon = line.find(':'); colon != std::string_view::npos;
       colon = line.find(':', colon + 1)) {
    std::size_t digits = colon + 1;
    std::uint32_t number = 0;
    // Reading stops once the number reaches 100000000, so it stays below 1000000000 and fits 32
    // bits. A longer run of digits then fails the ": " test below and is not taken for a line
    // number.
    while (digits < line.size() && line[digits] >= '0' && line[digits] <= '9' &&
           number < 100000000)
      number = number * 10 + static_cast<std::uint32_t>(line[digits++] - '0');
    if (digits == colon + 1 || digits + 1 >= line.size() ||
        line.substr(digits, 2) != ": ")
      continue;
    const std::string_view rest = line.substr(digits + 2);
    for (const SeverityWord& severity : kSeverities) {
      if (rest.substr(0, severity.word.size()) != severity.word ||
          rest.substr(severity.word.size(), 2) != ": ")
        continue;
      *file = std::string(line.substr(0, colon));
      *at = number;
      found->severity = severity.severity;
      found->text = std::string(rest.substr(severity.word.size() + 2));
      // The name the message is about stands first in quotes.
      const std::size_t open = found->text.find('\'');
      // Without an opening quote, open + 1 wraps round to 0 and this search finds nothing either,
      // so the word stays empty.
      const std::size_t close = found->text.find('\'', open + 1);
      if (open != std::string::npos && close != std::string::npos)
        found->word = found->text.substr(open + 1, close - open - 1);
      return true;
    }
  }
  return false;
}

FoundDiagnostic Unchecked(std::string text) {
  FoundDiagnostic found;
  found.source = std::string(kSource);
  found.severity = Severity::kWarning;
  found.text = std::move(text);
  return found;
}

// A folder of its own under the temporary folder; empty when none can be
// made.
std::string MakeTemporaryFolder() {
  std::string pattern =
      (std::filesystem::temp_directory_path() / "kelpran-cobc-XXXXXX").string();
  // mkdtemp writes the chosen name over the X's in place, so the pattern must be a writable string
  // and holds the folder's path afterwards.
  if (::mkdtemp(pattern.data()) == nullptr) return "";
  return pattern;
}

}  // namespace

std::vector<FoundDiagnostic> CompilerMessages(std::string_view output,
                                              const std::string& path) {
  std::vector<FoundDiagnostic> messages;
  while (!output.empty()) {
    std::size_t end = output.find('\n');
    if (end == std::string_view::npos) end = output.size();
    const std::string_view line = output.substr(0, end);
    // The newline is removed with its line; a last line without one takes just the rest, as
    // removing one more character would go past the end.
    output.remove_prefix(end == output.size() ? end : end + 1);
    std::string file;
    std::uint32_t at = 0;
    FoundDiagnostic found;
    found.source = std::string(kSource);
    if (!ReadMessage(line, &file, &at, &found)) continue;
    if (file == path) {
      found.line = at;
    } else {
      // The line stays 0, which puts the message at the top of the document, since the number
      // belongs to the other file.
      found.text = file + ":" + std::to_string(at) + ": " + found.text;
    }
    messages.push_back(std::move(found));
  }
  return messages;
}

std::vector<FoundDiagnostic> CheckWithCompiler(
    const DocumentAnalysis& analysis,
    const std::vector<std::string>& include_folders, FilterRunner& programs) {
  const std::string cobc = programs.Find(kSource);
  if (cobc.empty()) return {Unchecked("cobc is not on PATH: not checked")};
  const std::string folder = MakeTemporaryFolder();
  if (folder.empty())
    return {Unchecked("no temporary folder for cobc: not checked")};
  const std::string program = folder + "/PROG.COB";
  {
    // The inner block closes the stream, so the whole program is on disk before cobc opens it.
    std::ofstream file(program, std::ios::binary);
    for (const std::string& line : analysis.texts.translated_lines)
      file << line << '\n';
  }
  std::vector<std::string> arguments{"-fsyntax-only"};
  for (const std::string& include : include_folders) {
    arguments.push_back("-I");
    arguments.push_back(include);
  }
  arguments.push_back(program);
  const FilterResult result =
      programs.Run(cobc, arguments, "", kCompilerSeconds);
  std::error_code ec;
  // With an error code given, a folder that cannot be removed does not throw, and the messages are
  // still returned.
  std::filesystem::remove_all(folder, ec);
  if (result.outcome == FilterResult::Outcome::kTimedOut)
    return {Unchecked("cobc did not finish in time: not checked")};
  std::vector<FoundDiagnostic> messages =
      CompilerMessages(result.error + result.output,
                       std::string(analysis.settings.source_name.Trimmed()));
  // A run that ended badly and gave no readable message must still say so; an empty list would
  // look like a program without errors.
  if (messages.empty() && result.outcome != FilterResult::Outcome::kDone)
    messages.push_back(Unchecked("cobc failed without a message"));
  return messages;
}

}  // namespace kelpran::lsp
