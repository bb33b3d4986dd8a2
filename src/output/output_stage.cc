#include "output/output_stage.h"

#include <cstddef>
#include <cstdint>

#include "base/digits.h"

namespace kelpran {

namespace {

// Characters of the text a comment line keeps.
constexpr std::size_t kCommentTextWidth = 73;
// Width of an output trace line.
constexpr std::size_t kOutputTraceWidth = 54;

std::uint16_t LengthUpToSpace(const Item& item) {
  return static_cast<std::uint16_t>(item.text.UpToSpace().size());
}

}  // namespace

OutputStage::OutputStage(Item& current, FormatTable& table,
                         const Settings& settings, Console& console,
                         const RunState& state, ItemSink& next)
    : current_(current),
      table_(table),
      settings_(settings),
      console_(console),
      state_(state),
      next_(next) {}

void OutputStage::OutputItem() {
  if (settings_.TracesOutputItems()) OutputTrace();
  next_.Receive(current_);
}

// One line per item: text, type, subtype, COBOL statement level, the item's
// indent and the current indentation. Built in place, as it is written for
// every item.
void OutputStage::OutputTrace() {
  FixedText<kOutputTraceWidth> line;
  std::size_t pos = 0;
  auto put = [&line, &pos](std::string_view text) {
    line.Put(pos, text);
    pos += text.size();
  };
  put(current_.text.First(30));
  put("  ");
  line[pos] = current_.type;
  line[pos + 2] = current_.subtype;
  pos += 4;
  PutSignedDigits(state_.cobol_level, 4, line.data() + pos);
  pos += 5;
  put("  ");
  PutDigits(current_.indent, 4, line.data() + pos);
  pos += 4;
  put("  ");
  PutSignedDigits(state_.indentation.current(), 4, line.data() + pos);
  pos += 5;
  console_.WriteLine(line.First(pos));
}

void OutputStage::EmitWord() { EmitWordFrom(0); }

void OutputStage::EmitWordFrom(std::uint16_t input_column) {
  current_.type = item_type::kWord;
  current_.size = LengthUpToSpace(current_);
  current_.input_column = input_column;
  current_.source_column = 0;
  current_.new_position = 0;
  ForgetLetterCase(current_);
  table_.PlaceWord(current_);
  OutputItem();
}

void OutputStage::EmitWord(std::string_view word) {
  current_.text.Assign(word);
  EmitWord();
}

void OutputStage::EmitWordAt(std::string_view word,
                             std::uint16_t input_column) {
  current_.text.Assign(word);
  EmitWordFrom(input_column);
}

void OutputStage::EmitSpace() {
  MakeSpace(current_);
  OutputItem();
}

void OutputStage::EmitWordSpace(std::string_view word) {
  EmitWord(word);
  EmitSpace();
}

void OutputStage::EmitFullStop() {
  current_.type = item_type::kFullStop;
  current_.subtype = item_subtype::kNone;
  current_.text.Assign(".");
  current_.size = 1;
  current_.new_position = 0;
  OutputItem();
}

void OutputStage::EmitLineBreak() {
  current_.type = item_type::kLineBreak;
  OutputItem();
}

// A paragraph or section name: an area-A word in area A, not indented.
void OutputStage::EmitAreaAName(std::string_view name) {
  current_.text.Assign(name);
  current_.type = item_type::kAreaAName;
  current_.source_column = 0;
  current_.new_position = 8;
  current_.indent = 0;
  current_.size = LengthUpToSpace(current_);
  ForgetLetterCase(current_);
  OutputItem();
}

void OutputStage::EmitParagraphHeader(std::string_view name) {
  EmitAreaAName(name);
  EmitFullStop();
  EmitSpace();
}

void OutputStage::EmitSectionHeader(std::string_view name) {
  EmitAreaAName(name);
  EmitSpace();
  current_.type = item_type::kWord;
  current_.text.Assign("SECTION");
  current_.size = 7;
  current_.new_position = 0;
  OutputItem();
  EmitFullStop();
  EmitSpace();
}

// A comment line is the text moved one position right behind a "*": its
// first 73 characters become characters 2 to 74, and the rest of the line is
// blank.
void OutputStage::EmitCommentLine() {
  for (std::size_t i = kCommentTextWidth; i > 0; --i)
    current_.text[i] = current_.text[i - 1];
  current_.text[0] = '*';
  for (std::size_t i = kCommentTextWidth + 1; i < kItemTextWidth; ++i)
    current_.text[i] = ' ';
  current_.type = item_type::kWholeLine;
  current_.subtype = item_subtype::kNone;
  current_.new_position = 7;
  current_.size = 66;
  OutputItem();
  current_.text.Assign("*");
}

void OutputStage::EmitCommentLine(std::string_view text) {
  current_.text.Assign(text);
  EmitCommentLine();
}

}  // namespace kelpran
