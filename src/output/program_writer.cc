#include "output/program_writer.h"

#include <algorithm>

#include "base/fixed_text.h"

namespace kelpran {

ProgramWriter::ProgramWriter(const Settings& settings, FileSystem& files,
                             Console& console, const LineLocator& lines,
                             const LiteralStore& literals,
                             std::string file_name)
    : files_(files),
      console_(console),
      lines_(lines),
      literals_(literals),
      file_name_(std::move(file_name)),
      layout_(settings.output_layout, settings.input_layout, *this) {}

void ProgramWriter::Receive(Item& item) {
  if (state_ == FileState::kClosed) return;
  if (state_ == FileState::kNotOpen) Open();
  // The source line the item stands for, as the cross-reference takes it.
  std::uint32_t line_number = lines_.CurrentLine();
  switch (item.type) {
    case item_type::kEndOfLine:
      layout_.EndLine();
      break;
    case item_type::kLineBreak:
      layout_.BreakLine();
      break;
    case item_type::kSpace:
      layout_.Space();
      break;
    case item_type::kTab:
      layout_.Tab(item.new_position);
      break;
    case item_type::kWholeLine:
      WholeLine(item, line_number);
      break;
    case item_type::kEndOfInput:
      layout_.Flush();
      Close();
      break;
    case item_type::kLiteral:
      layout_.Text(item, literals_.Text(item), true, line_number);
      break;
    case item_type::kFullStop:
    case item_type::kComma:
    case item_type::kSemicolon:
    case item_type::kOpenParen:
    case item_type::kCloseParen:
    case item_type::kEquals:
      layout_.Text(item, {&item.type, 1}, false, line_number);
      break;
    default:
      // Words, area-A words and any generated text: as the stages before
      // left the text.
      layout_.Text(item, item.text.Trimmed(), false, line_number);
      break;
  }
}

void ProgramWriter::WholeLine(const Item& item, std::uint32_t line_number) {
  // The size tells how much of the text is the line (the text width plus
  // the indicator and area A); what follows came from beyond the text.
  std::size_t size = item.size > 0 ? item.size : kItemTextWidth;
  std::string_view text = TrimRight(item.text.First(size));
  // A blank source line reaches the stream as "*BLANK" and becomes a blank
  // line again.
  if (text == "*BLANK") {
    layout_.EmptyLine();
    return;
  }
  layout_.WholeLine(text, item.new_position, line_number);
}

void ProgramWriter::Open() {
  state_ = FileState::kOpen;
  FileStatus status = files_.OpenOutput(file_name_, &output_);
  if (!status.ok()) {
    output_.reset();
    Fail(status);
  }
}

void ProgramWriter::Close() {
  state_ = FileState::kClosed;
  if (output_ == nullptr) return;
  FileStatus status = output_->Close();
  output_.reset();
  if (!status.ok()) Fail(status);
}

void ProgramWriter::PutLine(std::string_view line) {
  if (failed_ || output_ == nullptr) return;
  FileStatus status = output_->WriteLine(line);
  if (!status.ok()) Fail(status);
}

void ProgramWriter::Fail(FileStatus status) {
  if (failed_) return;
  failed_ = true;
  console_.WriteLine(
      FailureMessage(status, " in writing output file ", file_name_));
  console_.WriteError(FileFailureLine("write", file_name_, status));
}

}  // namespace kelpran
