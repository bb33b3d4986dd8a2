#ifndef KELPRAN_TESTS_LSP_FEATURES_ANALYSED_PROGRAM_H_
#define KELPRAN_TESTS_LSP_FEATURES_ANALYSED_PROGRAM_H_

// A program analysed as the server analyses an open buffer, with its
// macro files beside it in memory.

#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "lsp/document_analysis.h"
#include "lsp/source_spot.h"
#include "platform/memory_file_system.h"

namespace kelpran::lsp {

// A spot as a test shows it: FILE:LINE:FIRST-LAST.
inline void PrintTo(const SourceSpot& spot, std::ostream* out) {
  *out << spot.file << ":" << spot.line << ":" << spot.first_column << "-"
       << spot.last_column;
}

}  // namespace kelpran::lsp

namespace kelpran::testing_support {

/// The path the analysed source has.
inline constexpr std::string_view kAnalysedPath = "PROG.CBL";

/// Column `column` of line `line` of the analysed source.
inline lsp::SourceSpot Place(std::uint32_t line, std::uint32_t column) {
  return {std::string(kAnalysedPath), line, column, column};
}

/// A macro file of the analysed program's folder.
struct MacroFile {
  std::string name;
  std::string text;
};

class AnalysedProgram {
 public:
  /// `source` is the program's text, records ended by "\n"; `settings`
  /// those of the run parameters (the defaults when null).
  explicit AnalysedProgram(const std::string& source,
                           std::vector<MacroFile> macros = {},
                           const Settings* settings = nullptr) {
    for (MacroFile& macro : macros)
      files_.Add(macro.name, std::move(macro.text));
    lsp::AnalysisRequest request;
    request.uri = "file:///work/PROG.CBL";
    request.path = std::string(kAnalysedPath);
    request.text = source;
    request.today = Date{2024, 3, 7};
    request.settings = settings;
    analysis_ = lsp::AnalyseDocument(request, files_);
  }

  const lsp::DocumentAnalysis& analysis() const { return *analysis_; }

 private:
  MemoryFileSystem files_;
  std::unique_ptr<lsp::DocumentAnalysis> analysis_;
};

// A structured program in lower case: a procedure whose WHILE is left by
// QUIT to its label.
inline constexpr std::string_view kLowerCaseProgram =
      "       identification division.\n"            // 1
      "       program-id. lower.\n"                  // 2
      "       data division.\n"                      // 3
      "       working-storage section.\n"            // 4
      "       01  n                       pic 9.\n"  // 5
      "       procedure division.\n"                 // 6
      "           perform work\n"                    // 7
      "           stop run.\n"                       // 8
      "       proc work\n"                           // 9
      "       procbegin\n"                           // 10
      "       :scan\n"                               // 11
      "           while n < 3\n"                     // 12
      "           begin\n"                           // 13
      "               quit :scan\n"                  // 14
      "           fi\n"                              // 15
      "       eproc\n";                             // 16

}  // namespace kelpran::testing_support

#endif  // KELPRAN_TESTS_LSP_FEATURES_ANALYSED_PROGRAM_H_
