// In-process benchmarks of the stages a run spends its time in: the
// scanner, the item stream, the format-table lookup and sort, the
// cross-reference insertion, and a whole run on files held in memory.
//
//   kelpran_bench [--benchmark_filter=REGEX] ...

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "base/diagnostics.h"
#include "base/digits.h"
#include "base/fixed_text.h"
#include "base/line_locator.h"
#include "base/run_state.h"
#include "base/settings.h"
#include "driver/builtin_table.h"
#include "driver/command_line.h"
#include "macro/macro_processor.h"
#include "macro/text_directives.h"
#include "platform/cfread.h"
#include "platform/clock.h"
#include "platform/console.h"
#include "platform/memory_file_system.h"
#include "program_generator.h"
#include "source/format_table.h"
#include "source/item.h"
#include "source/item_stream.h"
#include "source/literal_store.h"
#include "source/scanner.h"
#include "source/source_reader.h"
#include "xref/cross_reference.h"

namespace kelpran {
namespace bench {
namespace {

// The generated plain program of `lines` lines, made once per size.
const std::string& Plain(long lines) {
  static std::map<long, std::string> programs;
  auto it = programs.find(lines);
  if (it == programs.end())
    it = programs.emplace(lines, PlainProgram(lines)).first;
  return it->second;
}

// Reads lines straight out of a text held elsewhere, so that a benchmark
// does not copy the program for every repetition.
class ViewInput : public TextInput {
 public:
  explicit ViewInput(std::string_view text) : text_(text) {}
  FileStatus ReadLine(std::string* line, std::size_t keep) override {
    if (pos_ >= text_.size()) return FileStatus::EndOfFile();
    std::size_t end = text_.find('\n', pos_);
    if (end == std::string_view::npos) end = text_.size();
    std::size_t n = end - pos_;
    line->assign(text_.data() + pos_, n < keep ? n : keep);
    pos_ = end + 1;
    return FileStatus::Ok();
  }
  FileStatus Close() override { return FileStatus::Ok(); }

 private:
  std::string_view text_;
  std::size_t pos_ = 0;
};

class ViewSource : public SourceOpener {
 public:
  explicit ViewSource(std::string_view text) : input_(text) {}
  TextInput& OpenSource() override { return input_; }

 private:
  ViewInput input_;
};

// The diagnostics as a run builds them; the raises are not looked at.
class IgnoredDiagnostics : public DiagnosticSink {
 public:
  void Raised(std::string_view, const DiagnosticDetail&) override {}
};

struct BenchDiagnostics {
  DiagnosticCatalogue catalogue;
  SourcePosition position;
  IgnoredDiagnostics ignored;
  Diagnostics diagnostics{catalogue, position, ignored};
};

void LoadBuiltInTable(FormatTable& table) {
  std::string_view text = BuiltInFormatTable();
  while (!text.empty()) {
    std::size_t end = text.find('\n');
    table.AddRecord(text.substr(0, end));
    text = end == std::string_view::npos ? std::string_view()
                                         : text.substr(end + 1);
  }
  table.SortTable();
}

// Logical lines cut into items: the source reader and the scanner alone.
void BM_Scanner(benchmark::State& state) {
  const long lines = state.range(0);
  const std::string& program = Plain(lines);
  std::int64_t items = 0;
  for (auto _ : state) {
    Settings settings;
    BenchDiagnostics run;
    Diagnostics& diagnostics = run.diagnostics;
    MemoryConsole console;
    ViewSource source(program);
    SourceReader reader(source, settings, diagnostics, console, run.position);
    LiteralStore literals(settings, console, run.position);
    Item item;
    const char division = 'P';
    const int indentation = 0;
    Scanner scanner(reader, item, literals, settings, diagnostics, console,
                    division, indentation);
    while (!scanner.end_of_items()) {
      scanner.ScanItem();
      ++items;
    }
    benchmark::DoNotOptimize(item);
  }
  state.SetItemsProcessed(state.iterations() * lines);
  state.counters["items"] =
      static_cast<double>(items) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_Scanner)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// The item stream: scanning, directives and the classing of every word with
// the format table, as the translator pulls the items.
void BM_ItemStream(benchmark::State& state) {
  const long lines = state.range(0);
  const std::string& program = Plain(lines);
  for (auto _ : state) {
    Settings settings;
    settings.plain_source = true;
    BenchDiagnostics run;
    Diagnostics& diagnostics = run.diagnostics;
    MemoryConsole console;
    MemoryFileSystem files;
    RunState run_state;
    run_state.division.Enter('P');
    FormatTable table(settings, diagnostics, run_state.division.letter());
    LoadBuiltInTable(table);
    // Built as the run builds its source side.
    ViewSource source(program);
    SourceReader reader(source, settings, diagnostics, console, run.position);
    LiteralStore literals(settings, console, run.position);
    SequentialReader cfread(files, console);
    MacroProcessor macros(literals, cfread, settings, diagnostics, run_state);
    TextDirectives directives(literals, table, settings, diagnostics, console);
    CopybookObserver copybook_observer;
    CopybookSource copybooks(files, settings, diagnostics, console, literals,
                             run_state.division.letter(),
                             run_state.indentation.current(),
                             copybook_observer);
    ItemStream stream(reader, literals, table, macros, directives, copybooks,
                      settings, diagnostics, console, run_state);
    while (!stream.end_of_items()) stream.NextItem();
    benchmark::DoNotOptimize(stream.current());
  }
  state.SetItemsProcessed(state.iterations() * lines);
}
BENCHMARK(BM_ItemStream)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond);

// Words as the item stream looks them up: verbs, reserved words and names
// the table does not hold.
void BM_FormatTableLookup(benchmark::State& state) {
  Settings settings;
  BenchDiagnostics run;
  Diagnostics& diagnostics = run.diagnostics;
  const char division = 'P';
  FormatTable table(settings, diagnostics, division);
  LoadBuiltInTable(table);
  const std::vector<std::string_view> words = {
      "MOVE", "TO",       "WS-00017", "IF",      "END-IF", "PERFORM",
      "ADD",  "P-00012",  "ELSE",     "COMPUTE", "ZERO",   "UNTIL",
      "FROM", "EVALUATE", "WHEN",     "WT-00003"};
  std::vector<Item> items(words.size());
  for (std::size_t i = 0; i < words.size(); ++i) {
    items[i].type = item_type::kWord;
    items[i].size = static_cast<std::uint16_t>(words[i].size());
    items[i].text.Assign(words[i]);
  }
  for (auto _ : state) {
    for (const Item& word : items) {
      Item item = word;
      table.ClassifyWord(item);
      benchmark::DoNotOptimize(item.subtype);
    }
  }
  state.SetItemsProcessed(state.iterations() *
                          static_cast<std::int64_t>(items.size()));
}
BENCHMARK(BM_FormatTableLookup);

// Loading and sorting the default table, as every run does at its start.
void BM_FormatTableLoad(benchmark::State& state) {
  Settings settings;
  BenchDiagnostics run;
  Diagnostics& diagnostics = run.diagnostics;
  const char division = ' ';
  auto table = std::make_unique<FormatTable>(settings, diagnostics, division);
  for (auto _ : state) {
    table->Clear();
    LoadBuiltInTable(*table);
    benchmark::DoNotOptimize(table->entry_count());
  }
}
BENCHMARK(BM_FormatTableLoad)->Unit(benchmark::kMicrosecond);

// Usage mode D: every unknown data name is appended to the table, which is
// sorted again each time, until the table is full.
void BM_FormatTableLearn(benchmark::State& state) {
  Settings settings;
  settings.usage_mode = 2;
  BenchDiagnostics run;
  Diagnostics& diagnostics = run.diagnostics;
  const char division = 'D';
  auto table = std::make_unique<FormatTable>(settings, diagnostics, division);
  std::vector<Item> names;
  for (int i = 1; i <= kFormatTableLimit; ++i) {
    Item item;
    item.type = item_type::kWord;
    item.subtype = 'D';
    item.text.Assign("WS-" + Digits(static_cast<std::uint64_t>(i), 5));
    item.size = 8;
    names.push_back(item);
  }
  for (auto _ : state) {
    table->Clear();
    LoadBuiltInTable(*table);
    for (const Item& name : names) {
      Item item = name;
      table->ClassifyWord(item);
    }
    benchmark::DoNotOptimize(table->entry_count());
  }
}
BENCHMARK(BM_FormatTableLearn)->Unit(benchmark::kMillisecond);

class FixedLine : public LineLocator {
 public:
  std::uint32_t SourceRecordCount() const override { return line + 1; }
  std::uint32_t CurrentLine() const override { return line; }
  std::uint32_t line = 1;
};

// Names recorded by the cross-reference: all 3000 names of the item table,
// arriving in ascending order (state.range(0) == 0) or shuffled, each seen
// four times.
void BM_XrefInsertion(benchmark::State& state) {
  const bool shuffled = state.range(0) != 0;
  std::vector<Item> items;
  for (int i = 1; i <= kXrefItemLimit; ++i) {
    Item item;
    item.type = item_type::kWord;
    item.text.Assign("WS-" + Digits(static_cast<std::uint64_t>(i), 5));
    item.size = 8;
    items.push_back(item);
  }
  if (shuffled) std::shuffle(items.begin(), items.end(), std::mt19937(12));
  for (auto _ : state) {
    Settings settings;
    MemoryConsole console;
    MemoryFileSystem files;
    FixedLine lines;
    TraceTag tag;
    CrossReference xref(settings, console, files, lines, tag);
    for (int round = 0; round < 4; ++round) {
      for (const Item& item : items) {
        xref.XrefNoteItem(item);
        ++lines.line;
      }
    }
    benchmark::DoNotOptimize(xref.item_count());
  }
  state.SetItemsProcessed(state.iterations() * 4 * kXrefItemLimit);
}
BENCHMARK(BM_XrefInsertion)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// A whole run of the plain program (STR=Y) on files held in memory.
void BM_WholeRun(benchmark::State& state) {
  const long lines = state.range(0);
  const std::string& program = Plain(lines);
  for (auto _ : state) {
    MemoryFileSystem files;
    files.Add("BENCHP.CBL", program);
    MemoryConsole console;
    FixedClock clock({10, 0, 0, 0}, {10, 0, 1, 0});
    const int status = Main({"BENCHP", "STR=Y"}, console, files, clock);
    benchmark::DoNotOptimize(status);
  }
  state.SetItemsProcessed(state.iterations() * lines);
}
BENCHMARK(BM_WholeRun)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bench
}  // namespace kelpran

BENCHMARK_MAIN();
