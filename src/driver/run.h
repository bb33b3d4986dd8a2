#ifndef KELPRAN_DRIVER_RUN_H_
#define KELPRAN_DRIVER_RUN_H_

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/diagnostics.h"
#include "base/run_state.h"
#include "base/settings.h"
#include "driver/diagnostic_reporter.h"
#include "driver/file_names.h"
#include "output/item_sink.h"
#include "platform/clock.h"
#include "platform/console.h"
#include "platform/text_file.h"
#include "source/source_reader.h"

namespace kelpran {

struct Pipeline;
class ProgramWriter;

/// One run, from the version line to the exit status. Owns the settings,
/// the diagnostics and every stage of the pipeline.
class Run : public SourceOpener {
 public:
  Run(Console& console, FileSystem& files, Clock& clock);
  ~Run() override;

  /// The whole run on a 200-character command-line text; returns the exit
  /// status: 0 when the run completed, 1 when it ended on a failure or
  /// completed with an error reported.
  int RunMain(std::string_view command_line);

  TextInput& OpenSource() override;

  /// Writes the translated program to `name` as well.
  void SetOutputFile(std::string name) { output_file_ = std::move(name); }

  /// Makes `listener` receive every item the cross-reference receives.
  void AddOutputListener(ItemSink* listener) { listeners_.push_back(listener); }

 private:
  void StartOfRun(std::string_view command_line);
  void BuildPipeline();
  void FinishCrossReference();
  void SettleFileNames();
  void PromptForSource();
  void PromptForTable(const NameParts& table_parts);
  void LoadFormatTable();
  void TranslateProgram();
  void CloseSource();
  void EndOfRun(const TimeOfDay& start);
  [[noreturn]] void FailOpening(FileStatus status, std::string_view phrase,
                                const FileName& name);

  Console& console_;
  FileSystem& files_;
  Clock& clock_;
  Settings settings_;
  Diagnostics diagnostics_;
  RunState state_;
  DiagnosticReporter reporter_;
  std::vector<ItemSink*> listeners_;
  std::string output_file_;
  std::unique_ptr<Pipeline> pipeline_;
  std::unique_ptr<ProgramWriter> writer_;
  std::unique_ptr<TextInput> source_;
};

}  // namespace kelpran

#endif  // KELPRAN_DRIVER_RUN_H_
