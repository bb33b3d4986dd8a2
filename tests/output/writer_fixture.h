#ifndef KELPRAN_TESTS_OUTPUT_WRITER_FIXTURE_H_
#define KELPRAN_TESTS_OUTPUT_WRITER_FIXTURE_H_

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "../source/memory_source.h"
#include "base/diagnostics.h"
#include "base/line_locator.h"
#include "base/settings.h"
#include "output/program_writer.h"
#include "platform/console.h"
#include "source/item.h"
#include "source/literal_store.h"
#include "source/scanner.h"
#include "source/source_reader.h"
#include "support/recording_sinks.h"

namespace kelpran {
namespace writer_test {

/// A source position that the test sets by hand.
class FakeLines : public LineLocator {
 public:
  std::uint32_t SourceRecordCount() const override { return line + 1; }
  std::uint32_t CurrentLine() const override { return line; }

  std::uint32_t line = 1;
};

/// Where an item comes from: its new position, its source column (0 for a
/// generated item) and its indent.
struct Place {
  std::uint16_t new_position = 0;
  std::uint16_t input_column = 0;
  std::uint16_t indent = 0;
};

/// An item of `type` holding `text`, its size the length of the text.
inline Item MakeItem(char type, std::string_view text, Place place = {}) {
  Item item;
  item.type = type;
  item.text.Assign(text);
  item.size = static_cast<std::uint16_t>(text.size());
  item.new_position = place.new_position;
  item.input_column = place.input_column;
  item.indent = place.indent;
  return item;
}

/// A real reader and scanner over a source held in memory: its items and
/// the store of its literals.
struct ScannedSource {
  ScannedSource(std::string content, Settings& settings, Console& console)
      : source(std::move(content)),
        reader(source, settings, diagnostics.diagnostics, console,
               diagnostics.position),
        literals(settings, console, diagnostics.position),
        scanner(reader, item, literals, settings, console, division,
                indentation) {}

  /// Scans the next item; an area-A division header sets the division, as
  /// the division stage does for the scanner.
  Item& Next() {
    scanner.ScanItem();
    if (item.IsType(item_type::kAreaAName)) {
      if (item.Is("DATA")) division = 'D';
      if (item.Is("PROCEDURE")) division = 'P';
    }
    return item;
  }
  /// Where the reader stands: the line the items are scanned at.
  const SourcePosition& position() const { return diagnostics.position; }

  MemorySource source;
  testing_support::TestDiagnostics diagnostics;
  Item item;
  char division = ' ';
  int indentation = 0;
  SourceReader reader;
  LiteralStore literals;
  Scanner scanner;
};

/// Source records: a six-digit sequence number (10, 20, ...) and then `text`
/// from the indicator column on.
inline std::string Records(const std::vector<std::string>& lines) {
  std::string content;
  int number = 0;
  for (const std::string& line : lines) {
    number += 10;
    std::string sequence = std::to_string(number);
    content.append(6 - sequence.size(), '0').append(sequence);
    content.append(line).append("\n");
  }
  return content;
}

/// The lines of a written file.
inline std::vector<std::string> SplitLines(const std::string& content) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < content.size()) {
    std::size_t end = content.find('\n', start);
    if (end == std::string::npos) end = content.size();
    lines.push_back(content.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

}  // namespace writer_test
}  // namespace kelpran

#endif  // KELPRAN_TESTS_OUTPUT_WRITER_FIXTURE_H_
