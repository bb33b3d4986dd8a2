#include "driver/run.h"

#include <functional>
#include <new>
#include <optional>
#include <string>

#include "base/run_stop.h"
#include "driver/file_dialogue.h"
#include "driver/format_table_loader.h"
#include "driver/pipeline.h"
#include "driver/reported_run.h"
#include "driver/run_parameters.h"
#include "driver/statistics.h"
#include "platform/filter_program.h"
#include "platform/line_keeping_input.h"
#include "platform/memory_input.h"
#include "report/html_report.h"
#include "report/report_collector.h"
#include "report/xref_json.h"
#include "report/xref_model.h"
#include "writer/program_writer.h"

namespace kelpran {

namespace {

constexpr std::string_view kVersionCompletion = " on 16 June 1993";
// The most characters of a line a report shows.
constexpr std::size_t kMostReportLineWidth = 4096;

}  // namespace

Run::Run(Console& console, FileSystem& files, Clock& clock)
    : console_(console),
      disk_(files),
      files_(&files),
      clock_(clock),
      reporter_(catalogue_, settings_, console_),
      diagnostics_(catalogue_, position_, listeners_of_diagnostics_),
      claims_(files, console) {
  listeners_of_diagnostics_.AddListener(reporter_);
}

Run::~Run() = default;

int Run::RunMain(const std::vector<std::string>& parameters) {
  int status = 0;
  try {
    StartOfRun(parameters);
    BuildPipeline();
    builtin_table_used_ =
        LoadFormatTable(*files_, console_, settings_, pipeline_->table);
    TimeOfDay start = clock_.Now();
    pipeline_->Translate();
    reporter_.Flush();
    ReportOverflow();
    if (!xref_json_file_.empty()) WriteXrefJson();
    if (!html_folder_.empty()) WriteHtml();
    CloseSource();
    EndOfRun(start);
    if (!dependency_file_.empty()) WriteDependencyFile();
    // Standard output is written out before the status is known: a console
    // that failed fails the run.
    console_.Flush();
    status = CompletedStatus();
    if (status != 0 && pipeline_->writer() != nullptr && !keep_output_)
      RemoveOutput();
  } catch (const RunStop& stop) {
    reporter_.Flush();
    status = stop.status;
  } catch (const std::bad_alloc&) {
    return Abandon("out of memory");
  } catch (const std::exception& failure) {
    return Abandon(failure.what());
  }
  if (!SettleOutputs())
    status = 1;
  else
    RemoveStaleReportPages();
  console_.Flush();
  return status;
}

// The outputs written whole take the places of their files together, at the
// end of the run; a failure there fails the run.
bool Run::SettleOutputs() {
  std::string failed;
  const FileStatus status = files_->SettleOutputs(&failed);
  if (status.ok()) return true;
  ShowFileFailure(status, "write", " in writing output file ", failed);
  return false;
}

// A run that the machine failed (out of memory, no thread to be had) has
// not done its job, and what it wrote is dropped: the files that were there
// before stay as they were.
int Run::Abandon(std::string_view reason) {
  files_->DiscardOutputs();
  reporter_.Flush();
  console_.WriteError("kelpran: error: " + std::string(reason) +
                      ": no file written, the files before are kept");
  console_.Flush();
  return 1;
}

// A listing that lacks names fails the run; standard error says so, for the
// builds that read only it (the console's banner is not shown in a quiet
// run), with the option that gives room. Once a table is full the counts
// go on with every name and reference that did not fit, so they tell that
// a limit was passed, not by how much: only the limits are named.
void Run::ReportOverflow() {
  const CrossReference& xref = pipeline_->xref;
  if (!xref.overflowed()) return;
  std::string full;
  if (xref.item_count() > xref.item_limit())
    full = "more than " + std::to_string(xref.item_limit()) + " names";
  if (xref.reference_count() > xref.reference_limit()) {
    if (!full.empty()) full += " and ";
    full +=
        "more than " + std::to_string(xref.reference_limit()) + " references";
  }
  console_.WriteError("kelpran: error: cross-reference incomplete: " + full +
                      "; raise the limits with --xref-limits=ITEMS,REFERENCES");
}

// A run that raised an error, or whose listing lacks names, has not done
// its job, however far it got; so has one whose files failed.
int Run::CompletedStatus() const {
  if (diagnostics_.error_raised() || pipeline_->xref.overflowed()) return 1;
  if (pipeline_->xref.listing_failed()) return 1;
  const ProgramWriter* writer = pipeline_->writer();
  if (writer != nullptr && writer->failed()) return 1;
  if (dependency_failed_ || xref_json_failed_ || html_failed_) return 1;
  // The dialogue is an output too.
  if (console_.failed()) return 1;
  return 0;
}

void Run::SetDependencyFile(std::string name) {
  dependency_file_ = std::move(name);
  dependencies_ = std::make_unique<DependencyRecorder>();
}

// As with a compiler, a run that has not done its job leaves no translated
// program behind, not even an older one of that name, so that a build
// cannot take it for a good one. Only a regular file is removed: a device
// or a link named by -o stays.
void Run::RemoveOutput() {
  FileStatus status = files_->Remove(output_file_);
  if (!status.ok())
    ShowFileFailure(status, "remove", " in removing output file ",
                    output_file_);
}

void Run::SetXrefJsonFile(std::string name) {
  xref_json_file_ = std::move(name);
  MakeModel();
}

void Run::SetHtmlFolder(std::string name) {
  html_folder_ = std::move(name);
  MakeModel();
}

void Run::MakeModel() {
  if (model_ != nullptr) return;
  model_ = std::make_unique<XrefModel>(diagnostics_);
  listeners_of_diagnostics_.AddListener(*model_);
}

void Run::BuildPipeline() {
  PipelineConsumers consumers;
  consumers.program_file = output_file_;
  consumers.keep_program_lines = !html_folder_.empty();
  consumers.model = model_.get();
  pipeline_ = std::make_unique<Pipeline>(
      PipelinePlatform{console_, *files_, *this, DateOfRun()}, settings_,
      diagnostics_, state_, position_, consumers);
}

// A SOURCE_DATE_EPOCH that gives no date is not the reproducible date it
// was meant to be: standard error says so, and the calendar's date serves.
Date Run::DateOfRun() {
  const DateReading today = clock_.Today();
  if (!today.refused_epoch.empty())
    console_.WriteError(
        "kelpran: warning: SOURCE_DATE_EPOCH '" + today.refused_epoch +
        "' is no date (seconds since 1970-01-01 UTC, 0 to " +
        std::to_string(kLastEpochSecond) + "): today's date is used");
  return today.date;
}

void Run::StartOfRun(const std::vector<std::string>& parameters) {
  CatalogueText& version = catalogue_.MutableEntry(kVersionEntry);
  version.Put(44, kVersionCompletion);
  console_.WriteLine(version.View());
  ResolveParameters(CommandLineText(parameters), console_, &settings_);
  console_.WriteLine("       (Control-Break to quit at any time)");
  SettleFileNames(console_, settings_);
  ClaimOutputs();
  ObserveInputs();
  diagnostics_.RaiseDiagnostic(diagnostic::kVersion);
}

// The inputs are opened through the recorder of the dependencies, where
// there is one, and each is checked against the outputs as it is opened.
void Run::ObserveInputs() {
  FileSystem* files = &disk_;
  if (dependencies_ != nullptr) {
    observed_ = std::make_unique<ObservedFileSystem>(disk_, *dependencies_);
    files = observed_.get();
  }
  guarded_ = std::make_unique<ObservedFileSystem>(*files, claims_);
  files_ = guarded_.get();
}

// An output written over a file the run reads would destroy it, and two
// outputs on one file would lose one of them: such a run is refused before
// anything is written. The source and the table are known now; the macro
// files are checked as they are opened.
void Run::ClaimOutputs() {
  const std::string listing(TrimRight(settings_.listing_name.View()));
  claims_.Claim("the listing file " + listing, listing);
  if (!output_file_.empty()) claims_.Claim("-o " + output_file_, output_file_);
  if (!xref_json_file_.empty())
    claims_.Claim("--xref-json=" + xref_json_file_, xref_json_file_);
  if (!dependency_file_.empty())
    claims_.Claim("--depfile=" + dependency_file_, dependency_file_);
  if (!html_folder_.empty()) {
    for (const std::string& name : HtmlReportFiles(html_folder_))
      claims_.Claim("--html=" + html_folder_ + " (" + name + ")", name);
  }
  claims_.CheckInput("source file",
                     std::string(TrimRight(settings_.source_name.View())));
  claims_.CheckInput("table file",
                     std::string(TrimRight(settings_.table_name.View())));
}

TextInput& Run::OpenSource() {
  if (source_ == nullptr) {
    std::string name(TrimRight(settings_.source_name.View()));
    FileStatus status = files_->OpenInput(name, &source_);
    if (!status.ok()) {
      source_.reset();
      FailOpening(console_, status, " in opening input file ",
                  settings_.source_name);
    }
    // The page shows the source as the run read it.
    if (!html_folder_.empty()) {
      auto kept = std::make_unique<LineKeepingInput>(std::move(source_),
                                                     kMostReportLineWidth);
      kept_source_ = kept.get();
      source_ = std::move(kept);
    }
  }
  return *source_;
}

void Run::CloseSource() {
  if (source_ != nullptr) source_->Close();
}

void Run::EndOfRun(const TimeOfDay& start) {
  std::uint32_t source_lines = position_.SourceRecordCount();
  long elapsed = ElapsedHundredths(start, clock_.Now());
  console_.WriteLine(ElapsedTimeLine(elapsed));
  console_.WriteLine(SourceLinesLine(source_lines));
  console_.WriteLine(LinesPerSecondLine(source_lines, elapsed));
  if (source_lines == 0) console_.WriteLine("No data on input file.");
  console_.WriteLine("  ");
  console_.WriteLine("KELPRAN finished ");
}

void Run::WriteXrefJson() {
  xref_json_failed_ = !WriteWholeFile(
      xref_json_file_, " in writing cross-reference file ",
      [&](TextOutput& file) {
        return kelpran::WriteXrefJson(
            pipeline_->xref, *model_,
            RunReported(settings_, output_file_, builtin_table_used_), file);
      });
}

// Writes the file `name` through `write` and closes it. A failure is shown
// on the console, as the "Error" line with `phrase`, and on standard error
// in the system's words; returns false then.
bool Run::WriteWholeFile(const std::string& name, std::string_view phrase,
                         const std::function<FileStatus(TextOutput&)>& write) {
  std::unique_ptr<TextOutput> file;
  FileStatus status = disk_.OpenOutput(name, &file);
  if (status.ok()) {
    status = write(*file);
    FileStatus closed = file->Close();
    if (status.ok()) status = closed;
  }
  if (status.ok()) return true;
  ShowFileFailure(status, "write", phrase, name);
  return false;
}

// A failed file operation: the "Error" line with `phrase` on the console,
// the system's words for `operation` on standard error.
void Run::ShowFileFailure(const FileStatus& status, std::string_view operation,
                          std::string_view phrase, const std::string& name) {
  console_.WriteLine(FailureMessage(status, phrase, name));
  console_.WriteError(FileFailureLine(operation, name, status));
}

void Run::WriteHtml() {
  // The lines after the last the pass read belong to the page too.
  if (kept_source_ != nullptr) kept_source_->ReadRest();
  const KeptLines none;
  const ProgramWriter* writer = pipeline_->writer();
  const bool translated = writer != nullptr && !writer->failed();
  const ReportTexts texts{
      kept_source_ != nullptr ? kept_source_->lines() : none,
      translated ? writer->lines() : none,
      translated ? std::span<const std::uint32_t>(writer->line_sources())
                 : std::span<const std::uint32_t>()};
  const ReportedRun reported =
      RunReported(settings_, output_file_, builtin_table_used_);
  const ReportSubject subject{pipeline_->xref, *model_, reported, texts,
                              settings_};
  // The pages of the panes are known only now: each is claimed as it is
  // written, and a stale one is removed only where it is free of the run.
  html_writer_ = std::make_unique<HtmlReportWriter>(
      disk_, html_folder_,
      [this](const std::string& name) {
        return claims_.ClaimAsWritten(
            "--html=" + html_folder_ + " (" + name + ")", name);
      },
      [this](const std::string& name) { return claims_.IsFree(name); });
  std::string failed;
  FileStatus status = html_writer_->Write(
      subject,
      [this] {
        SystemFilterRunner programs;
        return DrawCallGraph(*model_, programs);
      },
      &failed);
  if (!status.ok()) {
    if (!html_writer_->refused())
      ShowFileFailure(status, "write", " in writing report folder ", failed);
    html_failed_ = true;
    html_writer_.reset();
  }
}

// The pages an earlier, larger report left that the new page no longer
// refers to; a failure to remove one is told, and fails nothing.
void Run::RemoveStaleReportPages() {
  if (html_writer_ == nullptr) return;
  std::string failed;
  const FileStatus status = html_writer_->RemoveStalePages(&failed);
  if (!status.ok())
    console_.WriteError(FileFailureLine("remove", failed, status));
}

// The source comes first, as the file a rule is about; a table the run did
// not find (the built-in one served) is no prerequisite, since an installed
// kelpran runs that way in every folder. A rule make would misread is worse
// than none: when a name cannot be written for make, the file is not
// written and the run fails.
void Run::WriteDependencyFile() {
  const std::string source(TrimRight(settings_.source_name.View()));
  const std::string table(TrimRight(settings_.table_name.View()));
  std::vector<std::string> prerequisites{source};
  for (const std::string& name : dependencies_->files()) {
    if (name == source || (builtin_table_used_ && name == table)) continue;
    prerequisites.push_back(name);
  }
  std::vector<std::string> targets;
  if (!output_file_.empty()) targets.push_back(output_file_);
  targets.emplace_back(TrimRight(settings_.listing_name.View()));

  std::string refusal;
  const std::optional<std::string> rule =
      DependencyRule(targets, prerequisites, &refusal);
  if (!rule.has_value()) {
    console_.WriteError("kelpran: error: dependency file " + dependency_file_ +
                        " not written: " + refusal);
    dependency_failed_ = true;
    return;
  }
  dependency_failed_ =
      !WriteWholeFile(dependency_file_, " in writing dependency file ",
                      [&](TextOutput& file) { return file.WriteLines(*rule); });
}

}  // namespace kelpran
