#include "writer/program_writer.h"

#include <algorithm>
#include <utility>

#include "base/fixed_text.h"

namespace kelpran {

ProgramWriter::ProgramWriter(const Settings& settings, FileSystem& files,
                             Console& console, const LineLocator& lines,
                             const LiteralStore& literals,
                             const CopybookFiles& copybooks,
                             std::string file_name)
    : files_(files),
      console_(console),
      lines_(lines),
      literals_(literals),
      file_name_(std::move(file_name)),
      layout_(settings.output_layout, settings.input_layout, *this) {
  if (settings.line_directives)
    directives_ = std::make_unique<LineDirectives>(
        std::string(TrimRight(settings.source_name.View())),
        settings.output_layout.sequence_width, copybooks);
}

void ProgramWriter::Receive(Item& item) {
  // The COPY statement written stands for the copybook's text.
  if (item.verbatim != Verbatim::kCopied) Lay(item);
  item.output_line = layout_.last_text_line();
}

void ProgramWriter::Lay(Item& item) {
  if (state_ == FileState::kClosed) return;
  if (state_ == FileState::kNotOpen) Open();
  const std::uint32_t line_number = LineOf(item);
  const bool fits = directives_ != nullptr && places_.FitsBefore(item);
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
      layout_.Text(item, literals_.Text(item), true, line_number, fits);
      break;
    case item_type::kFullStop:
    case item_type::kComma:
    case item_type::kSemicolon:
    case item_type::kOpenParen:
    case item_type::kCloseParen:
    case item_type::kEquals:
      layout_.Text(item, {&item.type, 1}, false, line_number, fits);
      break;
    default:
      // Words, area-A words and any generated text: as the stages before
      // left the text, and a word of the program as it was written.
      if (SpeltInLowerCase(item)) {
        spelling_ = item.text;
        RestoreLowerCase(item, spelling_.data(), kNotedCaseWidth);
        layout_.Text(item, spelling_.Trimmed(), false, line_number, fits);
        break;
      }
      layout_.Text(item, item.text.Trimmed(), false, line_number, fits);
      break;
  }
  if (directives_ != nullptr && places_.Note(item)) EndCopyStatement();
}

std::uint32_t ProgramWriter::LineOf(const Item& item) {
  // Without directives, the source line as the cross-reference takes it.
  if (directives_ == nullptr) return lines_.CurrentLine();
  // An expanded copybook's text is numbered by its own lines.
  if (item.line > 0) {
    last_line_ = item.copybook == 0
                     ? item.line
                     : CopybookLineNumber(item.copybook, item.copybook_line);
    if (item.copybook != 0) copy_line_ = item.line;
  }
  return std::max<std::uint32_t>(last_line_, 1);
}

void ProgramWriter::EndCopyStatement() {
  // What follows on the line would take the number of the line in the file.
  layout_.BreakLine();
  layout_.Flush();
  directives_->Lose();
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
  const bool fits = directives_ != nullptr && places_.FitsBeforeWholeLine(text);
  layout_.WholeLine(text, item.new_position, line_number, fits);
  if (directives_ != nullptr) places_.NoteWholeLine(text);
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

void ProgramWriter::PutLine(std::string_view line, std::uint32_t line_number,
                            bool overflow, bool takes_directive) {
  if (directives_ != nullptr &&
      directives_->Needed(line, line_number, overflow, takes_directive)) {
    for (const std::string& directive : directives_->Lines(line_number))
      WriteLine(directive, line_number);
  }
  WriteLine(line, line_number);
}

void ProgramWriter::WriteLine(std::string_view line,
                              std::uint32_t line_number) {
  if (failed_ || output_ == nullptr) return;
  if (keep_lines_) {
    written_lines_.Add(line);
    // A copybook's line comes from the source's COPY.
    line_sources_.push_back(line_number < kCopybookLineStride ? line_number
                                                              : copy_line_);
  }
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
