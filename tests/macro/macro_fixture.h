#ifndef KELPRAN_TESTS_MACRO_MACRO_FIXTURE_H_
#define KELPRAN_TESTS_MACRO_MACRO_FIXTURE_H_

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "../source/memory_source.h"
#include "base/diagnostics.h"
#include "base/run_state.h"
#include "base/settings.h"
#include "macro/macro_processor.h"
#include "macro/text_directives.h"
#include "platform/cfread.h"
#include "platform/console.h"
#include "platform/text_file.h"
#include "source/format_table.h"
#include "source/item_stream.h"
#include "source/literal_store.h"
#include "source/source_reader.h"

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
  return "       " + text + "\n";
}

/// A macro record, its text from column 8.
inline std::string M(const std::string& text) { return "       " + text; }

/// The real stages on memory files: a source reader, a small format table,
/// the item stream built with the macro processor and the directives,
/// and the sequential reader over a library of macro files.
class MacroFixture : public ::testing::Test {
 protected:
  void Build(const std::string& source) {
    diagnostics_.SetSink(&sink_);
    state_.current_division = 'P';
    source_ = std::make_unique<MemorySource>(source);
    reader_ = std::make_unique<SourceReader>(*source_, settings_, diagnostics_,
                                             console_);
    diagnostics_.SetLocator(reader_.get());
    table_ = std::make_unique<FormatTable>(settings_, diagnostics_,
                                           state_.current_division);
    // Word in columns 2-31, class in column 32.
    for (std::string record : {" MOVE                          V",
                               " DISPLAY                       V",
                               " TO                            R",
                               " WHILE                         J"})
      table_->AddRecord(record);
    table_->SortTable();
    literals_ = std::make_unique<LiteralStore>(settings_, console_, *reader_);
    cfread_ = std::make_unique<SequentialReader>(library_, console_);
    macros_ = std::make_unique<MacroProcessor>(*literals_, *cfread_, settings_,
                                               diagnostics_, state_);
    directives_ = std::make_unique<TextDirectives>(
        *literals_, *table_, settings_, diagnostics_, console_);
    stream_ = std::make_unique<ItemStream>(*reader_, *literals_, *table_,
                                           *macros_, *directives_, settings_,
                                           console_, state_, last_subtype_);
  }

  /// Puts a macro file of `records` into the library under `name`.
  void AddMacro(const std::string& name,
                std::initializer_list<std::string> records) {
    std::string content;
    for (const std::string& record : records) content += record + "\n";
    library_.Add(name, content);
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

  Settings settings_;
  Diagnostics diagnostics_;
  CountingSink sink_;
  MemoryConsole console_;
  MemoryFileSystem library_;
  RunState state_;
  char last_subtype_ = ' ';
  std::unique_ptr<MemorySource> source_;
  std::unique_ptr<SourceReader> reader_;
  std::unique_ptr<FormatTable> table_;
  std::unique_ptr<LiteralStore> literals_;
  std::unique_ptr<SequentialReader> cfread_;
  std::unique_ptr<MacroProcessor> macros_;
  std::unique_ptr<TextDirectives> directives_;
  std::unique_ptr<ItemStream> stream_;
};

}  // namespace macro_testing
}  // namespace kelpran

#endif  // KELPRAN_TESTS_MACRO_MACRO_FIXTURE_H_
