/*
 * Translates the text of an open document in memory and keeps all that came of it in one object.
 * The analysis is filled in order: settings and source first, then the pipeline that refers to
 * them, then the format table, then the translation. Exceptions of the translation end here as a
 * diagnostic instead of reaching the caller. The source and translated lines are copied out last,
 * whether or not the translation got to its end.
 */
#include "lsp/document_analysis.h"

#include <new>

#include "base/run_stop.h"
#include "driver/file_dialogue.h"
#include "driver/format_table_loader.h"
#include "lsp/positions.h"
#include "platform/memory_input.h"
#include "source/source_reader.h"

namespace kelpran::lsp {

namespace {

// The name the translated program is written under: it is dropped, but the
// writer keeps its lines.
constexpr std::string_view kTranslatedName = "kelpran-lsp.COB";

// The document's text as the source file.
class BufferSource : public SourceOpener {
 public:
  // The text is copied into a string of its own, so the source does not depend on the request's
  // view.
  explicit BufferSource(std::string_view text)
      : input_(TextInputOf(std::string(text))) {}
  TextInput& OpenSource() override { return *input_; }

 private:
  std::unique_ptr<TextInput> input_;
};

std::vector<std::string> SourceLines(std::string_view text) {
  std::vector<std::string> lines;
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t end = LineEnd(text, at);
    lines.emplace_back(text.substr(at, end - at));
    at = NextLineStart(text, end);
  }
  return lines;
}

// The source is the document; the other names are settled as the command
// line settles them (a table name without extension takes .TBL).
void NameFiles(const AnalysisRequest& request, DocumentAnalysis& analysis) {
  Settings& settings = analysis.settings;
  settings.source_name =
      FileName(request.path.empty() ? std::string("PROG.CBL") : request.path);
  // A table name from the run parameters is kept; only a blank one takes this default. Both names
  // must be set before the file names are settled below.
  if (settings.table_name.IsBlank())
    settings.table_name = FileName("STRTABLE.TXT");
  settings.line_directives = request.line_directives;
  SettleFileNames(analysis.quiet_console, settings);
}

// A translation stopped by its platform: what its console said, as one
// diagnostic of the document.
void NoteStop(DocumentAnalysis& analysis, std::string reason) {
  FoundDiagnostic stop;
  stop.severity = Severity::kError;
  // A given reason wins; otherwise the console's errors are joined, so "A" and "B" become "A; B".
  // With neither, a fixed text keeps the diagnostic from being empty.
  if (reason.empty()) {
    for (const std::string& error : analysis.console.errors()) {
      if (!reason.empty()) reason.append("; ");
      reason.append(error);
    }
  }
  stop.text = reason.empty() ? "the translation stopped" : reason;
  analysis.found.Add(std::move(stop));
}

void KeepTexts(std::string_view text, DocumentAnalysis& analysis) {
  analysis.texts.source_lines = SourceLines(text);
  // There is no pipeline when the failure came before it was built; the source lines are kept even
  // then, and the translated ones stay empty.
  const ProgramWriter* writer =
      analysis.pipeline == nullptr ? nullptr : analysis.pipeline->writer();
  if (writer != nullptr) {
    const KeptLines& lines = writer->lines();
    analysis.texts.translated_lines.reserve(lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i)
      analysis.texts.translated_lines.emplace_back(lines[i]);
    analysis.texts.translated_sources = writer->line_sources();
  }
}

}  // namespace

DocumentAnalysis::DocumentAnalysis(const Settings& run_settings)
    : settings(run_settings) {
  // The listeners are members of this object, so it must stay in one place; its copy operations
  // are deleted, and it is handed round by pointer.
  listeners_of_diagnostics.AddListener(model);
  listeners_of_diagnostics.AddListener(found);
}

std::unique_ptr<DocumentAnalysis> AnalyseDocument(
    const AnalysisRequest& request, FileSystem& files) {
  const Settings defaults;
  // The settings are copied into the analysis, so naming the files changes this translation's copy
  // and not the caller's.
  auto analysis = std::make_unique<DocumentAnalysis>(
      request.settings != nullptr ? *request.settings : defaults);
  analysis->path = request.path;
  analysis->uri = request.uri;
  analysis->version = request.version;
  // Must exist before the pipeline is built, which is given a reference to it.
  analysis->source = std::make_unique<BufferSource>(request.text);
  try {
    NameFiles(request, *analysis);
    PipelineConsumers consumers;
    consumers.program_file = std::string(kTranslatedName);
    consumers.keep_program_lines = true;
    consumers.model = &analysis->model;
    analysis->pipeline = std::make_unique<Pipeline>(
        PipelinePlatform{analysis->quiet_console, files, *analysis->source,
                         request.today},
        analysis->settings, analysis->diagnostics, analysis->state,
        analysis->position, consumers);
    // The table belongs to the pipeline, so it can be loaded only once that is built, and it must
    // be filled before translating.
    LoadFormatTable(files, analysis->quiet_console, analysis->settings,
                    analysis->pipeline->table);
    analysis->pipeline->Translate();
  } catch (const RunStop&) {
    // The empty reason makes the note take its text from the console's errors.
    NoteStop(*analysis, "");
  } catch (const std::bad_alloc&) {
    NoteStop(*analysis, "out of memory");
  } catch (const std::exception& failure) {
    NoteStop(*analysis, failure.what());
  }
  KeepTexts(request.text, *analysis);
  return analysis;
}

}  // namespace kelpran::lsp
