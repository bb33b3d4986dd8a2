#ifndef KELPRAN_SOURCE_ITEM_STREAM_H_
#define KELPRAN_SOURCE_ITEM_STREAM_H_

#include <cstdint>
#include <vector>

#include "base/diagnostics.h"
#include "base/fixed_text.h"
#include "base/run_state.h"
#include "base/settings.h"
#include "platform/console.h"
#include "source/comment_entry.h"
#include "source/copybook_source.h"
#include "source/format_table.h"
#include "source/item.h"
#include "source/literal_store.h"
#include "source/scanner.h"
#include "source/source_reader.h"

namespace kelpran {

/// Width of the pending label: the first characters of a ":" label item.
inline constexpr std::size_t kLabelWidth = 20;
using Label = FixedText<kLabelWidth>;

class ItemStream;

/// The stream's items as a directive reads its operands and the text it
/// skips: unclassified, from the source or the macro body being expanded.
class RawItems {
 public:
  Item& current();
  /// Makes the next raw item current; false when there are no more items.
  bool Next();
  bool end_of_items() const;

 private:
  friend class ItemStream;
  explicit RawItems(ItemStream& stream) : stream_(stream) {}

  ItemStream& stream_;
};

/// Expands a macro call into the stream (the macro processor).
class MacroSource {
 public:
  virtual ~MacroSource() = default;
  /// Starts the macro named by the call `item` and makes its first body
  /// item current in `item`; the call's arguments are read from `source`.
  virtual void StartMacro(Item& item, Scanner& source) = 0;
  /// Makes the next body item current in `item`; when the body has ended,
  /// a blank space item, and `MacroEnded` reports true.
  virtual void NextMacroItem(Item& item) = 0;
  virtual bool MacroEnded() const = 0;
  /// The name and the file of the macro called last.
  virtual std::string_view called_name() const = 0;
  virtual std::string_view called_file() const = 0;
};

/// Acts on the text directives (words starting with "&").
class DirectiveCheck {
 public:
  virtual ~DirectiveCheck() = default;
  /// Carries out the directive that the current item, a word starting with
  /// "&", names, reading what it needs from `items`.
  virtual void ActOnDirective(RawItems& items) = 0;
  /// The input has ended: nothing more comes to close a conditional.
  virtual void EndOfInput() = 0;
};

/// The one source of items for the translator: owns the current item and
/// the scanner behind it, switches to the macro source at macro calls and
/// to the copybook of a COPY statement after it (or, expanded, in its
/// place), holds back label items, hands the directive words to the
/// directive check and classifies words before it delivers them.
class ItemStream {
 public:
  ItemStream(SourceReader& reader, LiteralStore& literals, FormatTable& table,
             MacroSource& macros, DirectiveCheck& directives,
             CopybookSource& copybooks, const Settings& settings,
             Diagnostics& diagnostics, Console& console, RunState& state);

  /// Makes the next item current. After the end of input the end-of-input
  /// item stays current.
  void NextItem();
  Item& current() { return item_; }
  const Item& current() const { return item_; }
  /// Counts the items made current: while it stays the same, so does the
  /// item the translator is at.
  std::uint64_t item_count() const { return item_count_; }
  /// Adds to `detail` the note that places `item` in the macro body it
  /// comes from, or places a diagnostic about an item of a copybook at its
  /// line there, with a note at the COPY; a source item gets none.
  void AddMacroNote(const Item& item, DiagnosticDetail& detail) const;
  bool end_of_items() const { return scanner_.end_of_items(); }

  /// The label item held back last, for the next structure that opens.
  Label& pending_label() { return pending_label_; }
  /// While set, label items are delivered instead of held back.
  void SetLabelWanted(bool wanted) { label_wanted_ = wanted; }
  /// True when the current item is a label: a ":" followed by a name,
  /// outside parentheses and outside an EXEC block.
  bool CurrentIsLabel() const;
  /// True when the current item belongs to an EXEC block after its EXEC
  /// word, END-EXEC included (embedded SQL or CICS text), or to a comment
  /// entry: text that is no business of the translator's and goes to the
  /// output as it stands. The item tells which (`Item::verbatim`).
  bool verbatim() const { return verbatim_; }
  /// The line of the EXEC whose block the current item, a full stop, has
  /// just ended without its END-EXEC; 0 when there is none. Taking it
  /// clears it.
  std::uint32_t TakeExecEndedByFullStop() {
    const std::uint32_t line = ended_by_full_stop_line_;
    ended_by_full_stop_line_ = 0;
    return line;
  }
  bool exec_ended_by_full_stop() const { return ended_by_full_stop_line_ != 0; }
  /// The line of the EXEC of the last block known to lack its END-EXEC
  /// without a full stop to end it: it ran into the next block, or to the
  /// end of the input. 0 when there is none.
  std::uint32_t run_on_exec_line() const { return run_on_exec_line_; }
  void ForgetRunOnExec() { run_on_exec_line_ = 0; }

  /// The input item trace of the current item (diagnostic levels 8 and 9);
  /// the directive check shows it once more for each item it examines.
  void InputItemTrace() const;

 private:
  friend class RawItems;
  // kCopyStatement: the items of a COPY statement read ahead; kCopyRest:
  // the rest of one, read from the source as it is delivered.
  enum class Mode { kSource, kMacro, kCopyStatement, kCopyRest, kCopybook };

  /// The next item for a directive, unclassified. Returns false when there
  /// are no more items.
  bool NextRawItem();

  void NextSourceItem();
  void DeliverSourceItem();
  /// The items after the one made current by a mode other than the source's.
  void NextOtherItem();
  /// The current item is the word COPY of a COPY statement.
  bool IsCopyWord() const;
  /// Reads the COPY statement the current COPY word starts, up to its full
  /// stop, and looks for its copybook. Returns true when the statement gives
  /// way to the copybook's text, whose first item is then current; else
  /// the COPY word is current again and the statement's other items follow.
  bool ReadCopyStatement();
  /// Parses the COPY statement read and starts its copybook; false when
  /// there is none to read.
  bool StartCopybook();
  /// Delivers the next item of a COPY statement that goes on on its next
  /// lines and adds it to the statement; at its full stop the copybook is
  /// started.
  void FollowCopyStatement();
  void EndFollowing(Mode mode);
  /// Tells of the current item whether it is text passed on as it stands.
  void MarkVerbatim() {
    if (entry_.holds()) verbatim_ = true;
    item_.verbatim = !verbatim_       ? Verbatim::kNo
                     : entry_.holds() ? Verbatim::kCommentEntry
                                      : Verbatim::kExecBlock;
  }
  void DeliverCopyStatementItem();
  void EndCopyStatementItems();
  void DeliverCopybookItem();
  /// Without --expand-copy, a structure keyword of a copybook of the
  /// PROCEDURE DIVISION is left untranslated: the COPY is warned of once.
  void CheckCopiedStructure();
  /// The next item of a COPY statement or of a copybook, unclassified.
  bool NextRawCopyItem();
  /// Back to the source after a copybook.
  void EndCopybook();
  void AddCopybookPlace(const Item& item, DiagnosticDetail& detail) const;
  void StartMacroCall();
  void DeliverMacroItem();
  bool IsLabel() const;
  bool HoldBackLabel();
  void OpenExecBlock();
  /// Classes a word of a comment entry.
  void ClassifyEntryWord();
  void FollowNesting();
  /// What every delivered item passes last: the directive check, then,
  /// for all but layout items, classing and the nesting.
  void Finish();
  /// The directive check every item passes before it is classified.
  void CheckDirective();
  void Classify();
  /// The format table's lookup of the current word. A defined literal
  /// longer than the item's text is kept whole for the item, as a scanned
  /// one is.
  void ClassifyWord();
  void ItemTrace() const;

  Item item_;
  Scanner scanner_;
  const LineLocator& lines_;
  LiteralStore& literals_;
  FormatTable& table_;
  MacroSource& macros_;
  DirectiveCheck& directives_;
  const Settings& settings_;
  Diagnostics& diagnostics_;
  Console& console_;
  RunState& state_;

  Mode mode_ = Mode::kSource;
  bool finished_ = false;
  std::uint64_t item_count_ = 0;
  Label pending_label_;
  bool label_wanted_ = false;
  // Open parentheses of the sentence.
  int paren_depth_ = 0;
  // Between EXEC and END-EXEC.
  bool in_exec_ = false;
  bool verbatim_ = false;
  std::uint32_t exec_line_ = 0;
  std::uint32_t ended_by_full_stop_line_ = 0;
  std::uint32_t run_on_exec_line_ = 0;
  CommentEntry entry_;
  CopybookSource& copybooks_;
  // The items of a COPY statement read ahead, and the next to deliver.
  std::vector<Item> copy_statement_;
  std::size_t copy_statement_next_ = 0;
  CopyStatementText copy_text_;
  std::uint32_t copy_line_ = 0;
  // A COPY statement goes on past the items read ahead, and is being
  // delivered past the line it started on.
  bool copy_goes_on_ = false;
  bool following_copy_ = false;
  // The copybook is read once its COPY statement has been delivered.
  bool copybook_pending_ = false;
  // The copybook being read stands for its COPY statement, which the
  // translated program keeps: its items are recorded, not translated.
  bool copying_ = false;
  bool structure_warned_ = false;
};

}  // namespace kelpran

#endif  // KELPRAN_SOURCE_ITEM_STREAM_H_
