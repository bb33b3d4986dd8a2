#ifndef KELPRAN_SOURCE_COPYBOOK_SOURCE_H_
#define KELPRAN_SOURCE_COPYBOOK_SOURCE_H_

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/diagnostics.h"
#include "base/line_locator.h"
#include "base/settings.h"
#include "platform/console.h"
#include "platform/text_file.h"
#include "source/copy_statement.h"
#include "source/copybook_search.h"
#include "source/item.h"
#include "source/literal_store.h"
#include "source/scanner.h"
#include "source/source_reader.h"

namespace kelpran {

/// Told of each copybook a COPY statement reads, at the line of the COPY.
class CopybookObserver {
 public:
  virtual ~CopybookObserver() = default;
  /// The copybook numbered `number` (from 1, in the order the run first
  /// read them), the file `file`, is read for the COPY at `line`.
  virtual void CopybookRead(std::uint16_t /*number*/, std::string_view /*file*/,
                            std::uint32_t /*line*/) {}
};

/// The copybooks a run has read, each once, numbered from 1 in the order it
/// first read them: an item of a copybook names its file by that number.
class CopybookFiles {
 public:
  /// The number of `file`, added when it is new.
  std::uint16_t Number(std::string_view file);
  /// The file numbered `number`; empty for 0 and for a number not given.
  std::string_view File(std::uint16_t number) const;
  const std::vector<std::string>& files() const { return files_; }

 private:
  std::vector<std::string> files_;
};

/// A copybook's lines with REPLACING applied: the text after the
/// indicator of each line that is not a comment line, up to the last text
/// column, has its operands replaced. The identification area is left
/// out: a longer text would run into it.
class ReplacingInput : public TextInput {
 public:
  ReplacingInput(std::unique_ptr<TextInput> input,
                 const std::vector<CopyReplacement>& replacements,
                 const Layout& layout);
  FileStatus ReadLine(std::string* line, std::size_t keep) override;
  FileStatus Close() override { return input_->Close(); }
  /// True when the line numbered `line` (from 1) was read and something
  /// in it was replaced: its words no longer stand where the file has them.
  bool Replaced(std::uint32_t line) const {
    return line > 0 && line <= replaced_.size() && replaced_[line - 1];
  }

 private:
  std::unique_ptr<TextInput> input_;
  const std::vector<CopyReplacement> replacements_;
  const Layout layout_;
  std::string read_;
  std::vector<bool> replaced_;
};

/// Reads the copybooks of COPY statements, one at a time, into the item
/// stream's current item: finds its file (`CopybookSearch`), opens it
/// through the run's files, so that the dependencies and the outputs' claims
/// see it, and scans its lines as source lines with REPLACING applied.
/// Every item of a copybook carries the line of its COPY, the copybook's
/// number and its line there.
class CopybookSource : public SourceOpener {
 public:
  /// Reads the division and indentation the stream's scanner reads.
  CopybookSource(FileSystem& files, const Settings& settings,
                 Diagnostics& diagnostics, Console& console,
                 LiteralStore& literals, const char& current_division,
                 const int& current_indentation, CopybookObserver& observer);
  ~CopybookSource() override;

  /// Looks for the copybook `statement` names, for the COPY at `line`, and
  /// starts reading it into `item`; returns false, with a warning at `line`
  /// naming the folders searched, when it is not found. A missing copybook is
  /// still asked for, as the first file it was looked for as, so that the
  /// dependencies list it.
  bool Start(const CopyStatement& statement, std::uint32_t line, Item& item);
  /// Makes the next item of the copybook current; false, with the item
  /// left as the end-of-input item, once the copybook has ended (it is
  /// closed then).
  bool Next();
  /// The number and the file of the copybook being read.
  std::uint16_t number() const { return number_; }
  std::string_view file() const { return copybooks_.File(number_); }

  const CopybookFiles& copybooks() const { return copybooks_; }

  /// The copybook's file, for its reader.
  TextInput& OpenSource() override { return *input_; }

 private:
  /// What the copybook's reader and scanner raise about its lines goes to
  /// the run's diagnostics, shown at the copybook's line with a note at the
  /// COPY.
  class CopybookDiagnostics : public DiagnosticSink {
   public:
    explicit CopybookDiagnostics(CopybookSource& source) : source_(source) {}
    void Raised(std::string_view code, const DiagnosticDetail& detail) override;
    void Reported(Severity severity, std::string_view text,
                  const DiagnosticDetail& detail) override;

   private:
    DiagnosticDetail Placed(const DiagnosticDetail& detail) const;

    CopybookSource& source_;
  };

  std::unique_ptr<CopybookSearch> search_;
  FileSystem& files_;
  const Settings& settings_;
  Diagnostics& diagnostics_;
  Console& console_;
  LiteralStore& literals_;
  const char& current_division_;
  const int& current_indentation_;
  CopybookObserver& observer_;
  Item* item_ = nullptr;

  CopybookFiles copybooks_;
  std::uint16_t number_ = 0;
  std::uint32_t copy_line_ = 0;
  std::unique_ptr<TextInput> input_;
  // The input with REPLACING applied; null without REPLACING.
  ReplacingInput* replacing_ = nullptr;
  // Where the copybook's reader stands: its own lines, not the source's.
  std::unique_ptr<SourcePosition> position_;
  CopybookDiagnostics relay_{*this};
  std::unique_ptr<Diagnostics> copybook_diagnostics_;
  std::unique_ptr<SourceReader> reader_;
  std::unique_ptr<Scanner> scanner_;
};

}  // namespace kelpran

#endif  // KELPRAN_SOURCE_COPYBOOK_SOURCE_H_
