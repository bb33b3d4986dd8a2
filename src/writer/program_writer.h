#ifndef KELPRAN_WRITER_PROGRAM_WRITER_H_
#define KELPRAN_WRITER_PROGRAM_WRITER_H_

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/kept_lines.h"
#include "base/line_locator.h"
#include "base/settings.h"
#include "output/item_sink.h"
#include "platform/console.h"
#include "platform/text_file.h"
#include "source/item.h"
#include "source/literal_store.h"
#include "writer/directive_places.h"
#include "writer/line_directives.h"
#include "writer/line_layout.h"

namespace kelpran {

/// Writes the translated program as a fixed-format COBOL file. It receives
/// every item that the cross-reference receives, in the same order, and
/// lays them out in the output layout (`LineLayout`), each line numbered
/// with the source line it came from:
/// * line ends, line breaks and the end of input end a line;
/// * an area-A word opens a line;
/// * a whole-line item is a line of its own, "*BLANK" an empty line;
/// * words (%-symbols, replaced words and defined names included) and
///   separators are written as the stages before left them, literals whole
///   (the text their handle names in the literal store).
///
/// With line directives (`Settings::line_directives`) each line is numbered
/// with the source line of the item that opened it, and the compiler is told
/// that number wherever it does not follow from the line before: a
/// `#line` line between a switch to free format and back, so that the
/// compiler's messages name the source file and line (`LineDirectives`),
/// where the compiler takes one: between sentences and statements
/// (`DirectivePlaces`).
///
/// The file is opened when the first item arrives and closed after the end
/// of input; items after that are not written. The first failure to open,
/// write or close it is shown once on the console; nothing more is written
/// and the run goes on.
class ProgramWriter : public ItemSink, private LineSink {
 public:
  /// The lines of the copybooks expanded are named as lines of their
  /// files of `copybooks`.
  ProgramWriter(const Settings& settings, FileSystem& files, Console& console,
                const LineLocator& lines, const LiteralStore& literals,
                const CopybookFiles& copybooks, std::string file_name);
  ProgramWriter(const ProgramWriter&) = delete;
  ProgramWriter& operator=(const ProgramWriter&) = delete;

  /// Lays out the next output item and stamps it with the line of the file
  /// where the text of the last item written begins.
  void Receive(Item& item) override;

  /// True once opening, writing or closing the file has failed.
  bool failed() const { return failed_; }

  /// Keeps every line written and the source line it came from (a line
  /// directive's is that of the line it introduces), for a report that
  /// shows the file beside its source.
  void KeepLines() { keep_lines_ = true; }
  /// Each line written, counting from the first; empty unless kept.
  const KeptLines& lines() const { return written_lines_; }
  /// The source line of each line written (for a copybook's line, the
  /// COPY's); empty unless kept.
  const std::vector<std::uint32_t>& line_sources() const {
    return line_sources_;
  }

 private:
  enum class FileState { kNotOpen, kOpen, kClosed };

  void Lay(Item& item);
  void Open();
  void Close();
  /// The source line `item` stands for in the file: its own with line
  /// directives (an item made without one takes the line of the item
  /// before), the reader's current line otherwise.
  std::uint32_t LineOf(const Item& item);
  void WholeLine(const Item& item, std::uint32_t line_number);
  /// With line directives, ends the line after the full stop of a COPY
  /// statement: the compiler numbers the lines after a copied text by their
  /// place in the file again, so the next line needs a directive.
  void EndCopyStatement();
  void PutLine(std::string_view line, std::uint32_t line_number, bool overflow,
               bool takes_directive) override;
  void WriteLine(std::string_view line, std::uint32_t line_number);
  /// Shows the first failure on the console; nothing more is written.
  void Fail(FileStatus status);

  FileSystem& files_;
  Console& console_;
  const LineLocator& lines_;
  const LiteralStore& literals_;
  const std::string file_name_;
  LineLayout layout_;
  /// Places the directives; null without them.
  std::unique_ptr<LineDirectives> directives_;
  /// The line of the last item that had one.
  std::uint32_t last_line_ = 0;
  // The COPY of the copybook whose text was laid last.
  std::uint32_t copy_line_ = 0;
  /// Where the compiler takes a directive; followed with directives only.
  DirectivePlaces places_;

  bool keep_lines_ = false;
  // A word of the program spelt as it was written.
  FixedText<kItemTextWidth> spelling_;
  KeptLines written_lines_;
  std::vector<std::uint32_t> line_sources_;

  FileState state_ = FileState::kNotOpen;
  std::unique_ptr<TextOutput> output_;
  bool failed_ = false;
};

}  // namespace kelpran

#endif  // KELPRAN_WRITER_PROGRAM_WRITER_H_
