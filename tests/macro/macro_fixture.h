#ifndef KELPRAN_TESTS_MACRO_MACRO_FIXTURE_H_
#define KELPRAN_TESTS_MACRO_MACRO_FIXTURE_H_

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "base/diagnostics.h"
#include "base/run_state.h"
#include "base/settings.h"
#include "macro/macro_processor.h"
#include "macro/text_directives.h"
#include "platform/console.h"
#include "platform/memory_file_system.h"
#include "source/format_table.h"
#include "source/item_stream.h"
#include "source/literal_store.h"
#include "source/source_reader.h"
#include "support/recording_sinks.h"
#include "support/source_text.h"
#include "support/test_pipeline.h"

namespace kelpran {
namespace macro_testing {

/// One item as the tests compare it: type, subtype, ":" and the text
/// without its trailing spaces. A space item reads "  :".
inline std::string Describe(const Item& item) {
  return std::string(1, item.type) + std::string(1, item.subtype) + ":" +
         std::string(item.text.Trimmed());
}

/// A source line in the standard layout, its text from column 8.
inline std::string Line(const std::string& text) {
  return testing_support::kAreaA.Record(text) + "\n";
}

/// A macro record, its text from column 8.
inline std::string M(const std::string& text) {
  return testing_support::kAreaA.Record(text);
}

/// The real stages on memory files: a source reader, a small format table,
/// the item stream built with the macro processor and the directives,
/// and the sequential reader over a library of macro files.
class MacroFixture : public ::testing::Test {
 protected:
  void Build(const std::string& source) {
    state_.division.Enter('P');
    table_->Clear();
    pipeline_.AddWords({"MOVE", "DISPLAY"}, 'V');
    pipeline_.AddWords({"TO"}, 'R');
    pipeline_.AddWords({"WHILE"}, 'J');
    pipeline_.Start(source);
    reader_ = &pipeline_.reader();
    literals_ = &pipeline_.literals();
    macros_ = &pipeline_.macros();
    directives_ = &pipeline_.directives();
    stream_ = &pipeline_.stream();
  }

  /// Puts a macro file of `records` into the library under `name`.
  void AddMacro(const std::string& name,
                std::initializer_list<std::string> records) {
    pipeline_.AddMacro(name, records);
  }

  /// Reads items up to the end of the input; line ends and the end of input
  /// are left out.
  std::vector<Item> ReadItems(int limit = 500) {
    std::vector<Item> items;
    for (int i = 0; i < limit; ++i) {
      stream_->NextItem();
      if (stream_->end_of_items()) break;
      const Item& item = stream_->current();
      if (item.IsType(item_type::kEndOfLine) ||
          item.IsType(item_type::kEndOfInput))
        continue;
      items.push_back(item);
    }
    return items;
  }

  /// The items read, described, spaces included unless `with_spaces` is
  /// false.
  std::vector<std::string> Read(bool with_spaces = true) {
    std::vector<std::string> described;
    for (const Item& item : ReadItems())
      if (with_spaces || !item.IsType(item_type::kSpace))
        described.push_back(Describe(item));
    return described;
  }

  /// Reads items until one is the word `word`; false at the end of input.
  bool ReadUpTo(const std::string& word) {
    for (int i = 0; i < 500; ++i) {
      stream_->NextItem();
      if (stream_->end_of_items()) return false;
      if (stream_->current().Is(word)) return true;
    }
    return false;
  }

  testing_support::TestPipeline pipeline_;
  testing_support::RecordingDiagnostics& sink_ = pipeline_.recorded;
  Settings& settings_ = pipeline_.settings;
  Diagnostics& diagnostics_ = pipeline_.diagnostics;
  MemoryConsole& console_ = pipeline_.console;
  MemoryFileSystem& library_ = pipeline_.files;
  RunState& state_ = pipeline_.state;
  FormatTable* table_ = &pipeline_.table;
  SourceReader* reader_ = nullptr;
  LiteralStore* literals_ = nullptr;
  MacroProcessor* macros_ = nullptr;
  TextDirectives* directives_ = nullptr;
  ItemStream* stream_ = nullptr;
};

}  // namespace macro_testing
}  // namespace kelpran

#endif  // KELPRAN_TESTS_MACRO_MACRO_FIXTURE_H_
