#include "output/output_stage.h"

#include <string>

namespace kelpran {

namespace {

std::uint16_t LengthUpToSpace(const Item& item) {
  return static_cast<std::uint16_t>(item.text.UpToSpace().size());
}

}  // namespace

OutputStage::OutputStage(Item& current, FormatTable& table,
                         const Settings& settings, Console& console,
                         RunState& state, ItemSink& next)
    : current_(current),
      table_(table),
      settings_(settings),
      console_(console),
      state_(state),
      next_(next) {}

void OutputStage::OutputItem() {
  if (settings_.diag_level == '3') {
    std::string line(current_.text.First(30));
    line.append("  ");
    line.push_back(current_.type);
    line.push_back(' ');
    line.push_back(current_.subtype);
    line.push_back(' ');
    line.append(Signed4(state_.cobol_level));
    line.append("  ");
    line.append(Digits(current_.indent, 4));
    line.append("  ");
    line.append(Signed4(state_.current_indentation));
    console_.WriteLine(line);
  }
  next_.Receive(current_);
}

void OutputStage::EmitWord() {
  current_.type = item_type::kWord;
  current_.size = LengthUpToSpace(current_);
  current_.input_column = 0;
  current_.new_position = 0;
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
  current_.type = item_type::kWord;
  current_.size = LengthUpToSpace(current_);
  current_.input_column = input_column;
  current_.new_position = 0;
  table_.PlaceWord(current_);
  OutputItem();
}

void OutputStage::EmitSpace() {
  current_.type = item_type::kSpace;
  current_.subtype = ' ';
  current_.text.Clear();
  current_.size = 1;
  current_.input_column = 0;
  current_.new_position = 0;
  OutputItem();
}

void OutputStage::EmitWordSpace(std::string_view word) {
  EmitWord(word);
  EmitSpace();
}

void OutputStage::EmitFullStop() {
  if (!settings_.plain_source) {
    state_.sentence.item_count = 0;
    state_.sentence.word_count = 0;
  }
  current_.type = item_type::kFullStop;
  current_.subtype = ' ';
  current_.text.Assign(".");
  current_.size = 1;
  current_.new_position = 0;
  OutputItem();
}

void OutputStage::EmitLineBreak() {
  current_.type = item_type::kLineBreak;
  OutputItem();
}

void OutputStage::EmitParagraphHeader(std::string_view name) {
  current_.text.Assign(name);
  current_.type = item_type::kAreaAName;
  current_.new_position = 8;
  current_.indent = 0;
  current_.size = LengthUpToSpace(current_);
  OutputItem();
  EmitFullStop();
  EmitSpace();
}

void OutputStage::EmitSectionHeader(std::string_view name) {
  current_.text.Assign(name);
  current_.type = item_type::kAreaAName;
  current_.new_position = 8;
  current_.indent = 0;
  current_.size = LengthUpToSpace(current_);
  OutputItem();
  EmitSpace();
  current_.type = item_type::kWord;
  current_.text.Assign("SECTION");
  current_.size = 7;
  current_.new_position = 0;
  OutputItem();
  EmitFullStop();
  EmitSpace();
}

// A comment line is the text moved one position right behind a "*".
void OutputStage::EmitCommentLine() {
  std::string text = "*";
  text.append(current_.text.First(73));
  current_.text.Assign(text);
  current_.type = item_type::kWholeLine;
  current_.subtype = ' ';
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
