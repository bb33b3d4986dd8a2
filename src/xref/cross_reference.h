#ifndef KELPRAN_XREF_CROSS_REFERENCE_H_
#define KELPRAN_XREF_CROSS_REFERENCE_H_

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "base/fixed_text.h"
#include "base/line_locator.h"
#include "base/run_state.h"
#include "base/settings.h"
#include "output/item_sink.h"
#include "platform/console.h"
#include "platform/text_file.h"
#include "source/item.h"

namespace kelpran {

/// Width of a name: items that agree in their first 30 characters are one
/// name.
inline constexpr std::size_t kXrefNameWidth = 30;
/// Line numbers are kept modulo this (five digits).
inline constexpr std::uint32_t kXrefLineModulus = 100000;
/// How the report's listing file fared.
enum class ListingOutcome { kWritten, kNotOpened, kWriteFailed };

/// Listing line widths of the narrow and the wide form.
inline constexpr int kXrefNarrowWidth = 79;
inline constexpr int kXrefWideWidth = 132;

using XrefName = FixedText<kXrefNameWidth>;

/// One distinct name of the item table. Reference numbers count from 1;
/// 0 means none.
struct XrefEntry {
  XrefName name;
  /// Its first reference; 0 while it has none (a name met once the
  /// reference table was full).
  std::uint32_t first_reference = 0;
  /// The name's class letter: the subtype it was first met with, unless a
  /// definition changed it since.
  char item_class = 0;
};

/// One occurrence of a name.
struct XrefReference {
  /// The source line (the listing shows it modulo 100000).
  std::uint32_t line = 0;
  /// The entry it belongs to.
  std::uint32_t entry = 0;
};

/// A reference as the listing and the reports read it, among the other
/// references of its name: its number and its line.
struct NameReference {
  std::uint32_t number = 0;
  /// The source line, as in the reference.
  std::uint32_t line = 0;
};

/// Collects the names of the output items with the source lines they stand
/// on, and produces the listing when the end of input passes. Every output
/// item reaches it through `XrefNoteItem`, as the stream's recorder of
/// names.
class CrossReference : public ItemSink {
 public:
  CrossReference(const Settings& settings, Console& console, FileSystem& files,
                 const LineLocator& lines, TraceTag& trace_tag);
  ~CrossReference() override;
  CrossReference(const CrossReference&) = delete;
  CrossReference& operator=(const CrossReference&) = delete;

  void Receive(Item& item) override { XrefNoteItem(item); }

  /// The hook for every output item: records it when selected (and reports
  /// at the end-of-input item) and sets the trace tag.
  void XrefNoteItem(const Item& item) {
    // Spaces, line ends, line breaks and tabs with blank text, nearly half
    // of all items, are never recorded: once the collection has started
    // they only set the trace tag.
    if (started_ && item.First() == ' ' && IsBlankLayoutType(item.type)) {
      trace_tag_.MarkWordOut();
      return;
    }
    NoteItem(item);
  }

  /// The source line an item passing now is listed at (before the
  /// listing takes it modulo 100000).
  std::uint32_t ListingLine() const { return lines_.CurrentLine(); }

  /// True once the end-of-input item has arrived.
  bool report_done() const { return report_done_; }
  /// True when the listing file could not be opened, or a write or its
  /// close failed.
  bool listing_failed() const { return listing_ != ListingOutcome::kWritten; }
  /// True when the listing file could not be opened: the report stopped
  /// there.
  bool listing_not_opened() const {
    return listing_ == ListingOutcome::kNotOpened;
  }
  /// True when a name or a reference did not fit its table: the listing
  /// lacks them.
  bool overflowed() const {
    return item_count_ > item_limit_ || reference_count_ > reference_limit_;
  }

  // Read by the listing.

  /// Names handed out so far, including those that did not fit.
  std::int32_t item_count() const { return item_count_; }
  /// References handed out so far, including those that did not fit.
  std::int32_t reference_count() const { return reference_count_; }
  /// The limits in force: the most names and references recorded.
  std::int32_t item_limit() const { return item_limit_; }
  std::int32_t reference_limit() const { return reference_limit_; }
  /// Entries actually held: 1 to stored_items() are valid entry numbers.
  std::int32_t stored_items() const;
  /// References actually held, numbered 1 to stored_references().
  std::int32_t stored_references() const {
    return reference_count_ < reference_limit_ ? reference_count_
                                               : reference_limit_;
  }
  const XrefEntry& entry(std::uint32_t number) const;
  const XrefReference& reference(std::uint32_t number) const;

  // Settled once, when the end of input arrives, before the listing is
  // written; empty before then.

  /// The entries that have references, in the listing's order: the byte
  /// order of their names. (A name met only once the reference table was
  /// full has none, and is not listed.)
  const std::vector<std::uint32_t>& listed_entries() const;
  /// The references of entry `number`, in the order they were recorded.
  std::span<const NameReference> ReferencesOf(std::uint32_t number) const;
  /// 79 for the narrow form, 132 for the wide one.
  int line_width() const { return line_width_; }
  /// True when every listing line is also shown on the console.
  bool echo_listing() const { return echo_listing_; }

 private:
  struct Tables;

  // What the selection level makes of an item of one type.
  enum class TypeRule : std::uint8_t { kNever, kAlways, kUserWord };

  void StartCollection();
  void SetTypeRules();
  bool Selected(const Item& item) const;
  void XrefAddItem(const Item& item);
  void SettleTables();
  void CreateEntry(const Item& item, const XrefName& name, std::uint32_t* slot);
  void AppendReference(const Item& item, std::uint32_t entry);
  std::uint32_t NewReference(const Item& item, std::uint32_t entry);
  void ShowOverflow(std::string_view table_phrase, const Item& item);

  const Settings& settings_;
  Console& console_;
  FileSystem& files_;
  const LineLocator& lines_;
  static bool IsBlankLayoutType(char type) {
    return type == item_type::kSpace || type == item_type::kEndOfLine ||
           type == item_type::kLineBreak || type == item_type::kTab;
  }
  /// XrefNoteItem for every other item.
  void NoteItem(const Item& item);

  TraceTag& trace_tag_;

  std::unique_ptr<Tables> tables_;
  bool started_ = false;
  bool report_done_ = false;
  ListingOutcome listing_ = ListingOutcome::kWritten;
  char level_ = '1';
  std::array<TypeRule, 256> type_rule_{};
  int line_width_ = kXrefWideWidth;
  bool echo_listing_ = false;
  std::int32_t item_count_ = 0;
  std::int32_t reference_count_ = 0;
  std::int32_t item_limit_ = kXrefItemLimit;
  std::int32_t reference_limit_ = kXrefReferenceLimit;
};

}  // namespace kelpran

#endif  // KELPRAN_XREF_CROSS_REFERENCE_H_
