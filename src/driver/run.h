#ifndef KELPRAN_DRIVER_RUN_H_
#define KELPRAN_DRIVER_RUN_H_

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/diagnostics.h"
#include "base/run_state.h"
#include "base/settings.h"
#include "driver/dependency_file.h"
#include "driver/diagnostic_reporter.h"
#include "driver/output_claims.h"
#include "platform/clock.h"
#include "platform/console.h"
#include "platform/observed_files.h"
#include "platform/text_file.h"
#include "report/html_report.h"
#include "source/source_reader.h"

namespace kelpran {

class Pipeline;
class XrefModel;
class LineKeepingInput;

/// The command-line run, from the version line to the exit status: settles
/// the files, builds the pipeline over the disk, translates and writes the
/// reports. Owns the settings, the diagnostics and the pipeline.
class Run : public SourceOpener {
 public:
  Run(Console& console, FileSystem& files, Clock& clock);
  ~Run() override;

  /// The whole run on the arguments that are parameters, each one value or
  /// several separated by commas; returns the exit status: 0 when the
  /// translation and the listing are complete and no error was raised, 1
  /// when the run ended on a failure, raised an error or overflowed its
  /// cross-reference.
  int RunMain(const std::vector<std::string>& parameters);

  TextInput& OpenSource() override;

  /// Writes the translated program to `name` as well.
  void SetOutputFile(std::string name) { output_file_ = std::move(name); }
  /// Leaves the translated program also when the run ends with status 1.
  void KeepOutputOnFailure() { keep_output_ = true; }
  /// Makes the translated program name the source lines to the compiler.
  void WriteLineDirectives() { settings_.line_directives = true; }

  /// The folders copybooks are looked for in after the source's own.
  void SetCopybookFolders(std::vector<std::string> folders) {
    settings_.copybook_folders = std::move(folders);
  }
  /// Replaces the COPY statements of the PROCEDURE DIVISION by their
  /// copybooks' text.
  void ExpandCopy() { settings_.expand_copy = true; }

  /// Writes a make rule to `name` at the end of the run: the translated
  /// program and the listing depend on the source, the table file read and
  /// every macro file and copybook opened.
  void SetDependencyFile(std::string name);

  /// Sets the most names and references the cross-reference records.
  void SetXrefLimits(std::int32_t items, std::int32_t references) {
    settings_.xref_item_limit = items;
    settings_.xref_reference_limit = references;
  }
  /// Writes the cross-reference as a JSON document to `name` at the end of
  /// the run.
  void SetXrefJsonFile(std::string name);
  /// Writes the report pages into the folder `name` at the end of the run.
  void SetHtmlFolder(std::string name);

 private:
  void StartOfRun(const std::vector<std::string>& parameters);
  void BuildPipeline();
  Date DateOfRun();
  void ReportOverflow();
  void ObserveInputs();
  void ClaimOutputs();
  bool SettleOutputs();
  int Abandon(std::string_view reason);
  void CloseSource();
  void EndOfRun(const TimeOfDay& start);
  void WriteDependencyFile();
  void MakeModel();
  void WriteXrefJson();
  void ShowFileFailure(const FileStatus& status, std::string_view operation,
                       std::string_view phrase, const std::string& name);
  bool WriteWholeFile(const std::string& name, std::string_view phrase,
                      const std::function<FileStatus(TextOutput&)>& write);
  void WriteHtml();
  void RemoveStaleReportPages();
  int CompletedStatus() const;
  void RemoveOutput();

  Console& console_;
  FileSystem& disk_;
  // The files the run opens: the disk's own, or the disk observed by the
  // dependency recorder.
  FileSystem* files_;
  Clock& clock_;
  Settings settings_;
  DiagnosticCatalogue catalogue_;
  // Where the source reader stands; the diagnostics read it from the start
  // of the run, before the source is opened.
  SourcePosition position_;
  DiagnosticReporter reporter_;
  // The reporter, and the cross-reference model when one is written.
  DiagnosticListeners listeners_of_diagnostics_;
  Diagnostics diagnostics_;
  RunState state_;
  std::string output_file_;
  std::string dependency_file_;
  std::unique_ptr<DependencyRecorder> dependencies_;
  std::unique_ptr<ObservedFileSystem> observed_;
  // Every output's file, claimed before anything is written, and the disk
  // (or the observed one) with every input checked against them.
  OutputClaims claims_;
  std::unique_ptr<ObservedFileSystem> guarded_;
  bool builtin_table_used_ = false;
  bool dependency_failed_ = false;
  bool keep_output_ = false;
  // The cross-reference as data, which the run's pipeline fills.
  std::string xref_json_file_;
  std::unique_ptr<XrefModel> model_;
  bool xref_json_failed_ = false;
  std::string html_folder_;
  bool html_failed_ = false;
  // The report's writer, which removes what an earlier report left once
  // the outputs are settled; null until the report is written.
  std::unique_ptr<HtmlReportWriter> html_writer_;
  std::unique_ptr<Pipeline> pipeline_;
  std::unique_ptr<TextInput> source_;
  // The source as read, kept for the page; null without one.
  LineKeepingInput* kept_source_ = nullptr;
};

}  // namespace kelpran

#endif  // KELPRAN_DRIVER_RUN_H_
