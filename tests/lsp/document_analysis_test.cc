/*
 * Checks what one run of the translator leaves behind for the editor: source and translated lines,
 * the cross reference, the model of procedures, the settings used and the diagnostics. Each test
 * puts the macros or tables it needs into a file system in memory, then translates a text with
 * parameters written as on a command line. The results are compared as short strings, one for each
 * diagnostic.
 */
#include "lsp/document_analysis.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lsp/server_settings.h"
#include "platform/memory_file_system.h"

namespace kelpran::lsp {
namespace {

// A misspelt WHILE, and a WHILE that lacks its FI.
const std::string kProgram =
    "       IDENTIFICATION DIVISION.\n"
    "       PROGRAM-ID. P.\n"
    "       PROCEDURE DIVISION.\n"
    "       PROC MAIN\n"
    "       PROCBEGIN\n"
    "           WHLE N < 3\n"
    "           BEGIN\n"
    "               ADD 1 TO N\n"
    "           FI\n"
    "           WHILE N < 3\n"
    "           BEGIN\n"
    "               ADD 1 TO N\n"
    "       EPROC\n";

// Resolves the parameters first, because the request holds only a pointer to the settings. They
// must stay alive until AnalyseDocument returns; the tests read the settings afterwards from the
// analysis itself.
std::unique_ptr<DocumentAnalysis> Analyse(
    FileSystem& files, const std::string& text,
    const std::vector<std::string>& parameters = {}) {
  const ResolvedSettings resolved = ResolveServerParameters(parameters);
  AnalysisRequest request;
  request.uri = "file:///w/P.CBL";
  request.path = "/w/P.CBL";
  request.version = 4;
  request.text = text;
  request.settings = &resolved.settings;
  return AnalyseDocument(request, files);
}

// Each diagnostic as "line code text 'word' | notes".
std::vector<std::string> Shown(const DocumentAnalysis& analysis) {
  std::vector<std::string> shown;
  for (const FoundDiagnostic& d : analysis.found.found()) {
    std::string line = std::to_string(d.line) + " " + d.code + " " + d.text;
    if (!d.word.empty()) line += " '" + d.word + "'";
    // A note about the document itself has an empty file name, so it shows as ":6" with nothing
    // before the colon.
    for (const DiagnosticNote& note : d.notes)
      line +=
          " | " + note.file + ":" + std::to_string(note.line) + " " + note.text;
    shown.push_back(line);
  }
  return shown;
}

TEST(DocumentAnalysis, KeepsWhatTheTranslationLearnt) {
  MemoryFileSystem files;
  const auto analysis = Analyse(files, kProgram);
  EXPECT_EQ(analysis->version, 4);
  EXPECT_EQ(analysis->path, "/w/P.CBL");
  EXPECT_EQ(analysis->settings.source_name.Trimmed(), "/w/P.CBL");
  ASSERT_EQ(analysis->texts.source_lines.size(), 13u);
  EXPECT_EQ(analysis->texts.source_lines[3], "       PROC MAIN");
  EXPECT_FALSE(analysis->texts.translated_lines.empty());
  // The two lists run in parallel: each translated line has an entry for the source it came from.
  EXPECT_EQ(analysis->texts.translated_lines.size(),
            analysis->texts.translated_sources.size());
  ASSERT_NE(analysis->xref(), nullptr);
  EXPECT_EQ(analysis->model.procedures().size(), 1u);
  EXPECT_EQ(Shown(*analysis),
            (std::vector<std::string>{
                "6 0314W Misplaced structure subcommand 'WHLE' | :6 did you "
                "mean 'WHILE'? | :9 FI of 'WHLE' here",
                "13 0311E End of procedure before end of structure | :10 WHILE "
                "opened here"}));
}

TEST(DocumentAnalysis, CommentsOnlyAtATraceLevelThatShowsThem) {
  MemoryFileSystem files;
  // The call !AA is resolved through MDIR=M to this file, so the folder and the extension both
  // matter.
  files.Add("M/AA.DEF",
            "       MACBEGIN\n           DISPLAY 'A'\n       MACEND\n");
  const std::string program =
      "       PROCEDURE DIVISION.\n           !AA\n           STOP RUN.\n";
  EXPECT_EQ(Shown(*Analyse(files, program, {"MDIR=M"})),
            std::vector<std::string>{});
  const auto traced = Analyse(files, program, {"MDIR=M", "DIAG=3"});
  EXPECT_EQ(Shown(*traced), std::vector<std::string>{"2 0100C MACRO  AA"});
  // The trace of every output item is not kept.
  EXPECT_TRUE(traced->console.lines().empty());
}

TEST(DocumentAnalysis, ATableOfTheWorkspaceServes) {
  MemoryFileSystem files;
  // A table that knows no structure keyword: WHILE is a word like any.
  files.Add("MY.TBL", "PSTOP                          V\n");
  const auto analysis = Analyse(files, kProgram, {"TAB=MY"});
  // The parameter gave only MY; the extension was added while the settings were resolved.
  EXPECT_EQ(analysis->settings.table_name.Trimmed(), "MY.TBL");
  for (const std::string& shown : Shown(*analysis))
    EXPECT_EQ(shown.find("WHILE"), std::string::npos) << shown;
}

TEST(DocumentAnalysis, ATableThatCannotBeReadStopsItWithTheReason) {
  MemoryFileSystem files;
  const auto analysis = Analyse(files, kProgram, {"TAB=NONE.TXT"});
  // Must hold before the next line takes a reference to the first element.
  ASSERT_EQ(analysis->found.found().size(), 1u);
  const FoundDiagnostic& stop = analysis->found.found()[0];
  EXPECT_EQ(stop.line, 0u);
  EXPECT_EQ(stop.severity, Severity::kError);
  EXPECT_NE(stop.text.find("NONE.TXT"), std::string::npos) << stop.text;
  // The source lines are kept even though the translation stopped.
  EXPECT_EQ(analysis->texts.source_lines.size(), 13u);
}

}  // namespace
}  // namespace kelpran::lsp
