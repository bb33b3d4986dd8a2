#ifndef KELPRAN_TESTS_WRITER_WRITER_FIXTURE_H_
#define KELPRAN_TESTS_WRITER_WRITER_FIXTURE_H_

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "source/item.h"
#include "support/test_pipeline.h"
#include "writer/program_writer.h"

namespace kelpran {
namespace writer_test {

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

/// Makes the next item of the pipeline's item stream current and returns
/// it; an area-A division header enters its division, as the division stage
/// does for the scanner.
inline Item& NextScanned(testing_support::TestPipeline& pipeline) {
  pipeline.stream().NextItem();
  Item& item = pipeline.current();
  if (item.IsType(item_type::kAreaAName)) {
    if (item.Is("DATA")) pipeline.state.division.Enter('D');
    if (item.Is("PROCEDURE")) pipeline.state.division.Enter('P');
  }
  return item;
}

/// Hands `writer` every item of the pipeline's item stream, up to and
/// including the end of input.
inline void WriteScanned(testing_support::TestPipeline& pipeline,
                         ProgramWriter& writer) {
  do {
    writer.Receive(NextScanned(pipeline));
  } while (!pipeline.current().IsType(item_type::kEndOfInput));
}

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

#endif  // KELPRAN_TESTS_WRITER_WRITER_FIXTURE_H_
