#ifndef KELPRAN_MACRO_MACRO_SCANNER_H_
#define KELPRAN_MACRO_MACRO_SCANNER_H_

#include <string_view>

#include "base/fixed_text.h"
#include "base/settings.h"
#include "platform/cfread.h"
#include "source/item.h"
#include "source/literal_store.h"
#include "source/scanner.h"

namespace kelpran {

/// Width of a macro line; only positions 7 to 72 carry text.
inline constexpr int kMacroLineWidth = 132;
/// The last text position of a macro line.
inline constexpr int kMacroLineEnd = 72;

/// Reads a macro file record by record through the sequential reader and
/// cuts its lines into items, into the item it is handed. It scans like
/// the source scanner, with the differences of macro text: no continuation
/// lines and no page-control test, line ends make no item, bracket words,
/// a semicolon always ends a word while "&" does not, empty literals hold
/// one space, and literals of 30 characters or more are parked.
class MacroScanner {
 public:
  /// `literals` holds the literal buffer and the slots.
  /// `current_division` and `current_indentation` are owned by the stages
  /// that keep them. The items keep the source line of the call.
  MacroScanner(SequentialReader& files, LiteralStore& literals,
               const Settings& settings, const char& current_division,
               const int& current_indentation);

  /// Makes the file `file_name` the one read; the next item comes from its
  /// first record.
  void Start(std::string_view file_name);
  /// Makes the next item of the file the current `item`. At the end of the
  /// file the item is a blank space item and `file_ended()` is true.
  void ScanItem(Item& item);
  /// Reads the rest of the file item by item into `item`, discarding each,
  /// so that the sequential reader closes it and the next call starts it
  /// from its first record.
  void Drain(Item& item);

  bool file_ended() const { return file_ended_; }
  /// True when the file could not be opened: it then reads as empty.
  bool open_failed() const {
    return error_area_.code == CfreadErrorArea::kOpenFailed;
  }
  /// The file status of the failure last met.
  FileStatus failure() const { return error_area_.status; }
  /// The status of a read that failed, which ended the file; Ok while none
  /// did.
  FileStatus read_failure() const { return read_failure_; }
  /// The file name as sent to the sequential reader: 80 characters.
  std::string_view file_name() const { return request_.file_name.View(); }

 private:
  enum class State {
    kNextLine,   // read and test the next line
    kWholeLine,  // deliver the line after its line break as a whole
    kInLine,     // scan the next item of the current line
    kEnded,      // the file has ended
  };

  /// Reads records until one makes a macro line; false at the end of the
  /// file.
  bool ReadLine();
  /// True when the record just delivered came from a failed read.
  bool ReadFailed() const;
  bool IsIncluded(char indicator) const;
  void DeliverWholeLine(Item& item);
  /// Scans the next item of the line; false when the line has none left.
  bool ScanInLine(Item& item);
  void ScanLiteral(Item& item);
  void ScanBracketWord(Item& item);
  void ScanWord(Item& item);
  /// Makes the current item a marker item with blank text.
  void Deliver(Item& item, char type);
  /// The character at position `p` (1-based) of the macro line.
  char At(int p) const { return line_[static_cast<std::size_t>(p - 1)]; }

  SequentialReader& files_;
  LiteralStore& literals_;
  const Settings& settings_;
  const char& current_division_;
  const int& current_indentation_;

  CfreadRequest request_;
  CfreadReply reply_;
  CfreadRecord record_;
  CfreadErrorArea error_area_;

  State state_ = State::kEnded;
  bool file_ended_ = true;
  FixedText<kMacroLineWidth> line_;
  int position_ = 1;
  // Records read from the file so far; the items take it as their place in
  // the macro file.
  std::uint32_t record_number_ = 0;
  FileStatus read_failure_;
};

}  // namespace kelpran

#endif  // KELPRAN_MACRO_MACRO_SCANNER_H_
