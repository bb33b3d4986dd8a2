#ifndef KELPRAN_TESTS_LSP_FEATURES_ANALYSED_PROGRAM_H_
#define KELPRAN_TESTS_LSP_FEATURES_ANALYSED_PROGRAM_H_

// A program translated in memory through the pipeline builder, as the
// server translates a buffer, and the analysis the features answer from.

#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/diagnostics.h"
#include "base/run_state.h"
#include "driver/pipeline.h"
#include "lsp/document_analysis.h"
#include "lsp/document_names.h"
#include "lsp/source_spot.h"
#include "platform/console.h"
#include "platform/memory_file_system.h"
#include "support/memory_translation.h"

namespace kelpran {

// A spot as a test shows it: FILE:LINE:FIRST-LAST.
inline void PrintTo(const SourceSpot& spot, std::ostream* out) {
  *out << spot.file << ":" << spot.line << ":" << spot.first_column << "-"
       << spot.last_column;
}

}  // namespace kelpran

namespace kelpran::testing_support {

/// The path the analysed source has.
inline constexpr std::string_view kAnalysedPath = "PROG.CBL";

/// A macro file of the analysed program's folder.
struct MacroFile {
  std::string name;
  std::string text;
};

class AnalysedProgram : public SourceOpener {
 public:
  /// `source` is the program's text, records ended by "\n".
  explicit AnalysedProgram(std::string source,
                           std::vector<MacroFile> macros = {}) {
    files_.Add(std::string(kMemorySourceName), source);
    for (MacroFile& macro : macros)
      files_.Add(macro.name, std::move(macro.text));
    listeners_.AddListener(analysis_.model);
    analysis_.path = std::string(kAnalysedPath);
    Translate();
    for (std::size_t end; !source.empty(); source.erase(0, end + 1)) {
      end = source.find('\n');
      analysis_.texts.source_lines.push_back(source.substr(0, end));
      if (end == std::string::npos) break;
    }
  }
  AnalysedProgram(const AnalysedProgram&) = delete;
  AnalysedProgram& operator=(const AnalysedProgram&) = delete;

  const DocumentAnalysis& analysis() const { return analysis_; }

  TextInput& OpenSource() override {
    if (source_ == nullptr)
      files_.OpenInput(std::string(kMemorySourceName), &source_);
    return *source_;
  }

 private:
  void Translate() {
    PipelineConsumers consumers;
    consumers.program_file = std::string(kMemoryProgramName);
    consumers.keep_program_lines = true;
    consumers.model = &analysis_.model;
    Pipeline pipeline(PipelinePlatform{console_, files_, *this, Date{2024, 3, 7}},
                      analysis_.settings, diagnostics_, state_, position_,
                      consumers);
    std::string_view table = BuiltInFormatTable();
    for (std::size_t end; !table.empty(); table.remove_prefix(end + 1)) {
      end = table.find('\n');
      pipeline.table.AddRecord(table.substr(0, end));
      if (end == std::string_view::npos) break;
    }
    pipeline.table.SortTable();
    pipeline.Translate();
    if (source_ != nullptr) source_->Close();
    analysis_.texts.translated_lines = pipeline.writer()->lines();
    analysis_.texts.translated_sources = pipeline.writer()->line_sources();
    analysis_.names = TakeDocumentNames(pipeline.xref, analysis_.model);
  }

  MemoryFileSystem files_;
  MemoryConsole console_;
  DiagnosticCatalogue catalogue_;
  SourcePosition position_;
  DiagnosticListeners listeners_;
  Diagnostics diagnostics_{catalogue_, position_, listeners_};
  RunState state_;
  DocumentAnalysis analysis_{std::string(), XrefModel(diagnostics_), {}, {},
                             {}};
  std::unique_ptr<TextInput> source_;
};

}  // namespace kelpran::testing_support

#endif  // KELPRAN_TESTS_LSP_FEATURES_ANALYSED_PROGRAM_H_
