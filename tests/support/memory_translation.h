#ifndef KELPRAN_TESTS_SUPPORT_MEMORY_TRANSLATION_H_
#define KELPRAN_TESTS_SUPPORT_MEMORY_TRANSLATION_H_

// One translation on the in-memory platform, built through the pipeline
// builder as every front end builds its own: the source file PROG.CBL of
// the files, the built-in format table, the translated program PROG.COB and
// the listing COBPRINT.PRT among the files, and the consumers a test adds.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/diagnostics.h"
#include "base/run_state.h"
#include "base/settings.h"
#include "driver/builtin_table.h"
#include "driver/pipeline.h"
#include "output/item_sink.h"
#include "platform/clock.h"
#include "platform/console.h"
#include "platform/text_file.h"
#include "source/source_reader.h"

namespace kelpran::testing_support {

inline constexpr std::string_view kMemorySourceName = "PROG.CBL";
inline constexpr std::string_view kMemoryProgramName = "PROG.COB";

class MemoryTranslation : public SourceOpener {
 public:
  /// Builds the pipeline over `files` and `console`; `listeners` are told
  /// every item the end of the stream is handed.
  MemoryTranslation(FileSystem& files, Console& console,
                    std::vector<ItemSink*> listeners = {})
      : files_(files) {
    PipelineConsumers consumers;
    consumers.program_file = std::string(kMemoryProgramName);
    consumers.listeners = std::move(listeners);
    pipeline_ = std::make_unique<Pipeline>(
        PipelinePlatform{console, files, *this, Date{2024, 3, 7}}, settings_,
        diagnostics_, state_, position_, consumers);
  }
  MemoryTranslation(const MemoryTranslation&) = delete;
  MemoryTranslation& operator=(const MemoryTranslation&) = delete;

  /// Loads the built-in format table and translates the program.
  void Translate() {
    std::string_view text = BuiltInFormatTable();
    for (std::size_t end; !text.empty(); text.remove_prefix(end + 1)) {
      end = text.find('\n');
      pipeline_->table.AddRecord(text.substr(0, end));
      if (end == std::string_view::npos) break;
    }
    pipeline_->table.SortTable();
    pipeline_->Translate();
    if (source_ != nullptr) source_->Close();
  }

  TextInput& OpenSource() override {
    if (source_ == nullptr)
      files_.OpenInput(std::string(kMemorySourceName), &source_);
    return *source_;
  }

 private:
  FileSystem& files_;
  Settings settings_;
  DiagnosticCatalogue catalogue_;
  SourcePosition position_;
  DiagnosticListeners listeners_of_diagnostics_;
  Diagnostics diagnostics_{catalogue_, position_, listeners_of_diagnostics_};
  RunState state_;
  std::unique_ptr<Pipeline> pipeline_;
  std::unique_ptr<TextInput> source_;
};

}  // namespace kelpran::testing_support

#endif  // KELPRAN_TESTS_SUPPORT_MEMORY_TRANSLATION_H_
