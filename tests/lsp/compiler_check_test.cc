/*
 * Checks how the output of cobc becomes diagnostics at source lines, and how the compiler is run
 * on a translation. The message tests feed canned text straight to the parser. The others
 * translate a small program held in memory, then hand the analysis to CheckWithCompiler with a
 * fake runner that records the call and returns a prepared answer. No compiler needs to be
 * installed for them.
 */
#include "lsp/compiler_check.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "lsp/server_settings.h"
#include "platform/memory_file_system.h"

namespace kelpran::lsp {
namespace {

// Each message as "line severity text".
std::vector<std::string> Shown(const std::vector<FoundDiagnostic>& found) {
  std::vector<std::string> shown;
  for (const FoundDiagnostic& d : found) {
    // Every diagnostic passing through here must name cobc as its source, so the shown strings
    // leave it out.
    EXPECT_EQ(d.source, "cobc");
    const char* severity = d.severity == Severity::kError     ? "E"
                           : d.severity == Severity::kWarning ? "W"
                                                              : "N";
    shown.push_back(std::to_string(d.line) + " " + severity + " " + d.text +
                    (d.word.empty() ? "" : " [" + d.word + "]"));
  }
  return shown;
}

TEST(CobcMessages, AtTheStructuredSourcesLines) {
  // The sample mixes context lines, messages for the source and for other files, and lines that
  // only resemble messages.
  const std::string output =
      "/w/P.CBL: in section 'MAIN':\n"
      "/w/P.CBL: in paragraph 'AAA-WHILE':\n"
      "/w/P.CBL:11: error: 'TOTL' is not defined\n"
      "/w/P.CBL:12: warning: a: b: c\n"
      "/w/P.CBL:3: note: see here\n"
      "/tmp/x/PROG.COB:40: error: in the translation\n"
      "/w/COPY.cpy:2: error: in a copybook\n"
      "no message at all\n"
      "/w/P.CBL:x: error: no line\n"
      "/w/P.CBL:7: fatal: another word";
  EXPECT_EQ(Shown(CompilerMessages(output, "/w/P.CBL")),
            (std::vector<std::string>{
                "11 E 'TOTL' is not defined [TOTL]", "12 W a: b: c",
                "3 N see here", "0 E /tmp/x/PROG.COB:40: in the translation",
                "0 E /w/COPY.cpy:2: in a copybook"}));
}

// Runs nothing: says what it was asked and answers as told.
class CannedPrograms : public FilterRunner {
 public:
  std::string Find(std::string_view name) override {
    return found ? "/usr/bin/" + std::string(name) : "";
  }
  FilterResult Run(const std::string& program,
                   const std::vector<std::string>& arguments,
                   std::string_view /*input*/, int /*seconds*/) override {
    ran = program;
    this->arguments = arguments;
    // The last argument is the file to compile. It has to be read during the call, because the
    // test expects its folder to be gone once the check returns.
    std::ifstream file(arguments.back());
    std::ostringstream text;
    text << file.rdbuf();
    compiled = text.str();
    return answer;
  }

  bool found = true;
  FilterResult answer;
  std::string ran;
  std::vector<std::string> arguments;
  std::string compiled;
};

class CobcCheckTest : public ::testing::Test {
 protected:
  std::unique_ptr<DocumentAnalysis> Translate() {
    // The request only points at these settings, so they must live until AnalyseDocument has
    // returned.
    const ResolvedSettings resolved = ResolveServerParameters({});
    AnalysisRequest request;
    request.path = "/w/P.CBL";
    request.text =
        "       IDENTIFICATION DIVISION.\n       PROGRAM-ID. P.\n"
        "       PROCEDURE DIVISION.\n           ADD 1 TO TOTL.\n";
    request.settings = &resolved.settings;
    request.line_directives = true;
    return AnalyseDocument(request, files_);
  }

  MemoryFileSystem files_;
  CannedPrograms programs_;
};

TEST_F(CobcCheckTest, CompilesTheTranslationInAFolderOfItsOwn) {
  programs_.answer.outcome = FilterResult::Outcome::kFailed;
  programs_.answer.error = "/w/P.CBL:4: error: 'TOTL' is not defined\n";
  const auto analysis = Translate();
  const std::vector<FoundDiagnostic> found =
      CheckWithCompiler(*analysis, {"/w"}, programs_);
  EXPECT_EQ(Shown(found),
            std::vector<std::string>{"4 E 'TOTL' is not defined [TOTL]"});
  EXPECT_EQ(programs_.ran, "/usr/bin/cobc");
  // Stops the test here if the count differs, since the lines below index up to argument 3.
  ASSERT_EQ(programs_.arguments.size(), 4u);
  EXPECT_EQ(programs_.arguments[0], "-fsyntax-only");
  EXPECT_EQ(programs_.arguments[1], "-I");
  EXPECT_EQ(programs_.arguments[2], "/w");
  // The translation names the source lines, and is gone after.
  EXPECT_NE(programs_.compiled.find("#line 0 \"/w/P.CBL\""), std::string::npos)
      << programs_.compiled;
  // The whole folder around the compiled file must be gone, not just the file.
  EXPECT_FALSE(std::filesystem::exists(
      std::filesystem::path(programs_.arguments[3]).parent_path()));
}

TEST_F(CobcCheckTest, SaysWhyItDidNotCheck) {
  const auto analysis = Translate();
  programs_.found = false;
  EXPECT_EQ(Shown(CheckWithCompiler(*analysis, {}, programs_)),
            std::vector<std::string>{"0 W cobc is not on PATH: not checked"});
  programs_.found = true;
  programs_.answer.outcome = FilterResult::Outcome::kTimedOut;
  EXPECT_EQ(
      Shown(CheckWithCompiler(*analysis, {}, programs_)),
      std::vector<std::string>{"0 W cobc did not finish in time: not checked"});
  // A finished run without output means no diagnostics at all, not even a remark that the check
  // took place.
  programs_.answer.outcome = FilterResult::Outcome::kDone;
  EXPECT_EQ(Shown(CheckWithCompiler(*analysis, {}, programs_)),
            std::vector<std::string>{});
}

}  // namespace
}  // namespace kelpran::lsp
